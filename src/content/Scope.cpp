/*
 * Walks unit files for the items of a scope. Each file is read through FileDB by the wanted names,
 * and the chapter numbers decide which items count. Each complete item is counted and, when there
 * is a handler, decoded and handed over. The public overloads differ only in where the list and
 * chapter come from and which keys they decode. CountElements runs the walk with no keys and no
 * handler.
 */
#include "content/Scope.h"

#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/UnitList.h"

namespace {

// Scope 0 takes only the chosen chapter, and scope 1 takes the chapters up to it. Any other scope
// takes every chapter of the units before the current one, then the current unit's chapters up to
// the chosen one. With chosen 3, chapter 2 is out for scope 0 and in for scope 1.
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

// The names the walk asks the reader for: the structure, by its place among
// them, then the walk's keys.
enum Structure : int { kChapterNumberAt, kUnitNumberAt, kBeginAt, kEndAt, kFirstKeyAt };

// Names the first four slots of the wanted list. kFirstKeyAt only marks where the walk's keys
// begin and has no name of its own.
wxString NameOf(Structure name) {
    switch (name) {
        case kChapterNumberAt:
            return "CHAPTER_NUMBER";
        case kUnitNumberAt:
            return "UNIT_NUMBER";
        case kBeginAt:
            return kBeginElementData;
        case kEndAt:
            return kEndElementData;
        case kFirstKeyAt:
            break;
    }
    return wxString();
}

int WalkUnitFile(const unitListEntry* unit, int position, bool currentUnit, long chosen, int scope,
                 const std::vector<wxString>& names, const std::vector<wxString>& keys,
                 const ScopeItemHandler& onItem) {
    FileDB db;
    db.SetFileName(unit->filePath);

    int items = 0;
    bool inScope = false;  // nothing before the first CHAPTER_NUMBER counts
    bool open = false;
    long chapter = 0;
    long unitKey = 1;
    // The open item's last value of each key, decoded as it is met: the
    // reader holds a value's bytes only while it hands them over. Nothing is
    // decoded for a walk that hands out no item, nor outside the scope.
    ScopeItem item;
    item.keys = &keys;
    item.values.resize(keys.size());
    item.present.assign(keys.size(), 0);
    // The visitor receives each wanted element by its index in names: indexes 0 to 3 are the
    // structure, and kFirstKeyAt + k is keys[k].
    db.VisitFileWanted(names, [&](int name, const char* text, size_t length) {
        switch (name) {
            case kChapterNumberAt:
                // An item lies whole inside one chapter: one cut here is dropped.
                open = false;
                chapter = ElementNumber(text, length);
                inScope = ChapterInScope(scope, currentUnit, chapter, chosen);
                return;
            case kUnitNumberAt:
                unitKey = ElementNumber(text, length);
                return;
            default:
                break;
        }
        // Outside the scope, begins, ends and values are all ignored, so nothing there is counted.
        if (!inScope) return;
        if (name == kBeginAt) {
            open = true;
            item.unit = unit;
            item.unitPosition = position;
            item.unitNumber = unitKey;
            item.chapterNumber = chapter;
            // Values are not cleared here, only marked absent, so a key the item lacks keeps an
            // earlier value until the end clears it.
            item.present.assign(keys.size(), 0);
        } else if (name == kEndAt) {
            if (!open) return;  // closes nothing: neither counted nor loaded
            open = false;
            ++items;
            // With no handler, as for CountElements, the item is only counted and no value is
            // decoded.
            if (!onItem) return;
            for (size_t k = 0; k < keys.size(); ++k)
                if (!item.present[k]) item.values[k].clear();  // what a dropped item left
            onItem(item);
        } else if (open && onItem) {
            // With EveryItemKey, ENGLISH_DEFINITION arrives as name 6, so k is 2.
            const size_t k = size_t(name - kFirstKeyAt);
            DecodeElementValue(text, length, item.values[k]);
            item.present[k] = 1;
        }
    });
    return items;
}

}  // namespace

const std::vector<wxString>& EveryItemKey() {
    static const std::vector<wxString> keys = {"THAI_STRING", "ENGLISH_PHONICS", "ENGLISH_DEFINITION", "ENGLISH_NOTES",
                                               "PRONOUNCIATION_FILE"};
    return keys;
}

wxString ScopeItem::Value(const wxString& name) const {
    if (keys)
        for (size_t k = 0; k < keys->size() && k < values.size(); ++k)
            if ((*keys)[k] == name) return values[k];
    return wxString();
}

bool ScopeItem::Has(const wxString& name) const {
    if (keys)
        for (size_t k = 0; k < keys->size() && k < present.size(); ++k)
            if ((*keys)[k] == name) return present[k] != 0;
    return false;
}

int WalkScopeItems(const unitListEntry* first, const unitListEntry* current, long chapterNumber, int scope,
                   const std::vector<wxString>& keys, const ScopeItemHandler& onItem) {
    // With no current unit or a scope outside 0..2, the walk yields zero items without opening any
    // file.
    if (!current || scope < 0 || scope > 2) return 0;
    // The structure names never change, so they are built once. Each walk copies them and appends
    // its keys from kFirstKeyAt onward.
    static const std::vector<wxString> structure = WantedNamesOf(kFirstKeyAt, NameOf);
    std::vector<wxString> names = structure;
    names.insert(names.end(), keys.begin(), keys.end());
    // Scopes 0 and 1 read only the current unit and report it at position 1.
    if (scope != 2) return WalkUnitFile(current, 1, true, chapterNumber, scope, names, keys, onItem);

    // First checks that current is reachable from first, so the next loop cannot run past the end
    // of the list.
    int position = 1;
    for (const unitListEntry* unit = first; unit != current; unit = unit->next, ++position)
        if (!unit) return 0;  // the current unit is not in this list
    int items = 0;
    position = 1;
    // Walks from first through current inclusive. Only current is marked as the current unit, so
    // ChapterInScope lets the earlier units through whole.
    for (const unitListEntry* unit = first;; unit = unit->next, ++position) {
        items += WalkUnitFile(unit, position, unit == current, chapterNumber, scope, names, keys, onItem);
        if (unit == current) break;
    }
    return items;
}

int WalkScopeItems(int scope, const std::vector<wxString>& keys, const ScopeItemHandler& onItem) {
    return WalkScopeItems(firstUL, currUL, currChapterNumber, scope, keys, onItem);
}

int WalkScopeItems(const unitListEntry* first, const unitListEntry* current, long chapterNumber, int scope,
                   const ScopeItemHandler& onItem) {
    return WalkScopeItems(first, current, chapterNumber, scope, EveryItemKey(), onItem);
}

int WalkScopeItems(int scope, const ScopeItemHandler& onItem) {
    return WalkScopeItems(firstUL, currUL, currChapterNumber, scope, EveryItemKey(), onItem);
}

CountElements::CountElements(long unit, long chapter, int scopeToCount)
    : unitNumber(unit), chapterNumber(chapter), scope(scopeToCount), count(0) {
    // The count is taken at construction, and a scope outside 0..2 leaves it at 0.
    CalculateNumElements();
}

// Each call adds to count rather than replacing it.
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

// The count asks for no value: it reads names and chapter numbers alone.
void CountElements::CountChapterElements() { count += WalkScopeItems(0, {}, nullptr); }
void CountElements::CountUnitElements() { count += WalkScopeItems(1, {}, nullptr); }
void CountElements::CountAllElements() { count += WalkScopeItems(2, {}, nullptr); }
