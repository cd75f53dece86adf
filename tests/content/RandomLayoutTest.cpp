// Unit files of random layout, broken ones included: the walk that reads only
// the names it uses hands out exactly the items a walk over the full read
// finds, and the count, both pools and the questions drawn from them agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ChosenCourse.h"
#include "LiteralChoices.h"
#include "TestBytes.h"
#include "chapter/core/ExercisePool.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/core/Exam.h"

using namespace testbytes;

namespace {

struct Found {
    int position;
    long unitNumber;
    long chapter;
    std::map<std::string, std::string> values;  // last value of each name, final character dropped
};

// Scope 0 takes only the chosen chapter, scope 1 takes it and every earlier one, and scope 2 takes
// every chapter of a unit other than the current one but only up to the chosen chapter in the
// current unit. For example, with scope 1 and chosen 2, chapters 0 to 2 count and 3 does not.
bool InScope(int scope, bool current, long number, long chosen) {
    if (scope == 0) return number == chosen;
    if (scope == 1) return number <= chosen;
    return !current || number <= chosen;
}

// The scope rules applied to every element of a full read.
std::vector<Found> ReferenceWalk(int scope) {
    std::vector<Found> out;
    // With no current unit, or with a scope outside 0..2, no item is found.
    if (!currUL || scope < 0 || scope > 2) return out;
    int position = 1;
    // Scope 2 starts at the first unit and walks forward, while scopes 0 and 1 read only the
    // current unit. Position counts the units from where the walk starts.
    for (const unitListEntry* unit = scope == 2 ? firstUL : currUL; unit; unit = unit->next, ++position) {
        FileDB db;
        db.SetFileName(unit->filePath);
        db.ReadFile();
        bool inScope = false, open = false;
        // These reset for each unit. Until a CHAPTER_NUMBER comes, inScope stays false, so nothing
        // is collected.
        long chapter = 0, unitNumber = 1;
        Found item{};
        wxString name, value;
        for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
            if (name == "CHAPTER_NUMBER") {
                // A chapter change drops an item still open, so an item whose end falls after it
                // is never kept.
                open = false;
                chapter = ReadDecimal(ElementValue(value));
                inScope = InScope(scope, unit == currUL, chapter, currChapterNumber);
                continue;
            }
            // The unit number is tracked even out of scope. An item takes the number in force at
            // its BEGINELEMENTDATA.
            if (name == "UNIT_NUMBER") unitNumber = ReadDecimal(ElementValue(value));
            if (!inScope) continue;
            if (name == kBeginElementData) {
                open = true;
                // A second begin before an end restarts the item and loses what the first had
                // gathered.
                item = Found{scope == 2 ? position : 1, unitNumber, chapter, {}};
            } else if (name == kEndElementData) {
                // An end with no open begin adds nothing.
                if (open) out.push_back(item);
                open = false;
            } else if (open) {
                // A later value of the same name overwrites an earlier one.
                item.values[name.utf8_string()] = ElementValue(value).utf8_string();
            }
        }
        // Stopping at the current unit keeps scope 2 to the units up to and including it.
        if (unit == currUL) break;
    }
    return out;
}

std::string RandomFile(std::mt19937& random) {
    const std::string numbers[] = {"1",
                                   "2",
                                   "3",
                                   " 2",
                                   "02",
                                   "-1",
                                   "x",
                                   "",
                                   "2\xE0\xB8\xAA",
                                   "\xff"
                                   "1",
                                   "1\xff"};
    const std::string texts[] = {"", "a", "same", "\xE0\xB8\xAA\xE0\xB8\xA7", "\xff\xfe", std::string("n\0ul", 4)};
    const char* keys[] = {"THAI_STRING",     "ENGLISH_DEFINITION", "PRONOUNCIATION_FILE",
                          "ENGLISH_PHONICS", "ENGLISH_NOTES",      "OTHER"};
    std::string bytes;
    // The piece count runs from 0 to 59, so an empty file is among the layouts.
    const int pieces = int(random() % 60);
    for (int i = 0; i < pieces; ++i) {
        switch (random() % 9) {
            case 0:
                // The index covers all 11 numbers, including blank, padded, negative, non-numeric
                // and invalid bytes.
                bytes += Pair("CHAPTER_NUMBER", numbers[random() % 11]);
                break;
            case 1:
                bytes += Pair("UNIT_NUMBER", numbers[random() % 11]);
                break;
            case 2:
            case 3:
                bytes += Hdr("BEGINELEMENTDATA");
                break;
            case 4:
            case 5:
                bytes += Hdr("ENDELEMENTDATA");
                break;
            case 6:
                bytes += Str(texts[random() % 6]);  // a value with no name
                break;
            case 7:
                bytes += Hdr(keys[random() % 6]);  // a name whose value may never come
                break;
            default:
                bytes += Pair(keys[random() % 6], texts[random() % 6]);
                break;
        }
    }
    // About one file in five ends with Count(40) followed by only three bytes.
    if (random() % 5 == 0) bytes += Count(40) + "cut";
    return bytes;
}

class RandomLayout : public contenttest::ChosenCourseTest {};

TEST_F(RandomLayout, EveryReaderOfAScopeSeesTheSameItems) {
    // A fixed seed draws the same layouts on every run, so a failure repeats.
    std::mt19937 random(20261216u);
    size_t items = 0;
    for (int round = 0; round < 60; ++round) {
        contenttest::TempFolder folder;
        const int units = 1 + int(random() % 3);
        for (int u = 1; u <= units; ++u) folder.File(wxString::Format("Unit%02d.lzq", u), RandomFile(random));
        BuildUnitList(folder.path);
        currUL = firstUL;
        // The current unit is one of the 1 to 3 units, and the chapter is drawn from 0 to 3.
        for (int k = int(random() % unsigned(units)); k > 0; --k) currUL = currUL->next;
        currChapterNumber = long(random() % 4);

        for (int scope : {0, 1, 2}) {
            SCOPED_TRACE("round " + std::to_string(round) + ", scope " + std::to_string(scope));
            // The walks are compared index by index, so the engine must hand out items in the same
            // order as the reference.
            const std::vector<Found> expected = ReferenceWalk(scope);
            items += expected.size();
            std::vector<Found> walked;
            const int handed = WalkScopeItems(scope, [&](const ScopeItem& item) {
                Found found{item.unitPosition, item.unitNumber, item.chapterNumber, {}};
                // Only the keys the item marks present are recorded, so an absent key and an empty
                // value stay distinct.
                for (size_t k = 0; k < EveryItemKey().size(); ++k)
                    if (item.present[k]) found.values[EveryItemKey()[k].utf8_string()] = item.values[k].utf8_string();
                walked.push_back(found);
            });
            ASSERT_EQ(size_t(handed), expected.size());
            ASSERT_EQ(walked.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(walked[i].position, expected[i].position) << i;
                EXPECT_EQ(walked[i].unitNumber, expected[i].unitNumber) << i;
                EXPECT_EQ(walked[i].chapter, expected[i].chapter) << i;
                // The item keys of the full read; other names are no item's.
                std::map<std::string, std::string> values;
                // The reference keeps every name it meets, so it is cut down to the item keys
                // before comparing.
                for (const wxString& key : EveryItemKey()) {
                    const auto it = expected[i].values.find(key.utf8_string());
                    if (it != expected[i].values.end()) values.insert(*it);
                }
                EXPECT_EQ(walked[i].values, values) << i;
            }

            // The count, the exercise pool, the exam pool and the drawn questions must all equal
            // the reference count.
            const int count = CountElements(currUnitNumber, currChapterNumber, scope).GetElementCount();
            EXPECT_EQ(count, int(expected.size()));
            exerciseHdr exercises;
            EXPECT_EQ(AppendScopeItems(exercises, scope), count);
            EXPECT_EQ(PoolSize(exercises), count);
            FreeExercisePool(exercises);

            selfTestHdr settings;
            settings.testScope = scope;
            settings.numElements = count;
            settings.numQuestions = count;
            settings.testReading = settings.testHearing = settings.testWriting = true;
            // The exam reads stHdr, which points at this stack object. It is cleared before the
            // object goes out of scope.
            stHdr = &settings;
            Exam exam(nullptr, &settings);
            exam.LoadQuestionPool();
            int pool = 0;
            for (const selfTestDtl* item = exam.firstDtl; item; item = item->next) ++pool;
            EXPECT_EQ(pool, count);
            // The engine's distractor lists must match the ones built the plain way.
            EXPECT_TRUE(literal::HeldChoices(exam.firstDtl) == literal::Choices(exam.firstDtl));
            // Seeding by round makes the drawn questions repeat from run to run.
            std::srand(unsigned(round));
            exam.LoadTestingInfo();
            int questions = 0;
            for (const examQuestion* q = firstEQ; q; q = q->next) ++questions;
            EXPECT_EQ(questions, count);
            exam.DeleteTestingInfo();
            exam.DeleteQuestionPool();
            stHdr = nullptr;
        }
        // The unit list built this round is freed before the next round builds another.
        FreeUnitList();
    }
    // This makes sure the random layouts held enough items for the comparisons to mean something.
    EXPECT_GT(items, 100u) << "the layouts hold items to compare";
}

}  // namespace
