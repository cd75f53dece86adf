#pragma once

// The distractor lists built the plain way, to hold the engine's lists
// against: for every item, a walk over the whole pool copying the text of
// each other item of the same unit key and chapter.
#include <string>
#include <vector>

#include "testing/core/TestRecords.h"

namespace literal {

struct Lists {
    std::vector<std::wstring> english;
    std::vector<std::wstring> thai;
};

inline bool operator==(const Lists& a, const Lists& b) { return a.english == b.english && a.thai == b.thai; }

// Both lists of every item of the pool from `first`, in pool order: for each
// item A, each other item B of the same unit key and chapter, in pool order.
inline std::vector<Lists> Choices(const selfTestDtl* first) {
    std::vector<Lists> out;
    for (const selfTestDtl* a = first; a; a = a->next) {
        Lists lists;
        for (const selfTestDtl* b = first; b; b = b->next)
            if (b != a && b->unitNumber == a->unitNumber && b->chapterNumber == a->chapterNumber)
                lists.english.push_back(b->englishDefinition.ToStdWstring());
        for (const selfTestDtl* b = first; b; b = b->next)
            if (b != a && b->unitNumber == a->unitNumber && b->chapterNumber == a->chapterNumber)
                lists.thai.push_back(b->thaiString.ToStdWstring());
        out.push_back(std::move(lists));
    }
    return out;
}

inline std::vector<std::wstring> Texts(const ChoiceList& list) {
    std::vector<std::wstring> out;
    for (const wxString& text : list) out.push_back(text.ToStdWstring());
    return out;
}

// The lists the items of the pool from `first` hold, read through the
// engine's lists.
inline std::vector<Lists> HeldChoices(const selfTestDtl* first) {
    std::vector<Lists> out;
    for (const selfTestDtl* item = first; item; item = item->next)
        out.push_back({Texts(item->englishChoices), Texts(item->thaiChoices)});
    return out;
}

}  // namespace literal
