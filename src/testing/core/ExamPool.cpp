// The item pool of a test and every item's two distractor lists.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/Globals.h"
#include "content/Scope.h"
#include "testing/core/Exam.h"

namespace {

// The unit key and chapter that make an item's distractor group, whole.
using GroupKey = std::pair<long, long>;

struct GroupKeyHash {
    size_t operator()(const GroupKey& key) const {
        const std::hash<long> hash;
        return hash(key.first) * 0x9E3779B97F4A7C15ull ^ hash(key.second);
    }
};

// The keys an item keeps, in this order; no other value is decoded.
const std::vector<wxString>& PoolKeys() {
    static const std::vector<wxString> keys = {"THAI_STRING", "ENGLISH_DEFINITION", "PRONOUNCIATION_FILE"};
    return keys;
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
    WalkScopeItems(scope, PoolKeys(), [&](ScopeItem& element) {
        newDtl = new selfTestDtl;
        newDtl->unitNumber = keyByPosition ? element.unitPosition : element.unitNumber;
        newDtl->chapterNumber = element.chapterNumber;
        // Swapped, not moved: moving a wxString copies it.
        newDtl->thaiString.swap(element.values[0]);
        newDtl->englishDefinition.swap(element.values[1]);
        newDtl->pronounciationFile.swap(element.values[2]);
        newDtl->prev = lastDtl;
        if (lastDtl)
            lastDtl->next = newDtl;
        else
            firstDtl = newDtl;
        lastDtl = newDtl;
    });
    newDtl = nullptr;
}

// Lays the pool out group by group, each group (unit key and chapter) in
// pool order, the groups in the order they first appear: the place every
// list of the pool reads from.
void Exam::GroupPool() {
    choiceGroups.clear();
    groupEnds.clear();
    std::vector<selfTestDtl*> items;
    std::vector<uint32_t> groupOfItem;
    std::unordered_map<GroupKey, uint32_t, GroupKeyHash> groupOf;  // key -> group, by first appearance
    std::vector<size_t> sizes;
    for (selfTestDtl* item = firstDtl; item; item = item->next) {
        const auto [it, added] =
            groupOf.try_emplace(GroupKey(item->unitNumber, item->chapterNumber), uint32_t(sizes.size()));
        if (added) sizes.push_back(0);
        ++sizes[it->second];
        items.push_back(item);
        groupOfItem.push_back(it->second);
    }
    if (items.empty()) return;
    std::vector<size_t> next(sizes.size());  // where each group's next item goes
    groupEnds.resize(sizes.size());
    for (size_t g = 0; g < sizes.size(); ++g) {
        if (g > 0) next[g] = groupEnds[g - 1];
        groupEnds[g] = next[g] + sizes[g];
    }
    choiceGroups.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) choiceGroups[next[groupOfItem[i]]++] = items[i];
}

// Gives each item the `text` of every other item of its unit and chapter, in
// pool order: a list that reads them from the grouped pool, leaving the item
// itself out.
void Exam::LoadChoices(ChoiceList selfTestDtl::*list, const wxString selfTestDtl::*text) {
    if (choiceGroups.empty()) GroupPool();
    size_t begin = 0;
    for (const size_t end : groupEnds) {
        for (size_t k = begin; k < end; ++k)
            choiceGroups[k]->*list = ChoiceList(choiceGroups.data() + begin, end - begin, k - begin, text);
        begin = end;
    }
}

void Exam::LoadEnglishChoices() { LoadChoices(&selfTestDtl::englishChoices, &selfTestDtl::englishDefinition); }
void Exam::LoadThaiChoices() { LoadChoices(&selfTestDtl::thaiChoices, &selfTestDtl::thaiString); }

void Exam::DeleteQuestionPool() {
    for (selfTestDtl* item = firstDtl; item;) {
        selfTestDtl* next = item->next;
        delete item;
        item = next;
    }
    firstDtl = nullptr;
    lastDtl = nullptr;
    newDtl = nullptr;
    // The lists read from these: they go with the pool.
    choiceGroups.clear();
    choiceGroups.shrink_to_fit();
    groupEnds.clear();
    groupEnds.shrink_to_fit();
}
