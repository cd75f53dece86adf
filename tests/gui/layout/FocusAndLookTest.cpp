// What the learner meets on opening a dialog and on a disabled coloured
// control, across the built dialogs on the sample course.
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobox.h>

#include <cstdlib>
#include <functional>

#include "../questions/ModalScript.h"
#include "FakePlayer.h"
#include "GuiTest.h"
#include "SampleQuestions.h"
#include "Screenshot.h"
#include "StagedCourseTest.h"
#include "app/About.h"
#include "chapter/ExercisesListeningAndWriting.h"
#include "chapter/ExercisesReadingAndSpeaking.h"
#include "chapter/ExercisesRecognitionAndMeaning.h"
#include "chapter/ExercisesWizard.h"
#include "chapter/ThaiChapterWork.h"
#include "chapter/ThaiVocabulary.h"
#include "content/Globals.h"
#include "content/UnitList.h"
#include "reference/AlphaDrills.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "reference/ThaiAlphabetVowels.h"
#include "reference/ThaiLanguageNotes.h"
#include "reference/ThaiTones.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "testing/testingWizard.h"
#include "widgets/OwnColours.h"

namespace {

constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

template <class Dialog>
std::function<wxDialog*()> Make() {
    return [] { return new Dialog(nullptr, wxID_ANY, "dialog", wxDefaultPosition, wxSize(400, 300), kDialogStyle); };
}

class SampleCourse : public layouttest::StagedCourseTest {
protected:
    void SetUp() override {
        StagedCourseTest::SetUp();
        ASSERT_NE(firstUL, nullptr);
        currUL = firstUL;
        currUnitNumber = firstUL->number;
        currChapterNumber = firstUL->firstChapter->number;
    }
};

// None of these dialogs names a first focus: the default button takes it, so
// that Enter does what it does everywhere (not a read-only box with a caret,
// not the first tone's sound button).
TEST_F(SampleCourse, OpeningGivesTheFocusToTheDefaultButton) {
    const struct {
        const char* name;
        std::function<wxDialog*()> make;
    } dialogs[] = {
        {"vocabulary", Make<ThaiVocabulary>()},
        {"consonants", Make<ThaiAlphabetConsonants>()},
        {"vowels", Make<ThaiAlphabetVowels>()},
        {"tones", Make<ThaiTones>()},
        {"drills", Make<AlphaDrills>()},
        {"language notes", Make<ThaiLanguageNotes>()},
        {"about", Make<About>()},
        {"chapter work", Make<ThaiChapterWork>()},
    };
    for (const auto& d : dialogs) {
        wxDialog* dialog = d.make();
        wxWindow* focus = nullptr;
        wxWindow* defaultButton = dialog->GetDefaultItem();
        if (dynamic_cast<ThaiChapterWork*>(dialog)) {  // the one modeless dialog
            dialog->Show();
            guitest::RunUntil([] { return wxWindow::FindFocus() != nullptr; }, 3000);
            focus = wxWindow::FindFocus();
            dialog->Destroy();
        } else {
            guitest::RunModal(dialog, [&] {
                // Without a window manager the input focus reaches a new
                // window a little after it is mapped.
                guitest::RunUntil([] { return wxWindow::FindFocus() != nullptr; }, 3000);
                focus = wxWindow::FindFocus();
                dialog->Close();
            });
        }
        guitest::Pump();
        chapterWorkDialogEnabled = false;
        ASSERT_NE(defaultButton, nullptr) << d.name;
        EXPECT_EQ(focus, defaultButton) << d.name;
    }
}

// The focus once the dialog is up and its modal loop runs.
wxWindow* FocusOnOpening(wxDialog* dialog) {
    wxWindow* focus = nullptr;
    guitest::RunModal(dialog, [&] {
        guitest::RunUntil([] { return wxWindow::FindFocus() != nullptr; }, 3000);
        focus = wxWindow::FindFocus();
        dialog->EndModal(wxID_CANCEL);
    });
    return focus;
}

// The presenters: Return, which the recognition presenter names and the
// other two make their default button.
TEST_F(SampleCourse, PresentersOpenWithTheFocusOnReturn) {
    guitest::FakePlayer player;
    const struct {
        const char* name;
        std::function<ExercisePresenter*()> make;
    } presenters[] = {
        {"listening", [] { return new ExercisesListeningAndWriting(nullptr); }},
        {"reading", [] { return new ExercisesReadingAndSpeaking(nullptr); }},
        {"recognition", [] { return new ExercisesRecognitionAndMeaning(nullptr); }},
    };
    for (const auto& p : presenters) {
        ExercisePresenter* presenter = p.make();
        EXPECT_EQ(presenter->GetDefaultItem(), presenter->ReturnButton()) << p.name;
        EXPECT_EQ(FocusOnOpening(presenter), presenter->ReturnButton()) << p.name;
        presenter->Destroy();
        guitest::Pump();
    }
}

class SampleQuestionDialogs : public SampleCourse {
protected:
    void SetUp() override {
        SampleCourse::SetUp();
        ASSERT_TRUE(layouttest::ChooseWholeCourse());
    }
    guitest::FakePlayer player;
    guitest::MessageBoxRecorder boxes;
};

// Each question dialog shown on the course's first question, as a run
// shows it. The focus is where the dialog names it (Return, or the box the
// learner types in); the writing review, which has no default button, gives
// it to Return as the other reviews do.
struct QuestionDialog {
    const char* name;
    int skill, mode;
    std::function<ExamDialogBase*()> make;
    int focusId;
    int defaultId;  // the default button, 0 where the dialog needs none
};

const QuestionDialog kQuestionDialogs[] = {
    {"reading", 0, 0, [] { return new ExamReadingSkills(nullptr); }, ExamReadingSkills::ID_RETURN18,
     ExamReadingSkills::ID_RETURN18},
    {"reading review", 0, 1, [] { return new ExamReadingSkills(nullptr); }, ExamReadingSkills::ID_RETURN18,
     ExamReadingSkills::ID_RETURN18},
    {"hearing", 1, 0, [] { return new ExamHearingSkills(nullptr); }, ExamHearingSkills::ID_RETURN19, 0},
    {"hearing review", 1, 1, [] { return new ExamHearingSkills(nullptr); }, ExamHearingSkills::ID_RETURN19, 0},
    {"writing", 2, 0, [] { return new ExamWritingSkills(nullptr); }, ExamWritingSkills::ID_ANSWERTEXT20, 0},
    {"writing review", 2, 1, [] { return new ExamWritingSkillsReview(nullptr); }, ExamWritingSkillsReview::ID_RETURN33,
     0},
};

// Shown as a run shows it: the dialog filled for the first question.
template <class Dialog>
void Fill(ExamDialogBase* base) {
    if (auto* dialog = dynamic_cast<Dialog*>(base)) dialog->UpdateDisplay();
}
ExamDialogBase* Opened(const QuestionDialog& d) {
    ExamDialogBase* dialog = d.make();
    Fill<ExamReadingSkills>(dialog);
    Fill<ExamHearingSkills>(dialog);
    Fill<ExamWritingSkills>(dialog);
    Fill<ExamWritingSkillsReview>(dialog);
    return dialog;
}

TEST_F(SampleQuestionDialogs, OpenWithTheFocusWhereTheyNameItOrOnTheDefaultButton) {
    for (const QuestionDialog& d : kQuestionDialogs) {
        layouttest::SampleQuestions course(d.skill);
        ASSERT_NE(firstEQ, nullptr);
        course.Each([] {});  // answered, as a review finds them
        ceq->question = currEQ = firstEQ;
        ceq->questionNumber = 1;
        testingMode = d.mode;
        ExamDialogBase* dialog = Opened(d);
        if (d.defaultId) {
            EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(d.defaultId)) << d.name;
        }
        wxWindow* focus = FocusOnOpening(dialog);
        EXPECT_EQ(focus, dialog->FindWindow(d.focusId))
            << d.name << ": the focus is on " << (focus ? focus->GetId() : 0);
        dialog->Destroy();
        guitest::Pump();
    }
}

TEST_F(SampleQuestionDialogs, TheScoreOpensWithTheFocusOnReturn) {
    auto* dialog = new GradeTest(nullptr);
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(GradeTest::ID_RETURN_ID));
    EXPECT_EQ(FocusOnOpening(dialog), dialog->FindWindow(GradeTest::ID_RETURN_ID));
    dialog->Destroy();
    guitest::Pump();
}

// While a recording plays the play button is disabled: its own cyan dims.
TEST_F(SampleQuestionDialogs, PlayButtonsDimWhilePlaying) {
    const wxColour cyan(0, 255, 255);
    const struct {
        const char* name;
        int skill, mode, playId;
        std::function<ExamDialogBase*()> make;
    } dialogs[] = {
        {"hearing", 1, 0, ExamHearingSkills::ID_THAIWORDORPHRASE19, [] { return new ExamHearingSkills(nullptr); }},
        {"writing", 2, 0, ExamWritingSkills::ID_WORDORPHRASEBTN20, [] { return new ExamWritingSkills(nullptr); }},
        {"writing review", 2, 1, ExamWritingSkillsReview::ID_WORDORPHRASEBTN33,
         [] { return new ExamWritingSkillsReview(nullptr); }},
    };
    for (const auto& d : dialogs) {
        player.failMissingLoads = false;  // every recording plays
        layouttest::SampleQuestions course(d.skill);
        ASSERT_NE(firstEQ, nullptr);
        ceq->question = currEQ = firstEQ;
        testingMode = d.mode;
        ExamDialogBase* dialog = Opened({d.name, d.skill, d.mode, d.make, d.playId, 0});
        auto* play = dynamic_cast<OwnColours<wxButton>*>(dialog->FindWindow(d.playId));
        ASSERT_NE(play, nullptr) << d.name;
        guitest::RunModal(dialog, [&] {
            EXPECT_EQ(play->GetForegroundColour(), cyan) << d.name;
            guitest::Press(dialog, d.playId);
            guitest::RunUntil([&] { return player.IsPlaying(); }, 2000);
            EXPECT_FALSE(play->IsEnabled()) << d.name;
            EXPECT_EQ(play->GetForegroundColour(), DisabledShade(cyan, play->GetBackgroundColour())) << d.name;
            dialog->EndModal(wxID_CANCEL);
        });
        dialog->Destroy();
        guitest::Pump();
    }
}

// Both wizards open on their first page with the focus on Next.
TEST_F(SampleCourse, SetUpWizardsOpenWithTheFocusOnNext) {
    wxWindow* focus = nullptr;
    wxWindow* next = nullptr;
    questions::ModalScript script([&](wxDialog* wizard) {
        next = wizard->FindWindow(wxID_FORWARD);
        guitest::RunUntil([&] { return wxWindow::FindFocus() == next; }, 3000);
        focus = wxWindow::FindFocus();
        wizard->EndModal(wxID_CANCEL);
    });
    ExercisesWizard exercises(nullptr);
    exercises.Run();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(focus, next) << "exercises";
    focus = next = nullptr;
    testingWizard testing(nullptr);
    testing.Run();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(focus, next) << "testing";
}

// Pixels within a few steps of `colour`.
size_t CountNear(const wxImage& image, const wxColour& colour) {
    size_t count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
                    std::abs(image.GetBlue(x, y) - colour.Blue()) <
                24)
                ++count;
    return count;
}

TEST(OwnColours, ADisabledButtonDrawsItsLabelDimmedAndAnEnabledOneInItsColour) {
    const wxColour cyan(0, 255, 255), ground(128, 128, 192);
    wxFrame frame(nullptr, wxID_ANY, "look");
    auto* button = new OwnColours<wxButton>(&frame, wxID_ANY, "Pronounciation", wxDefaultPosition, wxSize(300, 60));
    button->SetForegroundColour(cyan);
    button->SetBackgroundColour(ground);
    frame.SetClientSize(320, 80);
    frame.Show();
    const auto look = [&] {
        button->Refresh();
        guitest::RunUntil([] { return false; }, 200);
        return guitest::Grab(button);
    };
    const wxColour dimmed = DisabledShade(cyan, ground);
    EXPECT_GT(CountNear(look(), cyan), 20u);
    button->Disable();
    const wxImage disabled = look();
    EXPECT_EQ(CountNear(disabled, cyan), 0u);
    EXPECT_GT(CountNear(disabled, dimmed), 20u);
    button->Enable();
    EXPECT_GT(CountNear(look(), cyan), 20u);
    EXPECT_EQ(button->GetOwnTextColour(), cyan);
}

TEST(OwnColours, TheDimShadeKeepsTheHueHalfwayToTheGround) {
    EXPECT_EQ(DisabledShade(wxColour(0, 255, 255), wxColour(128, 128, 192)), wxColour(64, 191, 223));
    EXPECT_EQ(DisabledShade(wxColour(0, 0, 255), wxColour(255, 255, 255)), wxColour(127, 127, 255));
}

// The drill's radio boxes are disabled while it runs: their blue text dims.
TEST_F(SampleCourse, RunningDrillsDimTheirRadioBoxes) {
    auto* drills = Make<AlphaDrills>()();
    auto* skills = static_cast<AlphaDrills*>(drills)->SkillBox();
    const wxColour blue(0, 0, 255);
    guitest::RunModal(drills, [&] {
        EXPECT_EQ(skills->GetForegroundColour(), blue);
        guitest::Press(drills, AlphaDrills::ID_STARTPAUSE37);
        EXPECT_FALSE(skills->IsEnabled());
        EXPECT_EQ(skills->GetForegroundColour(), DisabledShade(blue, skills->GetBackgroundColour()));
        guitest::Press(drills, AlphaDrills::ID_STARTPAUSE37);
        EXPECT_EQ(skills->GetForegroundColour(), blue);
        drills->Close();
    });
    guitest::Pump();
}

}  // namespace
