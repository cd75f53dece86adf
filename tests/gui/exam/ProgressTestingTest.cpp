// Progress Testing in the chapter window: the testing wizard, then the test.
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/wizard.h>

#include "../questions/ModalScript.h"
#include "ExamFixture.h"
#include "FakePlayer.h"
#include "chapter/ThaiChapterWork.h"
#include "testing/testingWizard.h"

using namespace examtest;
using namespace testbytes;

namespace {

// The exact message expected when the wizard finishes with no skill checked; it is compared
// character for character.
const char* const kNoSkillText =
    "You did not select any self testing catagories in the wizard.\n"
    "You can select any or all of the self testing catagories to\n"
    "focus on - but you must select at least one of them to\n"
    "perform self testing.  Please re-run the wizard and select\n"
    "at least one of the self testing catagories.";

class ProgressTestingTest : public ExamWithItsDialogsTest {
protected:
    void SetUp() override {
        ExamWithItsDialogsTest::SetUp();
        stHdr = nullptr;  // the chapter window makes its own record
        // Points the program's data folder at the temporary dir, and the wizard image is staged
        // into that same folder.
        dataFilesPath = dir.Path();
        wxCopyFile(guitest::StageDataFiles() + "/wizard.png", dir.Path() + "/wizard.png");
        Course(Unit("1", Chapter("1", 3, "a")), 1);
        // The chapter window is made over a course of one unit with one three-item chapter.
        chapter = new ThaiChapterWork(frame);
    }
    void TearDown() override {
        // Destroy only schedules the deletion; the pump runs it before the flags are reset and the
        // base fixture checks what is left.
        chapter->Destroy();
        guitest::Pump();
        dataFilesPath.clear();
        // Clearing both globals lets the next test start with them false.
        chapterWorkDialogEnabled = chapterWorkDialogClosing = false;
        ExamWithItsDialogsTest::TearDown();
    }
    // Presses Progress Testing; `step` acts in every modal dialog it opens.
    void PressProgressTesting(const questions::ModalScript::Step& step) {
        // ModalScript calls the lambda for each modal dialog opened while it lives, so the ids
        // land in shown in the order the dialogs open.
        questions::ModalScript script([&](wxDialog* dialog) {
            shown.push_back(dialog->GetId());
            step(dialog);
        });
        // If a step never ends its dialog, the press never returns. After ten seconds the watchdog
        // fails the test and cancels every modal dialog so that the press can return.
        wxTimer watchdog;
        watchdog.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            ADD_FAILURE() << "watchdog: a dialog stayed modal";
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
        });
        watchdog.StartOnce(10000);
        guitest::Press(chapter, ThaiChapterWork::ID_PROGRESSTESTING9);
        watchdog.Stop();
        guitest::Pump();
        // The chapter window must have freed its testing record by the time the press returns.
        EXPECT_EQ(stHdr, nullptr);
    }
    // Leaves page 1 and page 2 forward with the skill boxes as given, then
    // presses Finish.
    static void FinishWizard(wxDialog* dialog, bool reading, bool hearing = false, bool writing = false) {
        auto* wizard = dynamic_cast<wxWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        // The first Forward leaves page 1 and the boxes are set on page 2. The second Forward
        // leaves page 2, and the third, on page 3, is Finish.
        guitest::Press(wizard, wxID_FORWARD);
        const std::pair<int, bool> boxes[] = {{WizardPage2::ID_READINGCHECKBOX, reading},
                                              {WizardPage2::ID_HEARINGCHECKBOX, hearing},
                                              {WizardPage2::ID_WRITINGCHECKBOX, writing}};
        for (const auto& [id, checked] : boxes) {
            auto* box = wxDynamicCast(wizard->FindWindow(id), wxCheckBox);
            // Printing the id tells which box is missing from page 2.
            ASSERT_NE(box, nullptr) << id;
            box->SetValue(checked);
        }
        guitest::Press(wizard, wxID_FORWARD);
        guitest::Press(wizard, wxID_FORWARD);  // Finish
    }

    ThaiChapterWork* chapter = nullptr;
    std::vector<wxWindowID> shown;
};

TEST_F(ProgressTestingTest, AFinishedSetUpRunsItsTest) {
    int questions = 0;
    int scope = -1;
    PressProgressTesting([&](wxDialog* dialog) {
        // Id 300000 is the wizard. Any other dialog is the test's question dialog, which is read
        // while still open, before Return ends the run.
        if (dialog->GetId() == 300000) {
            FinishWizard(dialog, true);
        } else {
            questions = ceq->numQuestions;
            scope = stHdr->testScope;
            guitest::Press(dialog, 180010);  // Return
        }
    });
    EXPECT_EQ(shown, (std::vector<wxWindowID>{300000, 180000}));
    EXPECT_EQ(questions, 3);  // every item of the chapter, as page 3 offers
    EXPECT_EQ(scope, 0);
    ExpectAllFreed();
}

TEST_F(ProgressTestingTest, FinishingWithoutASkillSaysSoAndRunsNothing) {
    guitest::MessageBoxRecorder boxes;
    PressProgressTesting([&](wxDialog* dialog) {
        if (dialog->GetId() == 300000)
            FinishWizard(dialog, false);
        else
            dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(shown, (std::vector<wxWindowID>{300000}));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "No Self Testing Catagories Selected");
    EXPECT_EQ(boxes.Boxes()[0].message, kNoSkillText);
    ExpectAllFreed();
}

// Any one skill is enough for a test, in the dialog of that skill; none
// gives the message.
TEST_F(ProgressTestingTest, EachSingleSkillRunsItsTestAndNoSkillSaysSo) {
    struct SkillCase {
        const char* name;
        bool reading, hearing, writing;
        wxWindowID dialog, returnButton;  // 0: no test
    };
    const SkillCase cases[] = {
        {"reading only", true, false, false, 180000, 180010},
        {"hearing only", false, true, false, 190000, 190010},
        {"writing only", false, false, true, 200000, 200007},
        {"no skill", false, false, false, 0, 0},
    };
    guitest::FakePlayer fake;
    for (const SkillCase& c : cases) {
        shown.clear();
        // A recorder per case, so each case sees only its own message boxes.
        guitest::MessageBoxRecorder boxes;
        // -1 marks a flag that was never read because no question dialog appeared.
        int skills[3] = {-1, -1, -1};
        PressProgressTesting([&](wxDialog* dialog) {
            if (dialog->GetId() == 300000) {
                FinishWizard(dialog, c.reading, c.hearing, c.writing);
                return;
            }
            skills[0] = stHdr->testReading;
            skills[1] = stHdr->testHearing;
            skills[2] = stHdr->testWriting;
            if (c.returnButton)
                guitest::Press(dialog, c.returnButton);
            else
                dialog->EndModal(wxID_CANCEL);
        });
        if (c.dialog) {
            EXPECT_EQ(shown, (std::vector<wxWindowID>{300000, c.dialog})) << c.name;
            EXPECT_EQ(skills[0], c.reading) << c.name;
            EXPECT_EQ(skills[1], c.hearing) << c.name;
            EXPECT_EQ(skills[2], c.writing) << c.name;
            EXPECT_TRUE(boxes.Boxes().empty()) << c.name;
        } else {
            EXPECT_EQ(shown, (std::vector<wxWindowID>{300000})) << c.name;
            ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
            EXPECT_EQ(boxes.Boxes()[0].caption, "No Self Testing Catagories Selected");
            EXPECT_EQ(boxes.Boxes()[0].message, kNoSkillText);
        }
    }
    ExpectAllFreed();
}

TEST_F(ProgressTestingTest, CancellingTheWizardRunsNothing) {
    guitest::MessageBoxRecorder boxes;
    PressProgressTesting([&](wxDialog* dialog) {
        if (dialog->GetId() == 300000) {
            // Cancel is pressed from page 2, after one Forward.
            guitest::Press(dialog, wxID_FORWARD);
            guitest::Press(dialog, wxID_CANCEL);
        } else {
            dialog->EndModal(wxID_CANCEL);
        }
    });
    EXPECT_EQ(shown, (std::vector<wxWindowID>{300000}));
    // Cancelling gives no message, unlike finishing without a skill.
    EXPECT_TRUE(boxes.Boxes().empty());
    ExpectAllFreed();
}

}  // namespace
