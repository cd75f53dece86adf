// The tones and tone marks lesson: reading "thaiTones.lzq", the nineteen
// buttons while a recording plays, the rules box and the missing-file message.
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "Screenshot.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "media/Clock.h"
#include "reference/ThaiTones.h"

namespace {

// One element as the file holds it; `raw` keeps the value without the final
// character that the course compiler adds.
struct E {
    // The FileDB key; the lesson compares keys case-sensitively, as the LowerCaseKeys case
    // expects.
    wxString name;
    wxString value;
    // When true the value is stored exactly as given, so the reader, which drops the last
    // character, sees it one short: "MIDTONE!" reads as "MIDTONE".
    bool raw = false;
};
using Elements = std::vector<E>;

// Writes the elements in order to thaiTones.lzq in folder. Values get a "\n" appended, which the
// reader drops again, so a test can write the text it expects to read back.
void WriteToneFile(const wxString& folder, const Elements& elements) {
    FileDB db;
    db.SetFileName(JoinPath(folder, "thaiTones.lzq"));
    for (const E& e : elements) {
        // Begin and end markers carry no value of their own, so nothing is appended to them.
        const bool marker = e.name == kBeginElementData || e.name == kEndElementData;
        db.AddElement(e.name, marker || e.raw ? e.value : e.value + "\n", 0);
    }
    ASSERT_TRUE(db.WriteFile());
}

// Appends in order, so a file built with += reads top to bottom like the file written; it returns
// the left side so appends can chain, and it also takes braced element lists.
Elements& operator+=(Elements& to, const Elements& more) {
    to.insert(to.end(), more.begin(), more.end());
    return to;
}

// Ordered like the button rows, mid to falling, so kTones[row] is the tone that row's Pronounce,
// Tone Rules and Sample Words buttons read.
const char* const kTones[] = {"MIDTONE", "LOWTONE", "HIGHTONE", "RISINGTONE", "FALLINGTONE"};
// Indexed like the mark columns, spelled as the file holds them, which differs from the hyphenated
// kMarkLabels the dialog shows.
const char* const kMarks[] = {"MAIEHK", "MAITOH", "MAIDTREE", "MAIJATTAWA"};

// A tone mark over the consonant ko kai.
wxString MarkCharacter(int mark) { return wxString(wxUniChar(0x0E01)) + wxUniChar(0x0E48 + mark); }

// A complete tone group whose file names and rules derive from the tone, so a test can tell which
// group a button used: LOWTONE gives p_LOWTONE.wav, s_LOWTONE.wav and "rules of LOWTONE".
Elements ToneGroup(const wxString& tone) {
    return {{kBeginElementData, ""},
            {"ELEMENT_NAME", "TONE_NOTES"},
            {"TONE_NAME", tone},
            {"PRONOUNCIATION_FILE", "p_" + tone + ".wav"},
            {"SAMPLES_FILE", "s_" + tone + ".wav"},
            {"TONE_RULES", "rules of " + tone},
            {kEndElementData, ""}};
}

// A complete mark group for kMarks[mark]; mark must lie in 0..3. For example, mark 1 gives MAITOH,
// ko kai followed by U+0E49, and m_MAITOH.wav.
Elements MarkGroup(int mark) {
    return {{kBeginElementData, ""},
            {"ELEMENT_NAME", "TONEMARK_NOTES"},
            {"TONEMARK_NAME", kMarks[mark]},
            {"TONEMARK_CHARACTER", MarkCharacter(mark)},
            {"TONEMARK_PRONOUNCIATION_FILE", wxString("m_") + kMarks[mark] + ".wav"},
            {kEndElementData, ""}};
}

// All five tone groups in row order, then the four mark groups. No recordings are made, so sound
// buttons report missing files unless the test records them.
Elements FullFile() {
    Elements all;
    for (const char* tone : kTones) all += ToneGroup(tone);
    for (int mark = 0; mark < 4; ++mark) all += MarkGroup(mark);
    return all;
}

// Button ids by row (mid .. falling) and by mark column.
const int kPronounce[] = {60013, 60018, 60021, 60024, 60027};
// Within a row the Tone Rules id lies between Pronounciation and Sample Words: row 0 uses 60013,
// 60016 and 60017.
const int kRules[] = {60016, 60019, 60022, 60025, 60028};
const int kSamples[] = {60017, 60020, 60023, 60026, 60029};
const int kMarkPronounce[] = {60002, 60005, 60008, 60011};
// Each mark column uses three consecutive ids, box, Pronounciation, name box: column 0 is 60001,
// 60002, 60003.
const int kMarkBox[] = {60001, 60004, 60007, 60010};
const int kMarkNameBox[] = {60003, 60006, 60009, 60012};
// What the name boxes show, file or no file; a TONEMARK_NAME spelled this way matches no mark
// (DisplayedMarkSpelling).
const char* const kMarkLabels[] = {"MAI-EHK", "MAI-TOH", "MAI-DTREE", "MAI-JATTAWA"};
constexpr int kRulesBox = 60014;
constexpr int kReturn = 60015;
constexpr int kTimer = 60100;

// The nineteen buttons the lesson disables together while playing: 5 rows of 3 plus the 4 mark
// buttons. Tone Rules buttons are included although they load nothing.
std::vector<int> SoundButtonIds() {
    std::vector<int> ids;
    for (const int* row : {kPronounce, kRules, kSamples})
        for (int i = 0; i < 5; ++i) ids.push_back(row[i]);
    for (int id : kMarkPronounce) ids.push_back(id);
    return ids;
}

// Each test gets a fresh data folder, a fake player and a message-box recorder. dialog is a weak
// reference, so it reads null once the dialog has destroyed itself.
class ThaiTonesTest : public testing::Test {
protected:
    void SetUp() override { dataFilesPath = dir.Path(); }
    // Leaves no dialog, global folder or fake clock behind for the next test.
    void TearDown() override {
        // Destroy on a top-level window is deferred; Pump lets it finish while dir and fake still
        // exist.
        if (dialog) dialog->Destroy();
        guitest::Pump();
        dataFilesPath.clear();
        SetClockForTesting({});
    }

    // The dialog reads the tone file as it is built, so tests call Write (and Record where needed)
    // before Open.
    ThaiTones* Open() {
        dialog = new ThaiTones(nullptr);
        return dialog;
    }
    void Write(const Elements& elements) { WriteToneFile(dir.Path(), elements); }
    // The lesson only needs the file to exist.
    void Record(const wxString& name) { dir.Write(name, "RIFF"); }
    void Press(int id) { guitest::Press(dialog, id); }
    // Fires one poll tick by hand, so the test decides when the end of a playback is noticed.
    void Tick() { guitest::Tick(dialog->Timer()); }
    // A missing or non-text control yields "<no box>", which fails the comparison with a readable
    // value instead of dereferencing null.
    wxString Box(int id) const {
        auto* box = wxDynamicCast(dialog->FindWindow(id), wxTextCtrl);
        return box ? box->GetValue() : wxString("<no box>");
    }
    // False both for a disabled window and for an id with no window.
    bool Enabled(int id) const {
        wxWindow* w = dialog->FindWindow(id);
        return w && w->IsEnabled();
    }
    // The rules text a Tone Rules button shows.
    wxString RulesOf(int row) {
        // Every Tone Rules press fills the one shared box, so reading it right after gives this
        // row's text.
        Press(kRules[row]);
        return Box(kRulesBox);
    }
    // The recording a sound button loads (its name in the data folder), or
    // "" when it loads nothing; the playback is then ended.
    wxString Plays(int id) {
        // Clearing first means only this press's calls are searched; if several loads occur, the
        // last one wins.
        fake.ClearCalls();
        Press(id);
        wxString loaded;
        for (const std::string& call : fake.Calls())
            if (call.rfind("load ", 0) == 0) loaded = wxString::FromUTF8(call.substr(5));
        // Ending the playback and ticking gives the buttons back, so the next Plays call can press
        // again.
        fake.Finish();
        Tick();
        const wxString prefix = dir.Path() + wxFileName::GetPathSeparator();
        // Paths in the data folder come back relative: "<dir>/p_MIDTONE.wav" gives
        // "p_MIDTONE.wav", while a path elsewhere, or "", stays as it is.
        return loaded.StartsWith(prefix) ? loaded.Mid(prefix.length()) : loaded;
    }
    // Matches keys by their _FILE suffix, which covers PRONOUNCIATION_FILE, SAMPLES_FILE and
    // TONEMARK_PRONOUNCIATION_FILE alike.
    void RecordEverything(const Elements& elements) {
        for (const E& e : elements)
            if (e.name.EndsWith("_FILE")) Record(e.value);
    }

    guitest::TempDir dir;
    guitest::FakePlayer fake;
    // Records each message box the lesson raises, so tests count and read them.
    guitest::MessageBoxRecorder boxes;
    wxWeakRef<ThaiTones> dialog;
};

// Each row and column takes the values of its own group, and both lists keep file order with
// exactly five and four entries.
TEST_F(ThaiTonesTest, FullFileFillsEveryToneRowAndEveryMark) {
    const Elements file = FullFile();
    Write(file);
    RecordEverything(file);
    Open();
    for (int row = 0; row < 5; ++row) {
        const wxString tone = kTones[row];
        EXPECT_EQ(RulesOf(row), "rules of " + tone);
        EXPECT_EQ(Plays(kPronounce[row]), "p_" + tone + ".wav");
        EXPECT_EQ(Plays(kSamples[row]), "s_" + tone + ".wav");
    }
    for (int mark = 0; mark < 4; ++mark) {
        EXPECT_EQ(Box(kMarkBox[mark]), MarkCharacter(mark)) << kMarks[mark];
        EXPECT_EQ(Box(kMarkNameBox[mark]), kMarkLabels[mark]);
        EXPECT_EQ(Plays(kMarkPronounce[mark]), wxString("m_") + kMarks[mark] + ".wav");
    }
    // Every recording exists, so no press may raise a message.
    EXPECT_TRUE(boxes.Boxes().empty());

    int tones = 0, marks = 0;
    for (const toneListEntry* t = dialog->FirstTone(); t; t = t->next) EXPECT_EQ(t->toneName, kTones[tones++]);
    for (const toneMarkListEntry* m = dialog->FirstToneMark(); m; m = m->next)
        EXPECT_EQ(m->toneMarkName, kMarks[marks++]);
    EXPECT_EQ(tones, 5);
    EXPECT_EQ(marks, 4);
}

// Groups are placed by name, not by position: LOWTONE has no group here, so row 1 shows no rules
// and column 1 stays empty.
TEST_F(ThaiTonesTest, FileOrderDoesNotMatterAndGroupsMayInterleave) {
    Elements file;
    file += MarkGroup(3);
    file += ToneGroup("FALLINGTONE");
    file += MarkGroup(0);
    file += ToneGroup("MIDTONE");
    Write(file);
    Open();
    EXPECT_EQ(RulesOf(4), "rules of FALLINGTONE");
    EXPECT_EQ(RulesOf(0), "rules of MIDTONE");
    EXPECT_EQ(RulesOf(1), "");
    EXPECT_EQ(Box(kMarkBox[0]), MarkCharacter(0));
    EXPECT_EQ(Box(kMarkBox[3]), MarkCharacter(3));
    EXPECT_EQ(Box(kMarkBox[1]), "");
}

// A group with no ELEMENT_NAME is read as the kind of the group before it: LOWTONE becomes a tone,
// MAITOH a mark.
TEST_F(ThaiTonesTest, GroupWithoutElementNameKeepsTheKindBeforeIt) {
    Elements file = ToneGroup("MIDTONE");
    file += {{kBeginElementData, ""}, {"TONE_NAME", "LOWTONE"}, {"TONE_RULES", "low rules"}, {kEndElementData, ""}};
    file += MarkGroup(0);
    file += {{kBeginElementData, ""}, {"TONEMARK_NAME", "MAITOH"}, {"TONEMARK_CHARACTER", "x"}, {kEndElementData, ""}};
    Write(file);
    Open();
    EXPECT_EQ(RulesOf(1), "low rules");
    EXPECT_EQ(Box(kMarkBox[1]), "x");
}

// Groups before any ELEMENT_NAME are dropped: only the later MIDTONE group makes a list entry, and
// no mark entry exists at all.
TEST_F(ThaiTonesTest, NothingBeforeTheFirstElementNameCounts) {
    Elements file = {{kBeginElementData, ""},         {"TONE_NAME", "LOWTONE"}, {"PRONOUNCIATION_FILE", "early.wav"},
                     {"TONE_RULES", "early rules"},   {kEndElementData, ""},    {"TONEMARK_NAME", "MAIEHK"},
                     {"TONEMARK_CHARACTER", "early"}, {kEndElementData, ""}};
    file += ToneGroup("MIDTONE");
    Write(file);
    Record("early.wav");
    Open();
    EXPECT_EQ(RulesOf(1), "");
    EXPECT_EQ(Box(kMarkBox[0]), "");
    int tones = 0;
    for (const toneListEntry* t = dialog->FirstTone(); t; t = t->next) ++tones;
    EXPECT_EQ(tones, 1);
    EXPECT_EQ(dialog->FirstToneMark(), nullptr);
}

// A key missing from a group takes its value from the last group of the same kind: HIGHTONE (row
// 2) takes LOWTONE's samples and rules, and MAITOH takes MAIEHK's character.
TEST_F(ThaiTonesTest, MissingKeyRepeatsTheLastGroupOfTheSameKind) {
    Elements file;
    // The first tone group lacks SAMPLES_FILE: empty before any.
    file += {{kBeginElementData, ""}, {"ELEMENT_NAME", "TONE_NOTES"}, {"TONE_NAME", "MIDTONE"}, {kEndElementData, ""}};
    file += ToneGroup("LOWTONE");
    // A mark group in between does not disturb the tone values.
    file += MarkGroup(0);
    file += {{kBeginElementData, ""},
             {"ELEMENT_NAME", "TONE_NOTES"},
             {"TONE_NAME", "HIGHTONE"},
             {"PRONOUNCIATION_FILE", "p_high.wav"},
             {kEndElementData, ""}};
    file += {{kBeginElementData, ""},
             {"ELEMENT_NAME", "TONEMARK_NOTES"},
             {"TONEMARK_NAME", "MAITOH"},
             {kEndElementData, ""}};
    Write(file);
    for (const char* name : {"s_LOWTONE.wav", "p_high.wav", "p_LOWTONE.wav"}) Record(name);
    Open();
    // MIDTONE has no earlier tone group to borrow SAMPLES_FILE from, so its name is empty and
    // nothing is loaded.
    EXPECT_EQ(Plays(kSamples[0]), "") << "nothing before: the data folder itself";
    EXPECT_EQ(RulesOf(0), "");
    // The MAIEHK group between LOWTONE and HIGHTONE does not count as "the last group" for tone
    // keys.
    EXPECT_EQ(Plays(kSamples[2]), "s_LOWTONE.wav");
    EXPECT_EQ(Plays(kPronounce[2]), "p_high.wav");
    EXPECT_EQ(RulesOf(2), "rules of LOWTONE");
    EXPECT_EQ(Box(kMarkBox[1]), MarkCharacter(0)) << "character of the mark group before";
}

// The last TONE_RULES in a group wins, and a later group with the same name replaces the earlier
// one's values.
TEST_F(ThaiTonesTest, LaterOccurrenceWinsWithinAGroupAndAcrossGroups) {
    Elements file = ToneGroup("MIDTONE");
    file += {{kBeginElementData, ""}, {"ELEMENT_NAME", "TONE_NOTES"}, {"TONE_NAME", "MIDTONE"},
             {"TONE_RULES", "first"}, {"TONE_RULES", "second"},       {kEndElementData, ""}};
    file += MarkGroup(2);
    file += {{kBeginElementData, ""},
             {"ELEMENT_NAME", "TONEMARK_NOTES"},
             {"TONEMARK_NAME", "MAIDTREE"},
             {"TONEMARK_CHARACTER", "later"},
             {kEndElementData, ""}};
    Write(file);
    Open();
    EXPECT_EQ(RulesOf(0), "second");
    EXPECT_EQ(Box(kMarkBox[2]), "later");
}

// The second group has no ELEMENT_NAME, so it stays a tone group and RISINGTONE inherits all of
// MIDTONE's values; the stray begin marker clears none of them.
TEST_F(ThaiTonesTest, BeginMarkerResetsNothing) {
    Elements file = ToneGroup("MIDTONE");
    // A stray marker between key and end; the kind and values stand.
    file += {{kBeginElementData, ""}, {"TONE_NAME", "RISINGTONE"}, {kBeginElementData, ""}, {kEndElementData, ""}};
    Write(file);
    Open();
    EXPECT_EQ(RulesOf(3), "rules of MIDTONE");
}

// Names that look right but are not compared equal.
struct NearMiss {
    const char* label;
    Elements file;
};

// Each instance writes one near-miss file into a fresh fixture.
class NearMissTest : public ThaiTonesTest, public testing::WithParamInterface<NearMiss> {};

// No box or rules row may be filled by any of these files.
TEST_P(NearMissTest, MatchesNothing) {
    Write(GetParam().file);
    Open();
    for (int row = 0; row < 5; ++row) EXPECT_EQ(RulesOf(row), "") << kTones[row];
    for (int mark = 0; mark < 4; ++mark) EXPECT_EQ(Box(kMarkBox[mark]), "") << kMarks[mark];
}

// A tone group with the given name and a non-empty rules text, so a match would show.
Elements Tone(const wxString& name) {
    return {{kBeginElementData, ""},
            {"ELEMENT_NAME", "TONE_NOTES"},
            {"TONE_NAME", name},
            {"TONE_RULES", "rules"},
            {kEndElementData, ""}};
}
Elements Mark(const wxString& name) {
    return {{kBeginElementData, ""},
            {"ELEMENT_NAME", "TONEMARK_NOTES"},
            {"TONEMARK_NAME", name},
            {"TONEMARK_CHARACTER", "c"},
            {kEndElementData, ""}};
}

// Each label becomes the test name suffix, so labels must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Names, NearMissTest,
                         testing::Values(NearMiss{"LowerCaseTone", Tone("midtone")},
                                         NearMiss{"SpacedTone", Tone("MID TONE")}, NearMiss{"EmptyTone", Tone("")},
                                         NearMiss{"DisplayedMarkSpelling", Mark("MAI-EHK")},
                                         NearMiss{"LowerCaseMark", Mark("maitoh")}, NearMiss{"EmptyMark", Mark("")},
                                         // Stored without the final character: compared as "MIDTON".
                                         NearMiss{"ToneNameWithoutFinalCharacter",
                                                  {{kBeginElementData, ""},
                                                   {"ELEMENT_NAME", "TONE_NOTES"},
                                                   {"TONE_NAME", "MIDTONE", true},
                                                   {"TONE_RULES", "rules"},
                                                   {kEndElementData, ""}}},
                                         // Element names are case-sensitive.
                                         NearMiss{"LowerCaseKeys",
                                                  {{kBeginElementData, ""},
                                                   {"element_name", "TONE_NOTES"},
                                                   {"tone_name", "MIDTONE"},
                                                   {"TONE_RULES", "rules"},
                                                   {kEndElementData, ""}}}),
                         [](const testing::TestParamInfo<NearMiss>& info) { return std::string(info.param.label); });

// Any ELEMENT_NAME other than TONE_NOTES, here "TONE_NOTE", opens a mark group: the tone keys in
// it are ignored and only the mark keys count.
TEST_F(ThaiTonesTest, ElementNameWithoutFinalCharacterOpensAToneMarkGroup) {
    Elements file = {{kBeginElementData, ""},     {"ELEMENT_NAME", "TONE_NOTES", true},  // read as "TONE_NOTE"
                     {"TONE_NAME", "MIDTONE"},    {"TONE_RULES", "rules"},
                     {"TONEMARK_NAME", "MAIEHK"}, {"TONEMARK_CHARACTER", "c"},
                     {kEndElementData, ""}};
    Write(file);
    Open();
    EXPECT_EQ(RulesOf(0), "");
    EXPECT_EQ(Box(kMarkBox[0]), "c");
    EXPECT_EQ(dialog->FirstTone(), nullptr);
    ASSERT_NE(dialog->FirstToneMark(), nullptr);
    EXPECT_EQ(dialog->FirstToneMark()->toneMarkName, "MAIEHK");
}

// Even an empty ELEMENT_NAME opens a mark group.
TEST_F(ThaiTonesTest, EmptyElementNameOpensAToneMarkGroup) {
    Write({{kBeginElementData, ""},
           {"ELEMENT_NAME", ""},
           {"TONEMARK_NAME", "MAITOH"},
           {"TONEMARK_CHARACTER", "t"},
           {kEndElementData, ""}});
    Open();
    EXPECT_EQ(Box(kMarkBox[1]), "t");
}

// A group reads only the keys of its own kind. The last group names no tone, so it repeats
// MIDTONE's values and the tone list ends with two MIDTONE entries.
TEST_F(ThaiTonesTest, KeysOfTheOtherKindAreIgnored) {
    Elements file = {{kBeginElementData, ""},
                     {"ELEMENT_NAME", "TONE_NOTES"},
                     {"TONE_NAME", "MIDTONE"},
                     {"TONEMARK_NAME", "MAIEHK"},
                     {"TONEMARK_CHARACTER", "from a tone group"},
                     {"TONE_RULES", "mid rules"},
                     {kEndElementData, ""},
                     {kBeginElementData, ""},
                     {"ELEMENT_NAME", "TONEMARK_NOTES"},
                     {"TONEMARK_NAME", "MAITOH"},
                     {"TONE_NAME", "LOWTONE"},
                     {"TONE_RULES", "from a mark group"},
                     {"PRONOUNCIATION_FILE", "wrong.wav"},
                     {"TONEMARK_CHARACTER", "t"},
                     {kEndElementData, ""},
                     // Back to tones with nothing new: the mid tone's values again.
                     {kBeginElementData, ""},
                     {"ELEMENT_NAME", "TONE_NOTES"},
                     {kEndElementData, ""}};
    Write(file);
    Open();
    EXPECT_EQ(RulesOf(0), "mid rules");
    EXPECT_EQ(RulesOf(1), "") << "LOWTONE was named in a mark group";
    EXPECT_EQ(Box(kMarkBox[0]), "") << "MAIEHK was named in a tone group";
    EXPECT_EQ(Box(kMarkBox[1]), "t");
    int tones = 0;
    for (const toneListEntry* t = dialog->FirstTone(); t; t = t->next) {
        EXPECT_EQ(t->toneName, "MIDTONE");
        EXPECT_EQ(t->toneRules, "mid rules");
        ++tones;
    }
    EXPECT_EQ(tones, 2);
}

// The last character is dropped whatever it is, as "!", "#" and "*" show; this applies to names,
// rules and file names alike.
TEST_F(ThaiTonesTest, ValuesAreUsedWithoutTheirFinalCharacter) {
    // Written raw: the reader drops the last character of each.
    Write({{kBeginElementData, ""},
           {"ELEMENT_NAME", "TONE_NOTES"},
           {"TONE_NAME", "MIDTONE!", true},
           {"TONE_RULES", "rules text#", true},
           {"PRONOUNCIATION_FILE", "mid.wav*", true},
           {kEndElementData, ""}});
    Record("mid.wav");
    Open();
    EXPECT_EQ(RulesOf(0), "rules text");
    EXPECT_EQ(Plays(kPronounce[0]), "mid.wav");
}

// With no file every box is empty, the name boxes keep their labels, and each of the 14 sound
// buttons (19 less the 5 Tone Rules) raises one message and stays enabled.
TEST_F(ThaiTonesTest, NoFileOpensWithEmptyBoxesAndReportsEverySound) {
    Open();
    for (int mark = 0; mark < 4; ++mark) {
        EXPECT_EQ(Box(kMarkBox[mark]), "");
        EXPECT_EQ(Box(kMarkNameBox[mark]), kMarkLabels[mark]);
    }
    EXPECT_EQ(Box(kRulesBox), "");
    for (int row = 0; row < 5; ++row) EXPECT_EQ(RulesOf(row), "");
    size_t expected = 0;
    for (int id : SoundButtonIds()) {
        // Tone Rules buttons raise no message, so counting them would break the
        // one-message-per-press count.
        if (std::find(std::begin(kRules), std::end(kRules), id) != std::end(kRules)) continue;
        Press(id);
        EXPECT_EQ(boxes.Boxes().size(), ++expected) << id;
        EXPECT_TRUE(Enabled(id));
    }
    EXPECT_EQ(expected, 14u);
    // rfind at 0 tests for a prefix: no call may start with "load".
    for (const std::string& call : fake.Calls()) EXPECT_NE(call.rfind("load", 0), 0u) << call;
}

// Named recordings that are absent give one message with exactly this text and caption, start
// nothing and leave every button enabled.
TEST_F(ThaiTonesTest, MissingRecordingShowsTheMessageExactly) {
    Write(FullFile());
    Open();
    Press(kPronounce[0]);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].message, "Pronounciation File Not Found.");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Pronounciation File Not Found");
    EXPECT_FALSE(fake.IsPlaying());
    for (int id : SoundButtonIds()) EXPECT_TRUE(Enabled(id)) << id;
}

// Any sound press empties the rules box, whether its recording is missing or found.
TEST_F(ThaiTonesTest, SoundButtonClearsTheRulesBoxFirst) {
    Write(FullFile());
    Record("p_LOWTONE.wav");
    Open();
    // The box is filled first, so that emptying it can be seen.
    EXPECT_EQ(RulesOf(2), "rules of HIGHTONE");
    Press(kPronounce[0]);  // recording missing
    EXPECT_EQ(Box(kRulesBox), "");
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    EXPECT_EQ(RulesOf(3), "rules of RISINGTONE");
    Press(kPronounce[1]);  // recording present
    EXPECT_EQ(Box(kRulesBox), "");
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Tone Rules presses only set the box: no player call, no message, nothing disabled; the box keeps
// the last press's text.
TEST_F(ThaiTonesTest, ToneRulesTouchesNeitherThePlayerNorTheButtons) {
    Write(FullFile());
    RecordEverything(FullFile());
    Open();
    for (int row = 0; row < 5; ++row) Press(kRules[row]);
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
    for (int id : SoundButtonIds()) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(Box(kRulesBox), "rules of FALLINGTONE");
}

// The buttons stay disabled while ticks find the player still playing and come back on the first
// tick after it ends; Return stays enabled throughout.
TEST_F(ThaiTonesTest, AllNineteenButtonsAreDisabledWhilePlayingAndReturnStays) {
    Write(FullFile());
    Record("m_MAITOH.wav");
    Open();
    EXPECT_TRUE(fake.Calls().empty()) << "nothing is loaded before a press";
    Press(kMarkPronounce[1]);
    ASSERT_TRUE(fake.IsPlaying());
    EXPECT_EQ(fake.Loaded(), JoinPath(dir.Path(), "m_MAITOH.wav"));
    for (int id : SoundButtonIds()) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(kReturn));

    Tick();
    Tick();
    for (int id : SoundButtonIds()) EXPECT_FALSE(Enabled(id)) << "still playing " << id;

    fake.Finish();
    Tick();
    for (int id : SoundButtonIds()) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(kReturn));
    EXPECT_EQ(std::count(fake.Calls().begin(), fake.Calls().end(), "stop"), 0) << "the lesson never stops the player";
}

// The poll timer is the dialog's own, with id kTimer. A press starts it, repeating every 250 ms,
// and the tick that finds the player done stops it.
TEST_F(ThaiTonesTest, ThePollTimerIsTheDialogsOwnAndRunsFromAPress) {
    Write(FullFile());
    Record("m_MAITOH.wav");
    Open();
    wxTimer& timer = dialog->Timer();
    EXPECT_EQ(timer.GetId(), kTimer);
    EXPECT_EQ(timer.GetOwner(), static_cast<wxEvtHandler*>(dialog.get()));
    EXPECT_FALSE(timer.IsRunning());
    Press(kMarkPronounce[1]);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.GetInterval(), 250);
    EXPECT_FALSE(timer.IsOneShot());
    fake.Finish();
    Tick();
    // A manual tick changes nothing unless it reaches the player, so buttons coming back prove it
    // did.
    for (int id : SoundButtonIds()) EXPECT_TRUE(Enabled(id)) << "the tick reached the player " << id;
    EXPECT_FALSE(timer.IsRunning());
}

// With no manual tick, only the running timer can give the button back, within the 3000 ms bound.
TEST_F(ThaiTonesTest, TheRunningTimerGivesTheButtonsBackInARealEventLoop) {
    Write(FullFile());
    Record("m_MAITOH.wav");
    Open();
    Press(kMarkPronounce[1]);
    fake.Finish();
    // Bounded wait for the real timer's first tick.
    EXPECT_TRUE(guitest::RunUntil([&] { return Enabled(kMarkPronounce[1]); }, 3000));
}

// Called directly, with no file: only the nineteen change, while Return, the rules box and the
// mark boxes stay enabled.
TEST_F(ThaiTonesTest, DisableAndEnableSoundButtonsTouchOnlyTheNineteen) {
    Open();
    dialog->DisableSoundButtons();
    for (int id : SoundButtonIds()) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(kReturn));
    EXPECT_TRUE(Enabled(kRulesBox));
    for (int id : kMarkBox) EXPECT_TRUE(Enabled(id));
    dialog->EnableSoundButtons();
    for (int id : SoundButtonIds()) EXPECT_TRUE(Enabled(id)) << id;
}

// A player that never starts still yields the buttons once the fake clock reaches kStartTimeout
// past the press, and no message is raised.
TEST_F(ThaiTonesTest, RecordingThatNeverStartsGivesTheButtonsBackAfterTheTimeOut) {
    Write(FullFile());
    Record("s_MIDTONE.wav");
    // Starts at 1000; exactly kStartTimeout later is enough for the following tick.
    time_t now = 1000;
    SetClockForTesting([&] { return now; });
    fake.neverStarts = true;
    Open();
    Press(kSamples[0]);
    // A tick before the timeout keeps the button disabled.
    Tick();
    EXPECT_FALSE(Enabled(kSamples[0]));
    now += PronunciationPlayer::kStartTimeout;
    Tick();
    for (int id : SoundButtonIds()) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(boxes.Boxes().empty()) << "not reported";
}

// A relative name that climbs out with ".." and an absolute path elsewhere both reach a real file,
// yet each counts as missing: nothing loads and two messages are raised.
TEST_F(ThaiTonesTest, RecordingNamesThatLeaveTheDataFolderCountAsMissing) {
    guitest::TempDir outside;
    outside.Write("outside.wav", "RIFF");
    const wxString climbing = "../" + wxFileName(outside.Path()).GetFullName() + "/outside.wav";
    // Without this check the test could pass only because the path is wrong.
    ASSERT_TRUE(wxFileExists(JoinPath(dir.Path(), climbing))) << "the name reaches a real file";
    Write({{kBeginElementData, ""},
           {"ELEMENT_NAME", "TONE_NOTES"},
           {"TONE_NAME", "MIDTONE"},
           {"PRONOUNCIATION_FILE", climbing},
           {"SAMPLES_FILE", JoinPath(outside.Path(), "outside.wav")},
           {kEndElementData, ""}});
    Open();
    for (int id : {kPronounce[0], kSamples[0]}) {
        EXPECT_EQ(Plays(id), "") << id;
    }
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

// Return mid-playback: after pumping, the dialog is gone, fake.Live() reads 0 and nothing plays.
TEST_F(ThaiTonesTest, ReturnWhilePlayingDestroysTheDialogAndEndsThePlayback) {
    Write(FullFile());
    Record("p_MIDTONE.wav");
    Open();
    Press(kPronounce[0]);
    ASSERT_TRUE(fake.IsPlaying());
    Press(kReturn);
    guitest::Pump();
    EXPECT_FALSE(dialog) << "destroyed";
    EXPECT_EQ(fake.Live(), 0);
    EXPECT_FALSE(fake.IsPlaying());
}

// Each pass opens a new dialog, since the previous one must already be destroyed.
TEST_F(ThaiTonesTest, ReturnAndCloseBoxEndTheModalLoopAndDestroy) {
    for (bool closeBox : {false, true}) {
        Open();
        guitest::RunModal(dialog.get(), [&] {
            if (closeBox)
                dialog->Close();
            else
                Press(kReturn);
        });
        guitest::Pump();
        EXPECT_FALSE(dialog) << (closeBox ? "close box" : "Return");
    }
}

// Checks the fixed ids, labels, sizes and fonts the other tests rely on.
TEST_F(ThaiTonesTest, BuildsTheFixedLayout) {
    Open();
    EXPECT_EQ(dialog->GetId(), 60000);
    EXPECT_EQ(dialog->GetTitle(), "Thai Tones");
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(dialog->FindWindow(kPronounce[row])->GetLabel(), "Pronounciation");
        EXPECT_EQ(dialog->FindWindow(kRules[row])->GetLabel(), "Tone Rules");
        EXPECT_EQ(dialog->FindWindow(kSamples[row])->GetLabel(), "Sample Words");
        EXPECT_EQ(dialog->FindWindow(kPronounce[row])->GetSize(), wxSize(100, 25));
    }
    auto* ret = wxDynamicCast(dialog->FindWindow(kReturn), wxButton);
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret->GetLabel(), "Return");
    // Return is the default button, so the Enter key reaches it.
    EXPECT_EQ(dialog->GetDefaultItem(), ret);
    auto* rules = wxDynamicCast(dialog->FindWindow(kRulesBox), wxTextCtrl);
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->IsMultiLine());
    EXPECT_FALSE(rules->IsEditable());
    for (int id : kMarkBox) {
        auto* box = wxDynamicCast(dialog->FindWindow(id), wxTextCtrl);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->IsEditable());
        // 36-point bold is what makes the glyph cover the pixel count kGlyphPixels expects.
        EXPECT_EQ(box->GetFont().GetPointSize(), 36);
        EXPECT_EQ(box->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    }
}

// Where every control of the dialog stands, by control.
std::map<wxWindow*, wxRect> Rectangles(wxWindow* dialog) {
    // Keyed by window pointer, so a rectangle taken later compares with the same control; only
    // direct children are taken.
    std::map<wxWindow*, wxRect> rects;
    for (wxWindow* child : dialog->GetChildren()) rects[child] = child->GetRect();
    return rects;
}

// The label, or the window name when there is none, with the id, for readable failure messages.
wxString Named(wxWindow* control) {
    const wxString text = control->GetLabel().empty() ? control->GetName() : control->GetLabel();
    return wxString::Format("%s (id %d)", text, control->GetId());
}

// Each control seen before must still exist with the same rectangle; a missing one ends the check
// at the ASSERT.
void ExpectStill(const std::map<wxWindow*, wxRect>& before, const std::map<wxWindow*, wxRect>& after,
                 const wxString& after_what) {
    for (const auto& [control, rect] : before) {
        const auto now = after.find(control);
        ASSERT_NE(now, after.end());
        EXPECT_EQ(now->second, rect) << Named(control) << " moved " << after_what << ": from " << rect.x << ","
                                     << rect.y << " " << rect.width << "x" << rect.height << " to " << now->second.x
                                     << "," << now->second.y << " " << now->second.width << "x" << now->second.height;
    }
}

// Each button once, with its recording there or missing: nothing in the
// dialog moves, neither at the press, nor when the recording ends, nor when
// the dialog is laid out again afterwards (the media control does that as it
// loads a recording).
TEST_F(ThaiTonesTest, PressingAnyButtonMovesNothing) {
    const Elements file = FullFile();
    Write(file);
    // The file stays written for both passes; the first pass has no recordings, the second adds
    // all of them.
    for (bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "recordings there" : "recordings missing");
        if (recorded) RecordEverything(file);
        Open();
        dialog->Show();
        // Rectangles are taken only once the dialog is drawn, so the first layout has already
        // settled.
        EXPECT_TRUE(guitest::WaitUntilDrawn(dialog));
        const std::map<wxWindow*, wxRect> laidOut = Rectangles(dialog);
        const wxSize size = dialog->GetSize();
        for (int id : SoundButtonIds()) {
            const wxString pressed = Named(dialog->FindWindow(id));
            Press(id);
            guitest::Pump();
            ExpectStill(laidOut, Rectangles(dialog), "at a press of " + pressed);
            dialog->Layout();
            ExpectStill(laidOut, Rectangles(dialog), "when laid out again after " + pressed);
            // Ending the playback gives the buttons back before the next press.
            fake.Finish();
            Tick();
            guitest::Pump();
            ExpectStill(laidOut, Rectangles(dialog), "once " + pressed + " was over");
        }
        EXPECT_EQ(dialog->GetSize(), size);
        // Destroyed here so the second pass opens its own dialog.
        dialog->Destroy();
        guitest::Pump();
    }
}

// A 36-point consonant with its mark covers far more pixels than a caret.
constexpr size_t kGlyphPixels = 80;
// 6 pixels off each edge: a box W pixels wide is measured over W - 12 columns.
constexpr int kInset = 6;

// Needs a second colour and more than 80 pixels off the background, so a caret or a few stray
// pixels do not count.
bool HasGlyph(const guitest::Colours& c) { return c.distinct > 1 && c.offBackground > kGlyphPixels; }

// Runs the event loop (no sleeping) until the toolkit has painted so.
bool PaintedSo(wxWindow* box, std::function<bool(const guitest::Colours&)> drawn) {
    // Grabs and measures afresh on each check, so a paint that lands late is still seen; gives up
    // after 5000.
    return guitest::RunUntil([&] { return drawn(guitest::Measure(guitest::Grab(box), kInset)); }, 5000);
}

// label names the instance; stage picks the staged sample course over a file written here.
struct Source {
    const char* label;
    bool stage;
};

class ToneScreenshotTest : public ThaiTonesTest, public testing::WithParamInterface<Source> {};

TEST_P(ToneScreenshotTest, ToneMarkOverAConsonantIsDrawn) {
    // The staged course replaces the fixture's folder; a course without thaiTones.lzq skips the
    // case instead of failing it.
    if (GetParam().stage) {
        dataFilesPath = guitest::StageDataFiles();
        if (!wxFileExists(JoinPath(dataFilesPath, "thaiTones.lzq")))
            GTEST_SKIP() << "the sample course has no thaiTones.lzq yet";
    } else {
        Write(FullFile());
    }
    Open();
    dialog->Show();
    dialog->FindWindow(kReturn)->SetFocus();  // no caret in a box
    guitest::Pump();

    auto* box = wxDynamicCast(dialog->FindWindow(kMarkBox[0]), wxTextCtrl);
    ASSERT_NE(box, nullptr);
    // An empty box has nothing to draw, so the pixel check would mean nothing.
    ASSERT_FALSE(box->GetValue().empty());
    const bool drawn = PaintedSo(box, HasGlyph);
    // Measured once more only to print the numbers when the wait failed.
    const guitest::Colours seen = guitest::Measure(guitest::Grab(box), kInset);
    EXPECT_TRUE(drawn) << seen.distinct << " colours, " << seen.offBackground << " pixels off the background";

    // The same box emptied: the measure tells a blank box from a drawn one.
    box->SetValue("");
    // Blank means fewer than 80 / 4 = 20 pixels off the background.
    EXPECT_TRUE(PaintedSo(box, [](const guitest::Colours& c) { return c.offBackground < kGlyphPixels / 4; }));
}

INSTANTIATE_TEST_SUITE_P(Course, ToneScreenshotTest,
                         testing::Values(Source{"Fixture", false}, Source{"SampleCourse", true}),
                         [](const testing::TestParamInfo<Source>& info) { return std::string(info.param.label); });

}  // namespace
