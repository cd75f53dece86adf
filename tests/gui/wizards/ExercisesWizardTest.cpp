// The exercise wizard's own page: the advance mode and the pause.
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <memory>

#include "WizardFixture.h"
#include "chapter/ExercisesWizard.h"

namespace wizardtest {
namespace {

// Unit 1 has chapters 1 and 2 with 4 and 5 items, and Choose(1, 2) picks chapter 2, so the default
// scope counts 5 items.
class ExercisesWizardTest : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        WriteUnit("Unit01.lzq", 1, {{1, "A", 4}, {2, "B", 5}});
        Choose(1, 2);
        wizard = std::make_unique<ExercisesWizard>(nullptr, 250000, wxDefaultPosition);
    }
    void TearDown() override {
        wizard.reset();
        WizardTest::TearDown();
    }
    // Runs the wizard with action performed while it is up, and returns the result of the wizard's
    // Run.
    bool Run(const std::function<void()>& action) {
        return Drive(
            *wizard, [this] { return wizard->Run(); }, action);
    }
    // Two Next steps from page 1 reach page 3; the ASSERT ends the action early if another page is
    // showing.
    void ToPageThree() {
        Next(*wizard);
        Next(*wizard);
        ASSERT_EQ(PageName(*wizard), "ExerciseWizardPage3");
    }
    // 250008 is the mode box and 250009 the pause box on page 3.
    wxRadioBox* Mode() { return Find<wxRadioBox>(*wizard, 250008); }
    wxRadioBox* Pause() { return Find<wxRadioBox>(*wizard, 250009); }
    // A choice in the mode box, as a click sends it.
    void ChooseMode(int mode) {
        // SetSelection sends no event, so the wxEVT_RADIOBOX a click would send is built by hand
        // with the choice in its int.
        Mode()->SetSelection(mode);
        wxCommandEvent chosen(wxEVT_RADIOBOX, Mode()->GetId());
        chosen.SetEventObject(Mode());
        chosen.SetInt(mode);
        Mode()->GetEventHandler()->ProcessEvent(chosen);
    }

    std::unique_ptr<ExercisesWizard> wizard;
};

TEST_F(ExercisesWizardTest, FinishWithTheDefaultsIsManualWithALongPause) {
    exHdr->exerciseMode = 7;  // so that storing 0 shows
    exHdr->exercisePause = 7;
    EXPECT_TRUE(Run([&] {
        Next(*wizard);
        // 250004 is the bottom skill box, Listening, which is why exerciseListening is the only
        // skill flag expected true.
        Find<wxCheckBox>(*wizard, 250004)->SetValue(true);
        Next(*wizard);
        EXPECT_EQ(PageName(*wizard), "ExerciseWizardPage3");
        // Next on page 3 is Finish and ends Run with true.
        Next(*wizard);
    }));
    // Scope 0 is the chosen chapter only, so numElements is the 5 items of chapter 2.
    EXPECT_EQ(exHdr->exerciseScope, 0);
    EXPECT_EQ(exHdr->numElements, 5);
    EXPECT_TRUE(exHdr->exerciseListening);
    EXPECT_EQ(exHdr->exerciseMode, 0);
    EXPECT_EQ(exHdr->exercisePause, 0);
    EXPECT_EQ(exHdr->firstElement, nullptr);
}

// Back stores page 3 as Finish does; Cancel afterwards still ends with false.
TEST_F(ExercisesWizardTest, AutomaticAndBriefAreStoredOnBack) {
    EXPECT_FALSE(Run([&] {
        ToPageThree();
        ChooseMode(1);
        Pause()->SetSelection(2);
        // Back from page 3 stores mode and pause at once, so both are checked inside the action
        // while the wizard is still up.
        Back(*wizard);
        EXPECT_EQ(exHdr->exerciseMode, 1);
        EXPECT_EQ(exHdr->exercisePause, 2);
        Cancel(*wizard);
    }));
}

TEST_F(ExercisesWizardTest, EveryModeAndPauseIsStoredAtFinish) {
    // Two modes times three pauses make six runs, each on a new wizard so every run starts on page
    // 1.
    for (int mode = 0; mode < 2; ++mode) {
        for (int pause = 0; pause < 3; ++pause) {
            wizard = std::make_unique<ExercisesWizard>(nullptr, 250000, wxDefaultPosition);
            EXPECT_TRUE(Run([&] {
                ToPageThree();
                ChooseMode(mode);
                Pause()->SetSelection(pause);
                Next(*wizard);
            }));
            EXPECT_EQ(exHdr->exerciseMode, mode);
            EXPECT_EQ(exHdr->exercisePause, pause) << "mode " << mode;
        }
    }
}

// Nothing disables the pause box; showing page 3 and every mode choice
// enable it, Manual Advance included.
TEST_F(ExercisesWizardTest, ThePauseBoxIsEnabledOnShowingAndOnEveryModeChoice) {
    Run([&] {
        ToPageThree();
        EXPECT_TRUE(Pause()->IsEnabled());
        for (int mode : {0, 1, 0}) {
            // Disabled before each choice, so finding it enabled afterwards shows that the choice
            // itself enabled it.
            Pause()->Disable();
            ChooseMode(mode);
            EXPECT_TRUE(Pause()->IsEnabled()) << "mode " << mode;
        }
        Pause()->Disable();
        // Back and then Next show page 3 anew, which must enable the pause box again.
        Back(*wizard);
        Next(*wizard);
        EXPECT_TRUE(Pause()->IsEnabled()) << "page 3 shown again";
        ChooseMode(0);
        Pause()->SetSelection(1);
        Next(*wizard);
    });
    EXPECT_EQ(exHdr->exerciseMode, 0);
    EXPECT_EQ(exHdr->exercisePause, 1);
}

TEST_F(ExercisesWizardTest, PageTextsAndRadioBoxes) {
    // The label is compared with its surrounding spaces, as the box holds it.
    EXPECT_EQ(Mode()->GetLabel(), " Mode Of Operation ");
    ASSERT_EQ(Mode()->GetCount(), 2u);
    EXPECT_EQ(Mode()->GetString(0), "Manual Advance");
    EXPECT_EQ(Mode()->GetString(1), "Automatic Advance");
    // One column means the mode choices stand in a column; the pause box's single row lays its
    // three choices side by side.
    EXPECT_EQ(Mode()->GetColumnCount(), 1u);
    EXPECT_EQ(Mode()->GetSelection(), 0);
    EXPECT_EQ(Pause()->GetLabel(), "Automatic Pause Between Exercise Items");
    ASSERT_EQ(Pause()->GetCount(), 3u);
    EXPECT_EQ(Pause()->GetString(0), "Long");
    EXPECT_EQ(Pause()->GetString(1), "Medium");
    EXPECT_EQ(Pause()->GetString(2), "Brief");
    EXPECT_EQ(Pause()->GetRowCount(), 1u);
    EXPECT_EQ(Pause()->GetSelection(), 0);

    // The static texts come in page order: heading and introduction of page 1, heading of page 2,
    // heading and note of page 3.
    const std::vector<wxString> texts = PageTexts(*wizard);
    const wxString page1 =
        "Exercises are presented to you based on the selections you make in this wizard.\n"
        "Please note that once you select your options and start the exercises, they\n"
        "will run continuously until you stop them by clicking on \"Return\" from any of the \n"
        "exercise presentation panels.";
    const wxString page3 =
        "Selecting \"Automatic\" mode will pause between the\n"
        "presentation of each exercise element.  The duration\n"
        "of the pause can be controlled by selecting a\n"
        "duration below when automatic is selected above.\n"
        "When starting out, it is recommended that you\n"
        "select a \"Long\" pause below.";
    EXPECT_EQ(texts, (std::vector<wxString>{"Exercise Options", page1, "Exercise Options", "Exercise Options", page3}));
}

}  // namespace
}  // namespace wizardtest
