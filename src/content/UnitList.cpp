#include "content/UnitList.h"

#include <wx/dir.h>
#include <wx/log.h>

#include <climits>
#include <vector>

#include "app/Globals.h"
#include "content/FileDB.h"
#include "content/Paths.h"

namespace {

// Every entry of the folder, files, folders and hidden ones, in listing order.
std::vector<wxString> ListFolder(const wxString& folder) {
    std::vector<wxString> names;
    wxLogNull quiet;  // a missing folder is silent: it just lists no units
    if (folder.empty() || !wxDir::Exists(folder)) return names;
    wxDir dir(folder);
    if (!dir.IsOpened()) return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

// The first entry whose name matches in any letter case, as the Windows
// directory search does; "" when there is none.
wxString FindEntry(const std::vector<wxString>& names, const wxString& wanted) {
    for (const wxString& name : names)
        if (name.length() == wanted.length() && name.CmpNoCase(wanted) == 0) return name;
    return wxString();
}

void ReadUnit(unitListEntry* unit) {
    FileDB db;
    db.SetFileName(unit->filePath);
    db.ReadFile();
    wxString name, value;
    for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
        if (name == "UNIT_NUMBER") {
            unit->number = ReadDecimal(ElementValue(value));
        } else if (name == "UNIT_NAME") {
            unit->name = ElementValue(value);
        } else if (name == "CHAPTER_NUMBER") {
            chapterListEntry* chapter = new chapterListEntry;
            chapter->number = ReadDecimal(ElementValue(value));
            if (unit->lastChapter)
                unit->lastChapter->next = chapter;
            else
                unit->firstChapter = chapter;
            unit->lastChapter = chapter;
            unit->chapterCursor = chapter;
        } else if (name == "CHAPTER_NAME") {
            if (unit->chapterCursor) unit->chapterCursor->name = ElementValue(value);
        }
    }
}

void AppendUnit(const wxString& path) {
    unitListEntry* unit = new unitListEntry;
    unit->filePath = path;
    if (lastUL)
        lastUL->next = unit;
    else
        firstUL = unit;
    lastUL = unit;
    currUL = unit;
    ReadUnit(unit);
}

}  // namespace

void BuildUnitList(const wxString& dataFolder) {
    // A second build must not leak the first list.
    FreeUnitList();
    const std::vector<wxString> names = ListFolder(dataFolder);
    for (const char* pattern : {"Unit%02d.lzq", "UnitC%02d.lzq"}) {
        for (int i = 1; i <= 99; ++i) {
            const wxString found = FindEntry(names, wxString::Format(pattern, i));
            if (!found.empty()) AppendUnit(JoinPath(dataFolder, found));
        }
    }
    currUL = firstUL;
}

void FreeUnitList() {
    for (currUL = firstUL; currUL;) {
        unitListEntry* next = currUL->next;
        for (currUL->chapterCursor = currUL->firstChapter; currUL->chapterCursor;) {
            chapterListEntry* nextChapter = currUL->chapterCursor->next;
            delete currUL->chapterCursor;
            currUL->chapterCursor = nextChapter;
        }
        delete currUL;
        currUL = next;
    }
    firstUL = nullptr;
    lastUL = nullptr;
}

long ReadDecimal(const wxString& text) {
    size_t i = 0;
    const size_t length = text.length();
    while (i < length && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == '\v' ||
                          text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Out of range saturates, as strtol does, instead of overflowing.
    long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = int(text[i].GetValue() - '0');
        if (negative) {
            value = value < (LONG_MIN + digit) / 10 ? LONG_MIN : value * 10 - digit;
        } else {
            value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
        }
    }
    return value;
}
