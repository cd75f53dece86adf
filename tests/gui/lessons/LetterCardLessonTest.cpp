// The consonant and the vowel lessons: one table of the two dialogs drives the
// rules they share; their own texts and layout are tested below it.
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "LessonFixture.h"
#include "content/Globals.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "reference/ThaiAlphabetVowels.h"

namespace {

using lessontest::BoxText;
using lessontest::Element;
using lessontest::Enabled;

// A key of the card and the id of the box that shows its value; ExpectCard and BoxText look the
// box up by this id.
struct ShownKey {
    const char* key;
    int box;
};

// One row of the table that drives every TEST_P below: the lesson's file, its key order, its box
// and control ids, its message texts, and how to build the dialog and reach its timer.
struct Lesson {
    const char* label;
    const char* file;
    std::vector<const char*> keys;  // one group, closing key last
    std::vector<ShownKey> shown;    // the card's boxes
    // pronounce is the pronunciation button, previous and next move between cards, returnId closes
    // the dialog, and timer is the id the dialog's poll timer must carry.
    int pronounce, previous, next, returnId, timer;
    // The exact text and caption of the message box this lesson shows for a missing recording,
    // compared as they stand in MissingRecordingGivesTheLessonsOwnMessage.
    const char* messageText;
    const char* messageCaption;
    // Builds the dialog with no parent; the tests write the data file before calling it, because
    // they check the card straight after opening.
    std::function<wxDialog*()> open;
    std::function<wxTimer&(wxDialog*)> timerOf;  // the dialog's own poll timer
};

// Of each lesson's keys only PRONOUNCIATION has no box: the consonant card shows five of its six
// keys and the vowel card four of its five. The closing key is SYLLABLE_END for consonants and
// PRONOUNCIATION for vowels.
const Lesson kLessons[] = {
    {"Consonants",
     "thaiAlphabet.lzq",
     {"THAI_CHARACTER", "DICTIONARY_ORDER", "PRONOUNCIATION", "CHARACTER_CLASS", "SYLLABLE_BEGIN", "SYLLABLE_END"},
     {{"THAI_CHARACTER", 40001},
      {"DICTIONARY_ORDER", 40002},
      {"CHARACTER_CLASS", 40003},
      {"SYLLABLE_BEGIN", 40005},
      {"SYLLABLE_END", 40006}},
     40004,
     40007,
     40008,
     40009,
     40100,
     "Pronounciation File Not Found",
     "Pronounciation File Not Found.",
     [] { return new ThaiAlphabetConsonants(nullptr); },
     [](wxDialog* d) -> wxTimer& { return static_cast<ThaiAlphabetConsonants*>(d)->Timer(); }},
    {"Vowels",
     "thaiVowels.lzq",
     {"THAI_CHARACTER", "DICTIONARY_ORDER", "THAI_CON_CHAR", "ENGLISH_SOUND", "PRONOUNCIATION"},
     {{"THAI_CHARACTER", 50001}, {"DICTIONARY_ORDER", 50002}, {"ENGLISH_SOUND", 50003}, {"THAI_CON_CHAR", 50004}},
     50005,
     50006,
     50007,
     50008,
     50100,
     "Pronounciation File Not Found.",
     "Pronounciation File Not Found",
     [] { return new ThaiAlphabetVowels(nullptr); },
     [](wxDialog* d) -> wxTimer& { return static_cast<ThaiAlphabetVowels*>(d)->Timer(); }},
};

// The value written for a key in group n and expected back on the card; PRONOUNCIATION gets a file
// name so WriteRecording can make the matching file. For n = 2: "DICTIONARY_ORDER 2" and
// "rec2.wav".
wxString Value(const wxString& key, int group) {
    if (key == "PRONOUNCIATION") return wxString::Format("rec%d.wav", group);
    return wxString::Format("%s %d", key, group);
}

// Runs once per row of kLessons, each time with a fresh temporary folder as the data folder and a
// FakePlayer whose recorded calls the tests read.
class LetterCardTest : public testing::TestWithParam<Lesson> {
protected:
    // The dialogs resolve the lesson file and recordings in dataFilesPath, so it is pointed at the
    // temporary folder.
    void SetUp() override { dataFilesPath = dir.Path(); }
    void TearDown() override {
        // dialog is a weak reference, so it is already null when a test destroyed the dialog and
        // pumped; only a dialog still alive is destroyed here.
        if (dialog) dialog->Destroy();
        // Destroying a top-level window is deferred, so the event loop is pumped to finish it
        // before the data folder is cleared.
        guitest::Pump();
        dataFilesPath.clear();
    }

    const Lesson& L() const { return GetParam(); }

    // One group of the lesson's file; `skip` leaves out one key.
    std::vector<Element> Group(int n, const wxString& skip = wxString()) const {
        // Keys go in lesson order with the closing key last, so one call gives one complete group.
        // Group(1, "THAI_CHARACTER") yields every key of group 1 but that one.
        std::vector<Element> group;
        for (const char* key : L().keys)
            if (skip != key) group.push_back({key, Value(key, n)});
        return group;
    }
    void WriteFile(const std::vector<Element>& elements) const {
        lessontest::WriteElements(dir.Path() + "/" + L().file, elements);
    }
    // Writes count complete groups back to back, giving count cards in file order.
    void WriteGroups(int count) const {
        std::vector<Element> all;
        for (int n = 0; n < count; ++n)
            for (const Element& e : Group(n)) all.push_back(e);
        WriteFile(all);
    }
    // Creates the file that group n names, "rec1.wav" for n = 1, with a short marker as its
    // contents.
    void WriteRecording(int n) const { dir.Write(Value("PRONOUNCIATION", n), "RIFF"); }

    wxDialog* Open() {
        // Kept in the weak reference so TearDown destroys it if the test has not.
        dialog = L().open();
        return dialog;
    }
    void Press(int id) { guitest::Press(dialog, id); }
    // Needs an open dialog: dialog.get() is passed straight to the lesson's cast.
    wxTimer& Timer() const { return L().timerOf(dialog.get()); }
    void Tick() const { guitest::Tick(Timer()); }
    // The text of the first shown box, THAI_CHARACTER in both lessons.
    wxString Card() const { return BoxText(dialog, L().shown[0].box); }

    // The card shows group n's value in every box, or the expected override.
    void ExpectCard(int n, const wxString& key = wxString(), const wxString& value = wxString()) const {
        // With no key every box must show Value(s.key, n); with a key, that one box must show
        // value instead. ExpectCard(1, "ENGLISH_SOUND", "ENGLISH_SOUND 0") expects the vowel box
        // 50003 to still hold group 0's value on card 1.
        for (const ShownKey& s : L().shown)
            EXPECT_EQ(BoxText(dialog, s.box), key == s.key ? value : Value(s.key, n)) << L().label << " " << s.key;
    }

    guitest::TempDir dir;
    guitest::FakePlayer fake;
    wxWeakRef<wxDialog> dialog;
};

// Three cards: Next past the last card and Previous before the first leave the card as it is, and
// each button is disabled at its end.
TEST_P(LetterCardTest, WalksTheCardsInFileOrderWithoutWrapping) {
    WriteGroups(3);
    Open();
    ExpectCard(0);
    EXPECT_FALSE(Enabled(dialog, L().previous));
    EXPECT_TRUE(Enabled(dialog, L().next));
    Press(L().next);
    ExpectCard(1);
    EXPECT_TRUE(Enabled(dialog, L().previous));
    EXPECT_TRUE(Enabled(dialog, L().next));
    Press(L().next);
    ExpectCard(2);
    EXPECT_FALSE(Enabled(dialog, L().next)) << "the last card";
    Press(L().next);
    ExpectCard(2);
    Press(L().previous);
    Press(L().previous);
    ExpectCard(0);
    EXPECT_FALSE(Enabled(dialog, L().previous)) << "the first card";
    EXPECT_TRUE(Enabled(dialog, L().next));
    Press(L().previous);
    ExpectCard(0);
}

// A single card starts with Next enabled; pressing it shows card 0 again, after which both buttons
// are disabled.
TEST_P(LetterCardTest, OneCardStartsWithNextEnabledAndNextShowsItAgain) {
    WriteGroups(1);
    WriteRecording(0);
    Open();
    EXPECT_FALSE(Enabled(dialog, L().previous));
    EXPECT_TRUE(Enabled(dialog, L().next));
    fake.ClearCalls();
    Press(L().next);
    ExpectCard(0);
    EXPECT_FALSE(Enabled(dialog, L().next));
    EXPECT_FALSE(Enabled(dialog, L().previous));
    // Even without a move the card is shown anew: stopped, tested, reloaded.
    const std::string load = "load " + (dir.Path() + "/rec0.wav").utf8_string();
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"stop", load}));
}

// The first card's recording is handed to the player as its initial file and loaded once, with no
// other call before it.
TEST_P(LetterCardTest, TheFirstRecordingIsTheInitialFileAndIsLoaded) {
    WriteGroups(2);
    WriteRecording(0);
    Open();
    const wxString path = dir.Path() + "/rec0.wav";
    EXPECT_EQ(fake.InitialFile(), path);
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"load " + path.utf8_string()}));
    EXPECT_TRUE(Enabled(dialog, L().pronounce));
}

// Only rec1.wav exists: card 0 makes no call, card 1 loads its file, and card 2 makes only the
// stop that every move begins with.
TEST_P(LetterCardTest, EachCardLoadsItsOwnRecordingWhenItExists) {
    WriteGroups(3);
    WriteRecording(1);
    Open();
    EXPECT_TRUE(fake.Calls().empty()) << "the first recording is missing";
    Press(L().next);
    EXPECT_EQ(fake.Loaded(), dir.Path() + "/rec1.wav");
    fake.ClearCalls();
    Press(L().next);
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"stop"})) << "a missing file is not loaded";
}

// The timer has the lesson's id and belongs to the dialog; it is stopped until the press, then
// repeats every 250 ms and stops at the tick after the playback ends.
TEST_P(LetterCardTest, ThePollTimerIsTheDialogsOwnAndRunsFromThePress) {
    WriteGroups(2);
    WriteRecording(0);
    Open();
    EXPECT_EQ(Timer().GetId(), L().timer);
    EXPECT_EQ(Timer().GetOwner(), static_cast<wxEvtHandler*>(dialog.get()));
    EXPECT_FALSE(Timer().IsRunning());
    Press(L().pronounce);
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_EQ(Timer().GetInterval(), 250);
    EXPECT_FALSE(Timer().IsOneShot());
    fake.Finish();
    Tick();
    EXPECT_TRUE(Enabled(dialog, L().pronounce)) << "the tick reached the player";
    EXPECT_FALSE(Timer().IsRunning());
}

// Only the pronunciation button is held while playing; a tick during playback keeps it disabled.
TEST_P(LetterCardTest, PlaysUntilTheTickAfterTheEnd) {
    WriteGroups(2);
    WriteRecording(0);
    Open();
    Press(L().pronounce);
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_FALSE(Enabled(dialog, L().pronounce));
    EXPECT_TRUE(Enabled(dialog, L().next)) << "only the pronunciation button waits";
    Tick();
    EXPECT_FALSE(Enabled(dialog, L().pronounce));
    fake.Finish();
    Tick();
    EXPECT_TRUE(Enabled(dialog, L().pronounce));
}

TEST_P(LetterCardTest, MovingWhilePlayingStopsAtOnce) {
    // Forward moves from card 0 to 1, backward from 1 to 0; each round writes its files again and
    // opens and destroys its own dialog, so the weak reference is reused.
    for (const bool forward : {true, false}) {
        WriteGroups(3);
        for (int n = 0; n < 3; ++n) WriteRecording(n);
        Open();
        if (!forward) Press(L().next);
        Press(L().pronounce);
        ASSERT_TRUE(fake.IsPlaying());
        fake.ClearCalls();
        Press(forward ? L().next : L().previous);
        EXPECT_FALSE(fake.IsPlaying());
        EXPECT_TRUE(Enabled(dialog, L().pronounce));
        ASSERT_FALSE(fake.Calls().empty());
        EXPECT_EQ(fake.Calls().front(), "stop");
        Press(L().pronounce);
        EXPECT_TRUE(fake.IsPlaying()) << "the new card plays";
        dialog->Destroy();
        guitest::Pump();
        EXPECT_FALSE(fake.IsPlaying()) << "closing ends the playback";
    }
}

TEST_P(LetterCardTest, MissingRecordingGivesTheLessonsOwnMessage) {
    // A name that climbs out of the data folder counts as missing even when a
    // file is there.
    const wxString outside = "../" + wxFileName(dir.Path()).GetFullName() + "/rec0.wav";
    // Each name replaces group 0's PRONOUNCIATION value before the dialog is opened.
    for (const wxString& name : {wxString("absent.wav"), outside}) {
        std::vector<Element> group = Group(0);
        for (Element& e : group)
            if (e.first == "PRONOUNCIATION") e.second = name;
        WriteFile(group);
        WriteRecording(0);
        Open();
        guitest::MessageBoxRecorder boxes;
        Press(L().pronounce);
        // Exactly one box per press; the name is printed to tell the two rounds apart.
        ASSERT_EQ(boxes.Boxes().size(), 1u) << name;
        EXPECT_EQ(boxes.Boxes()[0].message, L().messageText);
        EXPECT_EQ(boxes.Boxes()[0].caption, L().messageCaption);
        EXPECT_FALSE(fake.IsPlaying());
        EXPECT_TRUE(Enabled(dialog, L().pronounce));
        EXPECT_TRUE(Enabled(dialog, L().next));
        dialog->Destroy();
        guitest::Pump();
    }
}

TEST_P(LetterCardTest, APendingValueCarriesIntoAGroupThatLacksItsKey) {
    // For each shown key: group 1 is written without it and card 1 must still show group 0's
    // value; then a file with only group 0, missing the key, must leave that box empty.
    for (const ShownKey& s : L().shown) {
        if (wxString(s.key) == L().keys.back()) continue;  // the closing key always comes
        std::vector<Element> all = Group(0);
        for (const Element& e : Group(1, s.key)) all.push_back(e);
        WriteFile(all);
        Open();
        Press(L().next);
        ExpectCard(1, s.key, Value(s.key, 0));
        dialog->Destroy();
        guitest::Pump();

        WriteFile(Group(0, s.key));
        Open();
        SCOPED_TRACE("nothing before the first group");
        ExpectCard(0, s.key, "");
        dialog->Destroy();
        guitest::Pump();
    }
}

// The group becomes "replaced", THAI_CHARACTER 0, "first", then the other keys; the last of the
// three before the closing key is "first", so that is what the card shows.
TEST_P(LetterCardTest, ALaterKeyInAGroupReplacesTheEarlier) {
    std::vector<Element> group = Group(0);
    group.insert(group.begin() + 1, {"THAI_CHARACTER", "first"});
    group.insert(group.begin(), {"THAI_CHARACTER", "replaced"});
    WriteFile(group);
    Open();
    EXPECT_EQ(Card(), "first");
}

// Group 2 lacks its closing key, so the file gives two cards and the last Next stays disabled.
TEST_P(LetterCardTest, ElementsAfterTheLastClosingKeyAreNotShown) {
    std::vector<Element> all = Group(0);
    for (const Element& e : Group(1)) all.push_back(e);
    std::vector<Element> tail = Group(2);
    tail.pop_back();  // a group that never closes
    for (const Element& e : tail) all.push_back(e);
    WriteFile(all);
    Open();
    Press(L().next);
    ExpectCard(1);
    EXPECT_FALSE(Enabled(dialog, L().next)) << "two cards only";
}

// The second card holds only the closing key, and the other values carry over from group 0. For
// vowels the closing key PRONOUNCIATION has no box, so that card looks just like card 0.
TEST_P(LetterCardTest, TwoClosingKeysInARowGiveTwoCards) {
    std::vector<Element> all = Group(0);
    all.push_back({L().keys.back(), "again"});
    WriteFile(all);
    Open();
    EXPECT_TRUE(Enabled(dialog, L().next));
    Press(L().next);
    EXPECT_FALSE(Enabled(dialog, L().next));
    ExpectCard(0, L().keys.back(), "again");
}

// No cards, from a missing file or from one group that never closes: every box is empty, only
// Return is enabled, and no message appears.
TEST_P(LetterCardTest, AnEmptyListOpensAnEmptyCardWithNothingToPress) {
    struct Case {
        const char* what;
        bool write;
    } cases[] = {{"missing file", false}, {"no closing key", true}};
    for (const Case& c : cases) {
        if (c.write) {
            std::vector<Element> group = Group(0);
            group.pop_back();
            WriteFile(group);
        } else if (wxFileExists(dir.Path() + "/" + L().file)) {
            wxRemoveFile(dir.Path() + "/" + L().file);
        }
        guitest::MessageBoxRecorder boxes;
        Open();
        for (const ShownKey& s : L().shown) EXPECT_EQ(BoxText(dialog, s.box), "") << c.what << " " << s.key;
        for (int id : {L().previous, L().next, L().pronounce}) EXPECT_FALSE(Enabled(dialog, id)) << c.what << id;
        EXPECT_TRUE(Enabled(dialog, L().returnId));
        // Pressed anyway (as a stray event would): nothing moves or plays.
        for (int id : {L().previous, L().next, L().pronounce}) Press(id);
        // A tick too, so a poll with nothing loaded is also seen to do nothing.
        Tick();
        EXPECT_TRUE(boxes.Boxes().empty()) << c.what;
        EXPECT_FALSE(fake.IsPlaying());
        Press(L().returnId);
        guitest::Pump();
        // Return's deferred destroy has run after the pump, so the weak reference is null.
        EXPECT_FALSE(dialog) << c.what << ": Return closes it";
    }
}

// Under a modal loop the recording is started and the dialog is closed by Return or by Close;
// either way it is destroyed and no back end is left alive.
TEST_P(LetterCardTest, ReturnAndTheCloseBoxDestroyTheModalDialog) {
    WriteGroups(2);
    WriteRecording(0);
    for (const bool closeBox : {false, true}) {
        Open();
        guitest::RunModal(dialog.get(), [&] {
            Press(L().pronounce);
            if (closeBox)
                dialog->Close();
            else
                Press(L().returnId);
        });
        guitest::Pump();
        EXPECT_FALSE(dialog) << (closeBox ? "close box" : "Return");
        EXPECT_EQ(fake.Live(), 0);
    }
}

// Each row's label, "Consonants" or "Vowels", names its instance of the tests.
INSTANTIATE_TEST_SUITE_P(Lessons, LetterCardTest, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<Lesson>& info) { return std::string(info.param.label); });

wxString Label(wxWindow* dialog, int id) {
    wxWindow* w = dialog->FindWindow(id);
    return w ? w->GetLabel() : wxString("<none>");
}

TEST(LetterCardRealPlayer, TheMediaControlTakesThePronunciationButtonsId) {
    guitest::TempDir dir;
    // This test has no fixture, so it sets and clears dataFilesPath itself; the folder is empty,
    // so no card loads.
    dataFilesPath = dir.Path();
    for (const Lesson& lesson : kLessons) {
        // No fake: the toolkit's own control, whose id lies past its
        // portable range, must come up without an assert.
        wxWeakRef<wxDialog> dialog = lesson.open();
        // The real control is found by its window name and must carry the pronunciation button's
        // id.
        wxWindow* media = dialog->FindWindow("mediaCtrl");
        ASSERT_NE(media, nullptr) << lesson.label;
        EXPECT_EQ(media->GetId(), lesson.pronounce);
        // With both windows on one id, a search by id must still find the button.
        EXPECT_NE(dynamic_cast<wxButton*>(dialog->FindWindow(lesson.pronounce)), nullptr)
            << "the button is found by its id";
        dialog->Destroy();
        guitest::Pump();
        EXPECT_FALSE(dialog);
    }
    dataFilesPath.clear();
}

// What each dialog has of its own.

class LessonLayoutTest : public testing::Test {
protected:
    // Set up like LetterCardTest, with the same FakePlayer and weak-reference cleanup.
    void SetUp() override { dataFilesPath = dir.Path(); }
    void TearDown() override {
        if (dialog) dialog->Destroy();
        guitest::Pump();
        dataFilesPath.clear();
    }
    guitest::TempDir dir;
    guitest::FakePlayer fake;
    wxWeakRef<wxDialog> dialog;
};

// The consonant dialog's id, title and button labels, with Return as the default item.
TEST_F(LessonLayoutTest, ConsonantDialogTitlesAndLabels) {
    dialog = new ThaiAlphabetConsonants(nullptr);
    EXPECT_EQ(dialog->GetId(), 40000);
    EXPECT_EQ(dialog->GetTitle(), "Thai Alphabet (Consonants)");
    EXPECT_EQ(Label(dialog, 40004), "Pronounciation");
    EXPECT_EQ(Label(dialog, 40007), "Previous");
    EXPECT_EQ(Label(dialog, 40008), "Next");
    EXPECT_EQ(Label(dialog, 40009), "Return");
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(40009));
    // The class name comes from the toolkit's run-time type info, so the dialog must declare it.
    EXPECT_STREQ(dialog->GetClassInfo()->GetClassName(), L"ThaiAlphabetConsonants");
}

// The vowel dialog's id, title, pronunciation label and default item, and a six-line note placed
// right of the box 50004.
TEST_F(LessonLayoutTest, VowelDialogShowsItsSixLineNoteRightOfThePlaceholder) {
    dialog = new ThaiAlphabetVowels(nullptr);
    EXPECT_EQ(dialog->GetId(), 50000);
    EXPECT_EQ(dialog->GetTitle(), "Thai Alphabet (Vowels)");
    EXPECT_EQ(Label(dialog, 50005), "Vowel Name Pronounciation");
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(50008));
    EXPECT_STREQ(dialog->GetClassInfo()->GetClassName(), L"ThaiAlphabetVowels");

    // The six lines as the lesson gives them, joined by line feeds.
    const wxString note =
        "This character is used to represent any Thai consonant.\n"
        "However, this character is also part of the cluster groups\n"
        "for the vowels represented by dictionary order 19 and 20.\n"
        "In these cases, the char on the left is the representative\n"
        "of any consonant, and the char on the right is actually a\n"
        "part of the vowel.";
    // Finds the static text whose label matches the whole note exactly.
    wxStaticText* shown = nullptr;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel() == note) shown = text;
    ASSERT_NE(shown, nullptr) << "no static text with the six lines";
    EXPECT_EQ(shown->GetId(), wxID_STATIC);
    // Shown and pumped so the layout has placed the windows before their positions are compared.
    dialog->Show();
    guitest::Pump();
    wxWindow* placeholder = dialog->FindWindow(50004);
    // x > left + width - 1, that is, the note starts at or past the placeholder's right edge.
    EXPECT_GT(shown->GetPosition().x, placeholder->GetPosition().x + placeholder->GetSize().x - 1);
    // More than five line heights means the six lines are stacked, not run into one.
    EXPECT_GT(shown->GetSize().y, 5 * shown->GetCharHeight()) << "six lines, one above the other";
}

}  // namespace
