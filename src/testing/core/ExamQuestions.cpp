// The questions of a test, the steps of its run, and the grading.
#include <array>
#include <cstdlib>
#include <vector>

#include "content/Globals.h"
#include "content/RandomOrder.h"
#include "testing/core/Exam.h"

namespace {

// Fills the four slots of currEQ: its own text in the slot at correctChoice,
// the other three from `choices` in the order of a random order over them,
// which starts over when it runs out. An item alone in its unit and chapter
// has no choices: its wrong slots stay empty.
void FillChoices(const wxString& own, const ChoiceList& choices) {
    examQuestion* question = currEQ;
    question->correctChoice = std::rand() % 4;

    RandomOrder order(int(choices.size()), false);

    const std::array<wxString*, 4> slots{&question->choiceA, &question->choiceB, &question->choiceC,
                                         &question->choiceD};
    bool first = true;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == question->correctChoice) {
            *slots[size_t(slot)] = own;
            continue;
        }
        int value = 0;
        const bool drawn = first ? order.GetFirstValue(&value) : order.GetNextValue(&value);
        first = false;
        if (drawn) *slots[size_t(slot)] = choices[size_t(value)];
    }
}

}  // namespace

void Exam::LoadTestingInfo() {
    firstEQ = nullptr;
    lastEQ = nullptr;
    currEQ = nullptr;
    if (!stHdr) return;

    std::vector<int> skills;
    if (stHdr->testReading) skills.push_back(0);
    if (stHdr->testHearing) skills.push_back(1);
    if (stHdr->testWriting) skills.push_back(2);
    if (skills.empty()) return;
    const int n = int(skills.size());

    // The pool by index, so that drawing an item does not walk the list.
    std::vector<selfTestDtl*> pool;
    for (selfTestDtl* item = firstDtl; item; item = item->next) pool.push_back(item);

    RandomOrder order(stHdr->numElements, false);
    for (int i = 0; i < stHdr->numQuestions; ++i) {
        int index = 0;
        if (!(i == 0 ? order.GetFirstValue(&index) : order.GetNextValue(&index))) break;
        // The files may have changed since the wizard counted them: an index
        // that names no item makes no question.
        if (index >= int(pool.size())) continue;

        auto* question = new examQuestion;
        question->item = pool[size_t(index)];
        question->skill = n == 1 ? skills[0] : skills[size_t(std::rand() % n)];
        currEQ = question;
        switch (question->skill) {
            case 0:
                LoadReadingItem(question->item);
                break;
            case 1:
                LoadHearingItem(question->item);
                break;
            default:
                LoadWritingItem();
                break;
        }
        question->prev = lastEQ;
        if (lastEQ)
            lastEQ->next = question;
        else
            firstEQ = question;
        lastEQ = question;
    }
}

void Exam::LoadReadingItem(selfTestDtl* item) {
    if (currEQ && item) FillChoices(item->englishDefinition, item->englishChoices);
}

void Exam::LoadHearingItem(selfTestDtl* item) {
    if (currEQ && item) FillChoices(item->thaiString, item->thaiChoices);
}

void Exam::LoadWritingItem() {
    if (!currEQ || !currEQ->item) return;
    currEQ->correctChoice = 0;
    currEQ->choiceA = currEQ->item->thaiString;
    currEQ->choiceB.clear();
    currEQ->choiceC.clear();
    currEQ->choiceD.clear();
}

void Exam::DeleteTestingInfo() {
    for (examQuestion* question = firstEQ; question;) {
        examQuestion* next = question->next;
        delete question;
        question = next;
    }
    firstEQ = nullptr;
    lastEQ = nullptr;
    currEQ = nullptr;
}

void Exam::BeginShowing() {
    ceq->question = currEQ;
    ceq->skill = currEQ->skill;
}

ExamStep Exam::EndShowing() {
    // Whatever ended the showing, the answer it leaves counts.
    if (currEQ->skill == 2) {
        currEQ->selection = 0;
        currEQ->answer = ceq->answer;
    } else {
        currEQ->selection = ceq->selection;
        currEQ->answer.clear();
    }
    switch (ceq->action) {
        case EXAM_ACTION_PREVIOUS:
            if (currEQ->prev) {
                currEQ = currEQ->prev;
                --ceq->questionNumber;
            }
            return ExamStep::Show;
        case EXAM_ACTION_NEXT:
            if (currEQ->next) {
                currEQ = currEQ->next;
                ++ceq->questionNumber;
            }
            return ExamStep::Show;
        case EXAM_ACTION_GRADE:
            return ExamStep::Grade;
        case EXAM_ACTION_RETURN:
            return ExamStep::Return;
        default:
            return ExamStep::Show;
    }
}

bool AnsweredCorrectly(const examQuestion& question) {
    if (question.skill == 2) return question.choiceA == question.answer;
    return question.selection == question.correctChoice + 1;
}

float PercentageCorrect(int correct, int incorrect) {
    if (correct == 0) return 0.0f;
    const double quotient = double(correct) / double(correct + incorrect);
    return float(quotient * 100.0);
}

void ScoreQuestions(const examQuestion* first) {
    numCorrect = 0;
    numIncorrect = 0;
    for (const examQuestion* question = first; question; question = question->next)
        ++(AnsweredCorrectly(*question) ? numCorrect : numIncorrect);
    percentageCorrect = PercentageCorrect(numCorrect, numIncorrect);
}
