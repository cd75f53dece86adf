// The run with the program's own dialogs in its slots.
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "../questions/ModalScript.h"
#include "ExamFixture.h"

using namespace examtest;
using namespace testbytes;

namespace {

// Three reading questions from a four-element chapter are answered through the real question
// dialog's radio box and buttons, then the real score dialog is read and closed with its Return.
TEST_F(ExamWithItsDialogsTest, AReadingTestIsAnsweredGradedAndScored) {
    Course(Unit("1", Chapter("1", 4, "a")), 1);
    Settings(0, 3, true, false, false);
    std::vector<wxWindowID> shown;
    std::vector<int> numbers;
    wxString correct, incorrect, percentage;
    questions::ModalScript script([&](wxDialog* dialog) {
        shown.push_back(dialog->GetId());
        if (dialog->GetId() == 180000) {
            // The numbers gathered here show that each showing asks the next question in turn: 1,
            // then 2, then 3.
            numbers.push_back(ceq->questionNumber);
            // The second question is answered wrong, the others right.
            const int right = currEQ->correctChoice + 1;
            auto* answer = wxDynamicCast(dialog->FindWindow(180006), wxRadioBox);
            ASSERT_NE(answer, nullptr);
            // For question 2 the pick right % 4 + 1 stays in 1..4 and never equals right: right 2
            // gives 3, and right 4 gives 1.
            answer->SetSelection(ceq->questionNumber == 2 ? right % 4 + 1 : right);
            // The last question is ended with a different button from the earlier ones.
            guitest::Press(dialog, ceq->questionNumber < ceq->numQuestions ? 180008 : 180009);
        } else if (dialog->GetId() == 320000) {
            correct = wxDynamicCast(dialog->FindWindow(320003), wxTextCtrl)->GetValue();
            incorrect = wxDynamicCast(dialog->FindWindow(320004), wxTextCtrl)->GetValue();
            percentage = wxDynamicCast(dialog->FindWindow(320005), wxTextCtrl)->GetValue();
            guitest::Press(dialog, 320002);  // Return
        } else {
            ADD_FAILURE() << "unexpected dialog " << dialog->GetId();
            // Ending an unknown dialog stops its modal loop from holding up the run.
            dialog->EndModal(wxID_CANCEL);
        }
    });
    Run();
    EXPECT_EQ(shown, (std::vector<wxWindowID>{180000, 180000, 180000, 320000}));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(correct, "002");
    EXPECT_EQ(incorrect, "001");
    // With 2 of 3 right, the text shows 66.67 to two decimals with one leading space.
    EXPECT_EQ(percentage, " 66.67");
    EXPECT_EQ(numCorrect, 2);
    // 2/3 of 100 held as a float is 66.666664f, so this exact comparison holds.
    EXPECT_EQ(percentageCorrect, 66.666664f);
    ExpectAllFreed();
}

TEST_F(ExamWithItsDialogsTest, ReturnInAQuestionEndsTheTestWithoutAScore) {
    Course(Unit("1", Chapter("1", 2, "a")), 1);
    Settings(0, 2, true, false, false);
    std::vector<wxWindowID> shown;
    questions::ModalScript script([&](wxDialog* dialog) {
        shown.push_back(dialog->GetId());
        if (dialog->GetId() == 180000)
            guitest::Press(dialog, 180010);  // Return
        else
            dialog->EndModal(wxID_CANCEL);
    });
    Run();
    // No score dialog follows the Return.
    EXPECT_EQ(shown, (std::vector<wxWindowID>{180000}));
    ExpectAllFreed();
}

}  // namespace
