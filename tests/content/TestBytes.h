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

// A visitor that keeps each element it meets as Walk gives it: its name from
// the `names` the visit asked for, its value decoded. Both must outlive it.
inline FileDB::ElementVisitor CollectInto(Elements& out, const std::vector<wxString>& names) {
    return [&out, &names](int name, const char* text, size_t length) {
        out.emplace_back(names[size_t(name)].utf8_string(), DecodeElementText(text, length).utf8_string());
    };
}

// Unit files as the course writes them. An item named `thai` has the
// definition "def-<thai>" and the recording "<thai>.wav".
inline std::string Item(const std::string& thai) {
    return Hdr("BEGINELEMENTDATA") + Pair("THAI_STRING", thai) + Pair("ENGLISH_PHONICS", "ph-" + thai) +
           Pair("ENGLISH_DEFINITION", "def-" + thai) + Pair("ENGLISH_NOTES", "notes") +
           Pair("PRONOUNCIATION_FILE", thai + ".wav") + Hdr("ENDELEMENTDATA");
}

// A chapter whose items are named "<tag>.1", "<tag>.2", ...
inline std::string Chapter(const std::string& number, int items, const std::string& tag) {
    std::string bytes =
        Pair("CHAPTER_NUMBER", number) + Pair("CHAPTER_NAME", "c" + number) + Pair("CHAPTER_NOTES", "n");
    for (int i = 1; i <= items; ++i) bytes += Item(tag + "." + std::to_string(i));
    return bytes;
}

inline std::string Unit(const std::string& number, const std::string& body) {
    return Pair("UNIT_NUMBER", number) + Pair("UNIT_NAME", "u" + number) + body;
}

}  // namespace testbytes
