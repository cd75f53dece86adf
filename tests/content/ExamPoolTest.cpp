/*
 * Checks how Exam loads the question pool from unit files written into a temporary folder: which
 * items each test scope takes, which unit key and chapter number each item carries, and how the
 * two distractor lists on every item are filled. The fixture points the global stHdr at its own
 * selfTestHdr. Load sets the scope there and rebuilds the pool, and Pool, Thai and Find walk the
 * firstDtl/next chain the engine leaves. The later tests build pools in memory with random keys
 * and texts. They hold the engine's grouped lists against literal::Choices, a plain walk over a
 * copy of the same pool.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ChosenCourse.h"
#include "LiteralChoices.h"
#include "TempFolder.h"
#include "TestBytes.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/core/Exam.h"

using namespace testbytes;
using contenttest::TempFolder;

namespace {

using Strings = std::vector<std::string>;

// Turns a choice list into UTF-8 strings, so a whole list compares with EXPECT_EQ in one step and
// prints readably when it differs.
Strings Texts(const ChoiceList& list) {
    Strings out;
    for (const wxString& text : list) out.push_back(text.utf8_string());
    return out;
}

// Fixture over a chosen course. The Exam is built on the fixture's own settings, so every load
// reads the scope set by Load and the unit and chapter set by Choose.
class ExamPoolTest : public contenttest::ChosenCourseTest {
protected:
    // The engine reads its settings through the global stHdr, so the global must point here before
    // any load.
    void SetUp() override { stHdr = &settings; }
    // The pool is freed while stHdr still points at live settings. The global is then cleared, so
    // no later test reaches this fixture's settings after they are gone.
    void TearDown() override {
        exam.DeleteQuestionPool();
        stHdr = nullptr;
        ChosenCourseTest::TearDown();
    }
    // Deleting first means each call shows only what the new scope loads, not what an earlier load
    // left behind.
    void Load(int scope) {
        exam.DeleteQuestionPool();
        settings.testScope = scope;
        exam.LoadQuestionPool();
    }
    // Collects the chain from firstDtl along next; this is the pool order every other check relies
    // on.
    std::vector<const selfTestDtl*> Pool() const {
        std::vector<const selfTestDtl*> out;
        for (const selfTestDtl* item = exam.firstDtl; item; item = item->next) out.push_back(item);
        return out;
    }
    Strings Thai() const {
        Strings out;
        for (const selfTestDtl* item : Pool()) out.push_back(item->thaiString.utf8_string());
        return out;
    }
    // Returns the first item with this Thai text, or null; where texts repeat, only the earliest
    // is reachable.
    const selfTestDtl* Find(const std::string& thai) const {
        for (const selfTestDtl* item : Pool())
            if (item->thaiString.utf8_string() == thai) return item;
        return nullptr;
    }

    selfTestHdr settings;
    Exam exam{nullptr, &settings};
};

// Choose(1, 2) picks chapter 2 of the only unit. Scope 0 keeps chapter 2 alone (b). Scope 1 keeps
// every chapter numbered up to 2, in the order the file lists them, so chapter 3 (c) is dropped.
TEST_F(ExamPoolTest, ScopesTakeTheirChaptersByNumberInFileOrder) {
    dir.File("Unit01.lzq", Unit("7", Chapter("3", 2, "c") + Chapter("1", 2, "a") + Chapter("2", 3, "b")));
    Choose(1, 2);

    Load(0);
    EXPECT_EQ(Thai(), (Strings{"b.1", "b.2", "b.3"}));
    Load(1);
    EXPECT_EQ(Thai(), (Strings{"a.1", "a.2", "b.1", "b.2", "b.3"}));
    for (const selfTestDtl* item : Pool()) {
        EXPECT_EQ(item->unitNumber, 7);
        // Only chapters 1 and 2 remain, so the first letter of the text tells which chapter an
        // item came from.
        EXPECT_EQ(item->chapterNumber, item->thaiString[0] == 'a' ? 1 : 2);
        EXPECT_EQ(item->englishDefinition, "def-" + item->thaiString);
        EXPECT_EQ(item->pronounciationFile, item->thaiString + ".wav");
    }
    // Linked both ways, tail last.
    const auto pool = Pool();
    EXPECT_EQ(exam.lastDtl, pool.back());
    EXPECT_EQ(pool.front()->prev, nullptr);
    for (size_t i = 1; i < pool.size(); ++i) EXPECT_EQ(pool[i]->prev, pool[i - 1]);
    // A finished load leaves newDtl null.
    EXPECT_EQ(exam.newDtl, nullptr);
}

// With Choose(3, 1) and scope 2, the units before the third come whole (y of chapter 9 is kept).
// The third comes only up to chapter 1 (w of chapter 2 is dropped), and the fourth not at all.
// Keys are the files' places 1 to 3, not their UNIT_NUMBERs 4, 4 and 5.
TEST_F(ExamPoolTest, WidestScopeKeysUnitsByTheirPlaceInTheList) {
    dir.File("Unit01.lzq", Unit("4", Chapter("1", 2, "x") + Chapter("9", 1, "y")));
    dir.File("Unit02.lzq", Unit("4", Chapter("1", 2, "z")));  // the same unit number
    dir.File("Unit03.lzq", Unit("5", Chapter("2", 1, "w") + Chapter("1", 1, "v")));
    dir.File("Unit04.lzq", Unit("6", Chapter("1", 3, "after")));
    Choose(3, 1);

    Load(2);
    EXPECT_EQ(Thai(), (Strings{"x.1", "x.2", "y.1", "z.1", "z.2", "v.1"}));
    const std::vector<int> keys{1, 1, 1, 2, 2, 3};
    const auto pool = Pool();
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->unitNumber, keys[i]) << i;
    // Chapter 1 of the first two units: two groups, not one.
    EXPECT_EQ(Texts(Find("x.1")->englishChoices), (Strings{"def-x.2"}));
    EXPECT_EQ(Texts(Find("z.2")->thaiChoices), (Strings{"z.1"}));
    // v is alone in chapter 1 of the third unit, so it has no distractors.
    EXPECT_TRUE(Find("v.1")->englishChoices.empty());
}

// Scope 1 keeps both chapters. The a items before any UNIT_NUMBER get key 1; b, still in chapter
// 1, and c after the UNIT_NUMBER line get 12.
TEST_F(ExamPoolTest, NarrowScopesKeyByTheLastUnitNumberAndOneBeforeAny) {
    // No UNIT_NUMBER before the first chapter, then one in the middle.
    dir.File("Unit01.lzq", Chapter("1", 2, "a") + Pair("UNIT_NUMBER", "12") + Item("b") + Chapter("2", 1, "c"));
    Choose(1, 2);
    Load(1);
    EXPECT_EQ(Thai(), (Strings{"a.1", "a.2", "b", "c.1"}));
    const std::vector<int> keys{1, 1, 12, 12};
    const auto pool = Pool();
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->unitNumber, keys[i]) << i;
    // Same chapter, other unit key: b is no distractor of a.1.
    EXPECT_EQ(Texts(Find("a.1")->thaiChoices), (Strings{"a.2"}));
    // b shares chapter 1 with the a items, but it is the only item keyed 12 in that chapter.
    EXPECT_TRUE(Find("b")->thaiChoices.empty());
}

// Chapter and unit numbers that agree in their low 32 bits are still other
// chapters and units: each item's lists hold only its own group, the group
// the walk and the count see.
TEST_F(ExamPoolTest, NumbersBeyond32BitsKeepTheirGroupsApart) {
    // Each case puts two one-item groups in one file, their numbers differing only above the low
    // 32 bits. The chosen chapter (the larger one, or 1 for the unit case) makes scope 1 take
    // both.
    const struct {
        const char* what;
        std::string file;
        long chosen;
    } cases[] = {
        {"chapters 1 and 2^32 + 1", Chapter("1", 1, "a") + Chapter("4294967297", 1, "b"), 4294967297},
        {"chapters -1 and 2^32 - 1", Chapter("-1", 1, "a") + Chapter("4294967295", 1, "b"), 4294967295},
        {"units 1 and 2^32 + 1 in chapter 1",
         Pair("UNIT_NUMBER", "1") + Chapter("1", 1, "a") + Pair("UNIT_NUMBER", "4294967297") + Chapter("1", 1, "b"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.File("Unit01.lzq", c.file);
        Choose(1, c.chosen);
        Load(1);
        // ASSERT stops the case here if either item is missing, before Find could return null and
        // be dereferenced.
        ASSERT_EQ(Thai(), (Strings{"a.1", "b.1"}));
        for (const char* thai : {"a.1", "b.1"}) {
            EXPECT_TRUE(Find(thai)->englishChoices.empty()) << thai;
            EXPECT_TRUE(Find(thai)->thaiChoices.empty()) << thai;
        }
        // Drops the unit list built for this case before the next case rewrites the same file.
        FreeUnitList();
    }
}

// The three items of chapter 1 each list the two others in pool order; the single item of chapter
// 2 lists nothing.
TEST_F(ExamPoolTest, EachItemListsTheOthersOfItsChapterInPoolOrder) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 3, "p") + Chapter("2", 1, "alone")));
    Choose(1, 2);
    Load(1);
    const selfTestDtl* p = Find("p.1");
    const selfTestDtl* q = Find("p.2");
    const selfTestDtl* r = Find("p.3");
    EXPECT_EQ(Texts(p->englishChoices), (Strings{"def-p.2", "def-p.3"}));
    EXPECT_EQ(Texts(q->englishChoices), (Strings{"def-p.1", "def-p.3"}));
    EXPECT_EQ(Texts(r->englishChoices), (Strings{"def-p.1", "def-p.2"}));
    EXPECT_EQ(Texts(p->thaiChoices), (Strings{"p.2", "p.3"}));
    EXPECT_EQ(Texts(q->thaiChoices), (Strings{"p.1", "p.3"}));
    EXPECT_EQ(Texts(r->thaiChoices), (Strings{"p.1", "p.2"}));
    // Read by place as the question builder reads them: the item itself is
    // skipped, the others keep their places.
    ASSERT_EQ(q->englishChoices.size(), 2u);
    EXPECT_EQ(q->englishChoices[0], "def-p.1");
    EXPECT_EQ(q->englishChoices[1], "def-p.3");
    EXPECT_EQ(r->thaiChoices[1], "p.2");

    const selfTestDtl* alone = Find("alone.1");
    EXPECT_EQ(alone->englishChoices.size(), 0u);
    EXPECT_EQ(alone->thaiChoices.size(), 0u);
    // An empty list also iterates over nothing, so a loop over it runs no step.
    EXPECT_TRUE(alone->thaiChoices.begin() == alone->thaiChoices.end());
}

// Items enter the lists by place, not by text. The two "same" items list each other, and the
// element without THAI_STRING still loads, with an empty Thai text and an empty pronunciation
// file.
TEST_F(ExamPoolTest, TextsEnterTheListsUncompared) {
    const std::string noThai = Hdr("BEGINELEMENTDATA") + Pair("ENGLISH_DEFINITION", "no thai") + Hdr("ENDELEMENTDATA");
    dir.File("Unit01.lzq", Unit("1", Pair("CHAPTER_NUMBER", "1") + Item("same") + Item("same") + noThai));
    Choose(1, 1);
    Load(0);
    const auto pool = Pool();
    ASSERT_EQ(pool.size(), 3u);
    // Each "same" item lists the other one and the empty text; its own entry is skipped by place
    // even though the other text is equal.
    EXPECT_EQ(Texts(pool[0]->thaiChoices), (Strings{"same", ""}));
    EXPECT_EQ(Texts(pool[1]->thaiChoices), (Strings{"same", ""}));
    EXPECT_EQ(pool[2]->thaiString, "");
    EXPECT_EQ(pool[2]->pronounciationFile, "");
    // The item with no Thai text lists both "same" texts and their definitions, never its own "no
    // thai".
    EXPECT_EQ(Texts(pool[2]->thaiChoices), (Strings{"same", "same"}));
    EXPECT_EQ(Texts(pool[2]->englishChoices), (Strings{"def-same", "def-same"}));
}

// The later THAI_STRING wins, and the ENGLISH_NOTES pair adds no item of its own.
TEST_F(ExamPoolTest, ARepeatedElementReplacesTheEarlierValue) {
    const std::string twice = Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", "first") + Pair("THAI_STRING", "second") +
                              Pair("ENGLISH_NOTES", "ignored") + Hdr("ENDELEMENTDATA");
    dir.File("Unit01.lzq", Unit("1", Pair("CHAPTER_NUMBER", "1") + twice));
    Choose(1, 1);
    Load(0);
    EXPECT_EQ(Thai(), (Strings{"second"}));
}

// A stray item before a file's first chapter is skipped under every scope, whether it sits inside
// the unit or before its UNIT_NUMBER. Scopes 0 and 1 read only the chosen second unit; scope 2
// reads both.
TEST_F(ExamPoolTest, ItemsBeforeTheFirstChapterAreNeverLoaded) {
    dir.File("Unit01.lzq", Unit("1", Item("stray") + Chapter("1", 1, "a")));
    dir.File("Unit02.lzq", Item("stray2") + Unit("2", Chapter("1", 1, "b")));
    Choose(2, 1);
    for (int scope : {0, 1}) {
        Load(scope);
        EXPECT_EQ(Thai(), (Strings{"b.1"})) << scope;
    }
    Load(2);
    EXPECT_EQ(Thai(), (Strings{"a.1", "b.1"}));
}

// What breaks the layout never puts an item in the pool twice, and the pool
// always holds what the wizard counted.
TEST_F(ExamPoolTest, MalformedFilesLoadWhatTheCountCounts) {
    // The layout breaks three ways: a pair and an end marker with no begin, a second end marker
    // after ok, and an element opened for cut but cut off by CHAPTER_NUMBER. Of the texts, only ok
    // and after load.
    const std::string broken = Pair("THAI_STRING", "loose") + Hdr("ENDELEMENTDATA") + Item("ok") +
                               Hdr("ENDELEMENTDATA") + Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", "cut") +
                               Pair("CHAPTER_NUMBER", "1") + Item("after");
    dir.File("Unit01.lzq", Unit("1", Pair("CHAPTER_NUMBER", "1") + broken));
    Choose(1, 1);
    for (int scope : {0, 1, 2}) {
        Load(scope);
        // For each scope, the pool size matches CountElements for the same scope and the unit and
        // chapter held in currUnitNumber and currChapterNumber.
        EXPECT_EQ(int(Pool().size()), CountElements(currUnitNumber, currChapterNumber, scope).GetElementCount())
            << scope;
    }
    EXPECT_EQ(Thai(), (Strings{"ok", "after"}));
    // Scopes outside 0 to 2 load nothing.
    for (int scope : {3, -1}) {
        Load(scope);
        EXPECT_EQ(exam.firstDtl, nullptr);
    }
}

TEST_F(ExamPoolTest, DeletingEmptiesThePool) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 3, "a")));
    Choose(1, 1);
    Load(0);
    ASSERT_NE(exam.firstDtl, nullptr);
    // Deleting clears the head, the tail and newDtl, not only the items.
    exam.DeleteQuestionPool();
    EXPECT_EQ(exam.firstDtl, nullptr);
    EXPECT_EQ(exam.lastDtl, nullptr);
    EXPECT_EQ(exam.newDtl, nullptr);
    exam.DeleteQuestionPool();  // an empty pool frees nothing
}

// The Exam constructor clears the global question chain, which here is aimed at a stack object. It
// keeps the parent and settings it is given.
TEST(ExamEngine, ConstructionClearsTheQuestionList) {
    examQuestion stale;
    firstEQ = lastEQ = currEQ = &stale;
    selfTestHdr settings;
    Exam exam(nullptr, &settings);
    EXPECT_EQ(exam.settings, &settings);
    EXPECT_EQ(exam.parent, nullptr);
    EXPECT_EQ(exam.firstDtl, nullptr);
    EXPECT_EQ(firstEQ, nullptr);
    EXPECT_EQ(lastEQ, nullptr);
    EXPECT_EQ(currEQ, nullptr);
}

// A pool of `size` items over a few units and chapters, in random order, with
// repeated and empty texts.
selfTestDtl* GeneratedPool(std::mt19937& random, int size) {
    // Each Thai text ends in a digit from 0 to 2, so Thai texts are never empty but often equal;
    // definitions may be empty or equal.
    const char* texts[] = {"", "a", "b", "same", "same", "ข", "ค"};
    selfTestDtl* first = nullptr;
    selfTestDtl* last = nullptr;
    for (int i = 0; i < size; ++i) {
        auto* item = new selfTestDtl;
        // random() % 4 gives 0 to 3, so keys run from -1 to 2; chapters from random() % 5 run from
        // 0 to 4.
        item->unitNumber = int(random() % 4) - 1;  // a negative key too
        item->chapterNumber = int(random() % 5);
        item->thaiString = wxString::FromUTF8(texts[random() % 7]) + std::to_string(random() % 3);
        item->englishDefinition = wxString::FromUTF8(texts[random() % 7]);
        item->prev = last;
        (last ? last->next : first) = item;
        last = item;
    }
    return first;
}

// Copies the keys, texts and links but no choice lists, so the copy is a bare pool for
// literal::Choices to walk.
selfTestDtl* CopyPool(const selfTestDtl* from) {
    selfTestDtl* first = nullptr;
    selfTestDtl* last = nullptr;
    for (; from; from = from->next) {
        auto* item = new selfTestDtl;
        item->unitNumber = from->unitNumber;
        item->chapterNumber = from->chapterNumber;
        item->thaiString = from->thaiString;
        item->englishDefinition = from->englishDefinition;
        item->prev = last;
        (last ? last->next : first) = item;
        last = item;
    }
    return first;
}

TEST(ExamChoices, GroupedListsEqualTheWalkOverThePool) {
    // A fixed seed gives the same generated pools on every run.
    std::mt19937 random(20261215);
    // Sizes 0 to 3 cover the empty pool, a lone item and tiny groups. 250 items over 4 keys and 5
    // chapters average about a dozen per group.
    for (int size : {0, 1, 2, 3, 17, 60, 250}) {
        for (int round = 0; round < 5; ++round) {
            selfTestHdr settings;
            Exam grouped(nullptr, &settings);
            Exam plain(nullptr, &settings);
            grouped.firstDtl = GeneratedPool(random, size);
            plain.firstDtl = CopyPool(grouped.firstDtl);
            // Only the grouped engine builds lists; plain keeps none and feeds the expected walk.
            grouped.LoadEnglishChoices();
            grouped.LoadThaiChoices();
            const auto expected = literal::Choices(plain.firstDtl);
            const auto held = literal::HeldChoices(grouped.firstDtl);
            EXPECT_TRUE(held == expected) << "size " << size << " round " << round;
            // Read by place, as the questions read them, the same again.
            size_t i = 0;
            for (const selfTestDtl* item = grouped.firstDtl; item; item = item->next, ++i) {
                // Both lists hold the other members of one group, so they have the same length and
                // one index k serves both.
                ASSERT_EQ(item->englishChoices.size(), expected[i].english.size());
                ASSERT_EQ(item->thaiChoices.size(), expected[i].thai.size());
                for (size_t k = 0; k < item->thaiChoices.size(); ++k) {
                    EXPECT_EQ(item->englishChoices[k].ToStdWstring(), expected[i].english[k]);
                    EXPECT_EQ(item->thaiChoices[k].ToStdWstring(), expected[i].thai[k]);
                }
            }
            // Both engines share the stack settings, but each frees only its own chain.
            grouped.DeleteQuestionPool();
            plain.DeleteQuestionPool();
        }
    }
}

// For each scope, the lists the loader leaves equal the plain walk over a copy of the loaded pool.
TEST_F(ExamPoolTest, LoadedListsEqualTheWalkOverThePool) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 4, "a") + Chapter("2", 2, "b") + Chapter("1", 3, "again")));
    dir.File("Unit02.lzq", Unit("1", Chapter("2", 5, "c") + Chapter("1", 1, "d")));
    Choose(2, 2);
    for (int scope : {0, 1, 2}) {
        Load(scope);
        Exam plain(nullptr, &settings);
        plain.firstDtl = CopyPool(exam.firstDtl);
        EXPECT_TRUE(literal::HeldChoices(exam.firstDtl) == literal::Choices(plain.firstDtl)) << scope;
        plain.DeleteQuestionPool();
    }
    // Two chapters numbered 1 in one unit form one group.
    Load(2);
    // again is the second chapter numbered 1 in the first file, after b. Under scope 2 it lists
    // a.1 to a.4 and its own siblings, but not d, whose file holds the second unit.
    EXPECT_EQ(Texts(Find("again.1")->thaiChoices), (Strings{"a.1", "a.2", "a.3", "a.4", "again.2", "again.3"}));
}

}  // namespace
