// The chapter window's Exercises button: the wizard, then the run or the
// message for a set-up without a skill, and the record freed in every case.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/file.h>
#include <wx/modalhook.h>
#include <wx/wizard.h>

#include "../shell/ShellFixture.h"
#include "FakePlayer.h"
#include "chapter/ExercisePresenter.h"
#include "chapter/ExercisesWizard.h"
#include "chapter/core/ExerciseRecords.h"

namespace {

using shelltest::FindTopLevel;

// Answers the wizard with `onWizard` and every presenter with Return, each
// from inside its own modal loop.
class Script : public wxModalDialogHook {
public:
    // Registers on construction and unregisters on destruction, so the hook is active exactly
    // while the script lives.
    explicit Script(std::function<void(wxWizard&)> onWizard) : onWizard(std::move(onWizard)) { Register(); }
    ~Script() override { Unregister(); }

    int wizards = 0;
    std::vector<wxWindowID> presenters;
    std::vector<wxWindow*> parents;
    // Whether exHdr was set while the last presenter was entering its loop.
    bool headerDuringRun = false;

protected:
    // Enter runs before the dialog's modal loop starts, so acting at once would be too early; each
    // action is deferred with When. Returning wxID_NONE lets the dialog show as usual.
    int Enter(wxDialog* dialog) override {
        if (auto* wizard = dynamic_cast<wxWizard*>(dialog)) {
            ++wizards;
            When(wizard, [this, wizard] { onWizard(*wizard); });
        } else if (auto* presenter = dynamic_cast<ExercisePresenter*>(dialog)) {
            presenters.push_back(presenter->GetId());
            parents.push_back(presenter->GetParent());
            headerDuringRun = exHdr != nullptr;
            When(presenter, [presenter] { guitest::Press(presenter->ReturnButton()); });
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    // Posts the action to the dialog's event queue and posts it again until the dialog is actually
    // modal, so the presses reach a running loop.
    static void When(wxDialog* dialog, std::function<void()> action) {
        dialog->CallAfter([dialog, action] {
            if (dialog->IsModal())
                action();
            else
                When(dialog, action);
        });
    }
    std::function<void(wxWizard&)> onWizard;
    guitest::AllowModal allow;
};

void Next(wxWizard& wizard) { guitest::Press(&wizard, wxID_FORWARD); }

// Finish with the skills checked on page 2 (ids 250004 to 250006).
std::function<void(wxWizard&)> FinishWith(std::vector<int> checked) {
    return [checked](wxWizard& wizard) {
        Next(wizard);
        for (int id : checked) static_cast<wxCheckBox*>(wizard.FindWindow(id))->SetValue(true);
        Next(wizard);
        Next(wizard);  // Finish on the last page
    };
}

class ChapterExercisesTest : public shelltest::ShellTest {
protected:
    void Open(int items) {
        // Chapter 1 holds `items` items and chapter 2 holds two, so the chosen chapter 1 can be
        // empty while the unit is not.
        WriteUnit("Unit01.lzq", 1, "Greetings", {{1, "Hello", items}, {2, "Later", 2}});
        // A small recording file and the wizard image are placed in the data folder before the
        // program starts.
        wxFile(DataFolder() + "/gaw.wav", wxFile::write).Write("RIFF", 4);
        wxCopyFile(guitest::StageDataFiles() + "/wizard.png", DataFolder() + "/wizard.png");
        Start();
        shelltest::Choose(units, 1);
        shelltest::Choose(chapters, 1);
        work = ChapterWindow();
        ASSERT_NE(work, nullptr);
    }
    void PressExercises() { guitest::Press(work, ThaiChapterWork::ID_EXERCISES9); }
    void ExpectNothingLeft() {
        EXPECT_EQ(exHdr, nullptr);
        EXPECT_EQ(FindTopLevel<ExercisesWizard>(), nullptr);
        EXPECT_EQ(FindTopLevel<ExercisePresenter>(), nullptr);
        EXPECT_EQ(ChapterWindow(), work);
        // The pump lets pending deletions run before the fake player's live count is read.
        guitest::Pump();
        EXPECT_EQ(fake.Live(), 0);
    }

    guitest::FakePlayer fake;
    ThaiChapterWork* work = nullptr;
};

TEST_F(ChapterExercisesTest, FinishedWizardRunsTheChosenSkillsUntilReturn) {
    Open(3);
    guitest::MessageBoxRecorder boxes;
    // Checking 250004 and 250006 picks two skills. Only one presenter shows, because it answers
    // Return, and its id is that of one of the two skills.
    Script script(FinishWith({250004, 250006}));
    PressExercises();
    EXPECT_EQ(script.wizards, 1);
    ASSERT_EQ(script.presenters.size(), 1u);
    EXPECT_TRUE(script.presenters[0] == 140000 || script.presenters[0] == 160000) << script.presenters[0];
    EXPECT_EQ(script.parents[0], work);
    // The record existed while the presenter ran, yet ExpectNothingLeft finds it freed afterwards.
    EXPECT_TRUE(script.headerDuringRun);
    EXPECT_TRUE(boxes.Boxes().empty());
    ExpectNothingLeft();
}

TEST_F(ChapterExercisesTest, CancelledWizardRunsNothing) {
    Open(3);
    guitest::MessageBoxRecorder boxes;
    Script script([](wxWizard& wizard) { guitest::Press(&wizard, wxID_CANCEL); });
    PressExercises();
    EXPECT_EQ(script.wizards, 1);
    EXPECT_TRUE(script.presenters.empty());
    EXPECT_TRUE(boxes.Boxes().empty());
    ExpectNothingLeft();
}

TEST_F(ChapterExercisesTest, FinishedWithoutASkillShowsTheMessage) {
    Open(3);
    guitest::MessageBoxRecorder boxes;
    Script script(FinishWith({}));
    PressExercises();
    EXPECT_TRUE(script.presenters.empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "No Exercise Catagories Selected");
    EXPECT_EQ(boxes.Boxes()[0].message,
              "You did not select any exercise catagories in the wizard.\n"
              "You can select any or all of the exercise catagories to\n"
              "focus on - but you must select at least one of them to\n"
              "perform exercises.  Please re-run the wizard and select\n"
              "at least one of the exercise catagories.");
    ExpectNothingLeft();
}

TEST_F(ChapterExercisesTest, ChapterWithoutItemsEndsTheRunWithItsMessage) {
    Open(0);
    guitest::MessageBoxRecorder boxes;
    // A skill is checked but chapter 1 has no items, so the message comes from the run, not from
    // the wizard.
    Script script(FinishWith({250005}));
    PressExercises();
    EXPECT_TRUE(script.presenters.empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "No Exercise Items Found");
    ExpectNothingLeft();
}

TEST_F(ChapterExercisesTest, EachPressMakesAFreshWizardAndRecord) {
    Open(2);
    guitest::MessageBoxRecorder boxes;
    Script script(FinishWith({250005}));
    // Three presses give three wizards and three single showings, so nothing left by one press
    // blocks the next.
    for (int round = 0; round < 3; ++round) PressExercises();
    EXPECT_EQ(script.wizards, 3);
    EXPECT_EQ(script.presenters, (std::vector<wxWindowID>{150000, 150000, 150000}));
    ExpectNothingLeft();
}

}  // namespace
