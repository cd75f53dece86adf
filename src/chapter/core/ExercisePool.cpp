#include "chapter/core/ExercisePool.h"

#include <wx/string.h>

#include <utility>
#include <vector>

#include "chapter/core/ExerciseRecords.h"
#include "content/Scope.h"

int AppendScopeItems(exerciseHdr& hdr, int scope) {
    // The four keys an item keeps, in this order; no other value is decoded.
    static const std::vector<wxString> keys = {"THAI_STRING", "PRONOUNCIATION_FILE", "ENGLISH_PHONICS",
                                               "ENGLISH_DEFINITION"};
    // The walker hands over whole items only, so no key is written outside
    // an item and no item is appended twice.
    return WalkScopeItems(scope, keys, [&hdr](ScopeItem& found) {
        auto* item = new exerciseElement;
        // Swapped, not moved: moving a wxString copies it.
        item->thaiString.swap(found.values[0]);
        item->pronounciationFile.swap(found.values[1]);
        item->englishPhonics.swap(found.values[2]);
        item->englishDefinition.swap(found.values[3]);
        hdr.newElement = item;
        if (hdr.lastElement)
            hdr.lastElement->next = item;
        else
            hdr.firstElement = item;
        hdr.lastElement = item;
    });
}

void FreeExercisePool(exerciseHdr& hdr) {
    for (exerciseElement* item = hdr.firstElement; item;) {
        exerciseElement* next = item->next;
        delete item;
        item = next;
    }
    hdr.firstElement = hdr.lastElement = hdr.newElement = nullptr;
}

int PoolSize(const exerciseHdr& hdr) {
    int size = 0;
    for (const exerciseElement* item = hdr.firstElement; item; item = item->next) ++size;
    return size;
}

exerciseElement* PoolItemAt(const exerciseHdr& hdr, int position) {
    exerciseElement* item = hdr.firstElement;
    for (int k = 0; item && k < position; ++k) item = item->next;
    return position < 0 ? nullptr : item;
}
