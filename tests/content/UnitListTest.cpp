/*
 * Tests BuildUnitList, which scans one folder for unit files and fills the shared global unit list
 * (firstUL, lastUL, currUL), each unit holding its own chapter list. Each test writes element
 * files into a TempFolder using the Pair, Hdr and Str byte helpers, builds the list, then reads it
 * back through Units() and ChapterNumbers(). The expectations pin down which file names become
 * units and in what order, how numbers, names and chapters are taken from the elements, how long
 * names are cut, and that freeing or rebuilding leaves nothing behind. Because the list is global,
 * the fixture frees it after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestBytes.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "content/UnitList.h"

using namespace testbytes;
using contenttest::TempFolder;

namespace {

// A unit file with a number, a title and chapters given as (number, title).
std::string UnitFile(const std::string& number, const std::string& title,
                     const std::vector<std::pair<std::string, std::string>>& chapters = {}) {
    // The unit number and name come first; each chapter adds its number, name and notes, then one
    // item block holding a THAI_STRING between the begin and end markers. With no chapters given,
    // the file holds only the two unit elements.
    std::string bytes = Pair("UNIT_NUMBER", number) + Pair("UNIT_NAME", title);
    for (const auto& chapter : chapters)
        bytes += Pair("CHAPTER_NUMBER", chapter.first) + Pair("CHAPTER_NAME", chapter.second) +
                 Pair("CHAPTER_NOTES", "notes") + Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", "x") +
                 Hdr("ENDELEMENTDATA");
    return bytes;
}

// Follows next from firstUL so that tests can count and index the units; the vector is empty when
// firstUL is null.
std::vector<unitListEntry*> Units() {
    std::vector<unitListEntry*> units;
    for (unitListEntry* u = firstUL; u; u = u->next) units.push_back(u);
    return units;
}

// Chapter numbers in list order, which the tests compare against file order rather than numeric
// order.
std::vector<long> ChapterNumbers(const unitListEntry* unit) {
    std::vector<long> numbers;
    for (const chapterListEntry* c = unit->firstChapter; c; c = c->next) numbers.push_back(c->number);
    return numbers;
}

class UnitListTest : public testing::Test {
protected:
    // The list lives in globals shared by all tests, so it is freed after each one; otherwise the
    // next build would start from another test's units.
    void TearDown() override { FreeUnitList(); }
    TempFolder dir;
};

// Only names of the form Unit or UnitC followed by exactly two digits and .lzq are listed, so
// Unit100, UnitC100, Unit1 and Unit02.txt are all left out. The plain family is listed before the
// C family, each in file-name order, and a missing Unit02 leaves no hole. The number inside a file
// need not match its name: UnitC02 holds 22.
TEST_F(UnitListTest, BothFamiliesInOrderWithGapsSkipped) {
    dir.File("UnitC02.lzq", UnitFile("22", "Second family"));
    dir.File("Unit03.lzq", UnitFile("3", "Three"));
    dir.File("Unit01.lzq", UnitFile("1", "One"));
    dir.File("Unit99.lzq", UnitFile("99", "Last"));
    dir.File("Unit100.lzq", UnitFile("100", "Never"));
    dir.File("UnitC100.lzq", UnitFile("100", "Never"));
    dir.File("Unit1.lzq", UnitFile("1", "Not two digits"));
    dir.File("Unit02.txt", UnitFile("2", "Wrong extension"));

    BuildUnitList(dir.path);

    const std::vector<unitListEntry*> units = Units();
    ASSERT_EQ(units.size(), 4u);
    // These three arrays line up by index with the expected list order.
    const char* names[] = {"Unit01.lzq", "Unit03.lzq", "Unit99.lzq", "UnitC02.lzq"};
    const char* titles[] = {"One", "Three", "Last", "Second family"};
    const long numbers[] = {1, 3, 99, 22};
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->filePath, JoinPath(dir.path, names[i]));
        EXPECT_EQ(units[i]->name, titles[i]);
        EXPECT_EQ(units[i]->number, numbers[i]);
    }
    // After a build the current unit is the first one and lastUL is the tail, whose next link ends
    // the list.
    EXPECT_EQ(currUL, firstUL);
    EXPECT_EQ(lastUL, units.back());
    EXPECT_EQ(lastUL->next, nullptr);
}

TEST_F(UnitListTest, ChaptersKeepFileOrderAndNames) {
    // The stray CHAPTER_NAME before any chapter is dropped, chapters keep file order (3, 1, 2)
    // instead of being sorted, and of the two names after chapter 2 the later one is kept.
    std::string bytes = Pair("CHAPTER_NAME", "Before any chapter") +
                        UnitFile("1", "U", {{"3", "Three"}, {"1", "One"}}) + Pair("CHAPTER_NUMBER", "2") +
                        Pair("CHAPTER_NAME", "Two") + Pair("CHAPTER_NAME", "Two again");
    dir.File("Unit01.lzq", bytes);

    BuildUnitList(dir.path);

    ASSERT_NE(firstUL, nullptr);
    EXPECT_EQ(ChapterNumbers(firstUL), (std::vector<long>{3, 1, 2}));
    const chapterListEntry* c = firstUL->firstChapter;
    EXPECT_EQ(c->name, "Three");
    EXPECT_EQ(c->next->name, "One");
    EXPECT_EQ(c->next->next->name, "Two again");  // a second name renames the chapter last started
    EXPECT_EQ(firstUL->lastChapter, c->next->next);
    // The chapter cursor is left on the last chapter built.
    EXPECT_EQ(firstUL->chapterCursor, firstUL->lastChapter);
}

TEST_F(UnitListTest, ChapterNameBeforeFirstChapterChangesNothing) {
    dir.File("Unit01.lzq", Pair("UNIT_NAME", "U") + Pair("CHAPTER_NAME", "Stray"));
    BuildUnitList(dir.path);
    ASSERT_NE(firstUL, nullptr);
    EXPECT_EQ(firstUL->firstChapter, nullptr);
    EXPECT_EQ(firstUL->name, "U");
}

TEST_F(UnitListTest, LastUnitNumberAndNameWin) {
    // The later UNIT_NUMBER and UNIT_NAME overwrite the earlier ones, and "07" reads as 7.
    dir.File("Unit01.lzq", UnitFile("4", "First") + Pair("UNIT_NUMBER", "07") + Pair("UNIT_NAME", "Second"));
    BuildUnitList(dir.path);
    ASSERT_NE(firstUL, nullptr);
    EXPECT_EQ(firstUL->number, 7);
    EXPECT_EQ(firstUL->name, "Second");
}

// Names as the choosers show them: their first 256 characters, however long
// the name in the file; a bad byte anywhere still makes the name empty.
TEST_F(UnitListTest, LongNamesAreCutToTheirFirst256Characters) {
    // Three bytes that form one UTF-8 character, so 300 copies are 900 bytes and the first 256
    // characters are the first 768 bytes.
    const std::string ko = "\xe0\xb8\x81";
    std::string thai;
    for (int i = 0; i < 300; ++i) thai += ko;
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
    };
    // The last case puts the bad byte at offset 1000, far past the 256-character cut, so the whole
    // value must be checked before it is cut; otherwise the shown name would be 256 'a's.
    const Case cases[] = {
        {"empty", "", ""},
        {"256 characters", std::string(256, 'a'), std::string(256, 'a')},
        {"257 characters", std::string(256, 'a') + "b", std::string(256, 'a')},
        {"a name of 1 MB", std::string(1 << 20, 'n'), std::string(256, 'n')},
        {"300 Thai characters", thai, thai.substr(0, 256 * 3)},
        {"a bad byte far beyond the cut", std::string(1000, 'a') + "\xff", ""},
    };
    // Each case rewrites the same Unit01.lzq and frees the list at the end, so every build starts
    // from an empty list.
    for (const Case& c : cases) {
        dir.File("Unit01.lzq", UnitFile("1", c.name, {{"1", "chapter " + c.name}}));
        BuildUnitList(dir.path);
        ASSERT_NE(firstUL, nullptr) << c.what;
        EXPECT_EQ(firstUL->name.utf8_string(), c.shown) << c.what;
        ASSERT_NE(firstUL->firstChapter, nullptr) << c.what;
        // The chapter name carries the same bytes as the unit name, so when a bad byte empties the
        // unit name the chapter name is empty too. Otherwise it is "chapter " plus the name as
        // ShownName shows it; for example, 257 letters plus the 8-character prefix are cut back to
        // the shown length.
        const std::string chapter = c.shown.empty() && !c.name.empty() ? "" : ("chapter " + c.name);
        EXPECT_EQ(firstUL->firstChapter->name, ShownName(wxString::FromUTF8(chapter))) << c.what;
        EXPECT_LE(firstUL->firstChapter->name.length(), kShownNameLength) << c.what;
        FreeUnitList();
    }
}

// The list sees the reader's elements: a name lost to the next header, a
// marker between a header and its value, and a header with no value at the
// end of the file (the final element carries it, with an empty value).
TEST_F(UnitListTest, ReaderRulesDecideWhatTheListSees) {
    // Traced element by element: the second UNIT_NAME is followed directly by another header, so
    // "Kept" stays; the marker between UNIT_NUMBER and "9" leaves the number at 0; the bad byte
    // empties chapter 2's name; "CHAPTER_NAME" given as a THAI_STRING value is not read as a
    // header; and the bare CHAPTER_NUMBER at the end still starts a chapter numbered 0.
    const std::string bytes = Pair("UNIT_NAME", "Kept") + Hdr("UNIT_NAME") + Hdr("OTHER") + Str("lost\n") +
                              Hdr("UNIT_NUMBER") + Hdr("BEGINELEMENTDATA") + Str("9\n") + Pair("CHAPTER_NUMBER", "2") +
                              Hdr("CHAPTER_NAME") + Str("\xff\n") + Pair("THAI_STRING", "CHAPTER_NAME") +
                              Hdr("CHAPTER_NUMBER");
    dir.File("Unit01.lzq", bytes);
    BuildUnitList(dir.path);
    ASSERT_NE(firstUL, nullptr);
    EXPECT_EQ(firstUL->name, "Kept");
    EXPECT_EQ(firstUL->number, 0);
    EXPECT_EQ(ChapterNumbers(firstUL), (std::vector<long>{2, 0}));
    ASSERT_NE(firstUL->firstChapter, nullptr);
    EXPECT_EQ(firstUL->firstChapter->name, "");  // bad UTF-8 reads as the empty value
}

TEST_F(UnitListTest, NumbersWithoutDigitsReadAsZero) {
    // Neither "abc" nor "x2" begins with a digit, so the unit and the chapter both read as number
    // 0.
    dir.File("Unit01.lzq", UnitFile("abc", "U", {{"x2", "odd"}}));
    BuildUnitList(dir.path);
    ASSERT_NE(firstUL, nullptr);
    EXPECT_EQ(firstUL->number, 0);
    EXPECT_EQ(ChapterNumbers(firstUL), (std::vector<long>{0}));
}

TEST_F(UnitListTest, UnreadableEntriesStillBecomeUnits) {
    // A folder that has a unit's name, an empty file, and a file holding none of the unit's
    // elements all still become units, each with an empty name, number 0 and no chapters. Only the
    // name decides whether an entry is listed.
    dir.Folder("Unit01.lzq");
    dir.File("Unit02.lzq", "");                          // empty file
    dir.File("Unit03.lzq", Pair("CHAPTER_NOTES", "n"));  // no number, name or chapter
    BuildUnitList(dir.path);
    const std::vector<unitListEntry*> units = Units();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0]->filePath, JoinPath(dir.path, "Unit01.lzq"));
    for (const unitListEntry* u : units) {
        EXPECT_TRUE(u->name.empty());
        EXPECT_EQ(u->number, 0);
        EXPECT_EQ(u->firstChapter, nullptr);
        EXPECT_EQ(u->lastChapter, nullptr);
    }
}

TEST_F(UnitListTest, TwoUnitsWithOneNumberAreBothListed) {
    // Units are not merged by number: both are kept, and the plain family comes before the C
    // family.
    dir.File("Unit01.lzq", UnitFile("5", "A"));
    dir.File("UnitC01.lzq", UnitFile("5", "B"));
    BuildUnitList(dir.path);
    const std::vector<unitListEntry*> units = Units();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->name, "A");
    EXPECT_EQ(units[1]->name, "B");
    EXPECT_EQ(units[0]->number, units[1]->number);
}

TEST_F(UnitListTest, NamesMatchInAnyLetterCase) {
    // Matching ignores letter case in the prefix, the digits' family letter and the extension, and
    // the order is the same as for exact names.
    dir.File("unit01.lzq", UnitFile("1", "lower"));
    dir.File("UNIT02.LZQ", UnitFile("2", "upper"));
    dir.File("Unit03.lzq", UnitFile("3", "exact"));
    dir.File("uNiTc01.LzQ", UnitFile("4", "mixed second family"));
    BuildUnitList(dir.path);
    const std::vector<unitListEntry*> units = Units();
    ASSERT_EQ(units.size(), 4u);
    // The path keeps the name as the folder gives it.
    EXPECT_EQ(units[0]->filePath, JoinPath(dir.path, "unit01.lzq"));
    EXPECT_EQ(units[1]->filePath, JoinPath(dir.path, "UNIT02.LZQ"));
    EXPECT_EQ(units[2]->filePath, JoinPath(dir.path, "Unit03.lzq"));
    EXPECT_EQ(units[3]->filePath, JoinPath(dir.path, "uNiTc01.LzQ"));
    EXPECT_EQ(units[1]->name, "upper");
}

TEST_F(UnitListTest, NamesDifferingOnlyInCaseGiveOneUnit) {
    // On a case-insensitive file system these two writes give one file, and on a case-sensitive
    // one they give two. Either way only one unit is expected, and the test does not fix which
    // spelling is kept.
    dir.File("Unit01.lzq", UnitFile("1", "a"));
    dir.File("UNIT01.LZQ", UnitFile("1", "b"));
    BuildUnitList(dir.path);
    const std::vector<unitListEntry*> units = Units();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_TRUE(units[0]->filePath == JoinPath(dir.path, "Unit01.lzq") ||
                units[0]->filePath == JoinPath(dir.path, "UNIT01.LZQ"));
}

TEST_F(UnitListTest, MissingOrEmptyFolderGivesEmptyList) {
    // A folder that does not exist, an empty folder and an empty path all leave every list pointer
    // null.
    for (const wxString& folder : {dir.path + "/absent", dir.path, wxString()}) {
        BuildUnitList(folder);
        EXPECT_EQ(firstUL, nullptr);
        EXPECT_EQ(lastUL, nullptr);
        EXPECT_EQ(currUL, nullptr);
    }
}

TEST_F(UnitListTest, FreeLeavesEveryPointerNullAndRebuildDoesNotLeak) {
    dir.File("Unit01.lzq", UnitFile("1", "One", {{"1", "a"}, {"2", "b"}}));
    dir.File("Unit02.lzq", UnitFile("2", "Two", {{"1", "c"}}));
    BuildUnitList(dir.path);
    // The second build must free the first list before building a new one; the count of 2 shows
    // that nothing was appended to the old list.
    BuildUnitList(dir.path);  // the first list is freed (LeakSanitizer watches)
    EXPECT_EQ(Units().size(), 2u);
    // currUL is moved off the head so the check shows that freeing clears it wherever it points.
    currUL = lastUL;
    FreeUnitList();
    EXPECT_EQ(firstUL, nullptr);
    EXPECT_EQ(lastUL, nullptr);
    EXPECT_EQ(currUL, nullptr);
    FreeUnitList();  // harmless on an empty list
}

}  // namespace
