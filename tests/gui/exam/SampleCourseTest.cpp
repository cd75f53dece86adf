// A self-test on the sample course, from the main window as a learner takes
// it: a chapter, Progress Testing, the wizard, every question answered, the
// score, a review, and back to the main window.
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/wizard.h>

#include "../questions/ModalScript.h"
#include "../shell/ShellFixture.h"
#include "FakePlayer.h"
#include "testing/core/Exam.h"

namespace {

using namespace shelltest;

class SampleCourseTest : public ShellTest {};

TEST_F(SampleCourseTest, ATestTakenFromTheMainWindow) {
    // The test needs the staged installation's data files; without them it is skipped, not failed.
    if (!wxDirExists(guitest::StageDataFiles())) GTEST_SKIP() << "no staged installation";
    guitest::FakePlayer player;
    WriteSettings(guitest::StageRoot());
    startup::PrepareProgram();
    frame = startup::OpenMainFrame();
    guitest::Pump();
    units = frame->GetUnitChooser();
    chapters = frame->GetChapterChooser();
    // Index 1 is chosen in both choosers, so each must hold more than one entry.
    ASSERT_GT(units->GetCount(), 1u);
    Choose(units, 1);
    ASSERT_GT(chapters->GetCount(), 1u);
    Choose(chapters, 1);
    guitest::Pump();
    ThaiChapterWork* chapter = ChapterWindow();
    ASSERT_NE(chapter, nullptr);

    int asked = 0;
    int reviewed = 0;
    wxString correct, percentage;
    questions::ModalScript script([&](wxDialog* dialog) {
        const wxWindowID id = dialog->GetId();
        if (auto* wizard = dynamic_cast<wxWizard*>(dialog)) {
            guitest::Press(wizard, wxID_FORWARD);
            // Page 2 checks boxes 300001 and 300011. The script only answers the 180000 and 190000
            // question dialogs, so any other question dialog fails the test.
            for (int box : {300001, 300011}) wxDynamicCast(wizard->FindWindow(box), wxCheckBox)->SetValue(true);
            guitest::Press(wizard, wxID_FORWARD);
            guitest::Press(wizard, wxID_FORWARD);  // Finish
        } else if ((id == 180000 || id == 190000) && testingMode == 1) {
            ++reviewed;
            guitest::Press(dialog, ceq->questionNumber < ceq->numQuestions ? id + 8 : id + 10);  // Next, then Return
        } else if (id == 180000 || id == 190000) {
            ++asked;
            // Offsets from the dialog id reach its controls: +6 is the answer radio box, +8 Next,
            // +9 Grade Test and +10 Return. The right answer sits at correctChoice + 1 in the box.
            wxDynamicCast(dialog->FindWindow(id + 6), wxRadioBox)->SetSelection(currEQ->correctChoice + 1);
            guitest::Press(dialog, ceq->questionNumber < ceq->numQuestions ? id + 8 : id + 9);  // Next or Grade Test
        } else if (id == 320000) {
            correct = wxDynamicCast(dialog->FindWindow(320003), wxTextCtrl)->GetValue();
            percentage = wxDynamicCast(dialog->FindWindow(320005), wxTextCtrl)->GetValue();
            // Review Test runs the whole review pass inside this handler, and Return then closes
            // the score dialog.
            guitest::Press(dialog, 320001);  // Review Test
            guitest::Press(dialog, 320002);  // Return
        } else {
            ADD_FAILURE() << "unexpected dialog " << id;
            dialog->EndModal(wxID_CANCEL);
        }
    });
    guitest::Press(chapter, ThaiChapterWork::ID_PROGRESSTESTING9);
    guitest::Pump();

    EXPECT_GT(asked, 0);
    EXPECT_EQ(reviewed, asked);
    // Every answer was right, so the count field shows the number asked, zero-padded to three
    // digits; 12 shows as 012.
    EXPECT_EQ(correct, wxString::Format("%03d", asked));
    EXPECT_EQ(percentage, "100.00");
    // When the run ends it has freed its header and every question.
    EXPECT_EQ(stHdr, nullptr);
    EXPECT_EQ(ceq, nullptr);
    EXPECT_EQ(firstEQ, nullptr);

    // Return closes the chapter window and hands control back to the main window's choosers.
    guitest::Press(chapter, ThaiChapterWork::ID_RETURN9);
    guitest::Pump();
    EXPECT_EQ(ChapterWindow(), nullptr);
    EXPECT_TRUE(units->IsEnabled());
}

}  // namespace
