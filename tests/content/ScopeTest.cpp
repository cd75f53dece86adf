/*
 * Tests how the content layer picks the vocabulary items in one of three scopes around the chosen
 * unit and chapter. Scope 0 is the current chapter. Scope 1 is the current unit's chapters
 * numbered up to the current one. Scope 2 adds every earlier unit in the list whole. Each case
 * writes unit files into a temporary folder with the byte builders, chooses a unit and chapter,
 * then checks that CountElements and WalkScopeItems agree on the count and that walked items carry
 * the expected strings, numbers and keys. A parameterised suite feeds malformed layouts and checks
 * that the count and the walk stay equal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChosenCourse.h"
#include "TempFolder.h"
#include "TestBytes.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"

using namespace testbytes;
using contenttest::TempFolder;

namespace {

// The base fixture supplies the temp folder dir and Choose(unit, chapter); both helpers work from
// the current unit and chapter globals.
class ScopeTest : public contenttest::ChosenCourseTest {
protected:
    // Passes the current globals through, though the passed numbers do not steer the result, as
    // StoredNumbersDoNotSteerTheCount shows.
    static int Count(int scope) { return CountElements(currUnitNumber, currChapterNumber, scope).GetElementCount(); }
    // Collects each walked item's THAI_STRING in walk order, which makes the unit and chapter
    // order visible; the builders label items as prefix.index, such as b.3.
    static std::vector<std::string> Thai(int scope) {
        std::vector<std::string> out;
        WalkScopeItems(scope, [&](const ScopeItem& item) { out.push_back(item.Value("THAI_STRING").utf8_string()); });
        return out;
    }
};

TEST_F(ScopeTest, ChapterAndUnitScopes) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 4, "a") + Chapter("2", 5, "b") + Chapter("3", 6, "c")));
    Choose(1, 2);
    // Scope 0 counts only chapter 2's 5 items; scope 1 adds chapter 1's 4 for 9; chapter 3 lies
    // beyond the current chapter in both.
    EXPECT_EQ(Count(0), 5);
    EXPECT_EQ(Count(1), 9);
    EXPECT_EQ(Count(2), 9);  // the first unit: nothing before it
    EXPECT_EQ(Thai(0), (std::vector<std::string>{"b.1", "b.2", "b.3", "b.4", "b.5"}));
}

TEST_F(ScopeTest, WidestScopeTakesEarlierUnitsWhole) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 2, "a") + Chapter("5", 3, "b")));
    dir.File("Unit02.lzq", Unit("2", Chapter("1", 1, "c") + Chapter("2", 4, "d")));
    dir.File("Unit03.lzq", Unit("3", Chapter("1", 7, "e")));  // after the current unit
    Choose(2, 1);
    // Earlier unit 1 comes in whole, its chapter 5 included though beyond the current chapter 1,
    // so 2 + 3 + 1 = 6; unit 3, after the current one, adds nothing.
    EXPECT_EQ(Count(2), 6);
    EXPECT_EQ(Thai(2), (std::vector<std::string>{"a.1", "a.2", "b.1", "b.2", "b.3", "c.1"}));
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(Count(0), 1);
}

TEST_F(ScopeTest, FirstFamilyComesBeforeSecondWhateverTheNumbers) {
    dir.File("UnitC01.lzq", Unit("1", Chapter("1", 2, "c")));
    dir.File("Unit05.lzq", Unit("9", Chapter("3", 3, "u")));
    // List order, not the stored unit numbers 9 and 1, decides which unit is earlier, so all three
    // u items, chapter 3 included, precede the current unit's chapter.
    Choose(2, 1);  // UnitC01 is second in the list
    EXPECT_EQ(Thai(2), (std::vector<std::string>{"u.1", "u.2", "u.3", "c.1", "c.2"}));
}

TEST_F(ScopeTest, ChaptersCountByNumberNotPosition) {
    dir.File("Unit01.lzq", Unit("1", Chapter("3", 1, "c") + Chapter("1", 2, "a") + Chapter("2", 3, "b")));
    Choose(1, 2);
    // Chapter 3 is first in the file but numbered above the current chapter 2, so it is skipped
    // while chapters 1 and 2 give 2 + 3 = 5.
    EXPECT_EQ(Thai(1), (std::vector<std::string>{"a.1", "a.2", "b.1", "b.2", "b.3"}));
    EXPECT_EQ(Count(1), 5);
}

TEST_F(ScopeTest, ItemsBeforeFirstChapterNeverCount) {
    dir.File("Unit01.lzq", Unit("1", Item("stray") + Item("stray2") + Chapter("1", 2, "a")));
    dir.File("Unit02.lzq", Unit("2", Item("stray3") + Chapter("1", 1, "b")));
    Choose(2, 1);
    EXPECT_EQ(Count(0), 1);
    EXPECT_EQ(Count(1), 1);
    // Stray items sit before any CHAPTER_NUMBER, so even the whole earlier unit gives only its 2
    // chapter items: 2 + 1 = 3.
    EXPECT_EQ(Count(2), 3);
}

TEST_F(ScopeTest, RepeatedChapterNumberTakesBoth) {
    dir.File("Unit01.lzq", Unit("1", Chapter("2", 2, "x") + Chapter("1", 1, "a") + Chapter("2", 3, "y")));
    Choose(1, 2);
    // Both chapters numbered 2 match scope 0, giving 2 + 3 = 5, while chapter 1 between them is
    // left out.
    EXPECT_EQ(Count(0), 5);
    EXPECT_EQ(Thai(0), (std::vector<std::string>{"x.1", "x.2", "y.1", "y.2", "y.3"}));
}

TEST_F(ScopeTest, ScopesOutsideTheThreeAndNoUnitCountZero) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 4, "a")));
    Choose(1, 1);
    // Only scopes 0 to 2 select anything; the walk also accepts a null callback.
    for (int scope : {3, -1, 100}) {
        EXPECT_EQ(Count(scope), 0) << scope;
        EXPECT_EQ(WalkScopeItems(scope, nullptr), 0) << scope;
    }
    // With no current unit entry, every scope counts zero.
    currUL = nullptr;
    for (int scope : {0, 1, 2}) EXPECT_EQ(Count(scope), 0) << scope;
}

TEST_F(ScopeTest, StoredNumbersDoNotSteerTheCount) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 4, "a") + Chapter("2", 2, "b")));
    Choose(1, 1);
    // The unit number 77 and chapter 2 passed here go unused: the result is the chosen chapter 1's
    // 4 items, not chapter 2's 2.
    EXPECT_EQ(CountElements(77, 2, 0).GetElementCount(), 4);
}

TEST_F(ScopeTest, MissingUnitFileCountsZeroAndTheRestStands) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 2, "a")));
    dir.File("Unit02.lzq", Unit("2", Chapter("1", 3, "b")));
    dir.File("Unit03.lzq", Unit("3", Chapter("1", 1, "c")));
    Choose(3, 1);
    // The file goes after the list is built, so unit 2 contributes 0 and scope 2 gives 2 + 0 + 1 =
    // 3.
    wxRemoveFile(firstUL->next->filePath);
    EXPECT_EQ(Count(2), 3);
    // Making the missing unit current leaves nothing to read, even for scope 0.
    currUL = firstUL->next;
    EXPECT_EQ(Count(0), 0);
}

TEST_F(ScopeTest, CurrentUnitOutsideTheListYieldsNothing) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 2, "a")));
    Choose(1, 1);
    // The stranger names the first unit's file but is not linked into the list.
    unitListEntry stranger;
    stranger.filePath = firstUL->filePath;
    // The widest walk runs through the list looking for the current entry; it never finds the
    // stranger, so it yields 0.
    EXPECT_EQ(WalkScopeItems(firstUL, &stranger, 1, 2, nullptr), 0);
    EXPECT_EQ(WalkScopeItems(firstUL, &stranger, 1, 1, nullptr), 2);  // one file: no list needed
}

TEST_F(ScopeTest, ItemCarriesItsElementsAndKeys) {
    // Unit 1 has no UNIT_NUMBER until its second item, and its items sit under chapter 4, beyond
    // the current chapter but taken whole because the unit is earlier.
    const std::string body = Pair("CHAPTER_NUMBER", "4") + Pair("NOT_AN_ITEM_KEY", "z") + Item("first") +
                             Pair("UNIT_NUMBER", "12") + Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", "old") +
                             Pair("THAI_STRING", "new") + Pair("ENGLISH_DEFINITION", "d") + Hdr("ENDELEMENTDATA");
    dir.File("Unit01.lzq", Pair("UNIT_NAME", "no number yet") + body);
    dir.File("Unit02.lzq", Unit("3", Chapter("1", 1, "b")));
    Choose(2, 1);

    std::vector<ScopeItem> items;
    // Scope 2 gives unit 1's two items plus unit 2's one.
    EXPECT_EQ(WalkScopeItems(2, [&](const ScopeItem& item) { items.push_back(item); }), 3);
    ASSERT_EQ(items.size(), 3u);

    EXPECT_EQ(items[0].unit, firstUL);
    // unitPosition is the entry's 1-based place in the list.
    EXPECT_EQ(items[0].unitPosition, 1);
    EXPECT_EQ(items[0].unitNumber, 1);  // before any UNIT_NUMBER
    EXPECT_EQ(items[0].chapterNumber, 4);
    EXPECT_EQ(items[0].Value("ENGLISH_PHONICS"), "ph-first");
    EXPECT_EQ(items[0].Value("ENGLISH_NOTES"), "notes");
    EXPECT_EQ(items[0].Value("PRONOUNCIATION_FILE"), "first.wav");
    // Keys that are not item keys, and the element markers, are never stored on an item.
    EXPECT_FALSE(items[0].Has("NOT_AN_ITEM_KEY"));
    EXPECT_FALSE(items[0].Has(kBeginElementData));
    EXPECT_FALSE(items[0].Has(kEndElementData));
    // Every item key, in the order the walk asked for them.
    ASSERT_EQ(items[0].values.size(), EveryItemKey().size());
    EXPECT_EQ(items[0].values[0], "first");
    EXPECT_EQ(EveryItemKey()[0], "THAI_STRING");
    EXPECT_TRUE(items[0].Has("ENGLISH_NOTES"));

    // The UNIT_NUMBER read between the two items applies to the second.
    EXPECT_EQ(items[1].unitNumber, 12);
    EXPECT_EQ(items[1].Value("THAI_STRING"), "new");  // a repeated key replaces the earlier
    EXPECT_EQ(items[1].Value("ENGLISH_PHONICS"), "");
    EXPECT_FALSE(items[1].Has("ENGLISH_PHONICS"));

    EXPECT_EQ(items[2].unit, currUL);
    EXPECT_EQ(items[2].unitPosition, 2);
    EXPECT_EQ(items[2].unitNumber, 3);
    EXPECT_EQ(items[2].chapterNumber, 1);
}

// A walk decodes the keys it is asked for, in that order, and no other.
TEST_F(ScopeTest, WalkHandsOutTheKeysAskedFor) {
    // Extra chapter 1 data follows the built unit, so scope 0 holds three items, the last with
    // only a definition.
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 2, "a")) + Pair("CHAPTER_NUMBER", "1") + Hdr("BEGINELEMENTDATA") +
                               Pair("ENGLISH_DEFINITION", "only") + Hdr("ENDELEMENTDATA"));
    Choose(1, 1);
    const std::vector<wxString> keys = {"PRONOUNCIATION_FILE", "ENGLISH_DEFINITION"};
    std::vector<std::vector<std::string>> values;
    std::vector<std::vector<char>> present;
    EXPECT_EQ(WalkScopeItems(0, keys,
                             [&](ScopeItem& item) {
                                 std::vector<std::string> row;
                                 for (const wxString& v : item.values) row.push_back(v.utf8_string());
                                 values.push_back(row);
                                 present.push_back(item.present);
                                 EXPECT_EQ(item.Value("THAI_STRING"), "");  // not asked for
                                 EXPECT_FALSE(item.Has("THAI_STRING"));
                                 EXPECT_EQ(item.Value("ENGLISH_DEFINITION"), item.values[1]);
                             }),
              3);
    using Row = std::vector<std::string>;
    // Each row follows the asked key order; the third item has no sound file, so that value is
    // empty.
    EXPECT_EQ(values, (std::vector<Row>{{"a.1.wav", "def-a.1"}, {"a.2.wav", "def-a.2"}, {"", "only"}}));
    // present marks, per asked key, whether the item held it: 0 for the missing file, 1 for the
    // definition.
    EXPECT_EQ(present.back(), (std::vector<char>{0, 1}));
    // No key at all: the items are still counted and handed out.
    int handed = 0;
    EXPECT_EQ(WalkScopeItems(0, {},
                             [&](ScopeItem& item) {
                                 ++handed;
                                 EXPECT_TRUE(item.values.empty());
                             }),
              3);
    EXPECT_EQ(handed, 3);
}

// Layouts the unit files must not hold: the count and the walker still agree,
// and no broken item is handed out.
struct BrokenCase {
    // Label printed with each failing check.
    const char* what;
    std::string chapterBody;  // after "CHAPTER_NUMBER" 1, which is in scope
    // Items that the count and the walk must both report for every scope.
    int items;
};

class BrokenLayout : public testing::TestWithParam<BrokenCase> {
protected:
    // This fixture does not derive from the chosen-course base, so it frees the built list and
    // resets the chapter itself, keeping later tests from seeing them.
    void TearDown() override {
        FreeUnitList();
        currChapterNumber = 0;
    }
    TempFolder dir;
};

TEST_P(BrokenLayout, CountEqualsItemsHandedOut) {
    const BrokenCase& c = GetParam();
    dir.File("Unit01.lzq", Unit("1", Pair("CHAPTER_NUMBER", "1") + c.chapterBody));
    // Only unit 1 exists, so scopes 0, 1 and 2 all cover the same chapter and share one expected
    // count.
    BuildUnitList(dir.path);
    currChapterNumber = 1;
    for (int scope : {0, 1, 2}) {
        int handed = 0;
        const int walked = WalkScopeItems(scope, [&](const ScopeItem& item) {
            ++handed;
            EXPECT_FALSE(item.Has(kBeginElementData));
            EXPECT_FALSE(item.Has(kEndElementData));
            EXPECT_FALSE(item.Has("CHAPTER_NUMBER"));
        });
        EXPECT_EQ(walked, handed) << c.what;
        // CountElements and the walk read the layout separately; each must agree with the other
        // and with the case.
        EXPECT_EQ(CountElements(1, 1, scope).GetElementCount(), handed) << c.what << ", scope " << scope;
        EXPECT_EQ(handed, c.items) << c.what << ", scope " << scope;
    }
}

// Only a complete item inside chapter 1 counts. An item split by a chapter number, or begun or
// ended in chapter 9, is dropped. An open item cut off by a new begin is lost. An empty begin-end
// pair counts as one item. A file ending inside an item or partway through a string still keeps
// the item before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayout,
    testing::Values(
        BrokenCase{"end with no item open", Hdr("ENDELEMENTDATA") + Item("a"), 1},
        BrokenCase{"second end of one item", Item("a") + Hdr("ENDELEMENTDATA") + Hdr("ENDELEMENTDATA"), 1},
        BrokenCase{"item keys outside an item", Pair("THAI_STRING", "loose") + Item("a") + Pair("THAI_STRING", "x"), 1},
        BrokenCase{"begin inside an open item drops the open one",
                   Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", "lost") + Item("a"), 1},
        BrokenCase{"item cut by a chapter number",
                   Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", "cut") + Pair("CHAPTER_NUMBER", "1") +
                       Pair("THAI_STRING", "y") + Hdr("ENDELEMENTDATA") + Item("a"),
                   1},
        BrokenCase{
            "item begun out of scope, ended in scope",
            Pair("CHAPTER_NUMBER", "9") + Hdr("BEGINELEMENTDATA") + Pair("CHAPTER_NUMBER", "1") + Hdr("ENDELEMENTDATA"),
            0},
        BrokenCase{"item begun in scope, ended out of scope",
                   Hdr("BEGINELEMENTDATA") + Pair("CHAPTER_NUMBER", "9") + Hdr("ENDELEMENTDATA"), 0},
        BrokenCase{"file ends inside an item", Item("a") + Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", "open"), 1},
        BrokenCase{"empty item still counts", Hdr("BEGINELEMENTDATA") + Hdr("ENDELEMENTDATA"), 1},
        BrokenCase{"file cut in the middle of a string", Item("a") + Count(500) + "short", 1}));

}  // namespace
