// What both set-up wizards do alike, run for each of them through its own
// classes, ids and record fields.
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <memory>

#include "WizardFixture.h"
#include "chapter/ExercisesWizard.h"
#include "testing/testingWizard.h"
#include "widgets/Fonts.h"
#include "widgets/SetupWizard.h"

namespace wizardtest {
namespace {

// The record fields a wizard writes, in one shape for both: the skill flags
// in the order of the check boxes from the top.
struct Choices {
    // scope is the radio choice 0 to 2, numElements the items counted for it.
    int scope;
    int numElements;
    std::array<bool, 3> skills;
};

// Everything that differs between the two wizards; the tests reach their wizard only through these
// fields. make returns a new wizard that the fixture owns, run casts to the concrete class to call
// its own Run, read copies that wizard's record into Choices, and otherRecordUntouched checks that
// the other wizard's record is still all zero.
struct WizardKind {
    const char* name;
    std::array<const char*, 4> classNames;  // wizard, page 1 to 3
    const char* title;
    const char* heading;
    int scopeBoxId;
    const char* scopeLabel;
    const char* skillBoxLabel;
    std::array<int, 3> checkIds;  // from the top
    std::array<const char*, 3> checkLabels;
    std::function<wxWizard*()> make;
    std::function<bool(wxWizard*)> run;
    std::function<Choices()> read;
    std::function<bool()> otherRecordUntouched;
};

// The check ids run 250006, 250005, 250004 from the top, so Choices.skills holds Recognition,
// Reading and Listening in that order.
const WizardKind kExercises{
    "Exercises",
    {"ExercisesWizard", "ExerciseWizardPage1", "ExerciseWizardPage2", "ExerciseWizardPage3"},
    "Exercise Setup Wizard",
    "Exercise Options",
    250002,
    " Exercises Scope ",
    "Work On What Skills?",
    {250006, 250005, 250004},
    {"Recognition And Meaning", "Reading And Speaking", "Listening And Writing"},
    [] { return new ExercisesWizard(nullptr, 250000, wxDefaultPosition); },
    [](wxWizard* w) { return static_cast<ExercisesWizard*>(w)->Run(); },
    [] {
        return Choices{exHdr->exerciseScope,
                       exHdr->numElements,
                       {exHdr->exerciseRecognition, exHdr->exerciseReading, exHdr->exerciseListening}};
    },
    [] {
        // All zero in the testing record shows that the exercises wizard wrote nothing there.
        return stHdr->testScope == 0 && stHdr->numElements == 0 && stHdr->numQuestions == 0 && !stHdr->testReading &&
               !stHdr->testHearing && !stHdr->testWriting;
    },
};

// Check ids 300001, 300011, 300012 from the top give Choices.skills the order Reading, Hearing,
// Writing.
const WizardKind kTesting{
    "Testing",
    {"testingWizard", "WizardPage1", "WizardPage2", "WizardPage3"},
    "Testing Setup Wizard",
    "Testing Options",
    300003,
    "Scope Of Testing",
    "Test What Skills",
    {300001, 300011, 300012},
    {"Reading Skills", "Hearing Skills", "Writing Skills"},
    [] { return new testingWizard(nullptr, 300000, wxDefaultPosition); },
    [](wxWizard* w) { return static_cast<testingWizard*>(w)->Run(); },
    [] {
        return Choices{
            stHdr->testScope, stHdr->numElements, {stHdr->testReading, stHdr->testHearing, stHdr->testWriting}};
    },
    [] {
        // Every exercise field zero or null shows that the testing wizard left that record alone.
        return exHdr->exerciseScope == 0 && exHdr->exerciseMode == 0 && exHdr->numElements == 0 &&
               exHdr->exercisePause == 0 && !exHdr->exerciseListening && !exHdr->exerciseReading &&
               !exHdr->exerciseRecognition && !exHdr->firstElement && !exHdr->lastElement && !exHdr->newElement;
    },
};

// Parameterised by a pointer to a WizardKind; each TEST_P below runs once for kExercises and once
// for kTesting.
class SetupWizardsTest : public WizardTest, public testing::WithParamInterface<const WizardKind*> {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        // Unit 1: chapters 1, 2, 3 with 4, 5 and 6 items; unit 2: chapters
        // 1 and 2 with 7 and 3. Chapter 2 of unit 2 is chosen.
        WriteUnit("Unit01.lzq", 1, {{1, "A", 4}, {2, "B", 5}, {3, "C", 6}});
        // Totals: unit 1 has 4+5+6 = 15 items and unit 2 has 7+3 = 10, which yields the counts 3,
        // 10 and 25 used for the three scopes.
        WriteUnit("Unit02.lzq", 2, {{1, "D", 7}, {2, "E", 3}});
        Choose(2, 2);
        // The fixture takes ownership of the new wizard; later resets delete the old one first.
        wizard.reset(Kind().make());
    }
    void TearDown() override {
        wizard.reset();
        WizardTest::TearDown();
    }

    const WizardKind& Kind() const { return *GetParam(); }
    bool Run(const std::function<void()>& action) {
        return Drive(
            *wizard, [this] { return Kind().run(wizard.get()); }, action);
    }
    wxRadioBox* ScopeBox() { return Find<wxRadioBox>(*wizard, Kind().scopeBoxId); }
    // row 0 is the top check box; rows follow Kind().checkIds.
    void Check(int row, bool on) { Find<wxCheckBox>(*wizard, Kind().checkIds[row])->SetValue(on); }

    std::unique_ptr<wxWizard> wizard;
};

TEST_P(SetupWizardsTest, FinishWithTheDefaultsCountsTheChapter) {
    bool sawPages = false;
    const bool finished = Run([&] {
        EXPECT_EQ(PageName(*wizard), Kind().classNames[1]);
        Next(*wizard);
        EXPECT_EQ(PageName(*wizard), Kind().classNames[2]);
        Check(0, true);
        Next(*wizard);
        EXPECT_EQ(PageName(*wizard), Kind().classNames[3]);
        // On the last page the forward button reads Finish, so the Next after it ends the wizard.
        EXPECT_EQ(wizard->FindWindow(wxID_FORWARD)->GetLabel(), "&Finish");
        sawPages = true;
        Next(*wizard);
    });
    EXPECT_TRUE(sawPages);
    EXPECT_TRUE(finished);
    const Choices c = Kind().read();
    EXPECT_EQ(c.scope, 0);
    // 3 is the item count of chapter 2 of unit 2 alone.
    EXPECT_EQ(c.numElements, 3);
    EXPECT_EQ(c.skills, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(Kind().otherRecordUntouched());
}

// Scope 0 is chapter 2 of unit 2; 1 the chapters of unit 2 up to 2; 2 all of
// unit 1 and then unit 2 up to chapter 2.
TEST_P(SetupWizardsTest, EachScopeStoresItsCount) {
    const std::array<int, 3> counts{3, 10, 25};
    for (int scope = 0; scope < 3; ++scope) {
        // A new wizard and both records reset to default headers for every scope, so no count or
        // flag carries over from the previous run.
        wizard.reset(Kind().make());
        *exHdr = exerciseHdr();
        *stHdr = selfTestHdr();
        EXPECT_TRUE(Run([&] {
            // The selection is made without an event; it only takes effect when page 1 is left
            // forward.
            ScopeBox()->SetSelection(scope);
            Next(*wizard);
            Next(*wizard);
            Next(*wizard);
        }));
        EXPECT_EQ(Kind().read().scope, scope);
        // Traced: scope 0 gives 3, scope 1 gives 7+3 = 10, scope 2 gives 15+10 = 25.
        EXPECT_EQ(Kind().read().numElements, counts[scope]) << "scope " << scope;
    }
}

// The files change under the wizard, so a count that was kept shows itself.
TEST_P(SetupWizardsTest, TheSameScopeIsCountedOnceAndAnotherRecounts) {
    Run([&] {
        Next(*wizard);
        EXPECT_EQ(Kind().read().numElements, 3);
        // Chapter 2 of unit 2 now has 8 items, so unit 2 totals 7+8 = 15; only a recount can see
        // the new figures.
        WriteUnit("Unit02.lzq", 2, {{1, "D", 7}, {2, "E", 8}});
        Back(*wizard);
        Next(*wizard);
        // Still 3, the figure from before the rewrite, which shows the scope was not counted
        // again.
        EXPECT_EQ(Kind().read().numElements, 3) << "the same scope is not counted again";
        Back(*wizard);
        ScopeBox()->SetSelection(1);
        Next(*wizard);
        EXPECT_EQ(Kind().read().scope, 1);
        // 15 is 7 plus the rewritten 8, read from the file as it is now.
        EXPECT_EQ(Kind().read().numElements, 15);
        Back(*wizard);
        ScopeBox()->SetSelection(0);
        Next(*wizard);
        EXPECT_EQ(Kind().read().scope, 0);
        // 8 shows scope 0 was counted again from the rewritten file.
        EXPECT_EQ(Kind().read().numElements, 8) << "going back to the first scope counts it again";
        Cancel(*wizard);
    });
}

// Page 1 has no Back button; a backward change sent to it stores nothing.
TEST_P(SetupWizardsTest, PageOneLeftBackwardStoresNothing) {
    Run([&] {
        ScopeBox()->SetSelection(2);
        wxWizardPage* page = wizard->GetCurrentPage();
        EXPECT_FALSE(wizard->FindWindow(wxID_BACKWARD)->IsEnabled());
        // The direction argument false marks a backward change; the event goes straight to page
        // 1's handler, since the disabled Back button can send none.
        wxWizardEvent changing(wxEVT_WIZARD_PAGE_CHANGING, wizard->GetId(), false, page);
        page->GetEventHandler()->ProcessEvent(changing);
        // Scope 2 was selected, yet the record still holds zero scope and zero count.
        EXPECT_EQ(Kind().read().scope, 0);
        EXPECT_EQ(Kind().read().numElements, 0);
        Cancel(*wizard);
    });
}

TEST_P(SetupWizardsTest, SkillsAreThoseOfTheLastForwardPass) {
    EXPECT_TRUE(Run([&] {
        Next(*wizard);
        Check(0, true);
        Check(1, true);
        Next(*wizard);
        EXPECT_EQ(Kind().read().skills, (std::array<bool, 3>{true, true, false}));
        Back(*wizard);
        Check(0, false);
        Check(1, false);
        Check(2, true);
        // Two Backs: page 3 to 2, then page 2 to 1; leaving page 2 backward must not store the new
        // boxes.
        Back(*wizard);
        EXPECT_EQ(Kind().read().skills, (std::array<bool, 3>{true, true, false})) << "nothing stored going back";
        Next(*wizard);
        EXPECT_EQ(PageName(*wizard), Kind().classNames[2]);
        // Going back left the boxes as they were set: the bottom one is still on.
        EXPECT_TRUE(Find<wxCheckBox>(*wizard, Kind().checkIds[2])->GetValue()) << "the boxes keep their state";
        Next(*wizard);
        Next(*wizard);
    }));
    // Only the skills of the final forward pass from page 2 are in the record.
    EXPECT_EQ(Kind().read().skills, (std::array<bool, 3>{false, false, true}));
}

TEST_P(SetupWizardsTest, FinishWithNoSkillReturnsTrueWithEveryFlagClear) {
    EXPECT_TRUE(Run([&] {
        Next(*wizard);
        Next(*wizard);
        Next(*wizard);
    }));
    EXPECT_EQ(Kind().read().skills, (std::array<bool, 3>{false, false, false}));
}

// Cancel and the close box end the wizard on any page with false.
TEST_P(SetupWizardsTest, CancelAndTheCloseBoxReturnFalseOnEveryPage) {
    // Two ways of closing times three pages make six runs, each on a new wizard.
    for (bool closeBox : {false, true}) {
        for (int page = 1; page <= 3; ++page) {
            wizard.reset(Kind().make());
            const bool finished = Run([&] {
                // page - 1 Next steps reach the page under test.
                for (int i = 1; i < page; ++i) Next(*wizard);
                EXPECT_EQ(PageName(*wizard), Kind().classNames[page]);
                if (closeBox)
                    wizard->Close();
                else
                    Cancel(*wizard);
            });
            EXPECT_FALSE(finished) << (closeBox ? "close box" : "Cancel") << " on page " << page;
            // The wizard must have left its modal loop, whichever way it was closed.
            EXPECT_FALSE(wizard->IsModal());
        }
    }
}

TEST_P(SetupWizardsTest, HelpDoesNothing) {
    ASSERT_NE(wizard->FindWindow(wxID_HELP), nullptr);
    EXPECT_TRUE(Run([&] {
        for (int page = 1; page <= 3; ++page) {
            Help(*wizard);
            EXPECT_TRUE(wizard->IsModal());
            EXPECT_EQ(PageName(*wizard), Kind().classNames[page]);
            if (page == 1) {
                // Help on page 1 must not trigger the count that leaving page 1 forward does.
                EXPECT_EQ(Kind().read().numElements, 0) << "Help is no Next";
            }
            Next(*wizard);
        }
    }));
}

// The wizard and its three pages are each looked up in the wxWidgets class registry by name and
// built through their default constructors.
TEST_P(SetupWizardsTest, ClassesAreRegisteredUnderTheirOwnNames) {
    EXPECT_EQ(wxString(wizard->GetClassInfo()->GetClassName()), Kind().classNames[0]);
    for (const char* name : Kind().classNames) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        // The unique_ptr deletes the object made through the registry.
        std::unique_ptr<wxObject> made(info->CreateObject());
        auto* window = dynamic_cast<wxWindow*>(made.get());
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->GetHandle(), nullptr) << name << ": the default constructor makes no window";
    }
    EXPECT_TRUE(wizard->IsKindOf(wxCLASSINFO(wxWizard)));
}

TEST_P(SetupWizardsTest, TitleIdHeadingsAndControls) {
    EXPECT_EQ(wizard->GetTitle(), Kind().title);
    EXPECT_EQ(wizard->GetId(), std::string(Kind().name) == "Exercises" ? 250000 : 300000);
    const long style = wizard->GetWindowStyleFlag();
    // Each style flag is checked on its own, so a missing one is reported by value.
    for (long flag : {long(wxCAPTION), long(wxRESIZE_BORDER), long(wxSYSTEM_MENU), long(wxCLOSE_BOX)})
        EXPECT_TRUE(style & flag) << flag;

    // Each page opens with the blue bold heading.
    std::vector<wxWizardPage*> pages;
    // The pages are the wizard's direct children that are wxWizardPage; exactly three are
    // expected, chained first to last.
    for (wxWindow* child : wizard->GetChildren())
        if (auto* page = dynamic_cast<wxWizardPage*>(child)) pages.push_back(page);
    ASSERT_EQ(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(wxString(pages[i]->GetClassInfo()->GetClassName()), Kind().classNames[i + 1]);
        EXPECT_EQ(pages[i]->GetPrev(), i > 0 ? pages[i - 1] : nullptr);
        EXPECT_EQ(pages[i]->GetNext(), i + 1 < pages.size() ? pages[i + 1] : nullptr);
        // A page's first child must be its heading text.
        auto* heading = dynamic_cast<wxStaticText*>(pages[i]->GetChildren().GetFirst()->GetData());
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->GetLabel(), Kind().heading);
        EXPECT_EQ(heading->GetForegroundColour(), wxColour(0, 0, 255));
        const wxFont font = heading->GetFont();
        EXPECT_EQ(font.GetPointSize(), 12);
        EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_EQ(font.GetFaceName(), ThaiFaceName());
    }

    wxRadioBox* scope = ScopeBox();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->GetLabel(), Kind().scopeLabel);
    ASSERT_EQ(scope->GetCount(), 3u);
    EXPECT_EQ(scope->GetString(0), "This chapter only");
    EXPECT_EQ(scope->GetString(1), "This unit only (up to current chapter)");
    EXPECT_EQ(scope->GetString(2), "All previous units (up to this chapter)");
    EXPECT_EQ(scope->GetColumnCount(), 1u);
    EXPECT_EQ(scope->GetSelection(), 0);

    bool sawBox = false;
    for (size_t row = 0; row < 3; ++row) {
        auto* check = Find<wxCheckBox>(*wizard, Kind().checkIds[row]);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->GetLabel(), Kind().checkLabels[row]);
        EXPECT_FALSE(check->GetValue());
        EXPECT_EQ(check->GetFont().GetPointSize(), 10);
        EXPECT_EQ(check->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_EQ(check->GetFont().GetFaceName(), ThaiFaceName());
        // A check box whose parent is a static box checks that box's label; at least one such box
        // must be found.
        if (auto* box = dynamic_cast<wxStaticBox*>(check->GetParent())) {
            EXPECT_EQ(box->GetLabel(), Kind().skillBoxLabel);
            sawBox = true;
        }
        if (row > 0) {
            // Each box lies strictly below the one before it, which ties checkIds to the top-down
            // order.
            EXPECT_LT(Find<wxCheckBox>(*wizard, Kind().checkIds[row - 1])->GetPosition().y, check->GetPosition().y);
        }
    }
    EXPECT_TRUE(sawBox);
}

TEST_P(SetupWizardsTest, ThePictureComesFromTheDataFolder) {
    // Only sizes are compared, not pixels, between the file in the data folder and the wizard's
    // picture.
    const wxBitmap expected(data.Path() + "/wizard.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(expected.IsOk());
    EXPECT_TRUE(wizard->GetBitmap().IsOk());
    EXPECT_EQ(wizard->GetBitmap().GetSize(), expected.GetSize());
    for (wxWindow* child : wizard->GetChildren())
        if (auto* page = dynamic_cast<wxWizardPage*>(child)) {
            EXPECT_TRUE(page->GetBitmap().IsOk());
            EXPECT_EQ(page->GetBitmap().GetSize(), expected.GetSize());
        }
}

TEST_P(SetupWizardsTest, AMissingPictureLeavesTheWizardWorking) {
    // The old wizard is deleted before the file is removed, so the new one is built with no
    // picture to load.
    wizard.reset();
    wxRemoveFile(data.Path() + "/wizard.png");
    {
        wxLogNull quiet;  // the toolkit's own report of the missing file
        wizard.reset(Kind().make());
    }
    EXPECT_FALSE(wizard->GetBitmap().IsOk());
    EXPECT_TRUE(Run([&] {
        Next(*wizard);
        Next(*wizard);
        Next(*wizard);
    }));
    // The wizard still finishes and counts the 3 items of the chosen chapter.
    EXPECT_EQ(Kind().read().numElements, 3);
}

// Every page is shown whole: no text cut, the default button focused.
TEST_P(SetupWizardsTest, PagesShowTheirTextsWholeWithFocusOnNext) {
    Run([&] {
        for (int page = 1; page <= 3; ++page) {
            wxWizardPage* shown = wizard->GetCurrentPage();
            // The toolkit styles a page once it is on screen; wait for that.
            guitest::RunUntil(
                [&] {
                    const wxSize has = shown->GetSize(), need = shown->GetBestSize();
                    return has.x >= need.x && has.y >= need.y;
                },
                2000);
            EXPECT_GE(shown->GetSize().x, shown->GetBestSize().x) << page;
            EXPECT_GE(shown->GetSize().y, shown->GetBestSize().y) << page;
            for (wxWindow* child : shown->GetChildren()) {
                if (!child->IsShown()) continue;
                // A box of a given width must show its value whole.
                if (auto* box = dynamic_cast<wxTextCtrl*>(child)) {
                    // A text box must be at least as wide as its current value needs.
                    EXPECT_GE(box->GetSize().x, box->GetSizeFromTextSize(box->GetTextExtent(box->GetValue()).x).x);
                } else if (auto* spin = dynamic_cast<wxSpinCtrl*>(child)) {
                    // A spin box must be wide enough for its maximum, its longest value.
                    const wxString longest = wxString::Format("%d", spin->GetMax());
                    EXPECT_GE(spin->GetSize().x, spin->GetSizeFromTextSize(spin->GetTextExtent(longest).x).x);
                } else {
                    EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << page << " " << child->GetLabel();
                }
                EXPECT_GE(child->GetSize().y, child->GetBestSize().y) << page << " " << child->GetLabel();
                const wxRect inside(wxPoint(0, 0), shown->GetSize());
                // No child may reach past the page's own edges.
                EXPECT_TRUE(inside.Contains(child->GetRect())) << page << " " << child->GetLabel();
            }
            EXPECT_EQ(wxWindow::FindFocus(), wizard->FindWindow(wxID_FORWARD)) << "page " << page;
            // Page 3 is not advanced past, and the run ends with Cancel.
            if (page < 3) Next(*wizard);
        }
        Cancel(*wizard);
    });
}

// The name generator gives each instance the kind's name, Exercises or Testing, as its suffix.
INSTANTIATE_TEST_SUITE_P(BothWizards, SetupWizardsTest, testing::Values(&kExercises, &kTesting),
                         [](const testing::TestParamInfo<const WizardKind*>& info) { return info.param->name; });

}  // namespace
}  // namespace wizardtest

namespace wizardtest {
namespace {

// The picture is asked for by its exact name only.
TEST_F(WizardTest, OnlyWizardPngNamesThePicture) {
    ExercisesWizard exercises(nullptr);
    testingWizard testing(nullptr);
    EXPECT_TRUE(exercises.GetBitmapResource("wizard.png").IsOk());
    EXPECT_TRUE(testing.GetBitmapResource("wizard.png").IsOk());
    // Other case, no extension, the empty name and another file name must all fail.
    for (const char* other : {"Wizard.png", "wizard", "", "icon.png"}) {
        EXPECT_FALSE(exercises.GetBitmapResource(other).IsOk()) << other;
        EXPECT_FALSE(testing.GetBitmapResource(other).IsOk()) << other;
    }
    EXPECT_FALSE(exercises.GetIconResource("wizard.png").IsOk());
    EXPECT_TRUE(ExercisesWizard::ShowToolTips());
    EXPECT_TRUE(testingWizard::ShowToolTips());
}

// A wizard without pages is not run at all.
TEST_F(WizardTest, AWizardWithoutPagesShowsNothing) {
    // A wizard with no pages added.
    wxWizard bare(nullptr, wxID_ANY, "bare");
    EXPECT_FALSE(RunSetupWizard(bare));  // an unplanned modal dialog would fail the test
    EXPECT_FALSE(bare.IsShown());
}

}  // namespace
}  // namespace wizardtest
