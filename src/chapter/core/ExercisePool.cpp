#include "chapter/core/ExercisePool.h"

#include "chapter/core/ExerciseRecords.h"
#include "content/Scope.h"

int AppendScopeItems(exerciseHdr& hdr, int scope) {
    // The walker hands over whole items only, so no key is written outside
    // an item and no item is appended twice.
    return WalkScopeItems(scope, [&hdr](const ScopeItem& found) {
        auto* item = new exerciseElement;
        item->thaiString = found.Value("THAI_STRING");
        item->pronounciationFile = found.Value("PRONOUNCIATION_FILE");
        item->englishPhonics = found.Value("ENGLISH_PHONICS");
        item->englishDefinition = found.Value("ENGLISH_DEFINITION");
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
