#pragma once

// The sample course chosen whole, and its every item as a question of one
// skill, drawn by the test engine as a run over all units draws them.
#include <climits>

#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/core/Exam.h"

namespace layouttest {

// The last unit and every chapter of it: scope 2 then spans the course.
inline bool ChooseWholeCourse() {
    if (!firstUL) return false;
    currUL = firstUL;
    while (currUL->next) currUL = currUL->next;
    currUnitNumber = currUL->number;
    currChapterNumber = LONG_MAX;
    return true;
}

inline int CourseItemCount() {
    return WalkScopeItems(2, [](const ScopeItem&) {});
}

// Every item of the sample course as a question of one skill, drawn by the
// test engine as a run over all units would draw them.
class SampleQuestions {
public:
    explicit SampleQuestions(int skill) : exam(nullptr, &settings) {
        stHdr = &settings;
        ceq = &control;
        settings.testScope = 2;
        settings.testReading = skill == 0;
        settings.testHearing = skill == 1;
        settings.testWriting = skill == 2;
        settings.numElements = settings.numQuestions = CourseItemCount();
        exam.LoadQuestionPool();
        exam.LoadTestingInfo();
        control.numQuestions = settings.numQuestions;
    }
    ~SampleQuestions() {
        exam.DeleteTestingInfo();
        exam.DeleteQuestionPool();
        stHdr = nullptr;
        ceq = nullptr;
        testingMode = 0;
    }
    // Each question in turn as the shown one, its answer the right one.
    template <class Shown>
    void Each(Shown&& shown) {
        int number = 1;
        for (examQuestion* q = firstEQ; q; q = q->next, ++number) {
            ceq->question = currEQ = q;
            ceq->skill = q->skill;
            ceq->questionNumber = number;
            q->selection = q->correctChoice + 1;
            q->answer = q->choiceA;
            shown();
        }
    }

private:
    selfTestHdr settings;
    examControl control;
    Exam exam;
};

}  // namespace layouttest
