#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// One element of an element file: a name and its value, in file order.
struct fileDBElement {
    wxString name;
    wxString value;  // exactly as decoded, final character included
    fileDBElement* next = nullptr;
    fileDBElement* prev = nullptr;
};

// Reader (and writer) of one element file. Every piece of course data is read
// through it: SetFileName, ReadFile, GetFirstElement, GetNextElement.
class FileDB {
public:
    FileDB();
    ~FileDB();
    FileDB(const FileDB&) = delete;
    FileDB& operator=(const FileDB&) = delete;

    // 1 when a regular file exists at the path, else 2.
    int SetFileName(const wxString& path);
    // The reads below open the file without blocking and read it only when
    // what they opened is a regular file within kCourseFileBound, in steps;
    // anything else reads as an empty file. Memory that runs out ends a read
    // as the end of the file does, with what was read kept.
    bool ReadFile();

    // One element as a walk over the file meets it, held nowhere: the index
    // of its name among the names asked for, and its value's text as the file
    // holds it (up to any NUL, final character included, not yet checked as
    // UTF-8; DecodeElementText gives what ReadFile would hold). The bytes stay
    // valid until `visit` returns: VisitFileWanted reads the file in steps and
    // holds only the string it is at and what follows it in its buffer.
    using ElementVisitor = std::function<void(int name, const char* text, size_t length)>;
    // Reads the file and hands `visit` every element whose name is one of
    // `names`, in file order: the same elements, in the same order, as
    // ReadFile followed by dropping every other name, but none is held and no
    // value decoded. False, visiting nothing, where ReadFile reads nothing.
    // The element list and the cursor are not touched.
    bool VisitFileWanted(const std::vector<wxString>& names, const ElementVisitor& visit) const;
    static void VisitWantedBytes(const char* data, size_t size, const std::vector<wxString>& names,
                                 const ElementVisitor& visit);

    bool GetFirstElement(wxString& name, wxString& value);
    bool GetNextElement(wxString& name, wxString& value);
    bool GetPrevElement(wxString& name, wxString& value);
    fileDBElement* GetCurrentElementPtr() const { return currElement; }

    wxString* FindFirstElement(const wxString& name);
    wxString* FindNextElement(const wxString& name);

    // Mode 0 end, 1 front, 2 after the cursor, 3 before it. Returns 1 when
    // the element was linked, 0 when the mode cannot place it.
    int AddElement(const wxString& name, const wxString& value, int mode);
    // Writes every element as a header string and a value string; false when
    // the file cannot be written.
    bool WriteFile();
    int DeleteFileW();

    const wxString& GetFileName() const { return fileName; }
    int GetFileState() const { return fileState; }

    // The bytes of one element file, parsed as ReadFile does; public so the
    // fuzz target and the benchmark reach the parser without a file.
    void ParseBytes(const char* data, size_t size);

private:
    // Every element of the strings (of the file or of bytes in memory),
    // appended to the list.
    template <class Strings>
    void ParseEvery(Strings& strings);
    void InitializeVariables();
    void Append(wxString&& name, wxString&& value);
    bool CopyOut(wxString& name, wxString& value);

    wxString fileName;
    int fileState;
    fileDBElement* firstElement;
    fileDBElement* lastElement;
    fileDBElement* currElement;
};

// Course readers use a value without its final character; empty stays empty.
wxString ElementValue(const wxString& value);

// A string's text as the reader decodes it: "" for bytes that are not UTF-8.
wxString DecodeElementText(const char* text, size_t length);
// The same cut to its first `keep` characters; the bytes are checked whole.
wxString DecodeElementText(const char* text, size_t length, size_t keep);
// The same without its final character: ElementValue(DecodeElementText(...)).
wxString DecodeElementValue(const char* text, size_t length);
// The same written into `into`, which keeps no other allocation than its own.
void DecodeElementValue(const char* text, size_t length, wxString& into);
// Whether the bytes are UTF-8 as the reader accepts it.
bool IsElementText(const char* text, size_t length);

// A decimal long as the course files write it: leading white space skipped,
// an optional sign and the digits after it, the rest ignored; 0 without digits.
long ReadDecimal(const wxString& text);
// The same over the bytes of UTF-8 text.
long ReadDecimal(const char* text, size_t length);
// A value's decimal number, as ReadDecimal(ElementValue(value)) reads the
// decoded value, from the bytes the file holds without decoding them.
long ElementNumber(const char* text, size_t length);

// The names a visit asks for, from an enum whose enumerators 0..count-1 index
// them: `nameOf` names each enumerator, so the list follows the enum in any
// order it is written.
template <class Enum, class NameOf>
std::vector<wxString> WantedNamesOf(Enum count, NameOf nameOf) {
    std::vector<wxString> names;
    for (int i = 0; i < int(count); ++i) names.emplace_back(nameOf(Enum(i)));
    return names;
}

// The names that open and close one item. Inline, so a table built at start-up
// in any file that includes this one already sees them.
inline const wxString kBeginElementData = "BEGINELEMENTDATA";
inline const wxString kEndElementData = "ENDELEMENTDATA";
