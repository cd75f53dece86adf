// Any bytes as an element file: the reader must neither crash nor allocate
// beyond the input, and its list must hold together both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    return 0;
}
