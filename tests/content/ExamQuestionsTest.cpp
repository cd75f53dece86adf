/*
 * Exercises how Exam turns a pool into the questions it shows: which items are asked and which
 * skill each question tests. It also covers how the correct slot and the three wrong slots are
 * filled from the item's distractor lists, how one showing ends and moves, and how answers are
 * graded and scored. The fixture builds the pool in memory and lets the engine build the lists.
 * Questions live on the global firstEQ, lastEQ and currEQ chain, and the showing state lives in
 * the global ceq. Draws come from std::rand, so each test seeds it, and one test replays the whole
 * sequence with RandomOrder.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "LiteralChoices.h"
#include "content/Globals.h"
#include "content/RandomOrder.h"
#include "testing/core/Exam.h"

namespace {

using Strings = std::vector<std::string>;

// The four answer slots in order A to D, so a slot number indexes them directly.
std::array<wxString, 4> Slots(const examQuestion& q) { return {q.choiceA, q.choiceB, q.choiceC, q.choiceD}; }

// Walks the global question chain from firstEQ.
std::vector<examQuestion*> Questions() {
    std::vector<examQuestion*> out;
    for (examQuestion* q = firstEQ; q; q = q->next) out.push_back(q);
    return out;
}

// An engine over a pool built in memory: groups of items, each group one
// chapter of its own, with both distractor lists built by the engine.
class ExamQuestionsTest : public testing::Test {
protected:
    // The engine reads its settings through the global stHdr.
    void SetUp() override { stHdr = &settings; }
    // Questions point at pool items, so the question chain is freed before the pool. ceq is
    // deleted and nulled so the next test starts with no showing.
    void TearDown() override {
        exam.DeleteTestingInfo();
        exam.DeleteQuestionPool();
        delete ceq;
        ceq = nullptr;
        stHdr = nullptr;
    }
    // Adds a chapter of `size` items "<tag>.1" ... with definitions "def-<tag>.k".
    void AddGroup(const std::string& tag, int size) {
        // Each group takes the next chapter number, so no two groups share a chapter and their
        // lists never mix.
        ++chapters;
        for (int k = 1; k <= size; ++k) {
            auto* item = new selfTestDtl;
            item->unitNumber = 1;
            item->chapterNumber = chapters;
            item->thaiString = tag + "." + std::to_string(k);
            item->englishDefinition = "def-" + item->thaiString;
            // Links the item at the tail and counts it in numElements, as a loaded pool would be
            // counted.
            item->prev = exam.lastDtl;
            (exam.lastDtl ? exam.lastDtl->next : exam.firstDtl) = item;
            exam.lastDtl = item;
            ++settings.numElements;
        }
    }
    void BuildLists() {
        exam.LoadEnglishChoices();
        exam.LoadThaiChoices();
    }
    std::vector<selfTestDtl*> Pool() const {
        std::vector<selfTestDtl*> out;
        for (selfTestDtl* item = exam.firstDtl; item; item = item->next) out.push_back(item);
        return out;
    }
    // The skill numbers used below follow this order: 0 reading, 1 hearing, 2 writing.
    void Skills(bool reading, bool hearing, bool writing) {
        settings.testReading = reading;
        settings.testHearing = hearing;
        settings.testWriting = writing;
    }
    // A question of `skill` about `item`, filled as the engine fills it.
    examQuestion* Ask(int skill, selfTestDtl* item) {
        // Links a new question at the tail and makes it current, then fills it with the engine's
        // loader for its skill. The writing loader takes no argument and is called only after
        // currEQ points at the question.
        auto* q = new examQuestion;
        q->skill = skill;
        q->item = item;
        q->prev = lastEQ;
        (lastEQ ? lastEQ->next : firstEQ) = q;
        lastEQ = q;
        currEQ = q;
        if (skill == 0) exam.LoadReadingItem(item);
        if (skill == 1) exam.LoadHearingItem(item);
        if (skill == 2) exam.LoadWritingItem();
        return q;
    }

    selfTestHdr settings;
    Exam exam{nullptr, &settings};
    int chapters = 0;
};

// Ten questions over a ten-item pool (4 + 6) ask each item exactly once.
TEST_F(ExamQuestionsTest, AsManyQuestionsAsItemsAskEveryItemOnce) {
    AddGroup("a", 4);
    AddGroup("b", 6);
    BuildLists();
    Skills(true, false, false);
    settings.numQuestions = 10;
    std::srand(3);
    exam.LoadTestingInfo();

    const auto questions = Questions();
    ASSERT_EQ(questions.size(), 10u);
    std::set<const selfTestDtl*> asked;
    for (const examQuestion* q : questions) asked.insert(q->item);
    const auto pool = Pool();
    EXPECT_EQ(asked, std::set<const selfTestDtl*>(pool.begin(), pool.end()));

    // Linked both ways; the cursor is on the last question built.
    EXPECT_EQ(questions.front()->prev, nullptr);
    for (size_t i = 1; i < questions.size(); ++i) EXPECT_EQ(questions[i]->prev, questions[i - 1]);
    EXPECT_EQ(lastEQ, questions.back());
    EXPECT_EQ(currEQ, questions.back());
    for (const examQuestion* q : questions) {
        // A freshly built question carries no selection and no typed answer.
        EXPECT_EQ(q->selection, 0);
        EXPECT_TRUE(q->answer.empty());
    }
}

// Twelve questions drawn from thirty items never repeat an item.
TEST_F(ExamQuestionsTest, FewerQuestionsThanItemsAskDistinctItems) {
    AddGroup("a", 30);
    BuildLists();
    Skills(false, true, false);
    settings.numQuestions = 12;
    std::srand(11);
    exam.LoadTestingInfo();
    std::set<const selfTestDtl*> asked;
    for (const examQuestion* q : Questions()) asked.insert(q->item);
    EXPECT_EQ(asked.size(), 12u);
}

// The whole draw, replayed from the same seed: the order over the pool, the
// skill (drawn only when more than one is chosen), the correct slot and the
// order over the item's distractors, in that sequence and with nothing else
// drawn.
TEST_F(ExamQuestionsTest, DrawsFollowTheDocumentedSequence) {
    // Groups of 1, 2, 3 and 6 give lists of 0, 1, 2 and 5 entries, so every fill case occurs; 9
    // questions are drawn from 12 items.
    AddGroup("a", 1);
    AddGroup("b", 2);
    AddGroup("c", 3);
    AddGroup("d", 6);
    BuildLists();
    const std::vector<std::array<bool, 3>> choices{{true, false, false}, {false, true, false}, {false, false, true},
                                                   {true, false, true},  {false, true, true},  {true, true, true}};
    for (const auto& chosen : choices) {
        for (unsigned seed : {1u, 2u, 99u}) {
            Skills(chosen[0], chosen[1], chosen[2]);
            settings.numQuestions = 9;
            exam.DeleteTestingInfo();
            std::srand(seed);
            exam.LoadTestingInfo();
            // The next value after loading marks where the engine's draws ended.
            const int after = std::rand();

            // Replays from the same seed, drawing in the order the engine is expected to.
            std::srand(seed);
            std::vector<int> skills;
            for (int s = 0; s < 3; ++s)
                if (chosen[size_t(s)]) skills.push_back(s);
            const auto pool = Pool();
            const auto reference = literal::Choices(exam.firstDtl);
            // Built at the same point in the sequence as the engine's own order, so any draws it
            // makes line up with the engine's.
            RandomOrder order(settings.numElements, false);
            const auto questions = Questions();
            ASSERT_EQ(questions.size(), 9u);
            for (size_t i = 0; i < questions.size(); ++i) {
                int index = 0;
                // The first index comes from GetFirstValue, and every later one from GetNextValue.
                i == 0 ? order.GetFirstValue(&index) : order.GetNextValue(&index);
                const examQuestion& q = *questions[i];
                EXPECT_EQ(q.item, pool[size_t(index)]);
                // With one skill chosen, nothing is drawn; with two or three, rand() % count picks
                // among them in skill order. With reading and writing chosen, a draw of 0 gives
                // skill 0 and a draw of 1 gives skill 2.
                const int skill = skills.size() == 1 ? skills[0] : skills[size_t(std::rand() % int(skills.size()))];
                ASSERT_EQ(q.skill, skill);
                // A writing question draws nothing further.
                if (skill == 2) continue;
                EXPECT_EQ(q.correctChoice, std::rand() % 4);
                // The lists as the plain walk over the pool builds them.
                Strings list;
                for (const std::wstring& text :
                     skill == 0 ? reference[size_t(index)].english : reference[size_t(index)].thai)
                    list.push_back(wxString(text).utf8_string());
                // Wrong slots take values from a second order over the item's list, in slot order,
                // skipping the correct slot.
                RandomOrder distractors(int(list.size()), false);
                bool first = true;
                const auto slots = Slots(q);
                for (int slot = 0; slot < 4; ++slot) {
                    if (slot == q.correctChoice) continue;
                    int value = 0;
                    const bool drawn = first ? distractors.GetFirstValue(&value) : distractors.GetNextValue(&value);
                    first = false;
                    // When the order yields no value, as for an empty list, the slot stays empty.
                    EXPECT_EQ(slots[size_t(slot)].utf8_string(), drawn ? list[size_t(value)] : "");
                }
            }
            // Had the engine drawn one value more or less, this next value would differ.
            EXPECT_EQ(std::rand(), after) << "seed " << seed;
        }
    }
}

// Two hundred questions with reading and writing chosen: each appears more than 60 times, and
// hearing never does.
TEST_F(ExamQuestionsTest, TwoChosenSkillsBothAppearAndNoOther) {
    AddGroup("a", 200);
    BuildLists();
    Skills(true, false, true);
    settings.numQuestions = 200;
    std::srand(5);
    exam.LoadTestingInfo();
    std::array<int, 3> seen{};
    for (const examQuestion* q : Questions()) ++seen[size_t(q->skill)];
    EXPECT_GT(seen[0], 60);
    EXPECT_GT(seen[2], 60);
    EXPECT_EQ(seen[1], 0);
}

// The wrong slots, read in slot order, for every correct slot: with m other
// items of the chapter, m >= 3 gives three different ones, m = 2 gives
// p, q, p, m = 1 the one three times, m = 0 nothing.
TEST_F(ExamQuestionsTest, WrongSlotsFollowTheDistractorOrder) {
    // Groups of 1, 2, 3 and 5 give m = 0, 1, 2 and 4 other items.
    AddGroup("none", 1);
    AddGroup("one", 2);
    AddGroup("two", 3);
    AddGroup("many", 5);
    BuildLists();
    const auto pool = Pool();
    for (int skill : {0, 1}) {
        for (selfTestDtl* item : pool) {
            std::set<int> correctSlots;
            for (unsigned seed = 1; seed <= 40; ++seed) {
                std::srand(seed);
                // Each Ask appends to the global chain, which TearDown frees.
                const examQuestion* q = Ask(skill, item);
                correctSlots.insert(q->correctChoice);
                const auto slots = Slots(*q);
                const wxString own = skill == 0 ? item->englishDefinition : item->thaiString;
                EXPECT_EQ(slots[size_t(q->correctChoice)], own);
                std::vector<wxString> wrong;
                for (int slot = 0; slot < 4; ++slot)
                    if (slot != q->correctChoice) wrong.push_back(slots[size_t(slot)]);
                const wxString& thai = item->thaiString;
                if (thai.StartsWith("none")) {
                    for (const wxString& text : wrong) EXPECT_TRUE(text.empty());
                } else if (thai.StartsWith("one")) {
                    EXPECT_FALSE(wrong[0].empty());
                    EXPECT_EQ(wrong[0], wrong[1]);
                    EXPECT_EQ(wrong[0], wrong[2]);
                } else if (thai.StartsWith("two")) {
                    EXPECT_EQ(wrong[0], wrong[2]);
                    EXPECT_NE(wrong[0], wrong[1]);
                } else {
                    EXPECT_EQ(std::set<wxString>(wrong.begin(), wrong.end()).size(), 3u);
                }
                // All texts in these groups differ, so no wrong slot may repeat the item's own
                // text.
                for (const wxString& text : wrong) EXPECT_NE(text, own);
            }
            EXPECT_EQ(correctSlots.size(), 4u);  // every slot takes the correct choice some time
        }
    }
}

// A writing question puts the item's Thai text in choiceA as the expected answer, marks slot 0
// correct and leaves the other slots empty.
TEST_F(ExamQuestionsTest, WritingExpectsTheThaiTextInTheFirstSlot) {
    AddGroup("a", 3);
    BuildLists();
    selfTestDtl* item = Pool()[1];
    const examQuestion* q = Ask(2, item);
    EXPECT_EQ(q->correctChoice, 0);
    EXPECT_EQ(q->choiceA, "a.2");
    EXPECT_TRUE(q->choiceB.empty() && q->choiceC.empty() && q->choiceD.empty());
    EXPECT_EQ(q->selection, 0);
}

// Three ways to get no questions: a count with no pool, a pool with zero questions asked, and
// questions with no skill chosen.
TEST_F(ExamQuestionsTest, NoQuestionsWithoutItemsSkillsOrCount) {
    Skills(true, true, true);
    settings.numQuestions = 5;
    settings.numElements = 5;  // counted, but the files are gone now
    exam.LoadTestingInfo();
    EXPECT_EQ(firstEQ, nullptr);
    EXPECT_EQ(lastEQ, nullptr);
    EXPECT_EQ(currEQ, nullptr);

    // AddGroup adds to numElements, so the count is reset before the three items are counted.
    settings.numElements = 0;
    AddGroup("a", 3);
    BuildLists();
    settings.numQuestions = 0;
    exam.LoadTestingInfo();
    EXPECT_EQ(firstEQ, nullptr);

    settings.numQuestions = 3;
    Skills(false, false, false);
    exam.LoadTestingInfo();
    EXPECT_EQ(firstEQ, nullptr);
}

// numElements claims 8 but only 3 items exist: the engine stops at the pool's end and asks no null
// item.
TEST_F(ExamQuestionsTest, ACountAboveThePoolAsksOnlyItemsThatExist) {
    AddGroup("a", 3);
    BuildLists();
    settings.numElements = 8;
    settings.numQuestions = 8;
    Skills(true, false, false);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        exam.LoadTestingInfo();
        const auto questions = Questions();
        EXPECT_EQ(questions.size(), 3u);
        for (const examQuestion* q : questions) EXPECT_NE(q->item, nullptr);
        // Cleared each round so the next load starts a fresh chain.
        exam.DeleteTestingInfo();
    }
}

TEST_F(ExamQuestionsTest, DeletingFreesEveryQuestion) {
    AddGroup("a", 5);
    BuildLists();
    Skills(true, true, true);
    settings.numQuestions = 5;
    exam.LoadTestingInfo();
    ASSERT_NE(firstEQ, nullptr);
    exam.DeleteTestingInfo();
    EXPECT_EQ(firstEQ, nullptr);
    EXPECT_EQ(lastEQ, nullptr);
    EXPECT_EQ(currEQ, nullptr);
}

// One showing's end: the answer kept, then the button's move.
TEST_F(ExamQuestionsTest, EndOfAShowingStoresTheAnswerAndMoves) {
    AddGroup("a", 3);
    BuildLists();
    const auto pool = Pool();
    examQuestion* first = Ask(0, pool[0]);
    examQuestion* middle = Ask(2, pool[1]);
    examQuestion* last = Ask(1, pool[2]);
    // ceq is the global showing state; numQuestions bounds the numbers a move can reach.
    ceq = new examControl;
    ceq->numQuestions = 3;

    struct Case {
        examQuestion* from;
        int number;
        int action;
        examQuestion* to;
        int toNumber;
        ExamStep step;
    };
    // Previous and next move one question and its number, except at either end. Grade and return
    // stay and report their step, and any other action, such as 0 or 54, stays and shows again.
    const Case cases[] = {
        {middle, 2, EXAM_ACTION_PREVIOUS, first, 1, ExamStep::Show},
        {first, 1, EXAM_ACTION_PREVIOUS, first, 1, ExamStep::Show},  // nothing before the first
        {middle, 2, EXAM_ACTION_NEXT, last, 3, ExamStep::Show},
        {last, 3, EXAM_ACTION_NEXT, last, 3, ExamStep::Show},  // nothing after the last
        {middle, 2, EXAM_ACTION_GRADE, middle, 2, ExamStep::Grade},
        {last, 3, EXAM_ACTION_RETURN, last, 3, ExamStep::Return},
        {middle, 2, 0, middle, 2, ExamStep::Show},
        {first, 1, 54, first, 1, ExamStep::Show},
    };
    for (const Case& c : cases) {
        currEQ = c.from;
        ceq->questionNumber = c.number;
        // BeginShowing copies the current question and its skill into ceq, which EndShowing then
        // reads.
        Exam::BeginShowing();
        EXPECT_EQ(ceq->question, c.from);
        EXPECT_EQ(ceq->skill, c.from->skill);
        ceq->action = c.action;
        EXPECT_EQ(Exam::EndShowing(), c.step) << c.action;
        EXPECT_EQ(currEQ, c.to) << c.action;
        EXPECT_EQ(ceq->questionNumber, c.toNumber) << c.action;
    }

    // Reading and hearing keep the selection and no text; writing the text
    // and no selection, whatever the dialog left in the other field.
    ceq->selection = 3;
    ceq->answer = "typed ";
    // Every showing ends with NEXT; the last question stays put at the end, but its answer is
    // still stored.
    ceq->action = EXAM_ACTION_NEXT;
    for (examQuestion* q : {first, middle, last}) {
        currEQ = q;
        Exam::BeginShowing();
        Exam::EndShowing();
    }
    EXPECT_EQ(first->selection, 3);
    EXPECT_TRUE(first->answer.empty());
    EXPECT_EQ(middle->selection, 0);
    EXPECT_EQ(middle->answer, "typed ");
    EXPECT_EQ(last->selection, 3);
    EXPECT_TRUE(last->answer.empty());
}

// Reading and hearing are correct when selection equals correctChoice + 1, so slot 2 is selection
// 3 and 0 means unanswered. Writing compares the typed text with choiceA exactly, with no trimming
// and no case folding.
TEST(ExamGrading, EachQuestionIsCorrectOnlyByItsOwnRule) {
    struct Case {
        int skill;
        int correctChoice;
        int selection;
        const char* expected;  // choiceA
        const char* answer;
        bool correct;
    };
    const Case cases[] = {
        {0, 2, 3, "", "", true},           {0, 2, 2, "", "", false},  // the slot, not its index
        {0, 0, 0, "", "", false},                                     // unanswered
        {1, 3, 4, "", "", true},           {1, 1, 0, "", "", false},
        {2, 0, 0, "สวัสดี", "สวัสดี", true},   {2, 0, 0, "สวัสดี", "", false},  // left empty
        {2, 0, 0, "", "", true},                                          // nothing expected, nothing typed
        {2, 0, 0, "สวัสดี", "สวัสดี ", false},                                // a trailing blank
        {2, 0, 0, "ข", "ฃ", false},                                       // a look-alike letter
        {2, 0, 0, "Abc", "abc", false},
    };
    for (const Case& c : cases) {
        examQuestion q;
        q.skill = c.skill;
        q.correctChoice = c.correctChoice;
        q.selection = c.selection;
        q.choiceA = wxString::FromUTF8(c.expected);
        q.answer = wxString::FromUTF8(c.answer);
        EXPECT_EQ(AnsweredCorrectly(q), c.correct) << c.skill << " " << c.selection << " " << c.answer;
    }
}

TEST(ExamGrading, PercentageIsRoundedOnceToFloat) {
    // The arguments are the counts right and wrong: 2 and 1 give 2/3 of 100, computed in double
    // and converted to float once. With no questions at all the result is 0.
    EXPECT_EQ(PercentageCorrect(0, 5), 0.0f);
    EXPECT_EQ(PercentageCorrect(0, 0), 0.0f);
    EXPECT_EQ(PercentageCorrect(3, 0), 100.0f);
    EXPECT_EQ(PercentageCorrect(2, 1), 66.666664f);
    EXPECT_EQ(PercentageCorrect(7, 3), 70.0f);
    // Worked in float throughout, these would come out 66.66667 and 33.333336.
    EXPECT_EQ(PercentageCorrect(1, 2), 33.333332f);
}

TEST(ExamGrading, ScoringCountsEveryQuestion) {
    examQuestion right, wrong, empty;
    // right has selection 2 for correctChoice 1, so it scores. wrong is a writing question
    // expecting x with nothing typed, and empty is a hearing question with no selection, so 1 of 3
    // is right.
    right.correctChoice = 1;
    right.selection = 2;
    wrong.skill = 2;
    wrong.choiceA = "x";
    empty.skill = 1;
    right.next = &wrong;
    wrong.next = &empty;
    // Both counters start at 99 to show that scoring resets them rather than adding to them.
    numCorrect = numIncorrect = 99;
    ScoreQuestions(&right);
    EXPECT_EQ(numCorrect, 1);
    EXPECT_EQ(numIncorrect, 2);
    EXPECT_EQ(percentageCorrect, float(1.0 / 3.0 * 100.0));

    // A null start scores nothing and zeroes all three results.
    ScoreQuestions(nullptr);
    EXPECT_EQ(numCorrect, 0);
    EXPECT_EQ(numIncorrect, 0);
    EXPECT_EQ(percentageCorrect, 0.0f);
}

}  // namespace
