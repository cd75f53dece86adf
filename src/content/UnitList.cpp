#include "content/UnitList.h"

#include <wx/dir.h>
#include <wx/log.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "content/FileDB.h"
#include "content/Globals.h"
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

// The entries by their lower-case names, each name taken by the first entry
// that has it, so a lookup matches in any letter case as the Windows
// directory search does.
using FolderIndex = std::unordered_map<std::wstring, wxString>;

FolderIndex IndexFolder(const std::vector<wxString>& names) {
    FolderIndex index;
    for (const wxString& name : names) index.emplace(name.Lower().ToStdWstring(), name);
    return index;
}

// The entry matching `wanted` in any letter case; "" when there is none.
wxString FindEntry(const FolderIndex& index, const wxString& wanted) {
    const auto it = index.find(wanted.Lower().ToStdWstring());
    return it == index.end() ? wxString() : it->second;
}

// A unit or chapter name as the list keeps it: one character more is decoded
// than is shown, the final one that every reader drops, so a name of any
// length costs only its check.
wxString ListedName(const char* text, size_t length) {
    return ShownName(ElementValue(DecodeElementText(text, length, kShownNameLength + 1)));
}

// The four names the list uses, by their place among the names it asks for.
enum Listed : int { kUnitNumber, kUnitName, kChapterNumber, kChapterName, kListedNames };

const char* NameOf(Listed name) {
    switch (name) {
        case kUnitNumber:
            return "UNIT_NUMBER";
        case kUnitName:
            return "UNIT_NAME";
        case kChapterNumber:
            return "CHAPTER_NUMBER";
        case kChapterName:
            return "CHAPTER_NAME";
        case kListedNames:
            break;
    }
    return "";
}

// The file is visited in steps, not held: the list costs what it keeps, one
// step of the file and the string being read, whatever the file's size. Only
// the names the list uses are looked at; the items are passed over.
void ReadUnit(unitListEntry* unit) {
    static const std::vector<wxString> wanted = WantedNamesOf(kListedNames, NameOf);
    FileDB db;
    db.SetFileName(unit->filePath);
    db.VisitFileWanted(wanted, [unit](int name, const char* text, size_t length) {
        switch (Listed(name)) {
            case kUnitNumber:
                unit->number = ElementNumber(text, length);
                break;
            case kUnitName:
                unit->name = ListedName(text, length);
                break;
            case kChapterNumber: {
                chapterListEntry* chapter = new chapterListEntry;
                chapter->number = ElementNumber(text, length);
                if (unit->lastChapter)
                    unit->lastChapter->next = chapter;
                else
                    unit->firstChapter = chapter;
                unit->lastChapter = chapter;
                unit->chapterCursor = chapter;
                break;
            }
            case kChapterName:
                if (unit->chapterCursor) unit->chapterCursor->name = ListedName(text, length);
                break;
            case kListedNames:
                break;
        }
    });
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
    const FolderIndex names = IndexFolder(ListFolder(dataFolder));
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

wxString ShownName(const wxString& name) {
    return name.length() > kShownNameLength ? name.Left(kShownNameLength) : name;
}
