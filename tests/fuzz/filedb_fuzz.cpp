// Any bytes as an element file: the reader must neither crash nor allocate
// beyond the input, its list must hold together both ways, every string it
// decodes must be valid Unicode without NUL, and reading the bytes from a
// file must give what parsing them in memory gives.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/FileDB.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Scalar values only: no NUL, no surrogate, nothing above U+10FFFF.
void CheckText(const wxString& text) {
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUint32 code = wxUint32((*it).GetValue());
        Check(code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF));
    }
}

// Every element of a reader, first to last, each string checked.
std::vector<std::pair<wxString, wxString>> Walk(FileDB& db) {
    std::vector<std::pair<wxString, wxString>> out;
    wxString name, value;
    for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
        CheckText(name);
        CheckText(value);
        out.emplace_back(name, value);
    }
    return out;
}

// One file and one folder for the whole run, made on first use.
struct Scratch {
    std::string folder;
    std::string file;
    Scratch() {
        // In memory when the system has such a folder: a disk file system
        // writes a truncated file back at each close.
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/velmorfuzzXXXXXX" : "/tmp/velmorfuzzXXXXXX";
        Check(mkdtemp(&pattern[0]) != nullptr);
        folder = pattern;
        file = folder + "/Unit01.lzq";
    }
    ~Scratch() {
        std::remove(file.c_str());
        rmdir(folder.c_str());
    }
};

const Scratch& Files() {
    static const Scratch scratch;
    return scratch;
}

void WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr);
    Check(size == 0 || std::fwrite(data, 1, size, f) == size);
    Check(std::fclose(f) == 0);
}

const std::vector<wxString>& Wanted() {
    static const std::vector<wxString> wanted = {"UNIT_NUMBER", "UNIT_NAME", "CHAPTER_NUMBER", "CHAPTER_NAME",
                                                 kEndElementData};
    return wanted;
}

bool IsWanted(const wxString& name) {
    for (const wxString& w : Wanted())
        if (name == w) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    FileDB db;
    db.ParseBytes(bytes, size);
    const auto all = Walk(db);

    size_t chars = 0;
    for (const auto& element : all) chars += element.first.length() + ElementValue(element.second).length();
    // Never more characters than bytes, and at least the final element.
    Check(!all.empty());
    Check(chars <= size);
    wxString name, value;
    Check(!db.GetNextElement(name, value) && name.empty() && value.empty());

    // Back from the last element to the first.
    Check(db.GetFirstElement(name, value));
    while (db.GetCurrentElementPtr()->next) db.GetNextElement(name, value);
    size_t backward = 1;
    while (db.GetPrevElement(name, value)) ++backward;
    Check(backward == all.size());

    // Every item marker is found by name, and only item markers.
    size_t markers = 0;
    for (wxString* v = db.FindFirstElement(kEndElementData); v; v = db.FindNextElement(kEndElementData)) {
        Check(v->empty() && db.GetCurrentElementPtr()->name == kEndElementData);
        ++markers;
    }
    Check(markers <= all.size());

    // A visit of only some names meets the full read's elements of those
    // names, values decoded only on asking; a value cut to a few characters
    // is the start of the full value.
    std::vector<std::pair<wxString, wxString>> filtered;
    for (const auto& element : all)
        if (IsWanted(element.first)) filtered.push_back(element);
    const std::vector<size_t> keep = {0, 3, 1};  // UNIT_NUMBER, UNIT_NAME, CHAPTER_NUMBER; the rest whole
    std::vector<std::pair<wxString, wxString>> visited, kept;
    FileDB::VisitWantedBytes(bytes, size, Wanted(), [&](int name, const char* text, size_t length) {
        visited.emplace_back(Wanted()[size_t(name)], DecodeElementText(text, length));
        Check(DecodeElementValue(text, length) == ElementValue(visited.back().second));
        const size_t limit = size_t(name) < keep.size() ? keep[size_t(name)] : wxString::npos;
        kept.emplace_back(Wanted()[size_t(name)], DecodeElementText(text, length, limit));
    });
    Check(visited == filtered);
    Check(kept.size() == filtered.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        size_t limit = wxString::npos;
        for (size_t w = 0; w < keep.size(); ++w)
            if (filtered[i].first == Wanted()[w]) limit = keep[w];
        Check(kept[i].first == filtered[i].first && kept[i].second == filtered[i].second.Left(limit));
    }

    // The same bytes as a file, through the reading path every caller uses.
    const Scratch& files = Files();
    WriteBytes(files.file, data, size);
    FileDB file;
    Check(file.SetFileName(wxString::FromUTF8(files.file)) == 1);
    Check(file.ReadFile());
    Check(file.GetCurrentElementPtr() != nullptr && file.GetCurrentElementPtr()->name == all.front().first);
    Check(Walk(file) == all);
    // The walk's visit reads the file in steps, and meets what the bytes give.
    FileDB fileSome;
    Check(fileSome.SetFileName(wxString::FromUTF8(files.file)) == 1);
    std::vector<std::pair<wxString, wxString>> visitedFile;
    Check(fileSome.VisitFileWanted(Wanted(), [&](int name, const char* text, size_t length) {
        visitedFile.emplace_back(Wanted()[size_t(name)], DecodeElementText(text, length));
    }));
    Check(visitedFile == filtered);

    // A folder and a missing file read nothing.
    FileDB folder;
    Check(folder.SetFileName(wxString::FromUTF8(files.folder)) == 2);
    Check(!folder.ReadFile() && !folder.VisitFileWanted(Wanted(), [](int, const char*, size_t) { Check(false); }) &&
          folder.GetCurrentElementPtr() == nullptr);
    FileDB missing;
    Check(missing.SetFileName(wxString::FromUTF8(files.folder + "/absent.lzq")) == 2);
    Check(!missing.ReadFile() && !missing.GetFirstElement(name, value));
    return 0;
}
