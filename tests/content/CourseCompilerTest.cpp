/*
 * Runs the course compiler as a child process on sources written into a fresh temporary folder,
 * then checks everything it leaves behind: each compiled .lzq file read back through FileDB, the
 * tab-separated recordings list and the error text on stderr. CompilerFolder owns the folder,
 * writes and reads files in it, and builds and runs the shell command. ReadBack turns a compiled
 * file into name/value pairs in the order the reader yields them. The tests cover the element
 * layout, one list row per recording with its engine phonemes, the joining of paragraph lines in
 * notes, and a parameterised set of broken sources that must fail with a file and line message and
 * leave no output at all.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/FileDB.h"

namespace {

// Owns one temporary folder per test. Every name given to its methods is relative to that folder,
// and the destructor removes the folder with all it holds.
class CompilerFolder {
public:
    CompilerFolder() {
        // CreateTempFileName makes an empty file with a unique name. Removing that file and making
        // a folder under the same name gives a folder whose name no earlier call has used,
        // readable only by its owner.
        wxString base = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/velmorcc");
        wxRemoveFile(base);
        wxFileName::Mkdir(base, 0700);
        // Kept as UTF-8 bytes so it can go straight into std::ofstream paths and the shell
        // command.
        path = base.utf8_string();
    }
    ~CompilerFolder() { wxFileName::Rmdir(wxString::FromUTF8(path), wxPATH_RMDIR_RECURSIVE); }
    // Binary mode passes the bytes through unchanged, including CR, NUL and invalid UTF-8
    // sequences. The temporary stream is flushed and closed at the end of the statement, before
    // any Compile can read the file.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string full = path + "/" + name;
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }
    // A missing file gives an empty string: nothing is copied from a stream that never opened.
    std::string Read(const std::string& name) const {
        std::ifstream in(path + "/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& name) const { return wxFileExists(wxString::FromUTF8(path + "/" + name)); }
    // Runs the compiler on the named sources into this folder; stderr kept.
    int Compile(const std::vector<std::string>& sources, bool withList = false) {
        // For Compile({"a.txt"}, true) the command reads: 'compiler' --recordings '<dir>/list.tsv'
        // '<dir>' '<dir>/a.txt' 2>'<dir>/stderr.txt'. The output folder comes before the sources.
        std::string cmd = std::string("'") + VELMOR_COURSEC + "'";
        if (withList) cmd += " --recordings '" + path + "/list.tsv'";
        cmd += " '" + path + "'";
        for (const std::string& s : sources) cmd += " '" + path + "/" + s + "'";
        cmd += " 2>'" + path + "/stderr.txt'";
        // The tests only compare the shell's status with zero.
        const int rc = std::system(cmd.c_str());
        // Refreshed on every run, so each failed assertion can print the compiler's messages from
        // this run.
        errors = Read("stderr.txt");
        return rc;
    }
    std::string path;
    std::string errors;
};

using Elements = std::vector<std::pair<std::string, std::string>>;

// Values are kept whole, final line feed included, so the item markers and the reader's closing
// element show up as pairs whose value is empty.
Elements ReadBack(const std::string& file) {
    FileDB db;
    db.SetFileName(wxString::FromUTF8(file));
    db.ReadFile();
    Elements out;
    wxString name, value;
    // Walks the elements once, from the first, until the reader reports none left.
    for (bool ok = db.GetFirstElement(name, value); ok; ok = db.GetNextElement(name, value))
        out.emplace_back(name.utf8_string(), value.utf8_string());
    return out;
}

TEST(CourseCompiler, WritesElementsWithAFinalLineFeedAndEmptyMarkers) {
    CompilerFolder dir;
    // One source holding a comment, a blank line, a value with padding, a << >> block, a braced
    // item and a key with no value.
    dir.Write("Unit07.txt",
              "# a comment\n"
              "UNIT_NUMBER: 7\n"
              "UNIT_NAME:   Spaced Title  \n"
              "\n"
              "CHAPTER_NOTES: <<\n"
              "first line\n"
              "  indented line\n"
              ">>\n"
              "{\n"
              "THAI_STRING: น้ำ\n"
              "PRONOUNCIATION_FILE: u07c01i01.wav\n"
              "ENGLISH_PHONICS: náam\n"
              "}\n"
              "EMPTY:\n");
    ASSERT_EQ(dir.Compile({"Unit07.txt"}), 0) << dir.errors;
    // Values lose their padding and end in a line feed. The block's lines are joined by single
    // spaces, with the indent dropped. Each brace becomes a marker element with an empty value,
    // followed by an empty pair. A key with no value stores just the line feed.
    const Elements expected = {
        {"UNIT_NUMBER", "7\n"},
        {"UNIT_NAME", "Spaced Title\n"},
        {"CHAPTER_NOTES", "first line indented line\n"},
        {"BEGINELEMENTDATA", ""},
        {"", ""},  // the marker's empty value string
        {"THAI_STRING", "น้ำ\n"},
        {"PRONOUNCIATION_FILE", "u07c01i01.wav\n"},
        {"ENGLISH_PHONICS", "náam\n"},
        {"ENDELEMENTDATA", ""},
        {"", ""},
        {"EMPTY", "\n"},
        {"", ""},  // the reader's closing element
    };
    // The output takes the source's name with .lzq in place of .txt.
    EXPECT_EQ(ReadBack(dir.path + "/Unit07.lzq"), expected);
    // No .tmp file may be left next to the output after a good build.
    EXPECT_FALSE(dir.Exists("Unit07.lzq.tmp"));
}

TEST(CourseCompiler, ListsEachRecordingWithItsPhonemesAndWords) {
    CompilerFolder dir;
    // Reference lines carry pipe-separated fields: recording, Thai words and phonemic form.
    // hello.wav is named twice, once in the item and once as SAMPLES_FILE, with the same words
    // both times.
    dir.Write("a.txt",
              "{\n"
              "THAI_STRING: สวัสดี\n"
              "PRONOUNCIATION_FILE: hello.wav\n"
              "ENGLISH_PHONICS: sà-wàt-dii\n"  // an item's phonics may follow its recording
              "}\n"
              "THAI_CHARACTER: ก\n"
              "PRONOUNCIATION: cons01.wav | กอ ไก่ | gaaw gài\n"
              "SAMPLES_FILE: hello.wav | สวัสดี | sà-wàt-dii\n");
    // Spaces around the pipes are optional.
    dir.Write("b.txt", "TONEMARK_PRONOUNCIATION_FILE: mark.wav|ไม้เอก|mái èek\n");
    ASSERT_EQ(dir.Compile({"a.txt", "b.txt"}, true), 0) << dir.errors;
    // One row per distinct recording, in the order first met across the sources. hello.wav is
    // listed once, though named twice. The fields are the file, its engine syllables separated by
    // spaces, the Thai words and the phonemic form.
    EXPECT_EQ(dir.Read("list.tsv"),
              "hello.wav\tth/s'a/L/170/h th/w'at/L/180/ns th/d'i/M/400/w\tสวัสดี\tsà-wàt-dii\n"
              "cons01.wav\tth/k'O/M/360/cw th/k'ai/L/180/cw\tกอ ไก่\tgaaw gài\n"
              "mark.wav\tth/m'ai/H/220/nw th/?'ek/L/300/qsw\tไม้เอก\tmái èek\n");
    // The spoken words are not part of the stored value.
    const Elements a = ReadBack(dir.path + "/a.lzq");
    // In a.lzq, the item fills indices 0 to 6 (marker, empty pair, three fields, marker, empty
    // pair), THAI_CHARACTER sits at 7 and PRONOUNCIATION at 8.
    ASSERT_GE(a.size(), 9u);
    EXPECT_EQ(a[8], (std::pair<std::string, std::string>{"PRONOUNCIATION", "cons01.wav\n"}));
}

// How each part of a syllable reaches the recording build: the engine's
// table and phonemes (initial, vowel, final), the tone, how long the voice
// sounds (a long vowel about twice a short one) and the flags for a stop's
// closure, a glottal stop, a nasal, liquid or glide or a fricative or h at
// the start, a final stop, a final glottal stop and a word's end.
TEST(CourseCompiler, TurnsPhonemicFormsIntoEnginePhonemes) {
    // Each pair is a phonemic form and its expected engine syllables, written
    // table/phonemes/tone/duration/flags. For example, khâa gives table th, phonemes kh'a, tone F,
    // 360 and flags cw.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"khráp", "th/kh|r'ap/H/180/csw"},  // aspirated cluster, short, high, unreleased p
        {"khâa", "th/kh'a/F/360/cw"},       // long vowel, falling
        {"khâ", "th/kh'a/F/170/cgw"},       // short open syllable ends in a glottal stop
        {"gài bpùu dtào", "th/k'ai/L/180/cw th/p'u/L/360/cw th/t'aw/L/180/cw"},  // unaspirated g bp dt; ไ- and เ-า
        {"bâan dèk", "th/b'an/F/440/w th/d'ek/L/180/sw"},                        // voiced b and d
        {"chaa jaan", "th/tSh'a/M/360/cw th/tS'an/M/400/cw"},
        {"nguu yin fan", "th/N'u/M/400/nw th/j'in/M/220/nw th/f'an/M/180/hw"},
        {"sǎawng", "th/s'ON/R/400/hw"},                             // ɔ
        {"sǎam-sìp", "th/s'am/R/400/h th/s'ip/L/140/hsw"},          // the same rising tone before another syllable
        {"phǒm bpen", "ko/ph'om/R/180/cw th/p'en/M/180/cw"},        // o from the closer table
        {"khǎeng phaaeng", "th/kh'EN/R/180/cw th/ph'EN/M/400/cw"},  // short and long แ-
        {"chûee mùeen nùeng", "ko/tSh'u-/F/360/cw ko/m'u-n/L/440/nw ko/n'u-N/L/220/nw"},  // ɯ from the close table
        {"jeer riian dûuai", "th/tS'@/M/360/cw th/r'i@n/M/440/nw th/d'u@j/F/440/w"},
        {"rueea à-ràawy", "ko/r'u-a/M/400/nw th/?'a/L/170/q th/r'Oj/L/440/nw"},  // ɯa from ɯ
        {"khâao hǐu láaew", "th/kh'aw/F/400/cw th/h'iw/R/180/hw th/l'Ew/H/440/nw"},
        {"glâi khwǎa bplaa dtrong phrûng",
         "th/k|l'ai/F/220/cw th/kh|w'a/R/400/cw th/p|l'a/M/400/cw ko/t|r'oN/M/220/cw th/ph|r'uN/F/220/cw"},
        {"náam", "th/n'am/H/440/nw"},  // combining marks read as the letters
    };
    // A new folder for each case, so a list left by an earlier case can never be read.
    for (const auto& [form, engine] : cases) {
        CompilerFolder dir;
        // The Thai field stays ก, so only the phonemic form varies. The list must echo the form
        // unchanged.
        dir.Write("a.txt", "PRONOUNCIATION: x.wav | ก | " + form + "\n");
        ASSERT_EQ(dir.Compile({"a.txt"}, true), 0) << form << ": " << dir.errors;
        EXPECT_EQ(dir.Read("list.tsv"), "x.wav\t" + engine + "\tก\t" + form + "\n") << form;
    }
    // The same syllable with a combining acute (U+0301) after the vowel.
    CompilerFolder dir;
    // The literal is split because a hex escape takes in every hex digit after it, and the
    // following "a" would be read as part of the escape.
    dir.Write("a.txt",
              "PRONOUNCIATION: x.wav | ก | na\xcc\x81"
              "am\n");
    ASSERT_EQ(dir.Compile({"a.txt"}, true), 0) << dir.errors;
    // The list keeps the form as written, combining mark included, while the engine syllable
    // matches that of the precomposed náam.
    EXPECT_EQ(dir.Read("list.tsv"),
              "x.wav\tth/n'am/H/440/nw\tก\tna\xcc\x81"
              "am\n");
}

// The boxes wrap the notes themselves: a paragraph's lines become one line.
TEST(CourseCompiler, JoinsTheLinesOfEachParagraphAndKeepsListItems) {
    CompilerFolder dir;
    // Two paragraphs split over several lines, a double blank line, dash and numbered items with
    // an indented continuation, a dash with no space after it, and trailing spaces with a blank
    // line before the close.
    dir.Write("Unit07.txt",
              "CHAPTER_NOTES: <<\n"
              "A first paragraph\n"
              "that goes on.\n"
              "\n"
              "\n"
              "Before a list:\n"
              "- one item\n"
              "  that goes on;\n"
              "- another\n"
              "1. a numbered item\n"
              "2) and one more\n"
              "\n"
              "-not an item\n"
              "at the end  \n"
              "\n"
              ">>\n");
    ASSERT_EQ(dir.Compile({"Unit07.txt"}), 0) << dir.errors;
    const Elements e = ReadBack(dir.path + "/Unit07.lzq");
    ASSERT_GE(e.size(), 1u);
    // The paragraph lines join with a single space, and the two blank lines become one. Each item
    // keeps its own line, and its indented continuation joins it. Because "-not" has no space
    // after the dash, it is plain text and joins the next line. Trailing spaces and the final
    // blank line are dropped.
    EXPECT_EQ(e[0].second,
              "A first paragraph that goes on.\n\n"
              "Before a list:\n- one item that goes on;\n- another\n1. a numbered item\n2) and one more\n\n"
              "-not an item at the end\n");
}

// One broken source: a label that names the test, the file's text, and the message expected after
// the file name.
struct BrokenSource {
    const char* label;
    std::string text;
    std::string message;  // expected on stderr, after "bad.txt:"
};

// Lets gtest print the case by its label rather than as raw bytes.
void PrintTo(const BrokenSource& s, std::ostream* os) { *os << s.label; }

class BrokenSourceTest : public testing::TestWithParam<BrokenSource> {};

// good.txt is compiled in the same run, so the test shows that one bad source stops all output,
// not just its own.
TEST_P(BrokenSourceTest, StopsWithFileLineAndLeavesNoOutput) {
    CompilerFolder dir;
    dir.Write("good.txt", "UNIT_NAME: fine\n");
    dir.Write("bad.txt", GetParam().text);
    // A stale output from an earlier good build must not survive either.
    dir.Write("bad.lzq", "stale");
    // Any nonzero status counts as the failure.
    EXPECT_NE(dir.Compile({"good.txt", "bad.txt"}, true), 0);
    // Searching for "bad.txt:2: unknown syntax", for instance, checks both the line number and the
    // message text.
    EXPECT_NE(dir.errors.find("bad.txt:" + GetParam().message), std::string::npos) << dir.errors;
    EXPECT_FALSE(dir.Exists("bad.lzq"));
    EXPECT_FALSE(dir.Exists("good.lzq"));
    EXPECT_FALSE(dir.Exists("list.tsv"));
}

// The labels become the test names, so each must be unique and made only of letters, digits and
// underscores. An unclosed item is reported at the line of its opening brace. A nested item is
// reported at the inner brace and cites the outer one.
INSTANTIATE_TEST_SUITE_P(
    Sources, BrokenSourceTest,
    testing::Values(
        BrokenSource{"NoColon", "UNIT_NAME: a\njust words\n", "2: unknown syntax"},
        BrokenSource{"IndentedLine", "CHAPTER_NOTES: one\n  two\n", "2: unexpected indented line"},
        BrokenSource{"UnterminatedBlock", "A: b\nCHAPTER_NOTES: <<\ntext\nmore\n", "2: unterminated block"},
        BrokenSource{"UnclosedItem", "{\nTHAI_STRING: ก\n\n", "1: item not closed"},
        BrokenSource{"NestedItem", "{\n{\n}\n}\n", "2: item opened inside the item of line 1"},
        BrokenSource{"CloseWithoutOpen", "A: b\n}\n", "2: '}' without an open item"},
        BrokenSource{"NotUtf8", "A: b\nTHAI_STRING: \xe0\xb8\n", "2: not valid UTF-8"},
        BrokenSource{"OverlongUtf8", "THAI_STRING: \xc0\xaf\n", "1: not valid UTF-8"},
        BrokenSource{"NulByte", std::string("A: b\0c\n", 7), "1: NUL byte"},
        BrokenSource{"EmptyKey", ": value\n", "1: empty key"},
        BrokenSource{"MarkerAsKey", "ENDELEMENTDATA: x\n", "1: write items with '{' and '}'"},
        BrokenSource{"RecordingClimbsOut", "THAI_STRING: ก\nPRONOUNCIATION: ../x.wav\n", "2: recording name"},
        BrokenSource{"RecordingInFolder", "PRONOUNCIATION: sub/x.wav | ก\n", "1: recording name"},
        BrokenSource{"RecordingNotWav", "PRONOUNCIATION: x.mp3 | ก\n", "1: recording name"},
        BrokenSource{"RecordingWithoutThai", "PRONOUNCIATION: x.wav\n", "1: no Thai text"},
        BrokenSource{"ItemRecordingBeforeItsThai", "THAI_STRING: ก\n{\nPRONOUNCIATION_FILE: x.wav\n}\n",
                     "3: no Thai text"},
        BrokenSource{"EmptySpokenText", "PRONOUNCIATION: x.wav |\n", "1: empty Thai text"},
        BrokenSource{"RecordingSpeaksTwoTexts", "PRONOUNCIATION: x.wav | ก | gaaw\nSAMPLES_FILE: x.wav | ข | gaaw\n",
                     "2: recording 'x.wav' already speaks other words"},
        BrokenSource{"RecordingSoundsTwoWays", "PRONOUNCIATION: x.wav | ก | gaaw\nSAMPLES_FILE: x.wav | ก | gàaw\n",
                     "2: recording 'x.wav' already speaks other words"},
        BrokenSource{"ReferenceRecordingWithoutPhonemicForm", "PRONOUNCIATION: x.wav | ก\n",
                     "1: no phonemic form for recording 'x.wav'"},
        BrokenSource{"ItemWithoutPhonics", "{\nTHAI_STRING: ก\nPRONOUNCIATION_FILE: x.wav\n}\n",
                     "3: no phonemic form for recording 'x.wav'"},
        BrokenSource{"EmptyPhonemicForm", "PRONOUNCIATION: x.wav | ก |\n", "1: empty phonemic form"},
        BrokenSource{"UnknownInitial", "{\nTHAI_STRING: ก\nENGLISH_PHONICS: xaa\nPRONOUNCIATION_FILE: x.wav\n}\n",
                     "3: cannot read the phonemic form 'xaa': syllable 'xaa': unknown initial"},
        BrokenSource{"UnknownFinal", "PRONOUNCIATION: x.wav | ก | khráx\n",
                     "1: cannot read the phonemic form 'khráx': syllable 'khráx': unknown final 'x'"},
        BrokenSource{"NoVowel", "PRONOUNCIATION: x.wav | ก | kh\n", "1: cannot read the phonemic form 'kh'"},
        BrokenSource{"TwoToneMarks", "PRONOUNCIATION: x.wav | ก | khâá\n",
                     "1: cannot read the phonemic form 'khâá': syllable 'khâá': two tone marks"},
        BrokenSource{"CapitalLetter", "PRONOUNCIATION: x.wav | ก | Khaa\n",
                     "1: cannot read the phonemic form 'Khaa': syllable 'Khaa': unexpected character"},
        BrokenSource{"StrayHyphen", "PRONOUNCIATION: x.wav | ก | sà--wàt\n",
                     "1: cannot read the phonemic form 'sà--wàt': a '-' without a syllable before it"},
        BrokenSource{"TrailingHyphen", "PRONOUNCIATION: x.wav | ก | sà-\n",
                     "1: cannot read the phonemic form 'sà-': a '-' without a syllable after it"}),
    [](const testing::TestParamInfo<BrokenSource>& info) { return std::string(info.param.label); });

TEST(CourseCompiler, MissingSourceFailsWithoutOutput) {
    CompilerFolder dir;
    // The source does not exist, so the compiler has nothing to read.
    EXPECT_NE(dir.Compile({"absent.txt"}), 0);
    EXPECT_NE(dir.errors.find("absent.txt: cannot open the source"), std::string::npos) << dir.errors;
    EXPECT_FALSE(dir.Exists("absent.lzq"));
}

TEST(CourseCompiler, WithoutSourcesPrintsUsage) {
    // With only a folder and no sources the compiler must fail. Its usage text is thrown away,
    // since only the status is checked.
    const std::string cmd = std::string("'") + VELMOR_COURSEC + "' only-a-folder 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
