// The Reference menu and the chapter window's Vocabulary button open their
// dialogs with the ids and titles the learner expects, on the sample course.
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include <functional>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "app/MainFrame.h"
#include "chapter/ThaiChapterWork.h"
#include "chapter/ThaiVocabulary.h"
#include "content/Globals.h"
#include "reference/AlphaDrills.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "reference/ThaiAlphabetVowels.h"
#include "reference/ThaiLanguageNotes.h"
#include "reference/ThaiTones.h"

namespace {

// What OpenAndClose records about the dialog it caught: its id, its title and the name its class
// is registered under, so each case can compare them with plain literals.
struct Opened {
    wxWindowID id = wxID_NONE;
    wxString title;
    wxString className;
};

// Scans every top-level window on each call and returns the first dialog that is in a modal loop,
// or nullptr when none is up, so a dialog opened from any window is found.
wxDialog* TopModal() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) return d;
    return nullptr;
}

// Runs `open`, which shows a dialog modally, and closes that dialog with its
// close box once it is up; returns what was shown.
Opened OpenAndClose(wxEvtHandler* from, const std::function<void()>& open) {
    Opened seen;
    // Held for the whole call, because open() shows its dialog modally.
    guitest::AllowModal allow;
    // look queues itself again through CallAfter, so it has to be a named std::function captured
    // by reference rather than a bare lambda.
    std::function<void()> look;
    int tries = 0;
    look = [&] {
        wxDialog* dialog = TopModal();
        if (!dialog) {
            // Until a modal dialog is up, look requeues itself; after 10000 tries it stops, seen
            // stays at wxID_NONE with empty strings, and the caller's expectations fail rather
            // than the test waiting forever.
            if (++tries < 10000) from->CallAfter(look);
            return;
        }
        // Read while the dialog is still up, before Close ends its modal loop.
        seen = {dialog->GetId(), dialog->GetTitle(), dialog->GetClassInfo()->GetClassName()};
        dialog->Close();
    };
    // Queued before open(), because open() does not return while the dialog is modal; the queued
    // call is handled inside the dialog's own event loop.
    from->CallAfter(look);
    open();
    // Lets remaining queued events run before the caller counts top-level windows again.
    guitest::Pump();
    return seen;
}

class MenuWiring : public testing::Test {
protected:
    // installPath and dataFilesPath point at the staged sample course before MainFrame is built;
    // TearDown clears them so no later test sees them.
    void SetUp() override {
        installPath = guitest::StageRoot();
        dataFilesPath = guitest::StageDataFiles();
        frame = new MainFrame(nullptr, 10000, "Velmorandix", wxDefaultPosition, wxSize(800, 600),
                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    }
    void TearDown() override {
        // Destroy only schedules the frame's deletion; the Pump that follows lets it take place
        // before the next test.
        frame->Destroy();
        guitest::Pump();
        installPath.clear();
        dataFilesPath.clear();
    }
    // Sends the command a click on menu item id would send, straight to the frame's handler,
    // without opening any menu.
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    guitest::FakePlayer fake;
    MainFrame* frame = nullptr;
};

TEST_F(MenuWiring, EachReferenceItemOpensItsLesson) {
    const struct {
        int item;
        wxWindowID id;
        const char* title;
        const char* className;
    } cases[] = {
        {10005, 30000, "Language Notes", "ThaiLanguageNotes"},
        {10006, 40000, "Thai Alphabet (Consonants)", "ThaiAlphabetConsonants"},
        {10007, 50000, "Thai Alphabet (Vowels)", "ThaiAlphabetVowels"},
        {10008, 60000, "Thai Tones", "ThaiTones"},
        {10015, 37000, "Alpha Drills", "AlphaDrills"},
        {10011, 300005, "About Velmorandix", "About"},
    };
    for (const auto& c : cases) {
        // Counted before each case, so a dialog that is closed but not destroyed shows up as an
        // extra window.
        const size_t before = wxTopLevelWindows.size();
        const Opened seen = OpenAndClose(frame, [&] { Menu(c.item); });
        EXPECT_EQ(seen.id, c.id) << c.title;
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.className, c.className) << c.title;
        EXPECT_EQ(wxTopLevelWindows.size(), before) << c.title << " left a window behind";
    }
}

TEST_F(MenuWiring, VocabularyButtonOpensTheChapterVocabulary) {
    // The unit and chapter combo boxes are worked as the learner would: entry 1 of the unit, then
    // entry 1 of its chapters, which opens the chapter window.
    auto* unit = frame->FindWindow(MainFrame::ID_UNIT_CB);
    ASSERT_NE(unit, nullptr);
    // SetSelection alone sends no event, so choose also builds the wxEVT_COMBOBOX a click would
    // send, with the entry in its int.
    auto choose = [](wxWindow* window, int entry) {
        auto* chooser = static_cast<wxComboBox*>(window);
        chooser->SetSelection(entry);
        wxCommandEvent chosen(wxEVT_COMBOBOX, chooser->GetId());
        chosen.SetEventObject(chooser);
        chosen.SetInt(entry);
        chooser->GetEventHandler()->ProcessEvent(chosen);
    };
    choose(unit, 1);
    choose(frame->FindWindow(MainFrame::ID_CHAPTER_CB), 1);
    // The chapter window is found among the top-level windows; if several match, the last one is
    // kept.
    ThaiChapterWork* work = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* found = dynamic_cast<ThaiChapterWork*>(w)) work = found;
    ASSERT_NE(work, nullptr);
    const Opened seen =
        OpenAndClose(work, [&] { guitest::Press(work, ThaiChapterWork::ID_CHAPTERPHRASESANDSENTENCES9); });
    EXPECT_EQ(seen.id, 110000);
    EXPECT_EQ(seen.title, "Vocabulary (Words, Phrases And Sentences)");
    EXPECT_EQ(seen.className, "ThaiVocabulary");
    // currChapter is a global; after the vocabulary dialog closes it must be null.
    EXPECT_EQ(currChapter, nullptr) << "the vocabulary freed its chapter";
    // Closed and pumped here so the chapter window is gone before TearDown destroys the frame.
    work->Close();
    guitest::Pump();
}

}  // namespace
