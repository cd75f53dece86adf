// The item pool of a test and every item's two distractor lists.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "content/Globals.h"
#include "content/Scope.h"
#include "testing/core/Exam.h"

namespace {

// The three places of one distractor list in its item.
struct ChoiceList {
    selfTestChoice* selfTestDtl::*first;
    selfTestChoice* selfTestDtl::*last;
    selfTestChoice* selfTestDtl::*added;
};

constexpr ChoiceList kEnglishChoices{&selfTestDtl::firstEnglishChoice, &selfTestDtl::lastEnglishChoice,
                                     &selfTestDtl::newEnglishChoice};
constexpr ChoiceList kThaiChoices{&selfTestDtl::firstThaiChoice, &selfTestDtl::lastThaiChoice,
                                  &selfTestDtl::newThaiChoice};

void Append(selfTestDtl* item, const ChoiceList& list, const wxString& text) {
    auto* node = new selfTestChoice;
    node->text = text;
    if (item->*list.last)
        (item->*list.last)->next = node;
    else
        item->*list.first = node;
    item->*list.last = node;
    item->*list.added = node;
}

// Gives each item the `text` of every other item of its unit and chapter, in
// pool order. Items are grouped by unit key and chapter first, so the work
// grows with the squares of the group sizes, not with the square of the
// pool; within a group pool order stands, so each list is the one a walk
// over the whole pool for each item would build.
void BuildChoices(selfTestDtl* first, const wxString selfTestDtl::*text, const ChoiceList& list) {
    std::unordered_map<uint64_t, std::vector<selfTestDtl*>> groups;
    std::vector<std::vector<selfTestDtl*>*> order;  // groups as they first appear
    for (selfTestDtl* item = first; item; item = item->next) {
        const uint64_t key = uint64_t(uint32_t(item->unitNumber)) << 32 | uint32_t(item->chapterNumber);
        auto [it, added] = groups.try_emplace(key);
        if (added) order.push_back(&it->second);
        it->second.push_back(item);
    }
    for (const auto* group : order)
        for (selfTestDtl* a : *group)
            for (const selfTestDtl* b : *group)
                if (b != a) Append(a, list, b->*text);
}

// Built once: a name made from text at every item costs a conversion each.
const wxString kThaiString = "THAI_STRING";
const wxString kEnglishDefinition = "ENGLISH_DEFINITION";
const wxString kPronounciationFile = "PRONOUNCIATION_FILE";

void FreeChoices(selfTestChoice* node) {
    while (node) {
        selfTestChoice* next = node->next;
        delete node;
        node = next;
    }
}

}  // namespace

Exam::Exam(wxWindow* parentWindow, selfTestHdr* testSettings)
    : parent(parentWindow), settings(testSettings), firstDtl(nullptr), lastDtl(nullptr), newDtl(nullptr) {
    firstEQ = nullptr;
    lastEQ = nullptr;
    currEQ = nullptr;
}

void Exam::LoadQuestionPool() {
    switch (stHdr ? stHdr->testScope : -1) {
        case 0:
            LoadChapterOnly();
            break;
        case 1:
            LoadUnitOnly();
            break;
        case 2:
            LoadAllMaterial();
            break;
        default:
            break;
    }
    LoadEnglishChoices();
    LoadThaiChoices();
}

void Exam::LoadChapterOnly() { LoadScope(0, false); }
void Exam::LoadUnitOnly() { LoadScope(1, false); }
// Units are told apart by their place in the list: two files may carry the
// same unit number.
void Exam::LoadAllMaterial() { LoadScope(2, true); }

void Exam::LoadScope(int scope, bool keyByPosition) {
    WalkScopeItems(scope, [&](const ScopeItem& element) {
        newDtl = new selfTestDtl;
        newDtl->unitNumber = keyByPosition ? element.unitPosition : int(element.unitNumber);
        newDtl->chapterNumber = int(element.chapterNumber);
        newDtl->thaiString = element.Value(kThaiString);
        newDtl->englishDefinition = element.Value(kEnglishDefinition);
        newDtl->pronounciationFile = element.Value(kPronounciationFile);
        newDtl->prev = lastDtl;
        if (lastDtl)
            lastDtl->next = newDtl;
        else
            firstDtl = newDtl;
        lastDtl = newDtl;
    });
    newDtl = nullptr;
}

void Exam::LoadEnglishChoices() { BuildChoices(firstDtl, &selfTestDtl::englishDefinition, kEnglishChoices); }
void Exam::LoadThaiChoices() { BuildChoices(firstDtl, &selfTestDtl::thaiString, kThaiChoices); }

void Exam::DeleteQuestionPool() {
    for (selfTestDtl* item = firstDtl; item;) {
        selfTestDtl* next = item->next;
        FreeChoices(item->firstEnglishChoice);
        FreeChoices(item->firstThaiChoice);
        delete item;
        item = next;
    }
    firstDtl = nullptr;
    lastDtl = nullptr;
    newDtl = nullptr;
}
