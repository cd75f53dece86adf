#include "content/UnitList.h"

#include <wx/dir.h>
#include <wx/log.h>

#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "content/Scope.h"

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

// The file is visited in steps, not held: the list costs what it keeps, one
// step of the file and the string being read, whatever the file's size. Only
// the four names the list uses are looked at; the items are passed over.
void ReadUnit(unitListEntry* unit) {
    static const std::vector<wxString> wanted = {"UNIT_NUMBER", "UNIT_NAME", "CHAPTER_NUMBER", "CHAPTER_NAME"};
    enum : int { kUnitNumberAt, kUnitNameAt, kChapterNumberAt, kChapterNameAt };
    FileDB db;
    db.SetFileName(unit->filePath);
    db.VisitFileWanted(wanted, [unit](int name, const char* text, size_t length) {
        switch (name) {
            case kUnitNumberAt:
                unit->number = ElementNumber(text, length);
                break;
            case kUnitNameAt:
                unit->name = ListedName(text, length);
                break;
            case kChapterNumberAt: {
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
            case kChapterNameAt:
                if (unit->chapterCursor) unit->chapterCursor->name = ListedName(text, length);
                break;
            default:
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

namespace {

template <class Char>
long ReadDecimalOf(const Char& at, size_t length) {
    auto is = [&](size_t i, char c) { return at(i) == wchar_t(c); };
    size_t i = 0;
    while (i < length && (is(i, ' ') || is(i, '\t') || is(i, '\n') || is(i, '\r') || is(i, '\v') || is(i, '\f'))) ++i;
    bool negative = false;
    if (i < length && (is(i, '+') || is(i, '-'))) {
        negative = is(i, '-');
        ++i;
    }
    // Out of range saturates, as strtol does, instead of overflowing.
    long value = 0;
    for (; i < length && at(i) >= wchar_t('0') && at(i) <= wchar_t('9'); ++i) {
        const int digit = int(at(i) - wchar_t('0'));
        if (negative) {
            value = value < (LONG_MIN + digit) / 10 ? LONG_MIN : value * 10 - digit;
        } else {
            value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
        }
    }
    return value;
}

}  // namespace

long ReadDecimal(const wxString& text) {
    return ReadDecimalOf([&text](size_t i) { return wchar_t(text[i].GetValue()); }, text.length());
}

long ReadDecimal(const char* text, size_t length) {
    // Bytes of UTF-8: every byte of a character beyond ASCII is neither a
    // digit, a sign nor white space, so it stops the number as that character would.
    return ReadDecimalOf([text](size_t i) { return wchar_t(static_cast<unsigned char>(text[i])); }, length);
}
