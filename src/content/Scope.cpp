#include "content/Scope.h"

#include "content/Globals.h"
#include "content/FileDB.h"
#include "content/UnitList.h"

namespace {

bool ChapterInScope(int scope, bool currentUnit, long number, long chosen) {
    switch (scope) {
        case 0:
            return number == chosen;
        case 1:
            return number <= chosen;
        default:
            return !currentUnit || number <= chosen;
    }
}

int WalkUnitFile(const unitListEntry* unit, int position, bool currentUnit, long chosen, int scope,
                 const ScopeItemHandler& onItem) {
    FileDB db;
    db.SetFileName(unit->filePath);
    db.ReadFile();

    int items = 0;
    bool inScope = false;  // nothing before the first CHAPTER_NUMBER counts
    bool open = false;
    long chapter = 0;
    long unitKey = 1;
    ScopeItem item;
    wxString name, value;
    for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
        if (name == "CHAPTER_NUMBER") {
            // An item lies whole inside one chapter: one cut here is dropped.
            open = false;
            chapter = ReadDecimal(ElementValue(value));
            inScope = ChapterInScope(scope, currentUnit, chapter, chosen);
            continue;
        }
        if (name == "UNIT_NUMBER") unitKey = ReadDecimal(ElementValue(value));
        if (!inScope) continue;
        if (name == kBeginElementData) {
            open = true;
            item.unit = unit;
            item.unitPosition = position;
            item.unitNumber = unitKey;
            item.chapterNumber = chapter;
            item.elements.clear();
        } else if (name == kEndElementData) {
            if (!open) continue;  // closes nothing: neither counted nor loaded
            open = false;
            ++items;
            if (onItem) onItem(item);
        } else if (open) {
            item.elements.emplace_back(name, value);
        }
    }
    return items;
}

}  // namespace

wxString ScopeItem::Value(const wxString& name) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->first == name) return ElementValue(it->second);
    return wxString();
}

bool ScopeItem::Has(const wxString& name) const {
    for (const auto& element : elements)
        if (element.first == name) return true;
    return false;
}

int WalkScopeItems(const unitListEntry* first, const unitListEntry* current, long chapterNumber, int scope,
                   const ScopeItemHandler& onItem) {
    if (!current || scope < 0 || scope > 2) return 0;
    if (scope != 2) return WalkUnitFile(current, 1, true, chapterNumber, scope, onItem);

    int position = 1;
    for (const unitListEntry* unit = first; unit != current; unit = unit->next, ++position)
        if (!unit) return 0;  // the current unit is not in this list
    int items = 0;
    position = 1;
    for (const unitListEntry* unit = first;; unit = unit->next, ++position) {
        items += WalkUnitFile(unit, position, unit == current, chapterNumber, scope, onItem);
        if (unit == current) break;
    }
    return items;
}

int WalkScopeItems(int scope, const ScopeItemHandler& onItem) {
    return WalkScopeItems(firstUL, currUL, currChapterNumber, scope, onItem);
}

CountElements::CountElements(long unit, long chapter, int scopeToCount)
    : unitNumber(unit), chapterNumber(chapter), scope(scopeToCount), count(0) {
    CalculateNumElements();
}

void CountElements::CalculateNumElements() {
    switch (scope) {
        case 0:
            CountChapterElements();
            break;
        case 1:
            CountUnitElements();
            break;
        case 2:
            CountAllElements();
            break;
        default:
            break;
    }
}

void CountElements::CountChapterElements() { count += WalkScopeItems(0, nullptr); }
void CountElements::CountUnitElements() { count += WalkScopeItems(1, nullptr); }
void CountElements::CountAllElements() { count += WalkScopeItems(2, nullptr); }
