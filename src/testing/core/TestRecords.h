#pragma once

// The records of one self-test: its settings, the item pool with its
// distractor lists, the questions, and the exchange record between the engine
// and the question dialogs.
#include <wx/string.h>

#include <cstddef>

// Zeroed when allocated: scope 0, no items, no questions, no skill.
struct selfTestHdr {
    int testScope = 0;  // 0 chapter, 1 unit up to the chapter, 2 every unit up to the chapter
    int numElements = 0;
    int numQuestions = 0;
    bool testReading = false;
    bool testHearing = false;
    bool testWriting = false;
};

// One node of a distractor list, in order of insertion. A pool over a wide
// scope holds about twenty of these per item, so they are carved from blocks
// of their own instead of one heap allocation each; new and delete stay the
// way to make and free one.
struct selfTestChoice {
    wxString text;
    selfTestChoice* next = nullptr;

    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;
};

// One item of the test pool, linked both ways in file order.
struct selfTestDtl {
    int unitNumber = 0;
    int chapterNumber = 0;
    wxString thaiString;
    wxString pronounciationFile;
    wxString englishDefinition;
    selfTestChoice* firstEnglishChoice = nullptr;
    selfTestChoice* lastEnglishChoice = nullptr;
    selfTestChoice* newEnglishChoice = nullptr;
    selfTestChoice* firstThaiChoice = nullptr;
    selfTestChoice* lastThaiChoice = nullptr;
    selfTestChoice* newThaiChoice = nullptr;
    selfTestDtl* prev = nullptr;
    selfTestDtl* next = nullptr;
};

// One question of the test, linked both ways.
struct examQuestion {
    int skill = 0;          // 0 reading, 1 hearing, 2 writing
    int correctChoice = 0;  // slot 0 to 3 (A to D); 0 for writing
    int selection = 0;      // 0 none, 1 to 4 = A to D; 0 for writing
    wxString answer;        // the typed text of a writing question
    wxString choiceA;
    wxString choiceB;
    wxString choiceC;
    wxString choiceD;
    selfTestDtl* item = nullptr;  // owned by the pool
    examQuestion* prev = nullptr;
    examQuestion* next = nullptr;
};

// The button codes a question dialog leaves in examControl::action.
enum : int { EXAM_ACTION_PREVIOUS = 50, EXAM_ACTION_NEXT = 51, EXAM_ACTION_GRADE = 52, EXAM_ACTION_RETURN = 53 };

// What the engine (or, in review, the review driver) and a question dialog
// exchange: the question shown, and the button that ended the showing.
struct examControl {
    int questionNumber = 1;  // 1-based position of the shown question
    int numQuestions = 0;
    int skill = 0;
    int action = 0;     // EXAM_ACTION_*
    int selection = 0;  // reading and hearing: the answer radio box; writing: 0
    wxString answer;    // writing: the answer box's text
    examQuestion* question = nullptr;
};
