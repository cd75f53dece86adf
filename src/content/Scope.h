#pragma once

// The three scopes over which exercises, tests and the item count draw their
// items, walked by one routine so that the count always equals the items the
// pools load.
#include <wx/string.h>

#include <functional>
#include <utility>
#include <vector>

struct unitListEntry;

// One item of a scope: the values the walk was asked for, taken from the
// elements between its "BEGINELEMENTDATA" and its "ENDELEMENTDATA".
struct ScopeItem {
    const unitListEntry* unit = nullptr;  // the unit whose file holds the item
    int unitPosition = 0;                 // that unit's place in the list, 1 for firstUL
    long unitNumber = 1;                  // the last UNIT_NUMBER before the item began; 1 before any
    long chapterNumber = 0;               // the chapter the item lies in
    // For each key the walk was asked for, in that order: the value of the
    // item's last element of that name without its final character ("" when
    // it has none), and whether it has one. A handler may take them with
    // swap: wxString has no move, so std::move would copy each text.
    std::vector<wxString> values;
    std::vector<char> present;                    // not vector<bool>: reset for every item of the walk
    const std::vector<wxString>* keys = nullptr;  // the walk's keys

    // The same by name; "" and false for a name the walk was not asked for.
    wxString Value(const wxString& name) const;
    bool Has(const wxString& name) const;
};

using ScopeItemHandler = std::function<void(ScopeItem&)>;

// The item keys of the unit-file layout, for a walk that wants them all.
const std::vector<wxString>& EveryItemKey();

// Hands every item of the scope to `onItem` in file order (unit-list order
// for scope 2) and returns how many it handed out. Scope 0: chapter
// `chapterNumber` of `current`; 1: the chapters of `current` numbered up to
// `chapterNumber`; 2: every unit from `first` before `current` whole, then
// `current` as in scope 1. Any other scope, a null `current`, or a `current`
// that is not in the list from `first` (scope 2) yields nothing.
//
// Only the values of `keys` are decoded, and only those inside an open item
// of the scope when there is a handler; the count has none, so it reads names
// and chapter numbers alone.
//
// An item is an "ENDELEMENTDATA" closing a "BEGINELEMENTDATA" of the same
// chapter while that chapter is in scope. What breaks that layout yields no
// item: an "ENDELEMENTDATA" with none open (a second one included), item keys
// outside an item, an item cut by a "CHAPTER_NUMBER" or by the end of the
// file; a "BEGINELEMENTDATA" inside an open item drops the open one.
int WalkScopeItems(const unitListEntry* first, const unitListEntry* current, long chapterNumber, int scope,
                   const std::vector<wxString>& keys, const ScopeItemHandler& onItem);

// The same over the program's current selection: firstUL, currUL and
// currChapterNumber.
int WalkScopeItems(int scope, const std::vector<wxString>& keys, const ScopeItemHandler& onItem);

// The same with every item key (EveryItemKey).
int WalkScopeItems(const unitListEntry* first, const unitListEntry* current, long chapterNumber, int scope,
                   const ScopeItemHandler& onItem);
int WalkScopeItems(int scope, const ScopeItemHandler& onItem);

// The number of items in a scope of the current selection, for the set-up
// wizards.
class CountElements {
public:
    CountElements(long unitNumber, long chapterNumber, int scope);
    ~CountElements() = default;

    int GetElementCount() const { return count; }

    void CalculateNumElements();
    void CountChapterElements();
    void CountUnitElements();
    void CountAllElements();

private:
    [[maybe_unused]] long unitNumber;     // kept; counting reads the globals
    [[maybe_unused]] long chapterNumber;  // kept; counting reads the globals
    int scope;
    int count;
};
