// The vocabulary dialog: reading the chapter's items, walking them, playing
// their recordings with the fake player, and going away without a trace.
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "chapter/ThaiVocabulary.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "widgets/Fonts.h"

namespace {

using Element = std::pair<wxString, wxString>;  // name, value as used
using Elements = std::vector<Element>;

// The exact text the dialog must show as both message and caption of the box raised when a
// recording cannot be played; the tests compare it character for character.
const wxString kMessage = "Pronounciation File Not Found";

// Short aliases for the dialog's control ids, so FindWindow and Press calls stay readable; each
// value equals the dialog's own id.
enum : int {
    kThai = ThaiVocabulary::ID_THAITEXT11,
    kPhonics = ThaiVocabulary::ID_PHONICSTEXT11,
    kPronounce = ThaiVocabulary::ID_PRONOUNCIATIONBTN11,
    kNotes = ThaiVocabulary::ID_NOTESTEXT11,
    kPrevious = ThaiVocabulary::ID_PREVIOUSBTN11,
    kNext = ThaiVocabulary::ID_NEXTBTN11,
    kReturn = ThaiVocabulary::ID_RETURNBTN11,
    kDefinition = ThaiVocabulary::ID_DEFINITIONTEXT11,
};

// The number is written in plain decimal, so Chapter(2) stores "2"; the heading cases show the
// dialog itself turns this into "02".
Elements Chapter(long number) { return {{"CHAPTER_NUMBER", wxString::Format("%ld", number)}}; }

// One complete item whose texts all carry its label.
Elements Item(const wxString& label, const wxString& recording) {
    // Values carry the label, so Item("b") puts "thai b", "phonics b" and so on into the file,
    // which ExpectShown("b") then looks for.
    return {{kBeginElementData, ""},
            {"THAI_STRING", "thai " + label},
            {"ENGLISH_PHONICS", "phonics " + label},
            {"ENGLISH_DEFINITION", "meaning " + label},
            {"ENGLISH_NOTES", "notes " + label},
            {"PRONOUNCIATION_FILE", recording},
            {kEndElementData, ""}};
}
// The recording is named after the label, e.g. "b.wav", and is found only if
// WriteRecording("b.wav") wrote it into the data folder.
Elements Item(const wxString& label) { return Item(label, label + ".wav"); }

// Concatenates the parts in the given order and keeps duplicates, since the reader goes by file
// order and repeated chapter numbers are part of what is tested.
Elements Join(std::initializer_list<Elements> parts) {
    Elements all;
    for (const Elements& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// As the course compiler writes: each value followed by the one character
// every reader drops; markers with empty values.
void WriteUnit(const wxString& path, const Elements& elements) {
    FileDB db;
    db.SetFileName(path);
    for (const Element& e : elements) {
        const bool marker = e.first == kBeginElementData || e.first == kEndElementData;
        // Markers are written with an empty value; every other value gets "\n" appended, so an
        // empty value such as Item("b", "") is stored as "\n" and reads back as empty.
        db.AddElement(e.first, marker ? wxString() : e.second + "\n", 0);
    }
    // A fatal assertion in a helper returns only from this helper, so the calling test goes on
    // even when the write fails.
    ASSERT_TRUE(db.WriteFile());
}

// The Thai strings of the current chapter's list, checking both links.
std::vector<wxString> ListedThai() {
    std::vector<wxString> thai;
    // With no list at all the result is empty, the same as a list with no items.
    if (!currChapter) return thai;
    const vocabularyElement* before = nullptr;
    for (const vocabularyElement* e = currChapter->firstElement; e; e = e->next) {
        // Each node's back link must point at the node before it; the first node's must be null.
        EXPECT_EQ(e->prev, before) << "back link of " << e->thaiString;
        thai.push_back(e->thaiString);
        before = e;
    }
    // The tail pointer must be the last node reached, or null for an empty list.
    EXPECT_EQ(currChapter->lastElement, before);
    return thai;
}

// Delivers one tick straight to the dialog's timer, without waiting for its real interval.
void Tick(ThaiVocabulary* dialog) { guitest::Tick(dialog->Timer()); }

class VocabularyTest : public testing::Test {
protected:
    // Points the globals at a fresh temporary data folder and at unit 1, chapter 2, the chapter
    // WriteThreeItems fills with a, b and c.
    void SetUp() override {
        data = dir.Path() + "/data";
        // Writing a placeholder creates the data folder, so the unit file and recordings can be
        // written into it.
        dir.Write("data/.keep", "");
        dataFilesPath = data;
        unit.filePath = data + "/Unit01.lzq";
        unit.number = 1;
        // currUL points at a fixture member, so it must be cleared before the fixture goes away.
        currUL = &unit;
        currUnitNumber = 1;
        currChapterNumber = 2;
    }
    void TearDown() override {
        // The weak reference is already null if the test destroyed the dialog itself.
        if (dialog) dialog->Destroy();
        // Destroy may only schedule the deletion; pumping events carries it out before currChapter
        // is checked.
        guitest::Pump();
        EXPECT_EQ(currChapter, nullptr) << "the list outlived its dialog";
        // Resets every global SetUp changed, so no test sees another's unit or folder.
        currUL = nullptr;
        currUnitNumber = currChapterNumber = 0;
        dataFilesPath.clear();
    }

    // Each call overwrites the whole unit file.
    void Write(const Elements& elements) { WriteUnit(unit.filePath, elements); }
    // A few bytes are enough here: these tests only need the file to exist.
    void WriteRecording(const wxString& name) { dir.Write("data/" + name, "RIFF"); }
    // Chapter 1 and 3 around chapter 2's items a, b, c.
    void WriteThreeItems() {
        // Items in chapters 1 and 3 on either side of chapter 2 check that only the chosen chapter
        // is listed.
        Write(Join({{{"UNIT_NUMBER", "1"}, {"UNIT_NAME", "Greetings"}},
                    Chapter(1),
                    Item("one"),
                    Chapter(2),
                    Item("a"),
                    Item("b"),
                    Item("c"),
                    Chapter(3),
                    Item("three")}));
    }

    // Building the dialog already reads the chapter's list; the dialog is not shown unless the
    // caller shows it. The weak reference turns null once the dialog is deleted.
    ThaiVocabulary* Open() {
        dialog = new ThaiVocabulary(nullptr);
        return dialog;
    }
    void Press(int id) { guitest::Press(dialog, id); }
    // A missing id or a control of another kind yields "<no box>", so a wrong id fails the
    // comparison instead of crashing.
    wxString Text(int id) const {
        auto* box = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
        return box ? box->GetValue() : wxString("<no box>");
    }
    bool Enabled(int id) const {
        // A missing window counts as disabled.
        wxWindow* w = dialog->FindWindow(id);
        return w && w->IsEnabled();
    }
    void ExpectShown(const wxString& label) const {
        EXPECT_EQ(Text(kThai), "thai " + label);
        EXPECT_EQ(Text(kPhonics), "phonics " + label);
        EXPECT_EQ(Text(kDefinition), "meaning " + label);
        EXPECT_EQ(Text(kNotes), "notes " + label);
    }
    // Finds the first static text whose label starts with "Uni", or gives "<no heading>".
    wxString Heading() const {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel().StartsWith("Uni"))
                return text->GetLabel();
        return "<no heading>";
    }
    // The call string the fake records for a load, e.g. LoadOf("b.wav") gives "load " followed by
    // the full path of b.wav in the data folder.
    std::string LoadOf(const wxString& name) const { return "load " + (data + "/" + name).utf8_string(); }

    guitest::TempDir dir;
    // Records the player calls the dialog makes; the tests read Calls, IsPlaying and Live from it.
    guitest::FakePlayer fake;
    unitListEntry unit;
    wxString data;
    // Weak, so a dialog deleted by Return or the close box leaves it null rather than dangling.
    wxWeakRef<ThaiVocabulary> dialog;
};

TEST_F(VocabularyTest, WalksTheChaptersItemsInFileOrderWithoutWrapping) {
    WriteThreeItems();
    Open();
    EXPECT_EQ(ListedThai(), (std::vector<wxString>{"thai a", "thai b", "thai c"}));
    ExpectShown("a");
    EXPECT_FALSE(Enabled(kPrevious)) << "the first item";
    EXPECT_TRUE(Enabled(kNext));
    Press(kNext);
    ExpectShown("b");
    EXPECT_TRUE(Enabled(kPrevious));
    EXPECT_TRUE(Enabled(kNext));
    Press(kNext);
    ExpectShown("c");
    EXPECT_FALSE(Enabled(kNext)) << "the last item";
    EXPECT_TRUE(Enabled(kPrevious));
    // Next on the last item leaves it shown; the walk does not wrap round to a.
    Press(kNext);
    ExpectShown("c");
    Press(kPrevious);
    Press(kPrevious);
    ExpectShown("a");
    EXPECT_FALSE(Enabled(kPrevious));
    // Previous on the first item likewise leaves it in place.
    Press(kPrevious);
    ExpectShown("a");
}

TEST_F(VocabularyTest, OneItemHasPreviousAndNextDisabledFromTheStart) {
    Write(Join({Chapter(2), Item("only")}));
    Open();
    ExpectShown("only");
    EXPECT_FALSE(Enabled(kPrevious));
    EXPECT_FALSE(Enabled(kNext));
    EXPECT_TRUE(Enabled(kPronounce));
}

TEST_F(VocabularyTest, TwoRunsOfTheChapterAreShownInFileOrder) {
    // Items before any chapter number are ignored, and chapter 12 must not be taken for chapter 2;
    // the two runs of chapter 2 are joined in file order.
    Write(Join({Item("before any chapter"), Chapter(2), Item("first run"), Chapter(3), Item("other"), Chapter(2),
                Item("second run"), Chapter(12), Item("twelve")}));
    Open();
    EXPECT_EQ(ListedThai(), (std::vector<wxString>{"thai first run", "thai second run"}));
    Press(kNext);
    ExpectShown("second run");
    EXPECT_FALSE(Enabled(kNext));
}

struct HeadingCase {
    long unitNumber, chapterNumber;
    const char* heading;
    const char* chapterNumberText;
};

class VocabularyHeadingTest : public VocabularyTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(VocabularyHeadingTest, ShowsTheUnitAndChapterNumbers) {
    const HeadingCase& c = GetParam();
    // Overrides the numbers SetUp chose before the file is written and the dialog opened.
    currUnitNumber = c.unitNumber;
    currChapterNumber = c.chapterNumber;
    Write(Join({Chapter(c.chapterNumber), Item("x")}));
    Open();
    EXPECT_EQ(Heading(), c.heading);
    ASSERT_NE(currChapter, nullptr);
    EXPECT_EQ(currChapter->chapterNumberText, c.chapterNumberText);
    ExpectShown("x");
}

// Unit and chapter numbers are padded to at least two digits but never cut: unit 1, chapter 2
// gives "Unit 01 -- Chapter 02  Vocabulary", while 100 and 1234 keep all their digits.
INSTANTIATE_TEST_SUITE_P(Numbers, VocabularyHeadingTest,
                         testing::Values(HeadingCase{3, 12, "Unit 03 -- Chapter 12  Vocabulary", "12"},
                                         HeadingCase{1, 2, "Unit 01 -- Chapter 02  Vocabulary", "02"},
                                         HeadingCase{100, 7, "Unit 100 -- Chapter 07  Vocabulary", "07"},
                                         HeadingCase{4, 1234, "Unit 04 -- Chapter 1234  Vocabulary", "1234"}));

// Files that break the item layout: what the list holds afterwards.
struct LayoutCase {
    const char* what;
    Elements chapter;  // elements after "CHAPTER_NUMBER" 2
    // The Thai strings expected in the list, in order; an item without a THAI_STRING key is listed
    // with an empty string.
    std::vector<wxString> thai;
};

// Built when asked: the marker names live in another file's static data.
std::vector<LayoutCase> LayoutCases() {
    // In the first case "stray" comes before any opening marker and is dropped, and the item that
    // follows has phonics but no Thai, which gives a list of one empty string; in the sixth,
    // chapter 3 cuts the open item, so "cut" is lost even though chapter 2 returns before the
    // closing.
    return {
        {"keys before any item are passed over",
         {{"THAI_STRING", "stray"}, {kBeginElementData, ""}, {"ENGLISH_PHONICS", "p"}, {kEndElementData, ""}},
         {""}},
        {"a closing without an item is passed over",
         {{kEndElementData, ""}, {kBeginElementData, ""}, {"THAI_STRING", "a"}, {kEndElementData, ""}},
         {"a"}},
        {"an item closed twice is listed once",
         {{kBeginElementData, ""},
          {"THAI_STRING", "a"},
          {kEndElementData, ""},
          {kEndElementData, ""},
          {kBeginElementData, ""},
          {"THAI_STRING", "b"},
          {kEndElementData, ""}},
         {"a", "b"}},
        {"a later key of the same name replaces the earlier",
         {{kBeginElementData, ""}, {"THAI_STRING", "a"}, {"THAI_STRING", "b"}, {kEndElementData, ""}},
         {"b"}},
        {"a key after the closing is passed over",
         {{kBeginElementData, ""}, {"THAI_STRING", "a"}, {kEndElementData, ""}, {"THAI_STRING", "late"}},
         {"a"}},
        {"an item cut by another chapter is not resumed when the chapter comes back",
         {{kBeginElementData, ""},
          {"THAI_STRING", "cut"},
          {"CHAPTER_NUMBER", "3"},
          {"CHAPTER_NUMBER", "2"},
          {kEndElementData, ""},
          {kBeginElementData, ""},
          {"THAI_STRING", "b"},
          {kEndElementData, ""}},
         {"b"}},
        {"an item never closed is not listed",
         {{kBeginElementData, ""},
          {"THAI_STRING", "a"},
          {kEndElementData, ""},
          {kBeginElementData, ""},
          {"THAI_STRING", "open"}},
         {"a"}},
        {"an item begun again before its closing is dropped",
         {{kBeginElementData, ""},
          {"THAI_STRING", "dropped"},
          {kBeginElementData, ""},
          {"THAI_STRING", "kept"},
          {kEndElementData, ""}},
         {"kept"}},
    };
}

TEST_F(VocabularyTest, FilesThatBreakTheItemLayout) {
    for (const LayoutCase& c : LayoutCases()) {
        // Each round rewrites the unit file before opening a new dialog on it.
        Write(Join({Chapter(2), c.chapter}));
        Open();
        EXPECT_EQ(ListedThai(), c.thai) << c.what;
        // The item count of the set-up wizards sees the same items.
        EXPECT_EQ(size_t(CountElements(1, 2, 0).GetElementCount()), c.thai.size()) << c.what;
        // Destroying and pumping before the next round lets the check below confirm that each
        // dialog frees its own list.
        dialog->Destroy();
        guitest::Pump();
        EXPECT_EQ(currChapter, nullptr) << c.what;
    }
}

TEST_F(VocabularyTest, AnEmptyChapterOpensEmptyAndReportsTheRecordingMissing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Four ways to reach chapter 2 with nothing to show; they run in order, so the "no unit
    // chosen" case also finds the unit file already removed.
    const Case cases[] = {
        {"chapter absent",
         [&] {
             Write(Join({Chapter(1), Item("a"), Chapter(3), Item("b")}));
         }},
        {"chapter without a complete item",
         [&] {
             Write(Join({Chapter(2), {{kBeginElementData, ""}, {"THAI_STRING", "open"}}}));
         }},
        {"unit file missing", [&] { wxRemoveFile(unit.filePath); }},
        {"no unit chosen", [&] { currUL = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // a.wav exists in every round, so a load of chapter 1's item a would be found if the
        // dialog read the wrong chapter.
        WriteRecording("a.wav");
        c.arrange();
        // Clearing before Open leaves only the calls made by this dialog.
        fake.ClearCalls();
        guitest::MessageBoxRecorder boxes;
        Open();
        // The heading comes from the globals and is built even when no item is listed.
        EXPECT_EQ(Heading(), "Unit 01 -- Chapter 02  Vocabulary");
        for (int box : {kThai, kPhonics, kDefinition, kNotes}) EXPECT_EQ(Text(box), "") << box;
        EXPECT_FALSE(Enabled(kPrevious));
        EXPECT_FALSE(Enabled(kNext));
        EXPECT_EQ(dialog->CurrentElement(), nullptr);
        EXPECT_FALSE(dialog->SoundFileLoaded());
        EXPECT_EQ(fake.InitialFile(), "");
        // No recorded call may start with "load": with no current item nothing is loaded.
        for (const std::string& call : fake.Calls()) EXPECT_NE(call.rfind("load", 0), 0u) << call;
        Press(kPronounce);
        Press(kNext);
        Press(kPrevious);
        Press(kPronounce);
        // Only the two Pronounciation presses raise a box; Next and Previous on an empty list
        // raise none.
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        for (const guitest::MessageBox& box : boxes.Boxes()) {
            EXPECT_EQ(box.message, kMessage);
            EXPECT_EQ(box.caption, kMessage);
        }
        EXPECT_FALSE(fake.IsPlaying());
        // Nothing played, so Pronounciation is never disabled.
        EXPECT_TRUE(Enabled(kPronounce));
        dialog->Destroy();
        guitest::Pump();
        // Restores the unit the last case took away, for any case that follows.
        currUL = &unit;
    }
}

TEST_F(VocabularyTest, TheFirstRecordingIsTheInitialFileAndIsLoaded) {
    WriteThreeItems();
    WriteRecording("a.wav");
    Open();
    EXPECT_EQ(fake.InitialFile(), data + "/a.wav");
    EXPECT_EQ(fake.Loaded(), data + "/a.wav");
    EXPECT_TRUE(dialog->SoundFileLoaded());
    fake.ClearCalls();
    Press(kNext);
    // b.wav was never written, yet the load is still attempted after the stop; SoundFileLoaded
    // then reports false.
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"stop", LoadOf("b.wav")})) << "loaded without a test";
    EXPECT_FALSE(dialog->SoundFileLoaded());
}

TEST_F(VocabularyTest, AMissingRecordingIsReportedAtEveryPressAndChangesNothingElse) {
    // outside.wav sits one level above the data folder, where the relative and absolute names
    // below point.
    dir.Write("outside.wav", "RIFF");  // beside the data folder, not in it
    // A plain missing name, a relative path out of the data folder, an absolute path to the same
    // file and an empty name must all count as missing.
    const wxString names[] = {"missing.wav", "../outside.wav", dir.Path() + "/outside.wav", ""};
    for (const wxString& name : names) {
        SCOPED_TRACE(name.utf8_string());
        WriteRecording("a.wav");
        // a.wav and c.wav exist, so only b's recording fails to resolve.
        WriteRecording("c.wav");
        // "" is a recording element holding only its final character.
        Write(Join({Chapter(2), Item("a"), Item("b", name), Item("c")}));
        guitest::MessageBoxRecorder boxes;
        Open();
        Press(kNext);
        EXPECT_FALSE(dialog->SoundFileLoaded());
        // Neither opening nor moving to b may touch the file outside the data folder.
        for (const std::string& call : fake.Calls()) EXPECT_EQ(call.find("outside"), std::string::npos) << call;
        fake.ClearCalls();
        for (int press = 1; press <= 3; ++press) {
            Press(kPronounce);
            // Each press adds exactly one box, and the shown item and buttons stay as they were.
            EXPECT_EQ(boxes.Boxes().size(), static_cast<size_t>(press));
            ExpectShown("b");
            EXPECT_TRUE(Enabled(kPrevious));
            EXPECT_TRUE(Enabled(kNext));
            EXPECT_TRUE(Enabled(kPronounce));
        }
        for (const guitest::MessageBox& box : boxes.Boxes()) {
            EXPECT_EQ(box.message, kMessage);
            EXPECT_EQ(box.caption, kMessage);
        }
        // Three presses on a missing recording neither load nor play anything.
        EXPECT_TRUE(fake.Calls().empty()) << "nothing played";
        Press(kNext);
        ExpectShown("c");
        // The next item's recording exists and loads normally after the failures.
        EXPECT_TRUE(dialog->SoundFileLoaded());
        dialog->Destroy();
        guitest::Pump();
    }
}

TEST_F(VocabularyTest, PronounciationIsDisabledFromPlayUntilTheTickAfterTheEnd) {
    WriteThreeItems();
    WriteRecording("a.wav");
    Open();
    fake.ClearCalls();
    Press(kPronounce);
    // a.wav was loaded when the dialog opened, so the press only plays.
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"play"}));
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_FALSE(Enabled(kPronounce));
    EXPECT_TRUE(Enabled(kNext)) << "only Pronounciation waits";
    EXPECT_TRUE(Enabled(kReturn));
    // A tick while the fake is still playing keeps the button disabled.
    Tick(dialog);
    EXPECT_FALSE(Enabled(kPronounce)) << "still playing";
    // Ends playback in the fake; the dialog learns of it only through the next tick.
    fake.Finish();
    EXPECT_FALSE(Enabled(kPronounce)) << "back only at the next tick";
    Tick(dialog);
    EXPECT_TRUE(Enabled(kPronounce));
    // After the tick gives the button back, a new press plays and disables it again.
    Press(kPronounce);
    EXPECT_FALSE(Enabled(kPronounce)) << "it plays again";
}

TEST_F(VocabularyTest, ThePollTimerIsTheDialogsOwnAndRunsFromThePress) {
    WriteThreeItems();
    WriteRecording("a.wav");
    Open();
    wxTimer& timer = dialog->Timer();
    // The test pins this fixed id.
    EXPECT_EQ(timer.GetId(), 110100);
    // Timer events go to the dialog itself.
    EXPECT_EQ(timer.GetOwner(), static_cast<wxEvtHandler*>(dialog.get()));
    // The timer waits idle until Pronounciation is pressed.
    EXPECT_FALSE(timer.IsRunning());
    Press(kPronounce);
    EXPECT_TRUE(timer.IsRunning());
    // Repeats every 250 ms until stopped.
    EXPECT_EQ(timer.GetInterval(), 250);
    EXPECT_FALSE(timer.IsOneShot());
    fake.Finish();
    Tick(dialog);
    EXPECT_TRUE(Enabled(kPronounce)) << "the tick reached the player";
    // The tick that sees playback over both enables the button and stops the timer.
    EXPECT_FALSE(timer.IsRunning());
}

// With a 250 ms interval the first real tick should fall well inside the 3000 ms limit.
TEST_F(VocabularyTest, TheRunningTimerGivesPronounciationBackInARealEventLoop) {
    WriteThreeItems();
    WriteRecording("a.wav");
    Open();
    Press(kPronounce);
    fake.Finish();
    // Bounded wait for the real timer's first tick.
    EXPECT_TRUE(guitest::RunUntil([&] { return Enabled(kPronounce); }, 3000));
}

TEST_F(VocabularyTest, MovingWhilePlayingStopsAtOnceAndEnablesPronounciation) {
    WriteThreeItems();
    for (const char* rec : {"a.wav", "b.wav", "c.wav"}) WriteRecording(rec);
    Open();
    // Starting from b, Next leads to c and Previous to a.
    Press(kNext);  // on b: both ways lead somewhere
    struct Move {
        int button;
        const char* shown;
        const char* recording;
        int back;
    };
    // Each move plays b, moves away, checks, and returns to b for the next move.
    for (const Move& m : {Move{kNext, "c", "c.wav", kPrevious}, Move{kPrevious, "a", "a.wav", kNext}}) {
        SCOPED_TRACE(m.shown);
        Press(kPronounce);
        ASSERT_TRUE(fake.IsPlaying());
        fake.ClearCalls();
        Press(m.button);
        EXPECT_FALSE(fake.IsPlaying());
        // The player is stopped first and the new item's recording loaded after, in that order.
        EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"stop", LoadOf(m.recording)}));
        // Pronounciation is enabled at once, without waiting for a tick.
        EXPECT_TRUE(Enabled(kPronounce));
        ExpectShown(m.shown);
        Tick(dialog);
        EXPECT_TRUE(Enabled(kPronounce));
        // Returns to b so the second move starts from the same item.
        Press(m.back);
        ExpectShown("b");
    }
}

TEST_F(VocabularyTest, TypedTextInTheEditableBoxesDoesNotStick) {
    WriteThreeItems();
    Open();
    auto* meaning = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(kDefinition));
    auto* notes = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(kNotes));
    ASSERT_TRUE(meaning && notes);
    EXPECT_TRUE(meaning->IsEditable());
    EXPECT_TRUE(notes->IsEditable());
    // Typing changes only the controls; moving away and back shows the file's text again.
    meaning->AppendText(" typed");
    notes->SetValue("my own notes");
    Press(kNext);
    ExpectShown("b");
    Press(kPrevious);
    ExpectShown("a");
    ASSERT_NE(dialog->CurrentElement(), nullptr);
    // The element itself still holds the text read from the file.
    EXPECT_EQ(dialog->CurrentElement()->englishDefinition, "meaning a");
}

TEST_F(VocabularyTest, TheLayoutHasItsIdsTextsFontsAndColours) {
    WriteThreeItems();
    Open();
    EXPECT_EQ(dialog->GetId(), ThaiVocabulary::ID_THAIVOCABULARY);
    EXPECT_EQ(dialog->GetTitle(), "Vocabulary (Words, Phrases And Sentences)");

    struct Box {
        int id;
        int width;
        bool editable;
        bool multiLine;
    };
    // All four boxes are 600 pixels wide; only the definition and notes boxes are editable and
    // multi-line.
    for (const Box& b : {Box{kThai, 600, false, false}, Box{kPhonics, 600, false, false},
                         Box{kDefinition, 600, true, true}, Box{kNotes, 600, true, true}}) {
        auto* box = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(b.id));
        ASSERT_NE(box, nullptr) << b.id;
        EXPECT_EQ(box->GetSize().GetWidth(), b.width) << b.id;
        EXPECT_EQ(box->IsEditable(), b.editable) << b.id;
        EXPECT_EQ(box->IsMultiLine(), b.multiLine) << b.id;
    }
    auto* thai = dialog->FindWindow(kThai);
    EXPECT_EQ(thai->GetFont().GetFaceName(), ThaiFaceName());
    EXPECT_EQ(thai->GetFont().GetPointSize(), 28);
    EXPECT_TRUE(thai->HasFlag(wxTE_CENTRE));
    EXPECT_EQ(thai->GetSize().GetHeight(), 70);

    struct Label {
        int id;
        const char* text;
    };
    for (const Label& l : {Label{kPronounce, "Pronounciation"}, Label{kPrevious, "Previous"}, Label{kNext, "Next"},
                           Label{kReturn, "Return"}}) {
        auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(l.id));
        ASSERT_NE(button, nullptr) << l.text;
        EXPECT_EQ(button->GetLabel(), l.text);
    }
    auto* pronounce = dialog->FindWindow(kPronounce);
    EXPECT_EQ(pronounce->GetSize().GetWidth(), 600);
    EXPECT_EQ(pronounce->GetForegroundColour(), wxColour(0, 255, 255));
    EXPECT_EQ(pronounce->GetBackgroundColour(), wxColour(128, 128, 192));
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(kReturn));

    std::vector<wxString> statics;
    wxStaticText* heading = nullptr;
    wxStaticText* note = nullptr;
    // Collects static texts in child order, keeping the heading and the note by the start of their
    // labels.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) {
            statics.push_back(text->GetLabel());
            if (text->GetLabel().StartsWith("Unit")) heading = text;
            if (text->GetLabel().StartsWith("Please")) note = text;
        }
    EXPECT_EQ(statics,
              (std::vector<wxString>{"Unit 01 -- Chapter 02  Vocabulary",
                                     "Please note that Thai words are written next to each other without a space "
                                     "between them.",
                                     "Thai Phrase Or Sentence", "English Phonics", "English Equivlent",
                                     "Thai Word or Phrase Notes"}));
    ASSERT_TRUE(heading && note);
    EXPECT_EQ(heading->GetForegroundColour(), wxColour(0, 0, 255));
    EXPECT_EQ(heading->GetFont().GetFaceName(), ThaiFaceName());
    EXPECT_EQ(heading->GetFont().GetPointSize(), 8);
    EXPECT_EQ(note->GetForegroundColour(), wxColour(64, 0, 128));
}

TEST_F(VocabularyTest, ReturnAndTheCloseBoxDestroyTheModalDialog) {
    WriteThreeItems();
    WriteRecording("a.wav");
    // Each round opens a new dialog on the same file and ends it one of the two ways.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Return");
        Open();
        // The lambda runs inside the dialog's modal loop, where Return or Close ends it.
        guitest::RunModal(dialog.get(), [&] {
            Press(kNext);
            if (closeBox)
                dialog->Close();
            else
                Press(kReturn);
        });
        // Deletion waits until the modal loop has returned; pumping carries it out.
        guitest::Pump();
        EXPECT_FALSE(dialog);
        // No player object outlives its dialog.
        EXPECT_EQ(fake.Live(), 0);
        EXPECT_EQ(currChapter, nullptr);
    }
}

TEST_F(VocabularyTest, ClosingWhilePlayingDestroysThePlayer) {
    WriteThreeItems();
    WriteRecording("a.wav");
    // Shown modelessly, so Close ends it without a modal loop.
    Open()->Show();
    Press(kPronounce);
    ASSERT_TRUE(fake.IsPlaying());
    // While the dialog exists, exactly one player is alive.
    EXPECT_EQ(fake.Live(), 1);
    dialog->Close();
    guitest::Pump();
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(fake.IsPlaying());
    EXPECT_EQ(fake.Live(), 0);
    ASSERT_FALSE(fake.Calls().empty());
    // Destroying the player is the last call it receives.
    EXPECT_EQ(fake.Calls().back(), "destroy");
}

TEST_F(VocabularyTest, AnIdleInstanceLeavesTheOpenDialogsListAlone) {
    WriteThreeItems();
    Open();
    // Remembers the list the open dialog owns.
    chapterHdr* open = currChapter;
    ASSERT_NE(open, nullptr);
    { ThaiVocabulary idle; }
    // Building and destroying a separate, default-built instance leaves currChapter at the open
    // dialog's list, and that dialog keeps working.
    EXPECT_EQ(currChapter, open);
    Press(kNext);
    ExpectShown("b");
}

TEST_F(VocabularyTest, OpeningAndClosingTwoHundredTimesLeavesNothingBehind) {
    WriteThreeItems();
    WriteRecording("a.wav");
    WriteRecording("b.wav");
    // Counted before the loop, so any dialog left alive shows up as an extra top-level window.
    const size_t windowsBefore = wxTopLevelWindows.size();
    for (int round = 0; round < 200; ++round) {
        Open();
        guitest::RunModal(dialog.get(), [&] {
            // Rounds mix the paths: round 9, for example, plays (9 % 3 == 0), does not move, and
            // closes by the close box (9 % 4 == 1) while still playing.
            if (round % 3 == 0) Press(kPronounce);  // some close while playing
            if (round % 2 == 0) Press(kNext);
            if (round % 4 == 1)
                dialog->Close();
            else
                Press(kReturn);
        });
        guitest::Pump();
        // Stops at the first round that leaves its dialog alive.
        ASSERT_FALSE(dialog) << "round " << round;
    }
    EXPECT_EQ(wxTopLevelWindows.size(), windowsBefore);
    EXPECT_EQ(fake.Live(), 0);
    EXPECT_EQ(currChapter, nullptr);
}

}  // namespace
