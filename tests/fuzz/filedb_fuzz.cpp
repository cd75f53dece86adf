// Any bytes as an element file: the reader must neither crash nor allocate
// beyond the input, and its list must hold together both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content/FileDB.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FileDB db;
    db.ParseBytes(reinterpret_cast<const char*>(data), size);

    wxString name, value;
    size_t forward = 0;
    size_t chars = 0;
    for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
        ++forward;
        chars += name.length() + ElementValue(value).length();
    }
    // Never more characters than bytes, and at least the final element.
    Check(forward >= 1);
    Check(chars <= size);
    Check(!db.GetNextElement(name, value) && name.empty() && value.empty());

    // Back from the last element to the first.
    Check(db.GetFirstElement(name, value));
    while (db.GetCurrentElementPtr()->next) db.GetNextElement(name, value);
    size_t backward = 1;
    while (db.GetPrevElement(name, value)) ++backward;
    Check(backward == forward);

    // Every item marker is found by name, and only item markers.
    size_t markers = 0;
    for (wxString* v = db.FindFirstElement(kEndElementData); v; v = db.FindNextElement(kEndElementData)) {
        Check(v->empty() && db.GetCurrentElementPtr()->name == kEndElementData);
        ++markers;
    }
    Check(markers <= forward);

    // Reading only some names gives the full read's elements of those names.
    static const std::vector<wxString> wanted = {"UNIT_NUMBER", "UNIT_NAME", "CHAPTER_NUMBER", "CHAPTER_NAME",
                                                 kEndElementData};
    FileDB some;
    some.ParseWantedBytes(reinterpret_cast<const char*>(data), size, wanted);
    wxString keptName, keptValue;
    bool more = some.GetFirstElement(keptName, keptValue);
    db.GetFirstElement(name, value);
    for (bool full = true; full; full = db.GetNextElement(name, value)) {
        bool isWanted = false;
        for (const wxString& w : wanted) isWanted = isWanted || name == w;
        if (!isWanted) continue;
        Check(more && keptName == name && keptValue == value);
        more = some.GetNextElement(keptName, keptValue);
    }
    Check(!more);
    return 0;
}
