/*
 * Tests the Chapter Notes dialog. The dialog fills its unit, chapter and notes boxes from the unit
 * file named by currUL and from the chapter in currChapterNumber. The fixture writes a temporary
 * unit file of elements and points a new unit entry at it. Open sets the chapter, runs the dialog
 * modally, reads the three boxes and presses Return. Table-driven cases trace which elements win
 * when names repeat, lack notes or are too long. Other tests cover a missing file, the layout and
 * focus, and opening the dialog from the chapter window.
 */
#include <wx/button.h>

#include "ShellFixture.h"
#include "chapter/ThaiChapterNotes.h"
#include "content/UnitList.h"

namespace {

using namespace shelltest;

// What the three boxes show.
struct Shown {
    // Text of the unit, chapter and notes boxes, in that order.
    wxString unit, chapter, notes;
};

class ChapterNotesTest : public testing::Test {
protected:
    // The entry is deleted and currUL is cleared in the same step, so no later test finds a
    // pointer to freed memory. The chapter global is reset to 0 as well.
    void TearDown() override {
        delete unit;
        currUL = nullptr;
        currChapterNumber = 0;
    }

    // A unit entry for the file, as the unit list holds it.
    void UseFile(const std::vector<Element>& elements) {
        // Every test writes the same file name, but into its own temporary directory.
        const wxString path = dir.Path() + "/Unit01.lzq";
        WriteElements(path, elements);
        UsePath(path);
    }
    // Each call allocates a new entry and makes it current. TearDown deletes only the last one, so
    // a test calls this at most once.
    void UsePath(const wxString& path) {
        unit = new unitListEntry;
        unit->filePath = path;
        currUL = unit;
    }

    // The chapter number is set before the dialog is built, because the boxes already hold their
    // text at construction, as the layout test checks before any modal loop.
    Shown Open(long chapter) {
        currChapterNumber = chapter;
        auto* notes = new ThaiChapterNotes(nullptr);
        Shown shown;
        // The boxes are read from inside the modal loop, while the dialog is up, and Return then
        // ends the loop.
        guitest::RunModal(notes, [&] {
            shown = {BoxText(notes, ThaiChapterNotes::ID_UNITTEXT), BoxText(notes, ThaiChapterNotes::ID_CHAPTERTEXT),
                     BoxText(notes, ThaiChapterNotes::ID_NOTESTEXT)};
            guitest::Press(notes, ThaiChapterNotes::ID_RETURN10);
        });
        return shown;
    }
    // A missing id, or a window that is not a text control, yields the marker "<no box>" instead
    // of a null dereference, so a failing case shows a readable value.
    static wxString BoxText(wxWindow* dialog, int id) {
        auto* box = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
        return box ? box->GetValue() : wxString("<no box>");
    }

    guitest::TempDir dir;
    unitListEntry* unit = nullptr;
};

// The label becomes the parameterised test's name, so each label must be unique and a valid
// identifier.
struct NotesCase {
    const char* label;
    std::vector<Element> elements;
    long chapter;
    Shown expected;
};

// Text shown when the chapter has no notes, its notes are empty, or the chapter is not in the
// file.
const wxString kNoNotes = "No notes for this chapter.";

// In chapterFound the second chapter's name and notes are chosen. In noSuchChapter, asking for
// chapter 5 leaves the chapter box empty but still shows the unit name. In
// laterUnitNameWinsInsideAChapter, a UNIT_NAME that appears after chapter 1 still replaces
// "First".
std::vector<NotesCase> NotesCases() {
    // In the repeated-number case, "03" counts as chapter 3. Its later name "Late" replaces
    // "Early", but "early notes" survive because the later chapter has no notes. Names are cut to
    // 256 characters, while 400 characters of notes are kept whole. Elements before the first
    // CHAPTER_NUMBER belong to no chapter, so chapter 0 shows none of them.
    return {
        {"chapterFound",
         {{"UNIT_NUMBER", "1"},
          {"UNIT_NAME", "Greetings"},
          {"CHAPTER_NUMBER", "1"},
          {"CHAPTER_NAME", "Hello"},
          {"CHAPTER_NOTES", "Say hello."},
          {"CHAPTER_NUMBER", "2"},
          {"CHAPTER_NAME", "Goodbye"},
          {"CHAPTER_NOTES", "Say goodbye."}},
         2,
         {"Greetings", "Goodbye", "Say goodbye."}},
        {"notesMissing",
         {{"UNIT_NAME", "Greetings"}, {"CHAPTER_NUMBER", "1"}, {"CHAPTER_NAME", "Hello"}},
         1,
         {"Greetings", "Hello", kNoNotes}},
        {"notesOnlyTheFinalCharacter",
         {{"UNIT_NAME", "Greetings"}, {"CHAPTER_NUMBER", "1"}, {"CHAPTER_NAME", "Hello"}, {"CHAPTER_NOTES", ""}},
         1,
         {"Greetings", "Hello", kNoNotes}},
        {"noSuchChapter",
         {{"UNIT_NAME", "Greetings"}, {"CHAPTER_NUMBER", "1"}, {"CHAPTER_NAME", "Hello"}, {"CHAPTER_NOTES", "x"}},
         5,
         {"Greetings", "", kNoNotes}},
        {"laterUnitNameWinsInsideAChapter",
         {{"UNIT_NAME", "First"},
          {"CHAPTER_NUMBER", "1"},
          {"CHAPTER_NAME", "Hello"},
          {"CHAPTER_NOTES", "n1"},
          {"CHAPTER_NUMBER", "2"},
          {"UNIT_NAME", "Second"},
          {"CHAPTER_NAME", "Other"}},
         1,
         {"Second", "Hello", "n1"}},
        {"twoChaptersOfOneNumberLaterWinsWhereItHasValues",
         {{"UNIT_NAME", "U"},
          {"CHAPTER_NUMBER", "3"},
          {"CHAPTER_NAME", "Early"},
          {"CHAPTER_NOTES", "early notes"},
          {"CHAPTER_NUMBER", "4"},
          {"CHAPTER_NAME", "Between"},
          {"CHAPTER_NOTES", "between notes"},
          {"CHAPTER_NUMBER", "03"},
          {"CHAPTER_NAME", "Late"}},
         3,
         {"U", "Late", "early notes"}},
        {"longNamesCutNotesWhole",
         {{"UNIT_NAME", wxString('u', 5000)},
          {"CHAPTER_NUMBER", "1"},
          {"CHAPTER_NAME", wxString('c', 300)},
          {"CHAPTER_NOTES", wxString('n', 400)}},
         1,
         {wxString('u', 256), wxString('c', 256), wxString('n', 400)}},
        {"elementsBeforeTheFirstChapterBelongToNone",
         {{"CHAPTER_NAME", "Stray"}, {"CHAPTER_NOTES", "stray notes"}, {"UNIT_NAME", "U"}, {"CHAPTER_NUMBER", "1"}},
         0,
         {"U", "", kNoNotes}},
    };
}

class ChapterNotesCaseTest : public ChapterNotesTest, public testing::WithParamInterface<NotesCase> {};

TEST_P(ChapterNotesCaseTest, ShowsUnitChapterAndNotes) {
    const NotesCase& c = GetParam();
    UseFile(c.elements);
    const Shown shown = Open(c.chapter);
    EXPECT_EQ(shown.unit, c.expected.unit);
    EXPECT_EQ(shown.chapter, c.expected.chapter);
    EXPECT_EQ(shown.notes, c.expected.notes);
}
// The name generator returns each case's label.
INSTANTIATE_TEST_SUITE_P(Files, ChapterNotesCaseTest, testing::ValuesIn(NotesCases()),
                         [](const testing::TestParamInfo<NotesCase>& info) { return info.param.label; });

// Unit09.lzq is never written, so both name boxes stay empty and only the no-notes text appears.
TEST_F(ChapterNotesTest, MissingUnitFileShowsOnlyTheNoNotesText) {
    UsePath(dir.Path() + "/Unit09.lzq");
    const Shown shown = Open(1);
    EXPECT_EQ(shown.unit, "");
    EXPECT_EQ(shown.chapter, "");
    EXPECT_EQ(shown.notes, kNoNotes);
}

// Two newlines in the notes give three lines, so the notes box must be multi-line. Return is both
// the default item and the focused window, and the two name boxes are read-only and 300 pixels
// wide.
TEST_F(ChapterNotesTest, LayoutFocusAndReadOnlyMultiLineNotes) {
    UseFile({{"UNIT_NAME", "U"},
             {"CHAPTER_NUMBER", "1"},
             {"CHAPTER_NAME", "C"},
             {"CHAPTER_NOTES", "line one\nline two\nline three"}});
    currChapterNumber = 1;
    auto* notes = new ThaiChapterNotes(nullptr);
    EXPECT_EQ(notes->GetId(), 100000);
    EXPECT_EQ(notes->GetTitle(), "Chapter Notes");
    auto* text = dynamic_cast<wxTextCtrl*>(notes->FindWindow(ThaiChapterNotes::ID_NOTESTEXT));
    auto* button = dynamic_cast<wxButton*>(notes->FindWindow(ThaiChapterNotes::ID_RETURN10));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(text->GetNumberOfLines(), 3);
    EXPECT_FALSE(text->IsEditable());
    EXPECT_TRUE(text->IsMultiLine());
    EXPECT_EQ(notes->GetDefaultItem(), button);
    EXPECT_EQ(button->GetLabel(), "Return");
    for (int id : {ThaiChapterNotes::ID_UNITTEXT, ThaiChapterNotes::ID_CHAPTERTEXT}) {
        auto* box = dynamic_cast<wxTextCtrl*>(notes->FindWindow(id));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->IsEditable());
        EXPECT_EQ(box->GetSize().GetWidth(), 300);
    }
    wxWindow* focused = nullptr;
    // Focus is read inside the modal loop, while the dialog is shown. Close ends the loop without
    // pressing Return.
    guitest::RunModal(notes, [&] {
        focused = wxWindow::FindFocus();
        notes->Close();
    });
    EXPECT_EQ(focused, button);
}

// Chapter Notes from the chapter window: a new dialog each time, for the
// chapter chosen in the main window.
class ChapterNotesFromWindowTest : public ShellTest {};

// The same button is pressed twice. Each press must open a fresh modal dialog, parented to the
// chapter window, for chapter 2 of unit 1.
TEST_F(ChapterNotesFromWindowTest, EachPressOpensANewDialogOfTheCurrentChapter) {
    WriteUnit("Unit01.lzq", 1, "Greetings", {{1, "Hello", 1}, {2, "Goodbye", 1}});
    Start();
    Choose(units, 1);
    Choose(chapters, 2);
    ThaiChapterWork* work = ChapterWindow();
    ASSERT_NE(work, nullptr);
    guitest::AllowModal allow;
    std::vector<Shown> seen;
    for (int round = 0; round < 2; ++round) {
        // The handler is registered before the press, so it runs once the new dialog is modal. It
        // records the three boxes and closes the dialog.
        WhenModal<ThaiChapterNotes>([&](ThaiChapterNotes* notes) {
            auto text = [&](int id) { return dynamic_cast<wxTextCtrl*>(notes->FindWindow(id))->GetValue(); };
            seen.push_back({text(ThaiChapterNotes::ID_UNITTEXT), text(ThaiChapterNotes::ID_CHAPTERTEXT),
                            text(ThaiChapterNotes::ID_NOTESTEXT)});
            EXPECT_EQ(notes->GetParent(), work);
            notes->Close();
        });
        guitest::Press(work, ThaiChapterWork::ID_CHAPTERNOTES9);
        guitest::Pump();
        // After Close and a pump, no Chapter Notes window is left, so the second round cannot
        // reuse the first dialog.
        EXPECT_EQ(FindTopLevel<ThaiChapterNotes>(), nullptr);
    }
    ASSERT_EQ(seen.size(), 2u);
    for (const Shown& s : seen) {
        EXPECT_EQ(s.unit, "Greetings");
        EXPECT_EQ(s.chapter, "Goodbye");
        EXPECT_EQ(s.notes, "Notes of Goodbye");
    }
    EXPECT_TRUE(ChapterWindow() != nullptr) << "the chapter window stays open";
}

}  // namespace
