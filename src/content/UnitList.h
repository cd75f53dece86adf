#pragma once

#include <wx/string.h>

// One chapter of a unit, in file order.
struct chapterListEntry {
    wxString name;
    long number = 0;
    chapterListEntry* next = nullptr;
};

// One unit file of the data folder with its chapters.
struct unitListEntry {
    wxString name;
    wxString filePath;  // full path of the unit's element file
    long number = 0;
    chapterListEntry* firstChapter = nullptr;
    chapterListEntry* lastChapter = nullptr;
    chapterListEntry* chapterCursor = nullptr;  // chapter last started while building
    unitListEntry* next = nullptr;
};

// Scans `dataFolder` for "Unit%02d.lzq" then "UnitC%02d.lzq" (01..99, gaps
// skipped, names matched in any letter case) and builds the list held by
// firstUL, lastUL and currUL; currUL is left at firstUL.
void BuildUnitList(const wxString& dataFolder);

// Frees every unit and chapter; firstUL, lastUL and currUL end null.
void FreeUnitList();

// A unit or chapter name as a chooser, a box or a title shows it: its first
// 256 characters, a length a window can show. Item and note values are never
// cut.
const size_t kShownNameLength = 256;
wxString ShownName(const wxString& name);
