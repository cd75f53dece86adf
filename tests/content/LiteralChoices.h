#pragma once

// The distractor lists built the plain way, to hold the engine's grouped
// build against: for every item, a walk over the whole pool.
#include <string>
#include <vector>

#include "testing/core/TestRecords.h"

namespace literal {

inline void Append(selfTestChoice*& head, selfTestChoice*& tail, selfTestChoice*& added, const wxString& text) {
    auto* node = new selfTestChoice;
    node->text = text;
    (tail ? tail->next : head) = node;
    tail = node;
    added = node;
}

// Gives every item of the pool from `first` both lists: for each item A, in
// pool order, each other item B of the same unit key and chapter, in pool
// order; first every English list, then every Thai list.
inline void LoadChoices(selfTestDtl* first) {
    for (selfTestDtl* a = first; a; a = a->next)
        for (const selfTestDtl* b = first; b; b = b->next)
            if (b != a && b->unitNumber == a->unitNumber && b->chapterNumber == a->chapterNumber)
                Append(a->firstEnglishChoice, a->lastEnglishChoice, a->newEnglishChoice, b->englishDefinition);
    for (selfTestDtl* a = first; a; a = a->next)
        for (const selfTestDtl* b = first; b; b = b->next)
            if (b != a && b->unitNumber == a->unitNumber && b->chapterNumber == a->chapterNumber)
                Append(a->firstThaiChoice, a->lastThaiChoice, a->newThaiChoice, b->thaiString);
}

struct Lists {
    std::vector<std::wstring> english;
    std::vector<std::wstring> thai;
};

inline std::vector<std::wstring> Texts(const selfTestChoice* node) {
    std::vector<std::wstring> out;
    for (; node; node = node->next) out.push_back(node->text.ToStdWstring());
    return out;
}

// The lists the items of the pool from `first` hold.
inline std::vector<Lists> HeldChoices(const selfTestDtl* first) {
    std::vector<Lists> out;
    for (const selfTestDtl* item = first; item; item = item->next)
        out.push_back({Texts(item->firstEnglishChoice), Texts(item->firstThaiChoice)});
    return out;
}

inline bool operator==(const Lists& a, const Lists& b) { return a.english == b.english && a.thai == b.thai; }

}  // namespace literal
