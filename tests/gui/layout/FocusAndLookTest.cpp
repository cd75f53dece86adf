// What the learner meets on opening a dialog and on a disabled coloured
// control, across the built dialogs on the sample course.
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobox.h>

#include <cstdlib>
#include <functional>

#include "GuiTest.h"
#include "Screenshot.h"
#include "app/About.h"
#include "chapter/ThaiChapterWork.h"
#include "chapter/ThaiVocabulary.h"
#include "content/Globals.h"
#include "content/UnitList.h"
#include "reference/AlphaDrills.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "reference/ThaiAlphabetVowels.h"
#include "reference/ThaiLanguageNotes.h"
#include "reference/ThaiTones.h"
#include "widgets/OwnColours.h"

namespace {

constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

template <class Dialog>
std::function<wxDialog*()> Make() {
    return [] { return new Dialog(nullptr, wxID_ANY, "dialog", wxDefaultPosition, wxSize(400, 300), kDialogStyle); };
}

class SampleCourse : public testing::Test {
protected:
    void SetUp() override {
        dataFilesPath = guitest::StageDataFiles();
        installPath = guitest::StageRoot();
        BuildUnitList(dataFilesPath);
        ASSERT_NE(firstUL, nullptr);
        currUL = firstUL;
        currUnitNumber = firstUL->number;
        currChapterNumber = firstUL->firstChapter->number;
    }
    void TearDown() override {
        FreeUnitList();
        currUL = nullptr;
        currUnitNumber = currChapterNumber = 0;
        chapterWorkDialogEnabled = chapterWorkDialogClosing = false;
        dataFilesPath.clear();
        installPath.clear();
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
