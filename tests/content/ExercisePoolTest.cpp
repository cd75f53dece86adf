// The exercise pool over every scope: as many items as the count, in file
// order, each field from its own key, and nothing left after freeing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChosenCourse.h"
#include "TempFolder.h"
#include "TestBytes.h"
#include "chapter/core/ExercisePool.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"

using namespace testbytes;
using contenttest::TempFolder;

namespace {

// Item builds one element block: a BEGINELEMENTDATA header, five key and value pairs whose values
// derive from `thai`, and an ENDELEMENTDATA header. For "a1" the phonics are "ph-a1", the
// definition "def-a1" and the file "a1.wav", so each field can be matched to its own key.
std::string Item(const std::string& thai) {
    return Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", thai) + Pair("ENGLISH_PHONICS", "ph-" + thai) +
           Pair("ENGLISH_DEFINITION", "def-" + thai) + Pair("ENGLISH_NOTES", "notes") +
           Pair("PRONOUNCIATION_FILE", thai + ".wav") + Hdr("ENDELEMENTDATA");
}

// The chapter's number, name and notes pairs come before its body, so every item in the body
// follows the CHAPTER_NUMBER key that places it.
std::string Chapter(const std::string& number, const std::string& body) {
    return Pair("CHAPTER_NUMBER", number) + Pair("CHAPTER_NAME", "c" + number) + Pair("CHAPTER_NOTES", "n") + body;
}

std::string Unit(const std::string& number, const std::string& body) {
    return Pair("UNIT_NUMBER", number) + Pair("UNIT_NAME", "u" + number) + body;
}

// The pool's singly linked list is walked from firstElement along next, collecting each item's
// Thai text in list order.
std::vector<std::string> ThaiOf(const exerciseHdr& hdr) {
    std::vector<std::string> out;
    for (const exerciseElement* e = hdr.firstElement; e; e = e->next) out.push_back(e->thaiString.utf8_string());
    return out;
}

class ExercisePoolTest : public contenttest::ChosenCourseTest {
protected:
    // The pool is freed before the base teardown, so a test that stops part-way still releases its
    // elements.
    void TearDown() override {
        FreeExercisePool(hdr);
        ChosenCourseTest::TearDown();
    }
    // Loads `scope` afresh and checks the pool's shape against the count.
    void Load(int scope) {
        // Each Load starts from an empty pool, so items appended for an earlier scope cannot add
        // to this scope's size.
        FreeExercisePool(hdr);
        const int appended = AppendScopeItems(hdr, scope);
        // The pool must agree with CountElements for the chosen unit and chapter, both in
        // AppendScopeItems' return value and in the list's walked length.
        const int counted = CountElements(currUnitNumber, currChapterNumber, scope).GetElementCount();
        EXPECT_EQ(appended, counted) << "scope " << scope;
        EXPECT_EQ(PoolSize(hdr), counted) << "scope " << scope;
        // After loading, newElement points at the tail and the tail ends the list; an empty list
        // must have no tail either.
        EXPECT_EQ(hdr.newElement, hdr.lastElement);
        if (hdr.lastElement) {
            EXPECT_EQ(hdr.lastElement->next, nullptr);
        }
        if (!hdr.firstElement) {
            EXPECT_EQ(hdr.lastElement, nullptr);
        }
    }
    // The pool under test; only Load and TearDown free it.
    exerciseHdr hdr;
};

// With unit 2, chapter 1 chosen, scopes 0 and 1 both give c1, c2, and scope 2 puts unit 1's a1,
// a2, b1 before them. Chapter 3 under scope 1 gives d1, c1, c2, e1, and scope 3 gives nothing.
TEST_F(ExercisePoolTest, EachScopeLoadsItsItemsInOrder) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", Item("a1") + Item("a2")) + Chapter("2", Item("b1"))));
    dir.File("Unit02.lzq",
             Unit("2", Chapter("3", Item("d1")) + Chapter("1", Item("c1") + Item("c2")) + Chapter("2", Item("e1"))));
    Choose(2, 1);
    Load(0);
    EXPECT_EQ(ThaiOf(hdr), (std::vector<std::string>{"c1", "c2"}));
    Load(1);
    EXPECT_EQ(ThaiOf(hdr), (std::vector<std::string>{"c1", "c2"}));
    Load(2);
    EXPECT_EQ(ThaiOf(hdr), (std::vector<std::string>{"a1", "a2", "b1", "c1", "c2"}));
    currChapterNumber = 3;  // chapters out of order in the file: taken by number
    Load(1);
    EXPECT_EQ(ThaiOf(hdr), (std::vector<std::string>{"d1", "c1", "c2", "e1"}));
    Load(3);
    EXPECT_TRUE(ThaiOf(hdr).empty());
}

// The second item has no phonics or sound keys, so those fields stay empty, and its THAI_STRING
// appears twice with only the later value kept.
TEST_F(ExercisePoolTest, FieldsComeFromTheirKeysWithoutTheFinalCharacter) {
    dir.File(
        "Unit01.lzq",
        Unit("1", Chapter("1", Item("a") + Hdr("BEGINELEMENTDATA") + Pair("ENGLISH_DEFINITION", "meaning") +
                                   Pair("THAI_STRING", "old") + Pair("THAI_STRING", "new") + Hdr("ENDELEMENTDATA"))));
    Choose(1, 1);
    Load(0);
    ASSERT_EQ(PoolSize(hdr), 2);
    const exerciseElement* first = PoolItemAt(hdr, 0);
    EXPECT_EQ(first->thaiString, "a");
    EXPECT_EQ(first->pronounciationFile, "a.wav");
    EXPECT_EQ(first->englishPhonics, "ph-a");
    EXPECT_EQ(first->englishDefinition, "def-a");
    const exerciseElement* second = PoolItemAt(hdr, 1);
    EXPECT_EQ(second->thaiString, "new");  // a later key replaces an earlier one
    EXPECT_EQ(second->englishDefinition, "meaning");
    EXPECT_TRUE(second->englishPhonics.empty());
    EXPECT_TRUE(second->pronounciationFile.empty());
    // Indexes past the end or below zero give null rather than an item.
    EXPECT_EQ(PoolItemAt(hdr, 2), nullptr);
    EXPECT_EQ(PoolItemAt(hdr, -1), nullptr);
}

TEST_F(ExercisePoolTest, FreeingEmptiesThePool) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", Item("a") + Item("b"))));
    Choose(1, 1);
    Load(0);
    // Freeing resets all three list pointers to null, so the second free below finds nothing to
    // release.
    FreeExercisePool(hdr);
    EXPECT_EQ(hdr.firstElement, nullptr);
    EXPECT_EQ(hdr.lastElement, nullptr);
    EXPECT_EQ(hdr.newElement, nullptr);
    FreeExercisePool(hdr);  // an empty pool frees nothing
}

// Layouts a unit file must not hold, in the current unit and in an earlier
// one: the pool still holds exactly what the count says, for every scope.
struct BrokenPool {
    // Names the case in the scoped trace of each check.
    const char* what;
    std::string body;  // inside chapter 1
};

class BrokenPoolLayout : public ExercisePoolTest, public testing::WithParamInterface<BrokenPool> {};

TEST_P(BrokenPoolLayout, PoolSizeEqualsTheCount) {
    // The broken body sits in unit 1 chapter 1 and in both chapters of unit 2, so choosing unit 2
    // meets it in the current unit and in an earlier one.
    dir.File("Unit01.lzq", Unit("1", Chapter("1", GetParam().body) + Chapter("2", Item("x"))));
    dir.File("Unit02.lzq", Unit("2", Chapter("1", GetParam().body + Item("y")) + Chapter("2", GetParam().body)));
    for (int unit : {1, 2})
        for (long chapter : {1, 2}) {
            // The unit list is freed before each Choose, so every unit and chapter pair is set up
            // afresh.
            FreeUnitList();
            Choose(unit, chapter);
            for (int scope : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << GetParam().what << ", unit " << unit << ", chapter " << chapter << ", scope " << scope);
                // No item list is expected here, because a broken layout may yield any number of
                // items; Load checks only that the pool matches the count.
                Load(scope);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPoolLayout,
    testing::Values(BrokenPool{"well formed", Item("a")},
                    BrokenPool{"end with no item open", Hdr("ENDELEMENTDATA") + Item("a")},
                    BrokenPool{"second end of one item", Item("a") + Hdr("ENDELEMENTDATA")},
                    BrokenPool{"keys outside an item", Pair("THAI_STRING", "loose") + Item("a")},
                    BrokenPool{"begin inside an open item", Hdr("BEGINELEMENTDATA") + Item("a")},
                    BrokenPool{"item cut by a chapter number",
                               Hdr("BEGINELEMENTDATA") + Pair("CHAPTER_NUMBER", "1") + Hdr("ENDELEMENTDATA")},
                    BrokenPool{"items before any chapter", Pair("CHAPTER_NUMBER", "x") + Item("z")},
                    BrokenPool{"empty item", Hdr("BEGINELEMENTDATA") + Hdr("ENDELEMENTDATA")},
                    BrokenPool{"file cut inside a string", Item("a") + Count(900) + "cut"}));

// With the first unit list entry's file removed, scope 2 still loads unit 2's items b then c, and
// Load checks that the count agrees.
TEST_F(ExercisePoolTest, MissingUnitFileAddsNothing) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", Item("a"))));
    dir.File("Unit02.lzq", Unit("2", Chapter("1", Item("b") + Item("c"))));
    Choose(2, 1);
    wxRemoveFile(firstUL->filePath);
    Load(2);
    EXPECT_EQ(ThaiOf(hdr), (std::vector<std::string>{"b", "c"}));
}

}  // namespace
