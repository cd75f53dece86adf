// A whole test through the engine and the real dialogs: answering, moving,
// grading, reviewing every question, and nothing of it left afterwards.
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "../../content/TestBytes.h"
#include "FakePlayer.h"
#include "GuiTest.h"
#include "ModalScript.h"
#include "QuestionFixture.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/ExamDialogs.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "testing/core/Exam.h"

namespace {

using questions::Counter;
using questions::Enabled;
using questions::Text;

// The first of the four button ids of a question or review dialog.
int PreviousIdOf(wxDialog* d) {
    // Runs a whole nine-question test through Exam::PerformTesting with the real dialogs, then
    // grades it and reviews every question. A ModalScript picks a step by dialog type and by
    // testingMode: TestStep while questions are asked, ScoreStep for GradeTest, and ReviewStep
    // afterwards. The steps share counters and flags on the fixture, which the test body checks
    // once the run ends. SetUp builds a one-unit data folder and the settings, and TearDown checks
    // that no top-level window remains.
    if (dynamic_cast<ExamReadingSkills*>(d)) return ExamReadingSkills::ID_PREVIOUS18;
    if (dynamic_cast<ExamHearingSkills*>(d)) return ExamHearingSkills::ID_PREVIOUS19;
    if (dynamic_cast<ExamWritingSkillsReview*>(d)) return ExamWritingSkillsReview::ID_PREVIOUS33;
    if (dynamic_cast<ExamWritingSkills*>(d)) return ExamWritingSkills::ID_PREVIOUS20;
    return 0;
}
// Any dialog that is not a reading dialog is taken as hearing; it is only called for those two.
int RadioIdOf(wxDialog* d) {
    return dynamic_cast<ExamReadingSkills*>(d) ? int(ExamReadingSkills::ID_SELECTIONRB18)
                                               : int(ExamHearingSkills::ID_SELECTIONRB19);
}

class WholeTestTest : public testing::Test {
protected:
    void SetUp() override {
        // The dialog makers are global, so they are saved here and put back in TearDown.
        saved = ExamDialogs();
        ExamDialogs() = {MakeQuestionDialog<ExamReadingSkills>(), MakeQuestionDialog<ExamHearingSkills>(),
                         MakeQuestionDialog<ExamWritingSkills>(), MakeScoreDialog<GradeTest>()};
        // The engine's parent window; ReviewStep checks that every review dialog has it as parent.
        frame = new wxFrame(nullptr, wxID_ANY, "chapter");
        dir.Write("Unit01.lzq", testbytes::Unit("1", testbytes::Chapter("1", 9, "a")));
        // The only recording written; the other questions' recordings are missing.
        dir.Write("a.1.wav", "RIFF");
        BuildUnitList(dir.Path());
        currUL = firstUL;
        ASSERT_NE(currUL, nullptr);
        currUnitNumber = currUL->number;
        currChapterNumber = 1;
        dataFilesPath = dir.Path();
        settings.testScope = 0;
        // The element count comes from the chapter just built, so the settings match the data
        // folder.
        settings.numElements = CountElements(currUnitNumber, currChapterNumber, 0).GetElementCount();
        settings.numQuestions = 9;
        settings.testReading = settings.testHearing = settings.testWriting = true;
        // stHdr points at the fixture's own settings, so TearDown only clears the pointer.
        stHdr = &settings;
        srand(7);  // a mix of all three skills, the same in every run
    }
    void TearDown() override {
        ExamDialogs() = saved;
        stHdr = nullptr;
        frame->Destroy();
        guitest::Pump();
        // Any top-level window still there after the pump fails the test by its label.
        for (wxWindow* w : wxTopLevelWindows) ADD_FAILURE() << "left behind: " << w->GetLabel().utf8_string();
        FreeUnitList();
        currChapterNumber = currUnitNumber = 0;
        dataFilesPath.clear();
        testingMode = 0;
    }

    // Answers question `number`: right when odd, wrong when even.
    void Answer(wxDialog* d, int number) {
        const examQuestion& q = *ceq->question;
        // With nine questions, numbers 1, 3, 5, 7 and 9 are right, which gives the five that the
        // test body expects.
        const bool right = number % 2 == 1;
        if (right) ++answeredRight;
        if (dynamic_cast<ExamWritingSkills*>(d)) {
            auto* box = dynamic_cast<wxTextCtrl*>(d->FindWindow(ExamWritingSkills::ID_ANSWERTEXT20));
            // The trailing blank makes the text differ from choiceA, which is a wrong answer.
            box->ChangeValue(right ? q.choiceA : q.choiceA + " ");
            return;
        }
        // Selections run 1 to 4 for A to D. A wrong pick shifts by one: correctChoice 0 gives 2,
        // and 3 wraps to 1, so it never equals the right letter.
        const int letter = right ? q.correctChoice + 1 : (q.correctChoice + 1) % 4 + 1;
        questions::Select(d, RadioIdOf(d), letter);
    }

    void TestStep(wxDialog* d) {
        const int previous = PreviousIdOf(d);
        const int number = ceq->questionNumber;
        // The play buttons are pressed first so every showing also runs the player.
        if (dynamic_cast<ExamHearingSkills*>(d)) guitest::Press(d, ExamHearingSkills::ID_THAIWORDORPHRASE19);
        if (dynamic_cast<ExamWritingSkills*>(d)) guitest::Press(d, ExamWritingSkills::ID_WORDORPHRASEBTN20);
        skillsAsked.insert(ceq->question->skill);
        // The first time question 2 appears, it is left unanswered and the test steps back to
        // question 1.
        if (number == 2 && !wentBack) {
            // Unanswered, back to question 1: it shows its stored answer with Next on.
            wentBack = true;
            EXPECT_TRUE(Enabled(d, previous));
            guitest::Press(d, previous);
            return;
        }
        // Back on question 1, its stored answer must be shown and Next must be enabled, with no
        // new answer made.
        if (number == 1 && wentBack && !checkedStored) {
            checkedStored = true;
            if (ceq->question->skill == 2) {
                EXPECT_EQ(Text(d, ExamWritingSkills::ID_ANSWERTEXT20), ceq->question->answer);
                EXPECT_FALSE(ceq->question->answer.empty());
            } else {
                EXPECT_EQ(questions::Radio(d, RadioIdOf(d))->GetSelection(), ceq->question->selection);
                EXPECT_NE(ceq->question->selection, 0);
            }
            EXPECT_TRUE(Enabled(d, previous + 1)) << "answered: Next is on";
            guitest::Press(d, previous + 1);
            return;
        }
        Answer(d, number);
        // Grade Test must be enabled only on the last question, which is left by it instead of
        // Next.
        const bool last = number == ceq->numQuestions;
        EXPECT_EQ(Enabled(d, previous + 2), last) << "Grade Test on question " << number;
        guitest::Press(d, last ? previous + 2 : previous + 1);
    }

    // The three result boxes joined with slashes; the test body expects the 5/9 score in this
    // form.
    void ScoreStep(wxDialog* d) {
        score = Text(d, GradeTest::ID_CORRECT_ID) + "/" + Text(d, GradeTest::ID_INCORRECT_ID) + "/" +
                Text(d, GradeTest::ID_PERCENTAGE_ID);
        // Return is pressed only after the Review Test press comes back from the review.
        guitest::Press(d, GradeTest::ID_REVIEWTEST_ID);
        guitest::Press(d, GradeTest::ID_RETURN_ID);
    }

    void ReviewStep(wxDialog* d) {
        const int previous = PreviousIdOf(d);
        reviewed.push_back(Counter(d));
        EXPECT_EQ(dynamic_cast<ExamWritingSkills*>(d), nullptr) << "writing is reviewed in its own dialog";
        if (ceq->question->skill == 2) {
            EXPECT_NE(dynamic_cast<ExamWritingSkillsReview*>(d), nullptr);
        }
        EXPECT_EQ(d->GetParent(), frame) << "the engine's parent";
        // Next until the last question, then Return at offset 3 from Previous.
        guitest::Press(d, ceq->questionNumber < ceq->numQuestions ? previous + 1 : previous + 3);
    }

    void Run() {
        questions::ModalScript script([this](wxDialog* d) {
            if (dynamic_cast<GradeTest*>(d))
                ScoreStep(d);
            else if (PreviousIdOf(d) == 0)
                ADD_FAILURE() << "unexpected dialog " << d->GetLabel().utf8_string();
            else if (testingMode == 0)
                TestStep(d);
            else
                ReviewStep(d);
        });
        // After 20 seconds it fails the test and cancels every modal dialog, so a stuck loop ends
        // the run instead of hanging it.
        wxTimer watchdog;
        watchdog.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            ADD_FAILURE() << "watchdog: a dialog stayed modal";
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
        });
        watchdog.StartOnce(20000);
        // PerformTesting runs every dialog modally inside this call; the script drives them from
        // their modal loops.
        Exam exam(frame, stHdr);
        exam.PerformTesting();
        watchdog.Stop();
        guitest::Pump();
    }

    guitest::FakePlayer fake;
    // Catches the message boxes about the recordings that were never written.
    guitest::MessageBoxRecorder boxes;  // recordings other than the first are missing
    guitest::TempDir dir;
    selfTestHdr settings;
    ExamDialogMakers saved;
    wxFrame* frame = nullptr;
    int answeredRight = 0;
    bool wentBack = false;
    bool checkedStored = false;
    wxString score;
    std::vector<wxString> reviewed;
    std::set<int> skillsAsked;
};

TEST_F(WholeTestTest, AnsweredMovedGradedAndReviewedWithNothingLeftBehind) {
    Run();
    EXPECT_TRUE(checkedStored);
    EXPECT_EQ(skillsAsked, (std::set<int>{0, 1, 2}));
    // Five right answers out of nine give 5/9 = 55.56 percent, the score checked next.
    EXPECT_EQ(answeredRight, 5);
    EXPECT_EQ(score, "005/004/ 55.56");
    std::vector<wxString> expected;
    for (int n = 1; n <= 9; ++n) expected.push_back(wxString::Format("Question %02d of 09", n));
    EXPECT_EQ(reviewed, expected);
    // After the run the engine's exam records must all be released.
    EXPECT_EQ(ceq, nullptr);
    EXPECT_EQ(firstEQ, nullptr);
    EXPECT_EQ(currEQ, nullptr);
    EXPECT_EQ(fake.Live(), 0) << "every player went with its dialog";
}

}  // namespace
