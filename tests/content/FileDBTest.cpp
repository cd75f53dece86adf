/*
 * Checks FileDB as a whole reader and writer: a stream written to a temporary file is read into a
 * list of named values, which a cursor walks, searches and adds to, and which can be written back.
 * SetFileName reports 1 for a file that exists, 2 for a missing path or a folder, and the state is
 * 0 before any name is set; ReadFile fails in states 0 and 2 and otherwise appends to the list
 * already held. The parsed cases cover how headers, counts, NULs and bad UTF-8 become elements,
 * and the rest cover the cursor, the add modes, finding and deleting.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestBytes.h"
#include "content/FileDB.h"

using namespace testbytes;
using contenttest::TempFolder;

namespace {

// The folder lives only through this call, so the file is read before it is removed; a failed name
// or read is reported, but the walk still returns.
Elements Parse(const std::string& bytes) {
    TempFolder dir;
    FileDB db;
    EXPECT_EQ(db.SetFileName(dir.File("t.lzq", bytes)), 1);
    EXPECT_TRUE(db.ReadFile());
    return Walk(db);
}

struct ReadCase {
    const char* what;
    std::string bytes;
    Elements expected;
};

// Each case runs as its own test, reported under its index, with its label printed on failure.
class FileDBRead : public testing::TestWithParam<ReadCase> {};

TEST_P(FileDBRead, YieldsElements) { EXPECT_EQ(Parse(GetParam().bytes), GetParam().expected) << GetParam().what; }

const std::string kTag = "[ELEMENT_BEGIN]";

// A Str is one counted string; a Hdr string carries the tag and sets a pending name that the next
// string's value takes. A marker name makes its element at once, so the string after it stands
// alone, and a pending name with no string after it ends up on the closing element instead of a
// fresh empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDBRead,
    testing::Values(
        ReadCase{"empty file", "", {{"", ""}}},
        ReadCase{"header and value", Pair("UNIT_NAME", "Greetings"), {{"UNIT_NAME", "Greetings\n"}, {"", ""}}},
        ReadCase{"marker makes an element at once, value after it has no name",
                 Hdr("BEGINELEMENTDATA") + Str("x"),
                 {{"BEGINELEMENTDATA", ""}, {"", "x"}, {"", ""}}},
        ReadCase{"end marker", Hdr("ENDELEMENTDATA"), {{"ENDELEMENTDATA", ""}, {"", ""}}},
        ReadCase{"markers are case-sensitive", Hdr("EndElementData") + Str("v"), {{"EndElementData", "v"}, {"", ""}}},
        ReadCase{"two headers in a row: the first is lost", Hdr("A") + Hdr("B") + Str("v"), {{"B", "v"}, {"", ""}}},
        ReadCase{"header last: the final element carries it", Str("v") + Hdr("LAST"), {{"", "v"}, {"LAST", ""}}},
        ReadCase{"value with no header", Str("alone"), {{"", "alone"}, {"", ""}}},
        ReadCase{"tag not at the start: name from index 16 of the whole string",
                 Str("xx" + kTag + " NAME\n") + Str("v"),
                 {{"] NAME", "v"}, {"", ""}}},
        ReadCase{"tag alone", Str(kTag) + Str("v"), {{"", "v"}, {"", ""}}},
        ReadCase{"tag and one blank", Str(kTag + " ") + Str("v"), {{"", "v"}, {"", ""}}},
        ReadCase{"separator skipped whatever it is", Str(kTag + "XNAME") + Str("v"), {{"NAME", "v"}, {"", ""}}},
        ReadCase{"line feed in a name becomes a blank; trailing white space trimmed",
                 Str(kTag + " TWO\nWORDS \t\r\n") + Str("v"),
                 {{"TWO WORDS", "v"}, {"", ""}}},
        ReadCase{
            "a second blank after the separator stays", Str(kTag + "  NAME\n") + Str("v"), {{" NAME", "v"}, {"", ""}}},
        ReadCase{"NUL cuts a string's text, reading goes on",
                 Str(std::string("ab\0cd", 5)) + Str("next"),
                 {{"", "ab"}, {"", "next"}, {"", ""}}},
        ReadCase{"a tag after a NUL does not make a header",
                 Str(std::string("x\0", 2) + kTag + " N\n") + Str("v"),
                 {{"", "x"}, {"", "v"}, {"", ""}}},
        ReadCase{"count larger than the bytes left drops the string",
                 Pair("A", "one") + Count(1000) + "short",
                 {{"A", "one\n"}, {"", ""}}},
        ReadCase{"a 4 GB count costs nothing", Str("v") + Count(0xffffffffu) + "tiny", {{"", "v"}, {"", ""}}},
        ReadCase{"count cut short", Str("v") + std::string("\x02\x00", 2), {{"", "v"}, {"", ""}}},
        ReadCase{"pending name kept when the input ends mid-string", Hdr("NAME") + Count(9) + "abc", {{"NAME", ""}}},
        ReadCase{"bad UTF-8 reads as the empty string",
                 Hdr("A") + Str("\xff\xfe") + Str("ok"),
                 {{"A", ""}, {"", "ok"}, {"", ""}}},
        ReadCase{"a header in bad UTF-8 is an empty value",
                 Str(kTag + " N\xff") + Str("v"),
                 {{"", ""}, {"", "v"}, {"", ""}}},
        ReadCase{"zero-length value", Hdr("A") + Str(""), {{"A", ""}, {"", ""}}},
        ReadCase{"Thai text and names counted in characters",
                 Str("\xe0\xb8\x81" + kTag + "NAME") + Str("\xe0\xb8\xaa\xe0\xb8\xa7"),
                 {{"NAME", "\xe0\xb8\xaa\xe0\xb8\xa7"}, {"", ""}}}));

// A missing file and a folder both give state 2; ReadFile then fails, and GetFirstElement on the
// empty list clears both outputs and returns false.
TEST(FileDB, MissingFileAndFolderYieldNothing) {
    TempFolder dir;
    for (const wxString& path : {dir.path + "/absent.lzq", dir.path}) {
        FileDB db;
        EXPECT_EQ(db.SetFileName(path), 2);
        EXPECT_FALSE(db.ReadFile());
        wxString name = "x", value = "y";
        EXPECT_FALSE(db.GetFirstElement(name, value));
        EXPECT_TRUE(name.empty());
        EXPECT_TRUE(value.empty());
        EXPECT_EQ(db.GetCurrentElementPtr(), nullptr);
    }
}

// With no name set the state is 0, and reading is refused.
TEST(FileDB, NewReaderReadsNothing) {
    FileDB db;
    EXPECT_EQ(db.GetFileState(), 0);
    EXPECT_FALSE(db.ReadFile());
}

// ReadFile leaves the cursor on the first element and GetNextElement moves before it reports, so
// its first call returns B; past the last element the cursor is null and moves fail until
// GetFirstElement resets it.
TEST(FileDB, CursorStartsOnTheFirstElement) {
    TempFolder dir;
    FileDB db;
    db.SetFileName(dir.File("t.lzq", Pair("A", "1") + Pair("B", "2")));
    db.ReadFile();
    ASSERT_NE(db.GetCurrentElementPtr(), nullptr);
    EXPECT_EQ(db.GetCurrentElementPtr()->name, "A");
    wxString name, value;
    ASSERT_TRUE(db.GetNextElement(name, value));  // no GetFirstElement: the second element
    EXPECT_EQ(name, "B");
    ASSERT_TRUE(db.GetNextElement(name, value));  // the final empty element
    EXPECT_EQ(name, "");
    EXPECT_FALSE(db.GetNextElement(name, value));
    EXPECT_EQ(db.GetCurrentElementPtr(), nullptr);
    EXPECT_FALSE(db.GetNextElement(name, value));
    EXPECT_TRUE(db.GetFirstElement(name, value));
    EXPECT_EQ(name, "A");
    EXPECT_FALSE(db.GetPrevElement(name, value));
}

// Each read appends its elements and its own closing empty element to the list already held, so
// the file appears twice.
TEST(FileDB, SecondReadAppendsAgain) {
    TempFolder dir;
    FileDB db;
    db.SetFileName(dir.File("t.lzq", Pair("A", "1")));
    db.ReadFile();
    db.ReadFile();
    EXPECT_EQ(Walk(db), (Elements{{"A", "1\n"}, {"", ""}, {"A", "1\n"}, {"", ""}}));
}

// The last character goes whatever it is, so a value with no line feed loses real text.
TEST(FileDB, ValueWithoutFinalCharacter) {
    EXPECT_EQ(ElementValue("a"), "");
    EXPECT_EQ(ElementValue(""), "");
    EXPECT_EQ(ElementValue("Hello\n"), "Hello");
}

// Traced: each marker makes its element at once, and its empty value string then stands as an
// unnamed element, which with the closing element gives seven.
TEST(FileDB, WriteAndReadBack) {
    TempFolder dir;
    const wxString path = dir.path + "/w.lzq";
    {
        FileDB db;
        db.SetFileName(path);
        db.AddElement("UNIT_NUMBER", "1\n", 0);
        db.AddElement("BEGINELEMENTDATA", "", 0);
        db.AddElement("THAI_STRING",
                      wxString::FromUTF8("\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5\n"),
                      0);
        db.AddElement("ENDELEMENTDATA", "", 0);
        EXPECT_TRUE(db.WriteFile());
    }
    FileDB db;
    EXPECT_EQ(db.SetFileName(path), 1);
    db.ReadFile();
    EXPECT_EQ(Walk(db),
              (Elements{{"UNIT_NUMBER", "1\n"},
                        {"BEGINELEMENTDATA", ""},
                        {"", ""},
                        {"THAI_STRING", "\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5\n"},
                        {"ENDELEMENTDATA", ""},
                        {"", ""},
                        {"", ""}}));
}

// Writing returns false when the folder does not exist.
TEST(FileDB, WriteToAnUnwritablePathFails) {
    FileDB db;
    db.SetFileName("/nonexistent-folder/x.lzq");
    db.AddElement("A", "1", 0);
    EXPECT_FALSE(db.WriteFile());
}

// One-letter names joined in list order show the order as a single string.
std::string Names(FileDB& db) {
    std::string out;
    for (auto& [name, value] : Walk(db)) out += name;
    return out;
}

// Mode 0 appends, 1 puts at the front, 2 goes after the cursor and 3 before it, and each adds into
// an empty list. Traced: B, then A at the front, then D give ABD; with the cursor on B, C goes
// after and b before, giving AbBCD.
TEST(FileDB, AddElementModes) {
    for (int mode = 0; mode <= 3; ++mode) {
        FileDB db;
        EXPECT_EQ(db.AddElement("A", "", mode), 1) << "into an empty list, mode " << mode;
        EXPECT_EQ(Names(db), "A");
    }
    FileDB db;
    db.AddElement("B", "", 0);
    db.AddElement("A", "", 1);
    db.AddElement("D", "", 0);
    wxString n, v;
    db.GetFirstElement(n, v);
    db.GetNextElement(n, v);  // cursor on B
    EXPECT_EQ(db.AddElement("C", "", 2), 1);
    EXPECT_EQ(db.AddElement("b", "", 3), 1);
    EXPECT_EQ(db.GetCurrentElementPtr()->name, "B");  // the cursor does not move
    EXPECT_EQ(Names(db), "AbBCD");
    // FindFirstElement also moves the cursor, which is how the ends are reached for modes 2 and 3.
    db.FindFirstElement("D");
    db.AddElement("E", "", 2);  // after the last
    db.FindFirstElement("A");
    db.AddElement("0", "", 3);  // before the first
    EXPECT_EQ(Names(db), "0AbBCDE");
    // Modes outside 0 to 3 add nothing and return 0.
    EXPECT_EQ(db.AddElement("X", "", 4), 0);
    EXPECT_EQ(db.AddElement("X", "", -1), 0);
    EXPECT_EQ(Names(db), "0AbBCDE");
    // Backward walk mirrors the forward one.
    std::string back;
    db.FindFirstElement("E");
    back += db.GetCurrentElementPtr()->name.utf8_string();
    while (db.GetPrevElement(n, v)) back += n.utf8_string();
    EXPECT_EQ(back, "EDCBbA0");
}

// Past the end the cursor is null, so the modes that place relative to it return 0.
TEST(FileDB, AddElementAtCursorWithoutCursorAddsNothing) {
    FileDB db;
    db.AddElement("A", "", 0);
    wxString n, v;
    db.GetFirstElement(n, v);
    db.GetNextElement(n, v);  // cursor now null
    EXPECT_EQ(db.AddElement("X", "", 2), 0);
    EXPECT_EQ(db.AddElement("X", "", 3), 0);
    EXPECT_EQ(Names(db), "A");
}

// Names match exactly and case-sensitively; FindNextElement searches after the cursor, leaves it
// null at the end, and from then on returns null at once.
TEST(FileDB, FindElements) {
    FileDB db;
    db.AddElement("K", "1", 0);
    db.AddElement("L", "2", 0);
    db.AddElement("K", "3", 0);
    wxString* v = db.FindFirstElement("K");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v, "1");
    v = db.FindNextElement("K");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v, "3");
    EXPECT_EQ(db.FindNextElement("K"), nullptr);
    EXPECT_EQ(db.GetCurrentElementPtr(), nullptr);
    EXPECT_EQ(db.FindNextElement("K"), nullptr);  // null cursor: null at once
    EXPECT_EQ(db.FindFirstElement("k"), nullptr);
}

// DeleteFileW returns 1 after removing the named file, and 0 with no name set or when the file is
// missing.
TEST(FileDB, DeleteFileW) {
    TempFolder dir;
    const wxString path = dir.File("d.lzq", Str("v"));
    FileDB db;
    EXPECT_EQ(db.DeleteFileW(), 0);  // state 0
    db.SetFileName(path);
    EXPECT_EQ(db.DeleteFileW(), 1);
    EXPECT_FALSE(wxFileExists(path));
    FileDB missing;
    missing.SetFileName(path);
    EXPECT_EQ(missing.DeleteFileW(), 0);
}

}  // namespace
