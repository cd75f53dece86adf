// The reader's decoding of names and values beyond plain ASCII, and files
// larger than one read.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestBytes.h"
#include "content/FileDB.h"

using namespace testbytes;

namespace {

using Elements = std::vector<std::pair<std::string, std::string>>;

Elements ParseAll(const std::string& bytes) {
    FileDB db;
    db.ParseBytes(bytes.data(), bytes.size());
    Elements out;
    wxString name, value;
    for (bool ok = db.GetFirstElement(name, value); ok; ok = db.GetNextElement(name, value))
        out.emplace_back(name.utf8_string(), value.utf8_string());
    return out;
}

const std::string kTag = "[ELEMENT_BEGIN]";
const std::string kKo = "\xe0\xb8\x81";  // one Thai character, three bytes

struct DecodeCase {
    const char* what;
    std::string bytes;
    Elements expected;
};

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
        {"mixed ASCII and Thai value",
         Pair("THAI_STRING", "a" + kKo + "b"),
         {{"THAI_STRING", "a" + kKo + "b\n"}, {"", ""}}},
        {"every ASCII byte but NUL is kept", Str("\x01\x7f\t"), {{"", "\x01\x7f\t"}, {"", ""}}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(ParseAll(c.bytes), c.expected) << c.what;
}

TEST(FileDBDecode, FileLargerThanOneReadIsReadWhole) {
    std::string bytes;
    Elements expected;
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
    Elements out;
    wxString name, value;
    for (bool ok = db.GetFirstElement(name, value); ok; ok = db.GetNextElement(name, value))
        out.emplace_back(name.utf8_string(), value.utf8_string());
    EXPECT_EQ(out, expected);
}

}  // namespace
