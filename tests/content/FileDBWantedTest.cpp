// Reading only wanted names must give exactly what a full read gives once
// every other name is dropped: same names, same values, same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestBytes.h"
#include "content/FileDB.h"

using namespace testbytes;

namespace {

using Names = std::vector<wxString>;

// The full read, then every element whose name is not wanted dropped.
Elements FullThenFiltered(const std::string& bytes, const Names& wanted) {
    // The reference result is a full parse in memory; names are decoded to wxString before
    // comparing, so an element is kept only if its name matches a wanted one exactly, the empty
    // name included.
    FileDB db;
    db.ParseBytes(bytes.data(), bytes.size());
    Elements out;
    for (const auto& element : Walk(db))
        if (std::find(wanted.begin(), wanted.end(), wxString::FromUTF8(element.first)) != wanted.end())
            out.push_back(element);
    return out;
}

// The same elements met by a visit, none held, each value decoded after.
Elements Visited(const std::string& bytes, const Names& wanted) {
    // The visitor is handed an index into wanted and the raw value bytes; CollectInto turns these
    // into pairs shaped like those Walk gives, so the two results compare directly.
    Elements out;
    FileDB::VisitWantedBytes(bytes.data(), bytes.size(), wanted, CollectInto(out, wanted));
    return out;
}

const std::string kTag = "[ELEMENT_BEGIN]";
const std::string kKo = "\xe0\xb8\x81";  // one Thai character, three bytes

// A labelled stream, checked against every wanted set below.
struct ByteCase {
    const char* what;
    std::string bytes;
};

// The reader's tricky inputs: markers, lost and final pending names, odd
// headers, NULs, short counts, bad UTF-8 and Thai text.
const ByteCase kCases[] = {
    {"empty file", ""},
    {"header and value", Pair("UNIT_NAME", "Greetings")},
    {"marker then a value without a name", Hdr("BEGINELEMENTDATA") + Str("x")},
    {"end marker last", Hdr("ENDELEMENTDATA")},
    {"markers are case-sensitive", Hdr("EndElementData") + Str("v")},
    {"marker after a pending name drops it", Hdr("A") + Hdr("BEGINELEMENTDATA") + Str("v")},
    {"marker with a line feed inside is no marker", Str(kTag + " BEGIN\nELEMENTDATA\n") + Str("v")},
    {"marker with trailing blanks is still a marker", Str(kTag + " ENDELEMENTDATA \t\r\n") + Str("v")},
    {"marker with a leading blank is no marker", Str(kTag + "  ENDELEMENTDATA\n") + Str("v")},
    {"two headers in a row: the first is lost", Hdr("A") + Hdr("B") + Str("v")},
    {"wanted name lost to an unwanted one", Hdr("UNIT_NAME") + Hdr("OTHER") + Str("v")},
    {"unwanted name lost to a wanted one", Hdr("OTHER") + Hdr("UNIT_NAME") + Str("v")},
    {"header last: the final element carries it", Str("v") + Hdr("LAST")},
    {"value with no header", Str("alone")},
    {"tag not at the start", Str("xx" + kTag + " NAME\n") + Str("v")},
    {"tag alone", Str(kTag) + Str("v")},
    {"tag and one blank", Str(kTag + " ") + Str("v")},
    {"separator skipped whatever it is", Str(kTag + "XNAME") + Str("v")},
    {"line feed in a name, trailing white space", Str(kTag + " TWO\nWORDS \t\r\n") + Str("v")},
    {"second blank after the separator stays", Str(kTag + "  NAME\n") + Str("v")},
    {"NUL cuts a string's text", Str(std::string("ab\0cd", 5)) + Str("next")},
    {"NUL inside a header's name", Str(kTag + std::string(" NA\0ME\n", 7)) + Str("v")},
    {"tag after a NUL makes no header", Str(std::string("x\0", 2) + kTag + " N\n") + Str("v")},
    {"count larger than the bytes left", Pair("A", "one") + Count(1000) + "short"},
    {"4 GB count", Str("v") + Count(0xffffffffu) + "tiny"},
    {"count cut short", Str("v") + std::string("\x02\x00", 2)},
    {"pending name kept when the input ends mid-string", Hdr("NAME") + Count(9) + "abc"},
    {"bad UTF-8 value", Hdr("A") + Str("\xff\xfe") + Str("ok")},
    {"bad UTF-8 header is an empty value", Hdr("A") + Str(kTag + " N\xff") + Str("v")},
    {"bad UTF-8 before the tag", Hdr("A") + Str("\xff" + kTag + " N\n") + Str("v")},
    {"zero-length value", Hdr("A") + Str("")},
    {"Thai before the tag", Str(kKo + kTag + "NAME") + Str("\xe0\xb8\xaa\xe0\xb8\xa7")},
    {"Thai before the tag, marker name", Str(kKo + kTag + "BEGINELEMENTDATA\n") + Str("v")},
    {"Thai before the tag, line feed in name", Str(kKo + kTag + "TWO\nWORDS\n") + Str("v")},
    {"Thai name after the tag", Str(kTag + " " + kKo + "NAME\n") + Str("v")},
    {"Thai name with inner line feed", Str(kTag + " " + kKo + "\n" + kKo + " \t\n") + Str("v")},
    {"Thai separator", Str(kTag + kKo + "N") + Str("v")},
    {"bad bytes before trailing blanks", Hdr("P") + Str(kTag + " N\xe0\xb8 \n") + Str("v")},
    {"truncated Thai value", Hdr("A") + Str("\xe0\xb8") + Str(kKo)},
    {"overlong encoding", Hdr("A") + Str("\xc0\xaf") + Str("x")},
    {"three-byte overlong climb", Hdr("A") + Str("\xe0\x80\xae\xe0\x80\xae\x2f") + Str("x")},
    {"three-byte overlong NUL in a name", Str(kTag + " A\xe0\x80\x80" + "B\n") + Str("x")},
    {"surrogate in a value", Hdr("A") + Str("\xed\xa0\x80") + Str("x")},
    {"above U+10FFFF in a name", Str(kTag + " N\xf4\x90\x80\x80\n") + Str("v")},
    {"above U+10FFFF after Thai before the tag", Str(kKo + kTag + "N\xf4\x90\x80\x80") + Str("v")},
    {"four-byte overlong", Hdr("A") + Str("\xf0\x80\x80\xaf")},
    {"mixed ASCII and Thai value", Pair("THAI_STRING", "a" + kKo + "b")},
    {"control bytes kept", Hdr("A") + Str("\x01\x7f\t")},
    {"a unit file", Pair("UNIT_NUMBER", "07") + Pair("UNIT_NAME", "Greetings") + Pair("CHAPTER_NAME", "early") +
                        Pair("CHAPTER_NUMBER", "3") + Pair("CHAPTER_NAME", "Three") + Pair("CHAPTER_NOTES", "n") +
                        Hdr("BEGINELEMENTDATA") + Str("\n") + Pair("THAI_STRING", kKo) + Hdr("ENDELEMENTDATA") +
                        Str("\n") + Pair("CHAPTER_NUMBER", "1") + Pair("CHAPTER_NAME", "One") +
                        Pair("CHAPTER_NAME", "One again")},
};

// The sets aim at a visit that splits names unlike the full read: none at all, the empty name that
// unnamed values carry, names that only a wrong trim, join or marker test would give, Thai names,
// and one name listed twice.
const Names kWantedSets[] = {
    {},
    {"UNIT_NUMBER", "UNIT_NAME", "CHAPTER_NUMBER", "CHAPTER_NAME"},
    {""},
    {"", "A", "B"},
    {"BEGINELEMENTDATA"},
    {"ENDELEMENTDATA", "THAI_STRING"},
    {"NAME", " NAME", "] NAME", "TWO WORDS", "LAST", "N", "P", "NA"},
    {"TWO\nWORDS", "BEGIN ELEMENTDATA", "BEGIN\nELEMENTDATA", "EndElementData"},
    {wxString::FromUTF8(kKo + "NAME"), wxString::FromUTF8(kKo + " " + kKo), wxString::FromUTF8(kKo)},
    {"A", "A", "OTHER"},  // a name given twice is still one name
};

// Each case is tried with each set; the set is printed in brackets so that empty and blank names
// show on failure.
TEST(FileDBWanted, SameElementsAsTheFullReadForEveryWantedSet) {
    for (const ByteCase& c : kCases) {
        for (const Names& wanted : kWantedSets) {
            std::string list;
            for (const wxString& name : wanted) list += "[" + name.utf8_string() + "]";
            const Elements expected = FullThenFiltered(c.bytes, wanted);
            EXPECT_EQ(Visited(c.bytes, wanted), expected) << c.what << ", wanted " << list;
        }
    }
}

// Every name of the full read wanted at once: nothing may be dropped.
TEST(FileDBWanted, WantingEveryNameGivesTheFullRead) {
    // The names come from the full read itself, repeats and empty names included, so the visit
    // must give back every element.
    for (const ByteCase& c : kCases) {
        FileDB full;
        full.ParseBytes(c.bytes.data(), c.bytes.size());
        const Elements all = Walk(full);
        Names names;
        for (const auto& element : all) names.push_back(wxString::FromUTF8(element.first));
        EXPECT_EQ(Visited(c.bytes, names), all) << c.what;
    }
}

// Streams stitched from the pieces above in random order, so that each piece
// also meets every kind of neighbour.
TEST(FileDBWanted, StitchedStreamsMatchTheFullRead) {
    // Each piece is one whole counted string, a header or a value, so any order still splits into
    // whole strings. The pieces cover pending names, markers, empty and bad strings, the tag in
    // three places and a NUL.
    const std::string pieces[] = {
        Hdr("UNIT_NAME"),
        Hdr("CHAPTER_NUMBER"),
        Hdr("OTHER"),
        Hdr("BEGINELEMENTDATA"),
        Hdr("ENDELEMENTDATA"),
        Str("value\n"),
        Str(""),
        Str("\xff"),
        Str(kKo + "\n"),
        Str(kTag),
        Str(kTag + " A"),
        Str(kKo + kTag + "A"),
        Str(kTag + " N\xff"),
        Str(std::string("a\0b", 3)),
        Str(kTag + " " + kKo + "\n"),
    };
    // Three sets: plain names, the unnamed element with A, and a marker with a Thai name.
    const Names wanted[] = {{"UNIT_NAME", "CHAPTER_NUMBER"}, {"", "A"}, {"BEGINELEMENTDATA", wxString::FromUTF8(kKo)}};
    // A fixed seed makes every round repeat the same stream.
    std::mt19937 random(20240611u);
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        // Zero to eleven pieces per round, so the empty stream also comes up.
        const int count = int(random() % 12);
        for (int i = 0; i < count; ++i) bytes += pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))];
        if (random() % 4 == 0) bytes += Count(50) + "cut";  // a string cut short at the end
        for (const Names& names : wanted) {
            const Elements expected = FullThenFiltered(bytes, names);
            // ASSERT stops at the first round that differs, and prints its number.
            ASSERT_EQ(Visited(bytes, names), expected) << "round " << round;
        }
    }
}

// A file is visited through a buffer of a few hundred KB: files of a few MB,
// whose strings fall across its edges at random places, one longer than the
// buffer among them, and each way a file can end, meet what their bytes give.
TEST(FileDBWanted, AFileVisitedInStepsMeetsWhatItsBytesGive) {
    // Each ending is one way a stream can stop: cleanly, mid-string, with a huge count, with a
    // count cut short, or with a pending header.
    contenttest::TempFolder dir;
    const std::string endings[] = {"", Count(50) + "cut", Count(0xffffffffu) + "tiny", std::string("\x02\x00", 2),
                                   Hdr("LAST")};
    const Names wanted = {"UNIT_NAME", "CHAPTER_NUMBER", "BEGINELEMENTDATA", "A", ""};
    std::mt19937 random(20261216u);
    int round = 0;
    for (const std::string& ending : endings) {
        std::string bytes;
        // At least 3 MB, so a file crosses the read buffer many times and strings begin and end at
        // random places in it.
        while (bytes.size() < (3u << 20)) {
            // Six kinds of piece, chosen at random; the last two are a tag header whose value a
            // NUL cuts, and an empty string.
            switch (random() % 6) {
                case 0:
                    // random() % (300u << 10) gives up to 307199 bytes of n.
                    bytes += Pair("UNIT_NAME", std::string(random() % (300u << 10), 'n'));  // at times past the buffer
                    break;
                case 1:
                    bytes += Pair("CHAPTER_NUMBER", std::to_string(random() % 100));
                    break;
                case 2:
                    // A marker, then a value named A that starts with a Thai character, up to
                    // about 5000 bytes long.
                    bytes += Hdr("BEGINELEMENTDATA") + Pair("A", kKo + std::string(random() % 5000, 'a'));
                    break;
                case 3:
                    bytes += Pair("OTHER", std::string(random() % 70000, 'o'));
                    break;
                case 4:
                    bytes += Str(kTag + " A\n") + Str(std::string("a\0b", 3));
                    break;
                default:
                    bytes += Str("");
                    break;
            }
        }
        bytes += ending;
        // A fresh file per ending, so no file is written over another.
        const wxString path = dir.File("Unit" + std::to_string(++round) + ".lzq", bytes);
        FileDB db;
        ASSERT_EQ(db.SetFileName(path), 1);
        Elements seen;
        EXPECT_TRUE(db.VisitFileWanted(wanted, CollectInto(seen, wanted)));
        // The in-memory visit is the reference here, and the earlier tests tie it to the full
        // read.
        const Elements expected = Visited(bytes, wanted);
        // Compared whole, but not printed whole: some values are 300 KB long.
        EXPECT_TRUE(seen == expected) << "file " << round << ": " << seen.size() << " elements met, " << expected.size()
                                      << " expected";
    }
}

// The visitor gets raw bytes, line feed and all, in file order rather than in the order the names
// are wanted; the list and cursor stay untouched.
TEST(FileDBWanted, VisitingAFileHoldsNothing) {
    contenttest::TempFolder dir;
    // OTHER comes first and must be skipped without reaching the visitor.
    const std::string bytes = Pair("OTHER", "x") + Pair("UNIT_NAME", "Greetings") + Pair("UNIT_NUMBER", "3");
    FileDB db;
    ASSERT_EQ(db.SetFileName(dir.File("Unit01.lzq", bytes)), 1);
    Elements seen;
    const Names wanted = {"UNIT_NUMBER", "UNIT_NAME"};
    EXPECT_TRUE(db.VisitFileWanted(wanted, [&](int name, const char* text, size_t length) {
        seen.emplace_back(wanted[size_t(name)].utf8_string(), std::string(text, length));
    }));
    EXPECT_EQ(seen, (Elements{{"UNIT_NAME", "Greetings\n"}, {"UNIT_NUMBER", "3\n"}}));
    // Unlike ReadFile, the visit leaves the cursor null and builds no list.
    EXPECT_EQ(db.GetCurrentElementPtr(), nullptr);
    EXPECT_TRUE(Walk(db).empty());
}

// A missing path and a folder both give state 2; the visit returns false without calling the
// visitor.
TEST(FileDBWanted, MissingFileOrFolderReadsNothing) {
    contenttest::TempFolder dir;
    for (const wxString& path : {dir.path + "/absent.lzq", dir.path}) {
        FileDB db;
        EXPECT_EQ(db.SetFileName(path), 2);
        EXPECT_FALSE(db.VisitFileWanted({""}, [](int, const char*, size_t) { ADD_FAILURE(); }));
        EXPECT_EQ(db.GetCurrentElementPtr(), nullptr);
        EXPECT_TRUE(Walk(db).empty());
    }
}

// With nothing wanted, the visit still succeeds on an existing file but never calls the visitor.
TEST(FileDBWanted, NothingWantedReadsNoElement) {
    contenttest::TempFolder dir;
    FileDB db;
    db.SetFileName(dir.File("Unit01.lzq", Pair("UNIT_NAME", "x")));
    EXPECT_TRUE(db.VisitFileWanted({}, [](int, const char*, size_t) { ADD_FAILURE(); }));
}

}  // namespace
