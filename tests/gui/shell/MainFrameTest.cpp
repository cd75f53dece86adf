/*
 * Tests the main window. Its unit chooser is filled from the unit files found at start-up, and its
 * chapter chooser is rebuilt from the chosen unit's file. Choosing a chapter opens the modeless
 * chapter window, and the choosers and the globals chapterWorkDialogEnabled and
 * chapterWorkDialogClosing must change together as that window opens and closes. The fixture
 * writes three unit files before Start, so the start-up scan sees them. Tests act through Choose
 * and menu command events, and they pump the event loop wherever closing is deferred to idle time.
 * Further tests cover the menus, tool bar, status bar, About, help, centring and Tab order.
 */
#include <wx/display.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "ShellFixture.h"
#include "app/About.h"
#include "content/UnitList.h"

namespace {

using namespace shelltest;

// Three units: two of the first family with a gap between them, one of the second.
class MainFrameTest : public ShellTest {
protected:
    // The unit number written inside each file is what the chooser shows. Unit03.lzq holds unit 7
    // and UnitC02.lzq holds unit 123, and their chapters are written in the order 3, 1, 120.
    void SetUp() override {
        WriteUnit("Unit01.lzq", 1, "Greetings", {{1, "Hello", 2}, {2, "Goodbye", 1}});
        WriteUnit("Unit03.lzq", 7, "Numbers", {{3, "Counting", 1}, {1, "Digits", 1}, {120, "Big ones", 1}});
        WriteUnit("UnitC02.lzq", 123, "Extras", {});
        Start();
    }

    // The command goes straight to the frame's event handler, as if the menu item had been chosen,
    // without opening any menu.
    void SendMenu(int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(command);
    }

    // One row of the chooser state table.
    struct State {
        bool unitEnabled;
        int unitSelection;
        bool chapterEnabled;
        int chapterSelection;
        unsigned chapterCount;
        bool enabledFlag;
        bool closingFlag;
        bool windowOpen;
    };
    // Snapshot of both choosers, both globals and whether a chapter window exists, taken after
    // each step.
    State Now() const {
        return {units->IsEnabled(),   units->GetSelection(),    chapters->IsEnabled(),    chapters->GetSelection(),
                chapters->GetCount(), chapterWorkDialogEnabled, chapterWorkDialogClosing, ChapterWindow() != nullptr};
    }
    // SCOPED_TRACE labels every failed field with the row's name.
    static void Expect(const State& got, const State& want, const char* row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(got.unitEnabled, want.unitEnabled);
        EXPECT_EQ(got.unitSelection, want.unitSelection);
        EXPECT_EQ(got.chapterEnabled, want.chapterEnabled);
        EXPECT_EQ(got.chapterSelection, want.chapterSelection);
        EXPECT_EQ(got.chapterCount, want.chapterCount);
        EXPECT_EQ(got.enabledFlag, want.enabledFlag);
        EXPECT_EQ(got.closingFlag, want.closingFlag);
        EXPECT_EQ(got.windowOpen, want.windowOpen);
    }
};

// Entry 0 is the placeholder, with null client data, and entry 1 carries firstUL. Unit numbers are
// padded to at least two digits: 1 gives "01", 7 gives "07", and 123 stays "123".
TEST_F(MainFrameTest, UnitsAreListedInScanOrderWithTheirNumbers) {
    EXPECT_EQ(Entries(units), (std::vector<wxString>{"--- Select A Unit ---", "Unit 01 -- Greetings",
                                                     "Unit 07 -- Numbers", "Unit 123 -- Extras"}));
    EXPECT_EQ(units->GetSelection(), 0);
    EXPECT_EQ(units->GetClientData(0), nullptr);
    EXPECT_EQ(units->GetClientData(1), firstUL);
    EXPECT_EQ(currUL, firstUL);
}

// Chapters keep file order rather than sorted order: 03, 01, 120. currUnitNumber becomes 7, the
// number inside the file, not the 3 in its name.
TEST_F(MainFrameTest, ChaptersAreListedInFileOrderWithTheirNumbers) {
    Choose(units, 2);
    EXPECT_EQ(Entries(chapters), (std::vector<wxString>{"--- Select A Chapter ---", "Chapter: 03 -- Counting",
                                                        "Chapter: 01 -- Digits", "Chapter: 120 -- Big ones"}));
    EXPECT_EQ(chapters->GetSelection(), 0);
    EXPECT_EQ(chapters->GetClientData(0), nullptr);
    EXPECT_EQ(currUL, units->GetClientData(2));
    EXPECT_EQ(currUnitNumber, 7);
}

// At start-up the chapter chooser is disabled and empty, with selection -1. Choosing unit 1
// enables it with three entries, the placeholder and two chapters. Choosing chapter 2 disables
// both choosers, sets the enabled flag and opens the window.
TEST_F(MainFrameTest, ChooserStatesFollowTheChapterWindow) {
    Expect(Now(), {true, 0, false, -1, 0, false, false, false}, "after start-up");

    Choose(units, 1);
    Expect(Now(), {true, 1, true, 0, 3, false, false, false}, "unit chosen");

    Choose(chapters, 2);
    Expect(Now(), {false, 1, false, 2, 3, true, false, true}, "chapter chosen, window open");
    EXPECT_EQ(currChapterNumber, 2);

    // Return resets the unit chooser to its placeholder and sets the closing flag. The chapter
    // chooser is disabled at entry 0 but keeps its three entries, and currUL keeps unit 1.
    guitest::Press(ChapterWindow(), ThaiChapterWork::ID_RETURN9);
    guitest::Pump();
    Expect(Now(), {true, 0, false, 0, 3, false, true, false}, "chapter window gone");
    EXPECT_EQ(currUL, units->GetClientData(1)) << "the previous unit stays current";

    // The closing flag stays set until the next window opens. For unit 7, chapter entry 1 is
    // chapter 03, so currChapterNumber becomes 3.
    Choose(units, 2);
    Expect(Now(), {true, 2, true, 0, 4, false, true, false}, "unit chosen again");
    Choose(chapters, 1);
    Expect(Now(), {false, 2, false, 1, 4, true, false, true}, "second chapter window");
    EXPECT_EQ(currChapterNumber, 3);
}

// Choosing the unit placeholder only disables the chapter chooser. Its four entries, currUL and
// currUnitNumber all stay those of unit 7.
TEST_F(MainFrameTest, FirstUnitEntryDisablesChaptersAndKeepsTheChoice) {
    Choose(units, 2);
    Choose(units, 0);
    EXPECT_FALSE(chapters->IsEnabled());
    EXPECT_EQ(chapters->GetCount(), 4u);
    EXPECT_EQ(currUL, units->GetClientData(2));
    EXPECT_EQ(currUnitNumber, 7);
}

// After a chapter window has closed, choosing the same unit again still rebuilds the list and
// resets it to the placeholder. Choosing unit 1 then gives three entries.
TEST_F(MainFrameTest, EveryUnitChoiceRebuildsTheChapters) {
    Choose(units, 2);
    Choose(chapters, 2);  // window open: close it again
    guitest::Press(ChapterWindow(), ThaiChapterWork::ID_RETURN9);
    guitest::Pump();
    Choose(units, 2);
    EXPECT_EQ(chapters->GetCount(), 4u);
    EXPECT_EQ(chapters->GetSelection(), 0);
    Choose(units, 1);
    EXPECT_EQ(chapters->GetCount(), 3u);
}

// Unit 123 has no chapters, so the list is just the placeholder. Choosing it opens no window and
// leaves both choosers enabled.
TEST_F(MainFrameTest, UnitWithoutChaptersOffersOnlyTheFirstEntry) {
    Choose(units, 3);
    EXPECT_EQ(Entries(chapters), std::vector<wxString>{"--- Select A Chapter ---"});
    Choose(chapters, 0);
    EXPECT_EQ(ChapterWindow(), nullptr);
    EXPECT_TRUE(units->IsEnabled());
    EXPECT_TRUE(chapters->IsEnabled());
}

// The chapter placeholder opens nothing and leaves the enabled flag false, even when the unit has
// chapters.
TEST_F(MainFrameTest, FirstChapterEntryOpensNothing) {
    Choose(units, 1);
    Choose(chapters, 0);
    EXPECT_EQ(ChapterWindow(), nullptr);
    EXPECT_TRUE(units->IsEnabled());
    EXPECT_TRUE(chapters->IsEnabled());
    EXPECT_FALSE(chapterWorkDialogEnabled);
}

// While a chapter window is open, a chapter choice adds no window, keeps chapter 1 and keeps the
// same window.
TEST_F(MainFrameTest, ChapterChoiceWhileTheWindowIsOpenIsIgnored) {
    Choose(units, 1);
    Choose(chapters, 1);
    ThaiChapterWork* first = ChapterWindow();
    ASSERT_NE(first, nullptr);
    const size_t windows = CountTopLevel();
    Choose(chapters, 2);
    EXPECT_EQ(CountTopLevel(), windows);
    EXPECT_EQ(currChapterNumber, 1);
    EXPECT_EQ(ChapterWindow(), first);
}

// The chapter window uses id 90000, and its five buttons are 90001 to 90005. It is parented to the
// frame and shown without a modal loop.
TEST_F(MainFrameTest, ChapterWindowIsTheModelessDialog) {
    Choose(units, 1);
    Choose(chapters, 1);
    ThaiChapterWork* work = ChapterWindow();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->GetId(), 90000);
    EXPECT_EQ(work->GetTitle(), "Chapter Work");
    EXPECT_EQ(work->GetParent(), frame.get());
    EXPECT_TRUE(work->IsShown());
    EXPECT_FALSE(work->IsModal());
    const std::vector<std::pair<int, wxString>> buttons{{90001, "Chapter Notes"},
                                                        {90002, "Vocabulary"},
                                                        {90003, "Exercises"},
                                                        {90004, "Progress Testing"},
                                                        {90005, "Return"}};
    for (const auto& [id, label] : buttons) {
        wxWindow* button = work->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetLabel(), label);
    }
}

// Return and the close box end the chapter window the same way.
enum class Ending { ReturnButton, CloseBox };
// Runs the same ending checks once for the Return button and once for the close box.
class ChapterWindowEndingTest : public MainFrameTest, public testing::WithParamInterface<Ending> {};

TEST_P(ChapterWindowEndingTest, GivesTheChoosersBack) {
    Choose(units, 2);
    Choose(chapters, 3);
    ThaiChapterWork* work = ChapterWindow();
    ASSERT_NE(work, nullptr);
    if (GetParam() == Ending::ReturnButton)
        guitest::Press(work, ThaiChapterWork::ID_RETURN9);
    else
        work->Close();
    // Deferred: the window still exists until idle time.
    EXPECT_TRUE(chapterWorkDialogEnabled);
    // Idle-time processing destroys the window. Only after it do both choosers reset to their
    // placeholders and the enabled flag clear, while the closing flag stays set.
    guitest::Pump();
    EXPECT_EQ(ChapterWindow(), nullptr);
    EXPECT_TRUE(units->IsEnabled());
    EXPECT_EQ(units->GetSelection(), 0);
    EXPECT_EQ(units->GetValue(), "--- Select A Unit ---");
    EXPECT_FALSE(chapters->IsEnabled());
    EXPECT_EQ(chapters->GetSelection(), 0);
    EXPECT_FALSE(chapterWorkDialogEnabled);
    EXPECT_TRUE(chapterWorkDialogClosing);
}
INSTANTIATE_TEST_SUITE_P(Endings, ChapterWindowEndingTest, testing::Values(Ending::ReturnButton, Ending::CloseBox));

TEST_F(MainFrameTest, OtherCommandEventsPassWhileNoChapterWindowCloses) {
    // Only the two flags together make a command event the handshake.
    Choose(units, 1);
    Choose(chapters, 1);
    // A command event with type wxEVT_NULL and id 0 goes unhandled, and the open window's flag and
    // the disabled unit chooser are left as they were.
    wxCommandEvent stray(wxEVT_NULL, 0);
    EXPECT_FALSE(frame->GetEventHandler()->ProcessEvent(stray));
    EXPECT_TRUE(chapterWorkDialogEnabled);
    EXPECT_FALSE(units->IsEnabled());
}

// Destroying the frame takes the open chapter window with it and clears firstUL and currUL. The
// weak reference to the frame reads false once the pump has run.
TEST_F(MainFrameTest, ClosingTheMainWindowWithTheChapterWindowOpen) {
    Choose(units, 1);
    Choose(chapters, 1);
    ASSERT_NE(ChapterWindow(), nullptr);
    frame->Destroy();
    guitest::Pump();
    EXPECT_FALSE(frame);
    EXPECT_EQ(ChapterWindow(), nullptr);
    EXPECT_EQ(firstUL, nullptr);
    EXPECT_EQ(currUL, nullptr);
}

// Checks the fixed ids: tool bar 10001, unit chooser 10002, status bar 10003, chapter chooser
// 10009 and panel 10013. The third status field holds text that starts with a blank, while the
// first two fields are empty.
TEST_F(MainFrameTest, MenusToolBarStatusBarAndPanel) {
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabelText(0), "Reference");
    EXPECT_EQ(bar->GetMenuLabelText(1), "Help");
    const std::vector<std::pair<int, wxString>> items{
        {10005, "Language Notes"}, {10006, "Thai Alphabet"}, {10007, "Thai Vowels"}, {10008, "Thai Tones"},
        {10015, "Alpha Drills"},   {10010, "Introduction"},  {10011, "About"}};
    for (const auto& [id, label] : items) {
        wxMenuItem* item = bar->FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetItemLabelText(), label);
    }
    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetId(), 10003);
    EXPECT_EQ(status->GetFieldsCount(), 3);
    EXPECT_EQ(status->GetStatusText(0), "");
    EXPECT_EQ(status->GetStatusText(1), "");
    EXPECT_TRUE(status->GetStatusText(2).StartsWith(" "));
    EXPECT_GT(status->GetStatusText(2).length(), 1u);
    wxToolBar* tools = frame->GetToolBar();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetId(), 10001);
    EXPECT_EQ(units->GetId(), 10002);
    EXPECT_EQ(chapters->GetId(), 10009);
    EXPECT_EQ(units->GetSize().GetWidth(), 300);
    // The unit chooser is editable, not read-only, which is what lets the typing test put keys
    // into it.
    EXPECT_FALSE(units->HasFlag(wxCB_READONLY));
    wxWindow* panel = frame->FindWindow(10013);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(255, 255, 255));
}

// Typed text, ChangeValue and SetValue all change only the chooser's text. The unit, the chapter
// list and the chapter number stay as they were, because only a selection event acts.
TEST_F(MainFrameTest, TypingIntoAChooserChangesNothing) {
    Choose(units, 1);
    void* chosen = units->GetClientData(1);
    ASSERT_TRUE(guitest::TypeInto(units, "xq", [&] { return units->GetValue().Contains("xq"); }))
        << "the keys never reached the unit chooser";
    EXPECT_EQ(currUnitNumber, 1);
    EXPECT_EQ(currUL, chosen);
    EXPECT_EQ(chapters->GetCount(), 3u);
    EXPECT_EQ(chapters->GetSelection(), 0);
    ASSERT_TRUE(guitest::TypeInto(chapters, "zy", [&] { return chapters->GetValue().Contains("zy"); }))
        << "the keys never reached the chapter chooser";
    EXPECT_EQ(currChapterNumber, 0);
    EXPECT_FALSE(chapterWorkDialogEnabled) << "typing opens no chapter";
    EXPECT_EQ(ChapterWindow(), nullptr);
    units->ChangeValue("Unit 07 -- Numbers");
    units->SetValue("anything");
    EXPECT_EQ(currUnitNumber, 1);
    EXPECT_EQ(chapters->GetCount(), 3u);
}

// About opens modally from the Help menu and shows "Version 1.0". After Return it no longer
// exists, so the count of top-level windows is back to what it was before.
TEST_F(MainFrameTest, AboutShowsTheVersionAndDestroysItself) {
    const size_t windows = CountTopLevel();
    wxString version, title;
    int id = 0;
    guitest::AllowModal allow;
    WhenModal<About>([&](About* about) {
        version = about->GetVersionText()->GetLabel();
        title = about->GetTitle();
        id = about->GetId();
        guitest::Press(about, About::ID_RETURN_BTN);
    });
    SendMenu(MainFrame::ID_HELPABOUT_MENUITEM);
    guitest::Pump();
    EXPECT_EQ(version, "Version 1.0");
    EXPECT_EQ(title, "About Velmorandix");
    EXPECT_EQ(id, 300005);
    EXPECT_EQ(FindTopLevel<About>(), nullptr);
    EXPECT_EQ(CountTopLevel(), windows);
}

// The version label is read from programVersion when About is built. The global is set back to
// "1.0" afterwards so that later tests see the default.
TEST_F(MainFrameTest, AboutVersionFollowsTheGlobal) {
    programVersion = "2.5";
    auto* about = new About(frame);
    wxString version;
    guitest::RunModal(about, [&] {
        version = about->GetVersionText()->GetLabel();
        about->Close();
    });
    programVersion = "1.0";
    EXPECT_EQ(version, "Version 2.5");
}

// The help frame does not exist until Introduction is first chosen. Closing it removes it from the
// top-level windows once the loop is pumped.
TEST_F(MainFrameTest, IntroductionOpensTheHelpWindow) {
    ASSERT_NE(m_helpController, nullptr);
    EXPECT_EQ(m_helpController->GetFrame(), nullptr);
    SendMenu(MainFrame::ID_HELPINTRODUCTION_MENUITEM);
    guitest::Pump();
    wxHtmlHelpFrame* help = m_helpController->GetFrame();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsShown());
    EXPECT_EQ(FindTopLevel<wxHtmlHelpFrame>(), help);
    help->Close();
    guitest::Pump();
    EXPECT_EQ(FindTopLevel<wxHtmlHelpFrame>(), nullptr);
}

TEST_F(MainFrameTest, ClosingTheMainWindowClosesTheHelpWindow) {
    SendMenu(MainFrame::ID_HELPINTRODUCTION_MENUITEM);
    guitest::Pump();
    ASSERT_NE(FindTopLevel<wxHtmlHelpFrame>(), nullptr);
    frame->Destroy();
    guitest::Pump();
    EXPECT_EQ(FindTopLevel<wxHtmlHelpFrame>(), nullptr) << "the help window would keep the program running";
}

// The sample course's book fills the contents tree and the page scrolls: the
// help frame must lay its notebook out before showing, or GTK logs a critical
// line (which the test main turns into a failure) at every opening.
TEST_F(MainFrameTest, IntroductionOnTheSampleBookLaysOutBeforeShowing) {
    // The false argument asks AddBook for no wait message. The test has no expectation of its own:
    // it fails only if the opening logs a critical line.
    ASSERT_TRUE(m_helpController->AddBook(wxFileName(guitest::StageRoot() + "/helpfiles/VelmorandixHelp.hhp"), false));
    SendMenu(MainFrame::ID_HELPINTRODUCTION_MENUITEM);
    guitest::Pump();
    wxHtmlHelpFrame* help = m_helpController->GetFrame();
    ASSERT_NE(help, nullptr);
    help->Close();
    guitest::Pump();
}

// Centring is checked to within one pixel on each axis, which allows for an odd leftover pixel.
TEST_F(MainFrameTest, OpensCentredOnItsDisplay) {
    const wxRect screen = wxDisplay(frame).GetGeometry();
    const wxRect window = frame->GetRect();
    EXPECT_NEAR(window.GetLeft() - screen.GetLeft(), screen.GetRight() - window.GetRight(), 1);
    EXPECT_NEAR(window.GetTop() - screen.GetTop(), screen.GetBottom() - window.GetBottom(), 1);
}

// The credit text in the third field must be narrower than that field's rectangle.
TEST_F(MainFrameTest, CreditFitsItsStatusField) {
    wxStatusBar* bar = frame->GetStatusBar();
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(2, field));
    EXPECT_LT(bar->GetTextExtent(bar->GetStatusText(2)).GetWidth(), field.GetWidth());
}

// Real key presses through the X server, as a learner moves between the
// choosers: Tab from the unit chooser to the chapter chooser once a unit is
// chosen, Shift+Tab back. The keyboard's focus is what the toolkit reports.
TEST_F(MainFrameTest, TabMovesBetweenTheChoosersBothWays) {
    // While the chapter chooser is disabled, Tab must move focus away from the unit chooser but
    // not into the chapter chooser. Once a unit is chosen, Tab reaches the chapter chooser and
    // Shift+Tab comes back to the unit chooser.
    wxUIActionSimulator keyboard;
    ASSERT_FALSE(chapters->IsEnabled());
    ASSERT_TRUE(guitest::FocusForKeys(units));
    keyboard.Char(WXK_TAB);
    EXPECT_TRUE(guitest::RunUntil([&] { return wxWindow::FindFocus() != units; }, 3000));
    EXPECT_NE(wxWindow::FindFocus(), chapters) << "a disabled chapter chooser takes no focus";

    Choose(units, 1);
    ASSERT_TRUE(chapters->IsEnabled());
    ASSERT_TRUE(guitest::FocusForKeys(units));
    keyboard.Char(WXK_TAB);
    EXPECT_TRUE(guitest::RunUntil([&] { return wxWindow::FindFocus() == chapters; }, 3000))
        << "Tab left the focus in " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : "nothing");
    keyboard.Char(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(guitest::RunUntil([&] { return wxWindow::FindFocus() == units; }, 3000))
        << "Shift+Tab left the focus in " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : "nothing");
}

}  // namespace
