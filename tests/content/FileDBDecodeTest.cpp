// The reader's decoding of names and values beyond plain ASCII, files larger
// than one read, and the numbers read from values.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestBytes.h"
#include "content/FileDB.h"

using namespace testbytes;

namespace {

// Parses the bytes from memory, with no file or bound in between, and lists the elements in order;
// the pair of empty strings that closes most expected lists below is the empty element that a full
// read ends with.
Elements ParseAll(const std::string& bytes) {
    FileDB db;
    db.ParseBytes(bytes.data(), bytes.size());
    return Walk(db);
}

// Header strings hold this tag, and the element's name is taken from one character past its end,
// so the character right after the tag is a separator and is dropped whatever it is.
const std::string kTag = "[ELEMENT_BEGIN]";
// Its three bytes against its one character show whether a step counts bytes or characters.
const std::string kKo = "\xe0\xb8\x81";  // one Thai character, three bytes

// One parse: a label printed on failure, the raw stream built from Str, Hdr and Pair, and the
// elements that the full parse must yield.
struct DecodeCase {
    const char* what;
    std::string bytes;
    Elements expected;
};

// Trace of the bad-bytes case: the header string's bytes after the tag do not decode, so it reads
// as an empty string and makes no header; the pending name P takes that empty value, and the next
// value, v, has no name.
TEST(FileDBDecode, NamesAndValuesOutsideAscii) {
    const DecodeCase cases[] = {
        {"Thai name after the tag", Str(kTag + " " + kKo + "NAME\n") + Str("v"), {{kKo + "NAME", "v"}, {"", ""}}},
        {"Thai name, inner line feed and trailing blanks",
         Str(kTag + " " + kKo + "\n" + kKo + " \t\n") + Str("v"),
         {{kKo + " " + kKo, "v"}, {"", ""}}},
        {"Thai separator: the name starts at the next character",
         Str(kTag + kKo + "N") + Str("v"),
         {{"N", "v"}, {"", ""}}},
        {"bad bytes before trailing blanks make the header an empty value",
         Hdr("P") + Str(kTag + " N\xe0\xb8 \n") + Str("v"),
         {{"P", ""}, {"", "v"}, {"", ""}}},
        {"truncated Thai value reads as empty", Str("\xe0\xb8") + Str(kKo), {{"", ""}, {"", kKo}, {"", ""}}},
        {"overlong encoding is refused", Str("\xc0\xaf") + Str("x"), {{"", ""}, {"", "x"}, {"", ""}}},
        {"three-byte overlong of a slash in a name is no name",
         Str(kTag + " N\xe0\x80\xaf\n") + Str("v"),
         {{"", ""}, {"", "v"}, {"", ""}}},
        {"a character above U+10FFFF in a unit name",
         Hdr("UNIT_NAME") + Str("Unit \xf4\x90\x80\x80\n"),
         {{"UNIT_NAME", ""}, {"", ""}}},
        {"mixed ASCII and Thai value",
         Pair("THAI_STRING", "a" + kKo + "b"),
         {{"THAI_STRING", "a" + kKo + "b\n"}, {"", ""}}},
        {"every ASCII byte but NUL is kept", Str("\x01\x7f\t"), {{"", "\x01\x7f\t"}, {"", ""}}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(ParseAll(c.bytes), c.expected) << c.what;
}

// Byte sequences at the edges of UTF-8: only the shortest form of a code
// point outside the surrogates and up to U+10FFFF is text.
struct Utf8Case {
    const char* what;
    std::string bytes;
    // Whether the bytes are strict UTF-8, and so kept as text on every path.
    bool valid;
};

const Utf8Case kUtf8Cases[] = {
    {"U+0080, the first two-byte character", "\xc2\x80", true},
    {"U+0800, the first three-byte character", "\xe0\xa0\x80", true},
    {"U+D7FF, just below the surrogates", "\xed\x9f\xbf", true},
    {"U+E000, just above the surrogates", "\xee\x80\x80", true},
    {"U+FFFF", "\xef\xbf\xbf", true},
    {"U+10000, the first four-byte character", "\xf0\x90\x80\x80", true},
    {"U+10FFFF, the last character", "\xf4\x8f\xbf\xbf", true},
    {"Thai", kKo + "a" + kKo, true},
    {"two-byte overlong", "\xc1\xbf", false},
    {"three-byte overlong slash", "\xe0\x80\xaf", false},
    {"three-byte overlong climb", "\xe0\x80\xae\xe0\x80\xae\x2f", false},
    {"three-byte overlong NUL inside a value", std::string("a\xe0\x80\x80") + "b", false},
    {"three-byte overlong of U+07FF", "\xe0\x9f\xbf", false},
    {"four-byte overlong", "\xf0\x80\x80\xaf", false},
    {"four-byte overlong of U+FFFF", "\xf0\x8f\xbf\xbf", false},
    {"first high surrogate", "\xed\xa0\x80", false},
    {"last low surrogate", "\xed\xbf\xbf", false},
    {"surrogate pair in two halves", "\xed\xa0\xbd\xed\xb8\x80", false},
    {"U+110000", "\xf4\x90\x80\x80", false},
    {"F5 starts nothing", "\xf5\x80\x80\x80", false},
    {"a lone tail byte", "a\x80", false},
    {"four-byte form cut short", "\xf0\x90\x80", false},
    {"a tail byte missing inside", std::string("\xe0\xb8") + "a", false},
};

// Each sequence as a value, inside a name after an ASCII start, and inside a
// name after Thai before the tag: the three ways a string is decoded.
std::string Utf8File(const std::string& bytes) {
    // Four strings: a UNIT_NAME header whose value is the bytes, a header naming N plus the bytes,
    // its value v, then a string with Thai before the tag, so its name starts at character 16 of
    // the decoded string, the M, and then its value w.
    return Hdr("UNIT_NAME") + Str(bytes) + Str(kTag + " N" + bytes + "\n") + Str("v") + Str(kKo + kTag + "M" + bytes) +
           Str("w");
}

TEST(FileDBDecode, OnlyStrictUtf8IsTextOnEveryReadingPath) {
    contenttest::TempFolder dir;
    for (const Utf8Case& c : kUtf8Cases) {
        const wxString path = dir.File("Unit01.lzq", Utf8File(c.bytes));
        // When the bytes fail, each of the three header strings turns into an unnamed empty value,
        // so the unit name is empty and v and w lose their names.
        const Elements full =
            c.valid ? Elements{{"UNIT_NAME", c.bytes}, {"N" + c.bytes, "v"}, {"M" + c.bytes, "w"}, {"", ""}}
                    : Elements{{"UNIT_NAME", ""}, {"", ""}, {"", "v"}, {"", ""}, {"", "w"}, {"", ""}};
        FileDB db;
        ASSERT_EQ(db.SetFileName(path), 1);
        ASSERT_TRUE(db.ReadFile());
        EXPECT_EQ(Walk(db), full) << c.what << ", full read";

        const std::vector<wxString> names = {"UNIT_NAME", ""};
        Elements visited, cut;
        const FileDB::ElementVisitor collect = CollectInto(visited, names);
        // The visit gets raw bytes for UNIT_NAME and unnamed elements only; besides feeding the
        // collector, each UNIT_NAME value is decoded again, cut to one character.
        ASSERT_TRUE(db.VisitFileWanted(names, [&](int name, const char* text, size_t length) {
            collect(name, text, length);
            // Index 0 is UNIT_NAME in names; a limit of 1 decodes a single character, yet the
            // check below expects a value that fails anywhere to still give an empty string.
            if (name == 0) cut.emplace_back("UNIT_NAME", DecodeElementText(text, length, 1).utf8_string());
        }));
        Elements some;
        for (const auto& element : full)
            if (element.first == "UNIT_NAME" || element.first.empty()) some.push_back(element);
        EXPECT_EQ(visited, some) << c.what << ", wanted names";

        // A value cut to its first character is still checked whole.
        const std::string first = c.valid ? wxString::FromUTF8(c.bytes).Left(1).utf8_string() : std::string();
        EXPECT_EQ(cut, (Elements{{"UNIT_NAME", first}})) << c.what << ", cut value";
    }
}

TEST(FileDBDecode, FileLargerThanOneReadIsReadWhole) {
    std::string bytes;
    Elements expected;
    // Pairs are added until the stream passes 300000 bytes, so the file takes more than one read;
    // each value reads back with a line feed after it.
    for (int i = 0; bytes.size() < 300000; ++i) {
        const std::string value = "value " + std::to_string(i) + " " + kKo;
        bytes += Pair("N" + std::to_string(i), value);
        expected.emplace_back("N" + std::to_string(i), value + "\n");
    }
    expected.emplace_back("", "");
    contenttest::TempFolder dir;
    FileDB db;
    ASSERT_EQ(db.SetFileName(dir.File("big.lzq", bytes)), 1);
    ASSERT_TRUE(db.ReadFile());
    EXPECT_EQ(Walk(db), expected);
}

struct DecimalCase {
    const char* text;
    long expected;
};

// ReadDecimal skips leading white space, takes one sign, reads digits up to the first other
// character, gives 0 when no digit follows the sign, and clamps an overflow to LONG_MAX or
// LONG_MIN.
TEST(ReadDecimalTest, ReadsLeadingDecimal) {
    const DecimalCase cases[] = {
        {"7", 7},
        {"07", 7},
        {"abc", 0},
        {"", 0},
        {"  12", 12},
        {"\t\n 3 4", 3},
        {"-12x", -12},
        {"+5", 5},
        {"-", 0},
        {"+-3", 0},
        {"1.9", 1},
        {"x5", 0},
        {"99999999999999999999999", LONG_MAX},
        {"-99999999999999999999999", LONG_MIN},
    };
    // The text is printed in quotes, so white space and the empty case show on failure.
    for (const DecimalCase& c : cases) EXPECT_EQ(ReadDecimal(c.text), c.expected) << '"' << c.text << '"';
}

// A value's number read from its bytes is the number of the decoded value
// without its final character.
TEST(ElementNumber, ReadsAsTheDecodedValueWould) {
    // Each case is compared with decoding it, dropping its last character and reading the rest;
    // the two adjacent literals below with no comma between them join into one case, the Thai
    // character followed by 5 and a line feed.
    const std::string cases[] = {"",
                                 "7",
                                 "12\n",
                                 "12",
                                 " \t-42\n",
                                 "+5x",
                                 "-",
                                 "99999999999999999999\n",
                                 "-99999999999999999999\n",
                                 "3\xE0\xB8\xAA",
                                 "34\xE0\xB8\xAA",
                                 "\xE0\xB8\xAA"
                                 "5\n",
                                 "5\xFF\n",
                                 "5\xC0\x80\n",
                                 "12\xF0\x9F\x98\x80",
                                 "\n\n9\n",
                                 "1 2\n",
                                 "00012\n"};
    for (const std::string& c : cases) {
        const wxString decoded = DecodeElementText(c.data(), c.size());
        EXPECT_EQ(ElementNumber(c.data(), c.size()), ReadDecimal(ElementValue(decoded))) << c;
    }
    // Worked through: 12 and a line feed lose the line feed and read 12; bytes that fail UTF-8
    // decode to an empty string and read 0; a final Thai character is dropped, leaving 34.
    EXPECT_EQ(ElementNumber("12\n", 3), 12);
    EXPECT_EQ(ElementNumber("5\xFF\n", 3), 0);  // not UTF-8: reads as ""
    EXPECT_EQ(ElementNumber("34\xE0\xB8\xAA", 5), 34);
}

}  // namespace
