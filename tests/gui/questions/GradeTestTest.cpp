// The score dialog: the figures and the verdict, Return and the close box
// through deferred destruction, and the review of every answer.
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <cmath>
#include <string>
#include <vector>

#include "FakePlayer.h"
#include "ModalScript.h"
#include "QuestionFixture.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "testing/core/Exam.h"

namespace {

using questions::Counter;
using questions::Enabled;
using questions::Label;
using questions::Text;

const wxColour kGreen(0, 255, 0);
const wxColour kRed(255, 0, 0);

// Used both to set percentageCorrect before a dialog is built and to check where the 70% line
// falls.
float Percentage(int correct, int incorrect) { return PercentageCorrect(correct, incorrect); }

class GradeTestTest : public questions::QuestionFixture {
protected:
    // Destroys any dialog still alive and pumps so deferred destruction runs. The test then fails
    // if the weak reference still points at a dialog or any top-level window is left over.
    void TearDown() override {
        if (dialog) dialog->Destroy();
        guitest::Pump();
        EXPECT_FALSE(dialog) << "the score dialog outlived the test";
        for (wxWindow* w : wxTopLevelWindows) ADD_FAILURE() << "left behind: " << w->GetLabel().utf8_string();
        QuestionFixture::TearDown();
    }
    // The figures go into the globals before construction, because the constructor fills the boxes
    // from them; the tests read the boxes with no further call.
    GradeTest* Open(int correct, int incorrect) {
        numCorrect = correct;
        numIncorrect = incorrect;
        percentageCorrect = Percentage(correct, incorrect);
        dialog = new GradeTest(nullptr);
        return dialog;
    }
    // Null when the id is not a text control.
    wxTextCtrl* Box(int id) const { return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)); }

    guitest::FakePlayer fake;
    // Becomes null once the dialog is really deleted, so tests can check destruction without
    // holding a dangling pointer.
    wxWeakRef<GradeTest> dialog;
};

struct ScoreCase {
    int correct, incorrect;
    const char *correctText, *incorrectText, *percentage;
    bool passed;
};

// Counts are zero-padded to three digits and grow past them, so 1000 stays "1000". The percentage
// has two decimals in six places: 2 of 3 gives " 66.67" and 3 of 3 gives "100.00". A fail shows
// green text on a red box.
TEST_F(GradeTestTest, ShowsTheCountsThePercentageAndTheVerdict) {
    const ScoreCase cases[] = {
        {7, 3, "007", "003", " 70.00", true},      {2, 1, "002", "001", " 66.67", false},
        {0, 3, "000", "003", "  0.00", false},     {3, 0, "003", "000", "100.00", true},
        {0, 1000, "000", "1000", "  0.00", false},
    };
    for (const ScoreCase& c : cases) {
        const std::string where = std::to_string(c.correct) + " of " + std::to_string(c.correct + c.incorrect);
        Open(c.correct, c.incorrect);
        EXPECT_EQ(Box(GradeTest::ID_CORRECT_ID)->GetValue(), c.correctText) << where;
        EXPECT_EQ(Box(GradeTest::ID_INCORRECT_ID)->GetValue(), c.incorrectText) << where;
        wxTextCtrl* percentage = Box(GradeTest::ID_PERCENTAGE_ID);
        EXPECT_EQ(percentage->GetValue(), c.percentage) << where;
        EXPECT_EQ(Label(dialog, "You "), c.passed ? "You PASSED The Exam" : "You FAILED The Exam") << where;
        EXPECT_EQ(percentage->GetBackgroundColour(), c.passed ? kGreen : kRed) << where;
        if (!c.passed) {
            EXPECT_EQ(percentage->GetForegroundColour(), kGreen) << where;
        }
        for (int id : {GradeTest::ID_CORRECT_ID, GradeTest::ID_INCORRECT_ID}) {
            EXPECT_NE(Box(id)->GetBackgroundColour(), kGreen) << where;
            EXPECT_NE(Box(id)->GetBackgroundColour(), kRed) << where;
        }
        // The dialog is deleted before the next case opens another, so no case's windows remain
        // for TearDown to report.
        dialog->Destroy();
        guitest::Pump();
    }
}

TEST_F(GradeTestTest, SeventyPercentExactlyPasses) {
    // 7 of 10 computes to exactly 70.0f.
    EXPECT_EQ(Percentage(7, 3), 70.0f);
    Open(7, 3);
    EXPECT_EQ(Label(dialog, "You "), "You PASSED The Exam");
    // This dialog is only queued for deletion; the Pump in TearDown deletes it.
    dialog->Destroy();
    // The largest float below 70 fails, though it is shown rounded as " 70.00": the verdict
    // compares the unrounded value.
    percentageCorrect = std::nextafter(70.0f, 0.0f);
    dialog = new GradeTest(nullptr);
    EXPECT_EQ(Label(dialog, "You "), "You FAILED The Exam");
    EXPECT_EQ(Box(GradeTest::ID_PERCENTAGE_ID)->GetValue(), " 70.00") << "shown rounded, judged exactly";
}

TEST_F(GradeTestTest, ReturnIsTheDefaultButtonAndHasTheFocus) {
    Open(1, 1);
    wxWindow* focused = nullptr;
    guitest::RunModal(dialog.get(), [&] {
        guitest::Pump();
        focused = wxWindow::FindFocus();
        guitest::Press(dialog.get(), GradeTest::ID_RETURN_ID);
    });
    // Return queues the dialog for destruction, so it still exists here and its windows can be
    // checked.
    ASSERT_TRUE(dialog) << "still queued for deletion";
    EXPECT_EQ(focused, dialog->FindWindow(GradeTest::ID_RETURN_ID));
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(GradeTest::ID_RETURN_ID));
}

// Both ways of closing end the modal loop with a nonzero result and hide the dialog without
// deleting it yet. A second Destroy, then a pump, must then delete it exactly once.
TEST_F(GradeTestTest, ReturnAndTheCloseBoxDestroyItAndTheEnginesSecondRequestIsHarmless) {
    for (bool closeBox : {false, true}) {
        Open(1, 2);
        // A plain pointer for the lambda, taken while the weak reference is known to be set.
        GradeTest* shown = dialog;
        const int result = guitest::RunModal(shown, [&] {
            if (closeBox)
                questions::CloseBox(shown);
            else
                guitest::Press(shown, GradeTest::ID_RETURN_ID);
        });
        EXPECT_NE(result, 0) << "ended by its destruction";
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->IsShown());
        dialog->Destroy();  // as the engine asks once the loop is over
        guitest::Pump();
        EXPECT_FALSE(dialog) << (closeBox ? "close box" : "Return");
    }
}

// A test of every skill, graded, reviewed through the real dialogs.
class ReviewTest : public GradeTestTest {
protected:
    void SetUp() override {
        GradeTestTest::SetUp();
        stHdr->testReading = stHdr->testHearing = stHdr->testWriting = true;
        Add(0, "r1", 1)->selection = 2;  // right
        Add(1, "h1", 3)->selection = 1;  // wrong
        Add(2, "w1")->answer = "thai w1";
        Add(0, "r2", 0);  // unanswered
        Add(2, "w2")->answer = "nope";
        WriteRecording("h1.wav");
    }

    // What each review showing looked like.
    struct Seen {
        wxString dialogClass;
        wxString counter;
        bool previous, next, grade;
    };
    std::vector<Seen> seen;

    // Reads Next and Grade Test at previousId + 1 and + 2, so it relies on each review dialog
    // numbering its buttons in a row after Previous, with Return at + 3.
    void Record(wxDialog* d, int previousId) {
        seen.push_back({d->GetClassInfo()->GetClassName(), Counter(d), Enabled(d, previousId),
                        Enabled(d, previousId + 1), Enabled(d, previousId + 2)});
    }
    // The first id of the four buttons of a review dialog.
    static int PreviousIdOf(wxDialog* d) {
        if (dynamic_cast<ExamReadingSkills*>(d)) return ExamReadingSkills::ID_PREVIOUS18;
        if (dynamic_cast<ExamHearingSkills*>(d)) return ExamHearingSkills::ID_PREVIOUS19;
        if (dynamic_cast<ExamWritingSkillsReview*>(d)) return ExamWritingSkillsReview::ID_PREVIOUS33;
        return 0;
    }
};

// The score dialog starts two reviews. The first steps with Next through all five questions and
// presses Return on the last; the second starts again at question 1 and presses Return on question
// 2. That gives seven showings, each in the dialog of its question's skill.
TEST_F(ReviewTest, EveryQuestionInTheDialogOfItsSkillFromTheFirstAndNothingWrittenBack) {
    Open(2, 3);
    int reviews = 0;
    std::vector<int> selectionsBefore;
    for (examQuestion* q = firstEQ; q; q = q->next) selectionsBefore.push_back(q->selection);
    questions::ModalScript script([&](wxDialog* d) {
        if (d == dialog.get()) {
            // Each review runs inside the press; two of them, then Return.
            for (reviews = 1; reviews <= 2; ++reviews) guitest::Press(d, GradeTest::ID_REVIEWTEST_ID);
            guitest::Press(d, GradeTest::ID_RETURN_ID);
            return;
        }
        const int previous = PreviousIdOf(d);
        ASSERT_NE(previous, 0) << "unexpected dialog " << d->GetTitle().utf8_string();
        EXPECT_EQ(d->GetParent(), nullptr) << "the score dialog's own parent";
        EXPECT_EQ(testingMode, 1);
        Record(d, previous);
        if (seen.size() > 20) {  // lost its way: end the review rather than hang
            guitest::Press(d, previous + 3);
            return;
        }
        if (dynamic_cast<ExamHearingSkills*>(d))
            guitest::Press(d, ExamHearingSkills::ID_THAIWORDORPHRASE19);  // plays in review
        if (dynamic_cast<ExamReadingSkills*>(d) && reviews == 1)
            questions::Select(d, ExamReadingSkills::ID_SELECTIONRB18, 4);  // ignored
        // Next is pressed until the last question and Return there; in the second review, Return
        // on question 2.
        if (reviews == 1)
            guitest::Press(d, ceq->questionNumber < ceq->numQuestions ? previous + 1 : previous + 3);
        else
            guitest::Press(d, ceq->questionNumber == 2 ? previous + 3 : previous + 1);  // Return on question 2
    });
    guitest::RunModal(dialog.get(), nullptr, 20000);

    const std::vector<wxString> classes = {"ExamReadingSkills", "ExamHearingSkills",       "ExamWritingSkillsReview",
                                           "ExamReadingSkills", "ExamWritingSkillsReview", "ExamReadingSkills",
                                           "ExamHearingSkills"};
    ASSERT_EQ(seen.size(), classes.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        // Showings 0 to 4 belong to the first review and are questions 1 to 5; showings 5 and 6
        // belong to the second and are questions 1 and 2.
        const int number = i < 5 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 4;
        EXPECT_EQ(seen[i].dialogClass, classes[i]) << "showing " << i;
        EXPECT_EQ(seen[i].counter, wxString::Format("Question %02d of 05", number)) << "showing " << i;
        EXPECT_EQ(seen[i].previous, number > 1) << "showing " << i;
        EXPECT_EQ(seen[i].next, number < 5) << "showing " << i;
        EXPECT_FALSE(seen[i].grade) << "showing " << i;
    }
    std::vector<int> selectionsAfter;
    for (examQuestion* q = firstEQ; q; q = q->next) selectionsAfter.push_back(q->selection);
    // No change made during review reaches the questions, and the counts stay as Open set them.
    EXPECT_EQ(selectionsAfter, selectionsBefore);
    EXPECT_EQ(At(3)->answer, "thai w1");
    EXPECT_EQ(numCorrect, 2);
    EXPECT_EQ(numIncorrect, 3);
    EXPECT_EQ(fake.Calls().size() > 0, true);
    guitest::Pump();
    EXPECT_FALSE(dialog) << "Return destroyed the score dialog";
    EXPECT_EQ(fake.Live(), 0) << "every review dialog went at the end of its review";
}

// The script presses Return on the first review dialog it sees, so the count is taken while
// reading questions are reviewed.
TEST_F(ReviewTest, AChosenSkillWithoutQuestionsStillGetsItsDialog) {
    // Only reading questions, though all three skills were chosen.
    for (examQuestion* q = firstEQ; q; q = q->next) q->skill = 0;
    Open(1, 4);
    int liveDuringReview = -1;
    questions::ModalScript script([&](wxDialog* d) {
        if (d == dialog.get()) {
            guitest::Press(d, GradeTest::ID_REVIEWTEST_ID);
            guitest::Press(d, GradeTest::ID_RETURN_ID);
            return;
        }
        liveDuringReview = fake.Live();
        guitest::Press(d, ExamReadingSkills::ID_RETURN18);
    });
    guitest::RunModal(dialog.get(), nullptr);
    EXPECT_EQ(liveDuringReview, 2) << "the hearing and writing review dialogs each hold a player";
}

// Walks one full review and collects the background of the writing review's answer box: w1 is
// answered "thai w1" and expected green, while w2 is answered "nope" and expected red.
TEST_F(ReviewTest, AnAnsweredWritingQuestionIsGreenAndAWrongOneRed) {
    Open(2, 3);
    std::vector<wxColour> colours;
    questions::ModalScript script([&](wxDialog* d) {
        if (d == dialog.get()) {
            guitest::Press(d, GradeTest::ID_REVIEWTEST_ID);
            guitest::Press(d, GradeTest::ID_RETURN_ID);
            return;
        }
        const int previous = PreviousIdOf(d);
        if (dynamic_cast<ExamWritingSkillsReview*>(d))
            colours.push_back(questions::Background(d, ExamWritingSkillsReview::ID_YOURANSWERTEXT33));
        guitest::Press(d, ceq->questionNumber < ceq->numQuestions ? previous + 1 : previous + 3);
    });
    guitest::RunModal(dialog.get(), nullptr, 20000);
    EXPECT_EQ(colours, (std::vector<wxColour>{kGreen, kRed}));
}

}  // namespace
