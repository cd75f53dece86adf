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

struct selfTestDtl;

// One distractor list: the text of every other item of an item's unit key
// and chapter, in pool order. It reads each text from that item itself
// instead of holding a copy, so the lists of a chapter of n items cost n
// places in all, not n*(n-1) copies; the pool's texts never change once it
// is loaded, so what it gives is what copies made at loading would hold.
class ChoiceList {
public:
    ChoiceList() = default;
    // The items of one group in pool order, the place of the list's own item
    // among them, and the text the list gives of each.
    ChoiceList(selfTestDtl* const* groupItems, size_t count, size_t own, const wxString selfTestDtl::*whichText)
        : group(groupItems), groupSize(count), self(own), text(whichText) {}

    size_t size() const { return groupSize > 0 ? groupSize - 1 : 0; }
    bool empty() const { return size() == 0; }
    // The text at place k of the list, k below size().
    const wxString& operator[](size_t k) const;

    class const_iterator {
    public:
        const_iterator(const ChoiceList* list, size_t k) : list(list), k(k) {}
        const wxString& operator*() const { return (*list)[k]; }
        const_iterator& operator++() {
            ++k;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return k == other.k; }
        bool operator!=(const const_iterator& other) const { return k != other.k; }

    private:
        const ChoiceList* list;
        size_t k;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

private:
    selfTestDtl* const* group = nullptr;
    size_t groupSize = 0;
    size_t self = 0;  // left out
    const wxString selfTestDtl::*text = nullptr;
};

// One item of the test pool, linked both ways in file order.
struct selfTestDtl {
    // As wide as the numbers the scope walk reads, so that the distractor
    // groups are the chapters the count and the walk see.
    long unitNumber = 0;
    long chapterNumber = 0;
    wxString thaiString;
    wxString pronounciationFile;
    wxString englishDefinition;
    ChoiceList englishChoices;  // the other items' englishDefinition
    ChoiceList thaiChoices;     // the other items' thaiString
    selfTestDtl* prev = nullptr;
    selfTestDtl* next = nullptr;
};

inline const wxString& ChoiceList::operator[](size_t k) const { return group[k < self ? k : k + 1]->*text; }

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
