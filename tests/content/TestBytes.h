#pragma once

// Builds element-file bytes in tests: strings with 32-bit little-endian counts.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/FileDB.h"

namespace testbytes {

inline std::string Count(uint32_t n) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[size_t(i)] = char((n >> (8 * i)) & 0xff);
    return s;
}
inline std::string Str(const std::string& text) { return Count(uint32_t(text.size())) + text; }
inline std::string Hdr(const std::string& name) { return Str("[ELEMENT_BEGIN] " + name + "\n"); }
// A header and its value written as the course writer does: value + line feed.
inline std::string Pair(const std::string& name, const std::string& value) { return Hdr(name) + Str(value + "\n"); }

// Every element of a reader, first to last, as UTF-8 (name, value) pairs.
using Elements = std::vector<std::pair<std::string, std::string>>;
inline Elements Walk(FileDB& db) {
    Elements out;
    wxString name, value;
    for (bool ok = db.GetFirstElement(name, value); ok; ok = db.GetNextElement(name, value))
        out.emplace_back(name.utf8_string(), value.utf8_string());
    return out;
}

}  // namespace testbytes
