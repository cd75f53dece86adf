// The compiled sample installation, read back the way the program reads it.
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "content/FileDB.h"

namespace {

using contenttest::TempFolder;
using Elements = std::vector<std::pair<std::string, std::string>>;  // values less their final character

// kData is the staged data folder the program reads; kSource is the course sources in the source
// tree.
const std::string kData = VELMOR_STAGE_DATAFILES;
const std::string kSource = std::string(VELMOR_SOURCE_DIR) + "/course";

// Each value goes through ElementValue before conversion, unlike ReadBack or the language-notes
// reader below, which keep values whole.
Elements ReadData(const std::string& name) {
    FileDB db;
    db.SetFileName(wxString::FromUTF8(kData + "/" + name));
    db.ReadFile();
    Elements out;
    wxString n, v;
    for (bool ok = db.GetFirstElement(n, v); ok; ok = db.GetNextElement(n, v))
        out.emplace_back(n.utf8_string(), ElementValue(v).utf8_string());
    return out;
}

// A missing file gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) { return wxFileExists(wxString::FromUTF8(path)); }

// Items the source holds: lines that open one.
int ItemsInSource(const std::string& path) {
    // Counts lines that hold only "{" once leading blanks are gone, accepting a trailing CR from
    // CRLF sources; "{ x" is not counted.
    std::istringstream in(Slurp(path));
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // On a line of blanks only, find_first_not_of gives npos, and erasing up to npos empties
        // the line.
        line.erase(0, line.find_first_not_of(" \t"));
        if (line == "{" || line == "{\r") ++n;
    }
    return n;
}

// Values of the four recording keys, in element order, duplicates kept.
std::vector<std::string> RecordingsNamed(const Elements& elements) {
    static const std::set<std::string> keys = {"PRONOUNCIATION_FILE", "PRONOUNCIATION", "SAMPLES_FILE",
                                               "TONEMARK_PRONOUNCIATION_FILE"};
    std::vector<std::string> out;
    for (const auto& [name, value] : elements)
        if (keys.count(name)) out.push_back(value);
    return out;
}

struct UnitCase {
    const char* file;
    long number;
};

class UnitFileTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitFileTest, FollowsTheUnitLayout) {
    const std::string file = GetParam().file;
    ASSERT_TRUE(Exists(kData + "/" + file));
    const Elements e = ReadData(file);

    // Drops the four-character ".lzq": "Unit01.lzq" gives "Unit01".
    std::string base = file.substr(0, file.size() - 4);
    int ends = 0;
    // Each element named ENDELEMENTDATA adds one, as a bool converted to int.
    for (const auto& el : e) ends += el.first == "ENDELEMENTDATA";
    EXPECT_EQ(ends, ItemsInSource(kSource + "/units/" + base + ".txt"));

    // Walk the layout: header, then chapters of named, noted items.
    ASSERT_GE(e.size(), 2u);
    // The number is compared as decimal text, so UnitC01.lzq must read 5.
    EXPECT_EQ(e[0], (std::pair<std::string, std::string>{"UNIT_NUMBER", std::to_string(GetParam().number)}));
    EXPECT_EQ(e[1].first, "UNIT_NAME");
    EXPECT_FALSE(e[1].second.empty());
    struct Chapter {
        std::string name, notes;
        int items = 0;
    };
    std::vector<Chapter> chapters;
    std::map<std::string, std::string> item;
    bool open = false;
    const std::vector<std::string> fields = {"THAI_STRING", "ENGLISH_PHONICS", "ENGLISH_DEFINITION", "ENGLISH_NOTES",
                                             "PRONOUNCIATION_FILE"};
    // Walks the elements after the header as a small state machine: a chapter starts at
    // CHAPTER_NUMBER, and an item is open between the two markers.
    for (size_t i = 2; i < e.size(); ++i) {
        const auto& [name, value] = e[i];
        if (name == "CHAPTER_NUMBER") {
            ASSERT_FALSE(open) << "chapter inside an item";
            chapters.emplace_back();
            // Chapters count from 1 in file order.
            EXPECT_EQ(value, std::to_string(chapters.size()));
        } else if (name == "CHAPTER_NAME") {
            ASSERT_FALSE(chapters.empty());
            chapters.back().name = value;
        } else if (name == "CHAPTER_NOTES") {
            ASSERT_FALSE(chapters.empty());
            chapters.back().notes = value;
        } else if (name == "BEGINELEMENTDATA") {
            ASSERT_FALSE(chapters.empty()) << "item before the first chapter";
            ASSERT_FALSE(open);
            open = true;
            item.clear();
        } else if (name == "ENDELEMENTDATA") {
            ASSERT_TRUE(open);
            open = false;
            // Indexing the map inserts any missing field as empty. That makes the emptiness check
            // fail for it, and leaves the size check to catch any key beyond the five.
            for (const std::string& f : fields) EXPECT_FALSE(item[f].empty()) << f << " in " << file;
            EXPECT_EQ(item.size(), fields.size());
            ++chapters.back().items;
        } else if (!name.empty()) {
            ASSERT_TRUE(open) << name << " outside an item";
            item[name] = value;
        }
    }
    EXPECT_FALSE(open);
    EXPECT_GE(chapters.size(), 2u);
    EXPECT_LE(chapters.size(), 4u);
    for (const Chapter& c : chapters) {
        EXPECT_FALSE(c.name.empty());
        EXPECT_FALSE(c.notes.empty());
        EXPECT_GE(c.items, 6) << c.name;
        EXPECT_LE(c.items, 12) << c.name;
    }
}

// The fourth unit file is UnitC01, numbered 5. The test names drop the ".lzq".
INSTANTIATE_TEST_SUITE_P(Course, UnitFileTest,
                         testing::Values(UnitCase{"Unit01.lzq", 1}, UnitCase{"Unit02.lzq", 2},
                                         UnitCase{"Unit04.lzq", 4}, UnitCase{"UnitC01.lzq", 5}),
                         [](const testing::TestParamInfo<UnitCase>& info) {
                             std::string s = info.param.file;
                             return s.substr(0, s.size() - 4);
                         });

// Unit03 is absent while the files after it exist.
TEST(CourseContent, UnitFamiliesHaveAGap) {
    EXPECT_FALSE(Exists(kData + "/Unit03.lzq"));
    EXPECT_TRUE(Exists(kData + "/Unit04.lzq"));
    EXPECT_TRUE(Exists(kData + "/UnitC01.lzq"));
}

// The consonant lesson's rule: pending values, a card at each SYLLABLE_END.
TEST(CourseContent, AlphabetHoldsThe44ConsonantsInDictionaryOrder) {
    const Elements e = ReadData("thaiAlphabet.lzq");
    // pending keeps the latest value of every name and is never cleared, so a card that lacks a
    // field takes it from an earlier card.
    std::map<std::string, std::string> pending;
    std::vector<std::map<std::string, std::string>> cards;
    std::vector<std::pair<std::string, std::string>> drills;  // the drills' rule
    for (const auto& [name, value] : e) {
        pending[name] = value;
        if (name == "SYLLABLE_END") cards.push_back(pending);
        // Each PRONOUNCIATION is paired with the latest THAI_CHARACTER, as the drills pair them.
        if (name == "PRONOUNCIATION") drills.emplace_back(pending["THAI_CHARACTER"], value);
    }
    ASSERT_EQ(cards.size(), 44u);
    ASSERT_EQ(drills.size(), 44u);
    std::map<std::string, int> classes;
    std::string previous;
    for (size_t i = 0; i < cards.size(); ++i) {
        auto& c = cards[i];
        EXPECT_EQ(c["DICTIONARY_ORDER"], std::to_string(i + 1));
        ++classes[c["CHARACTER_CLASS"]];
        EXPECT_FALSE(c["SYLLABLE_BEGIN"].empty());
        EXPECT_FALSE(c["SYLLABLE_END"].empty());
        EXPECT_EQ(drills[i], (std::pair<std::string, std::string>{c["THAI_CHARACTER"], c["PRONOUNCIATION"]}));
        // One consonant per card, ก (U+0E01) to ฮ (U+0E2E) in code order,
        // less the two vowels ฤ (U+0E24) and ฦ (U+0E26) that sit among them.
        const wxString ch = wxString::FromUTF8(c["THAI_CHARACTER"]);
        ASSERT_EQ(ch.length(), 1u);
        // Card i expects 0x0E01 + i, plus one from card index 35 on and one more from 36 on. For
        // example, i = 35 gives 0x0E25, i = 36 gives 0x0E27, and i = 43 gives 0x0E2E, ฮ.
        EXPECT_EQ(int(ch[0].GetValue()), 0x0E01 + int(i) + (i >= 35) + (i >= 36)) << i + 1;
    }
    // 9 + 11 + 24 = 44, one class per card.
    EXPECT_EQ(classes, (std::map<std::string, int>{{"mid", 9}, {"high", 11}, {"low", 24}}));
    EXPECT_EQ(cards[0]["THAI_CHARACTER"], "ก");
    EXPECT_EQ(cards[2]["THAI_CHARACTER"], "ฃ");
    EXPECT_EQ(cards[4]["THAI_CHARACTER"], "ฅ");
    EXPECT_EQ(cards[43]["THAI_CHARACTER"], "ฮ");
}

// The vowel lesson closes a card at PRONOUNCIATION, as the drills do.
TEST(CourseContent, VowelsAreInDictionaryOrderWithTheirPlaceholders) {
    const Elements e = ReadData("thaiVowels.lzq");
    std::map<std::string, std::string> pending;
    std::vector<std::map<std::string, std::string>> cards;
    for (const auto& [name, value] : e) {
        pending[name] = value;
        // A card is a snapshot taken at each PRONOUNCIATION, with values carried over from earlier
        // cards.
        if (name == "PRONOUNCIATION") cards.push_back(pending);
    }
    ASSERT_GE(cards.size(), 26u);
    for (size_t i = 0; i < cards.size(); ++i) {
        auto& c = cards[i];
        EXPECT_EQ(c["DICTIONARY_ORDER"], std::to_string(i + 1));
        // A UTF-8 substring search, so อ may stand anywhere in the character's spelling.
        EXPECT_NE(c["THAI_CHARACTER"].find("อ"), std::string::npos) << i;
        EXPECT_FALSE(c["ENGLISH_SOUND"].empty());
        // Orders 19 and 20 show the cluster the lesson's note explains.
        EXPECT_EQ(c["THAI_CON_CHAR"], (i + 1 == 19 || i + 1 == 20) ? "อย" : "อ") << i + 1;
    }
}

// The tones lesson's rule: groups between markers, kind set by ELEMENT_NAME.
TEST(CourseContent, TonesHoldFiveTonesAndFourMarks) {
    const Elements e = ReadData("thaiTones.lzq");
    // Elements before the first ELEMENT_NAME are ignored. Any ELEMENT_NAME other than TONE_NOTES
    // starts a mark group. pending is never cleared, so fields carry over between groups.
    enum class Kind { None, Tone, Mark } kind = Kind::None;
    std::map<std::string, std::string> pending;
    std::map<std::string, std::map<std::string, std::string>> tones, marks;
    int toneGroups = 0, markGroups = 0;
    for (const auto& [name, value] : e) {
        if (name == "ELEMENT_NAME") {
            kind = value == "TONE_NOTES" ? Kind::Tone : Kind::Mark;
        } else if (name == "ENDELEMENTDATA") {
            // The comma operator stores the group and counts it in one statement; a repeated name
            // overwrites the stored group but is still counted.
            if (kind == Kind::Tone) tones[pending["TONE_NAME"]] = pending, ++toneGroups;
            if (kind == Kind::Mark) marks[pending["TONEMARK_NAME"]] = pending, ++markGroups;
        } else if (kind != Kind::None) {
            pending[name] = value;
        }
    }
    EXPECT_EQ(toneGroups, 5);
    EXPECT_EQ(markGroups, 4);
    for (const char* t : {"MIDTONE", "LOWTONE", "HIGHTONE", "RISINGTONE", "FALLINGTONE"}) {
        ASSERT_TRUE(tones.count(t)) << t;
        EXPECT_FALSE(tones[t]["PRONOUNCIATION_FILE"].empty()) << t;
        EXPECT_FALSE(tones[t]["SAMPLES_FILE"].empty()) << t;
        // A tone's sample recording must differ from its own pronunciation.
        EXPECT_NE(tones[t]["SAMPLES_FILE"], tones[t]["PRONOUNCIATION_FILE"]) << t;
        EXPECT_FALSE(tones[t]["TONE_RULES"].empty()) << t;
    }
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"MAIEHK", "อ่"}, {"MAITOH", "อ้"}, {"MAIDTREE", "อ๊"}, {"MAIJATTAWA", "อ๋"}};
    for (const auto& [mark, character] : expected) {
        ASSERT_TRUE(marks.count(mark)) << mark;
        EXPECT_EQ(marks[mark]["TONEMARK_CHARACTER"], character);
        EXPECT_FALSE(marks[mark]["TONEMARK_PRONOUNCIATION_FILE"].empty());
    }
}

TEST(CourseContent, LanguageNotesHaveTopicsWithText) {
    FileDB db;
    db.SetFileName(wxString::FromUTF8(kData + "/languageNotes.lzq"));
    db.ReadFile();
    std::vector<std::pair<std::string, std::string>> topics;  // shown whole
    wxString n, v;
    for (bool ok = db.GetFirstElement(n, v); ok; ok = db.GetNextElement(n, v))
        topics.emplace_back(n.utf8_string(), v.utf8_string());
    // Values are read whole, with their final line feed, unlike ReadData.
    ASSERT_GE(topics.size(), 6u);  // five topics and the reader's closing one
    // Every pair except the last, which is the reader's closing element.
    for (size_t i = 0; i + 1 < topics.size(); ++i) {
        EXPECT_FALSE(topics[i].first.empty());
        // Measured in UTF-8 bytes, not characters.
        EXPECT_GT(topics[i].second.size(), 40u) << topics[i].first;
        EXPECT_EQ(topics[i].second.back(), '\n');
    }
    EXPECT_EQ(topics.back(), (std::pair<std::string, std::string>{"", ""}));
}

TEST(CourseContent, EveryRecordingNamedExistsAsAWave) {
    std::set<std::string> named;
    int items = 0;
    for (const char* unit : {"Unit01", "Unit02", "Unit04", "UnitC01"})
        items += ItemsInSource(kSource + "/units/" + unit + ".txt");
    for (const char* file : {"Unit01.lzq", "Unit02.lzq", "Unit04.lzq", "UnitC01.lzq", "thaiAlphabet.lzq",
                             "thaiVowels.lzq", "thaiTones.lzq"}) {
        const Elements e = ReadData(file);
        // More than the reader's closing element alone.
        ASSERT_FALSE(e.size() <= 1) << file;
        for (const std::string& r : RecordingsNamed(e)) named.insert(r);
    }
    // One per item, consonant and vowel, two per tone, one per mark.
    EXPECT_GE(named.size(), size_t(items) + 44 + 26 + 10 + 4);
    for (const std::string& r : named) {
        EXPECT_EQ(r.find('/'), std::string::npos) << r;
        const std::string wav = Slurp(kData + "/" + r);
        // Each must be a real wave file of some length, with RIFF at byte 0 and WAVE at byte 8.
        ASSERT_GT(wav.size(), 1000u) << r;
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << r;
        EXPECT_EQ(wav.substr(8, 4), "WAVE") << r;
    }
}

// Every text a learner reads in a box, with its final character.
std::vector<std::pair<std::string, std::string>> ShownTexts() {
    // Each text carries a label of file and key, used in failure messages.
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* file : {"Unit01.lzq", "Unit02.lzq", "Unit04.lzq", "UnitC01.lzq", "thaiTones.lzq"}) {
        for (const auto& [name, value] : ReadData(file))
            if (name == "CHAPTER_NOTES" || name == "TONE_RULES" || name == "ENGLISH_NOTES")
                out.emplace_back(std::string(file) + " " + name, value);
    }
    FileDB db;
    db.SetFileName(wxString::FromUTF8(kData + "/languageNotes.lzq"));
    db.ReadFile();
    wxString n, v;
    for (bool ok = db.GetFirstElement(n, v); ok; ok = db.GetNextElement(n, v))
        out.emplace_back("languageNotes " + n.utf8_string(), v.utf8_string());
    return out;
}

bool IsListItem(const std::string& line) {
    // A list item starts with "- ", or with digits followed by '.' or ')' and a space. "12) x"
    // passes; "12." and "-x" do not.
    if (line.rfind("- ", 0) == 0) return true;
    size_t d = 0;
    while (d < line.size() && std::isdigit(static_cast<unsigned char>(line[d]))) ++d;
    // d + 1 < size makes sure line[d + 1] exists before it is read.
    return d > 0 && d + 1 < line.size() && (line[d] == '.' || line[d] == ')') && line[d + 1] == ' ';
}

// The boxes wrap the text: a line that follows another is a list item,
// never the rest of a sentence cut at a source column.
TEST(CourseContent, NotesAreParagraphsNotHardWrappedLines) {
    for (const auto& [where, text] : ShownTexts()) {
        std::istringstream lines(text);
        std::string line, previous;
        while (std::getline(lines, line)) {
            // Of any two lines in a row, neither empty, the second must be a list item. A line
            // after a blank line may be anything.
            if (!previous.empty() && !line.empty()) {
                EXPECT_TRUE(IsListItem(line)) << where << ": \"" << line << "\" continues \"" << previous << "\"";
            }
            previous = line;
        }
    }
}

// A vowel sign or tone mark written alone leans on whatever stands before
// it; the texts write them on the placeholder อ, as the vowel lesson does.
TEST(CourseContent, VowelSignsAndToneMarksStandOnALetter) {
    auto isMark = [](wxUniChar c) {
        const int v = int(c.GetValue());
        // Character codes checked one by one on the wide string.
        return v == 0x0E31 || (v >= 0x0E33 && v <= 0x0E3A) || (v >= 0x0E47 && v <= 0x0E4E);
    };
    auto isLeadingVowel = [](wxUniChar c) { return c.GetValue() >= 0x0E40 && c.GetValue() <= 0x0E44; };
    auto isThai = [](wxUniChar c) { return c.GetValue() >= 0x0E01 && c.GetValue() <= 0x0E5B; };
    for (const auto& [where, text] : ShownTexts()) {
        // Converted so that indices count characters, not UTF-8 bytes.
        const wxString t = wxString::FromUTF8(text);
        for (size_t i = 0; i < t.length(); ++i) {
            if (isMark(t[i])) {
                // A mark must follow a Thai character.
                EXPECT_TRUE(i > 0 && isThai(t[i - 1])) << where << ": mark alone at " << i;
            }
            if (isLeadingVowel(t[i])) {
                // A leading vowel must be followed by a Thai character.
                EXPECT_TRUE(i + 1 < t.length() && isThai(t[i + 1])) << where << ": vowel alone at " << i;
            }
        }
    }
}

// The vowel table spells each of the 24 vowels (12 short, 12 long) its own
// way, as the phonics of the units do.
TEST(CourseContent, EachVowelHasItsOwnSpelling) {
    std::map<std::string, std::string> pending;
    std::vector<std::string> spellings;
    for (const auto& [name, value] : ReadData("thaiVowels.lzq")) {
        pending[name] = value;
        // The spelling is ENGLISH_SOUND up to its first space, or the whole value if it has none.
        if (name == "PRONOUNCIATION")
            spellings.push_back(pending["ENGLISH_SOUND"].substr(0, pending["ENGLISH_SOUND"].find(' ')));
    }
    ASSERT_GE(spellings.size(), 24u);
    // Only the first 24 cards count; later ones may repeat a spelling.
    const std::set<std::string> distinct(spellings.begin(), spellings.begin() + 24);
    EXPECT_EQ(distinct.size(), 24u);
    // i runs 0, 2, …, 22, comparing orders 1 and 2, 3 and 4, up to 23 and 24.
    for (size_t i = 0; i + 1 < 24; i += 2) {
        // Orders 1-24 come in short/long pairs: the long one doubles a letter.
        EXPECT_GT(spellings[i + 1].size(), spellings[i].size()) << spellings[i] << " / " << spellings[i + 1];
    }
}

// A consonant's recording says its own name: the letter with อ, then its word.
TEST(CourseContent, ConsonantRecordingsSayTheirOwnLetter) {
    TempFolder dir;
    const std::string root = dir.path.utf8_string();
    // Compiles the alphabet's reference source into a fresh folder only to get its list; the
    // staged data is read separately below.
    const std::string command = "'" + std::string(VELMOR_COURSEC) + "' --recordings '" + root + "/list.tsv' '" + root +
                                "' '" + kSource + "/reference/thaiAlphabet.txt'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::map<std::string, std::string> said;  // file -> Thai words
    std::istringstream list(Slurp(root + "/list.tsv"));
    std::string line;
    while (std::getline(list, line)) {
        // file, syllables, Thai words, phonemic form
        std::istringstream fields(line);
        std::string file, syllables, words;
        // The fourth field, the phonemic form, is left unread.
        std::getline(fields, file, '\t');
        std::getline(fields, syllables, '\t');
        std::getline(fields, words, '\t');
        // A later row for the same file replaces the earlier one.
        said[file] = words;
    }
    std::string pendingCharacter;
    int checked = 0;
    for (const auto& [name, value] : ReadData("thaiAlphabet.lzq")) {
        if (name == "THAI_CHARACTER") pendingCharacter = value;
        if (name != "PRONOUNCIATION") continue;
        ASSERT_TRUE(said.count(value)) << value;
        // rfind(x, 0) == 0 means the words start with x. For ก, "กอ ไก่" starts with "กอ ".
        EXPECT_EQ(said[value].rfind(pendingCharacter + "อ ", 0), 0u) << value << ": " << said[value];
        ++checked;
    }
    EXPECT_EQ(checked, 44);
}

TEST(CourseContent, PicturesAndHelpBookAreInstalled) {
    // The pictures and the help book sit in the parent of the data folder.
    const std::string root = kData + "/..";
    EXPECT_EQ(Slurp(kData + "/wizard.png").substr(1, 3), "PNG");
    const std::string ico = Slurp(root + "/Velmorandix.ico");
    ASSERT_GT(ico.size(), 6u);
    // The icon must start with these four header bytes and hold three images.
    EXPECT_EQ(ico.substr(0, 4), std::string("\0\0\1\0", 4));
    EXPECT_EQ(int(static_cast<unsigned char>(ico[4])), 3);  // 16, 32 and 48 pixels

    const std::string hhp = Slurp(root + "/helpfiles/VelmorandixHelp.hhp");
    // The charset line must follow another line, since a line feed is searched for before it.
    EXPECT_NE(hhp.find("\nCharset=UTF-8\n"), std::string::npos);
    // Every file the book names is there.
    std::istringstream lines(hhp);
    std::string line;
    int files = 0;
    while (std::getline(lines, line)) {
        for (const char* key : {"Contents file=", "Index file=", "Default topic="}) {
            if (line.rfind(key, 0) == 0) {
                // The file named after each of these keys must exist.
                EXPECT_TRUE(Exists(root + "/helpfiles/" + line.substr(strlen(key)))) << line;
            }
        }
        // A line naming an .html file with no '=' is a listed topic file; there must be at least
        // five.
        if (line.find(".html") != std::string::npos && line.find('=') == std::string::npos) {
            EXPECT_TRUE(Exists(root + "/helpfiles/" + line)) << line;
            ++files;
        }
    }
    EXPECT_GE(files, 5);
}

// What Start in the drills does with no characters to drill is told in the
// help book, since the drills themselves say nothing.
TEST(CourseContent, TheReferencePageTellsWhatStartDoesWithoutCharacters) {
    const std::string page = Slurp(kData + "/../helpfiles/reference.html");
    // The help page must hold this exact phrase.
    EXPECT_NE(page.find("Start does nothing"), std::string::npos);
}

}  // namespace
