#pragma once

// The test engine: the item pool of the chosen scope with every item's two
// distractor lists, the questions drawn from it, the run and the grading.
//
// Everything here but PerformTesting and GradeExam works without a window and
// is built into the core library; those two show dialogs and are defined in
// testing/Exam.cpp, in the window library.
#include <vector>

#include "testing/core/TestRecords.h"

class wxWindow;

// What a test run does after one showing of a question dialog.
enum class ExamStep {
    Show,    // show currEQ (again, or the question moved to)
    Grade,   // grade the test, then end it
    Return,  // end the test ungraded
};

class Exam {
public:
    Exam(wxWindow* parent, selfTestHdr* settings);
    // One engine per run: the lists point into this engine's grouped pool.
    Exam(const Exam&) = delete;
    Exam& operator=(const Exam&) = delete;

    // Runs one whole test and returns once it is over, everything it made
    // freed.
    void PerformTesting();

    void LoadQuestionPool();
    void LoadChapterOnly();
    void LoadUnitOnly();
    void LoadAllMaterial();
    void LoadEnglishChoices();
    void LoadThaiChoices();
    void DeleteQuestionPool();

    void LoadTestingInfo();
    void LoadReadingItem(selfTestDtl* item);
    void LoadHearingItem(selfTestDtl* item);
    void LoadWritingItem();
    // Scores the questions, then shows the score dialog.
    void GradeExam();
    void DeleteTestingInfo();

    // One showing, as the run performs it around the dialog's modal loop:
    // before it, ceq names currEQ; after it, the dialog's answer is stored in
    // currEQ and its button decides what comes next.
    static void BeginShowing();
    static ExamStep EndShowing();

    wxWindow* parent;
    selfTestHdr* settings;  // the record stHdr points to, read through stHdr
    selfTestDtl* firstDtl;
    selfTestDtl* lastDtl;
    selfTestDtl* newDtl;  // the item being read

private:
    void LoadScope(int scope, bool keyByPosition);
    void GroupPool();
    void LoadChoices(ChoiceList selfTestDtl::*list, const wxString selfTestDtl::*text);

    // The pool grouped by unit key and chapter, which the distractor lists
    // read; freed with the pool.
    std::vector<selfTestDtl*> choiceGroups;
    std::vector<size_t> groupEnds;  // where each group ends in choiceGroups
};

// Whether one question was answered correctly: reading and hearing by the
// selected slot, writing by the typed text exactly as expected.
bool AnsweredCorrectly(const examQuestion& question);

// Percent of correct answers: the quotient in double, rounded once to float.
float PercentageCorrect(int correct, int incorrect);

// Sets numCorrect, numIncorrect and percentageCorrect from the questions
// from `first` on.
void ScoreQuestions(const examQuestion* first);
