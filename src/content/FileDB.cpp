#include "content/FileDB.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "content/RegularFile.h"

namespace {

const char kTag[] = "[ELEMENT_BEGIN]";
const size_t kTagLength = sizeof(kTag) - 1;
const size_t kNameStart = 16;  // the tag, then one separator character

uint32_t ReadCount(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool HasTag(const char* text, size_t length) {
    if (length < kTagLength) return false;
    const char* end = text + length - kTagLength;
    for (const char* p = text; p <= end; ++p) {
        p = static_cast<const char*>(std::memchr(p, '[', size_t(end - p) + 1));
        if (!p) return false;
        if (std::memcmp(p, kTag, kTagLength) == 0) return true;
    }
    return false;
}

// Eight bytes at a time: most of every file is short ASCII strings.
const uint64_t kOnes = 0x0101010101010101ull;
const uint64_t kHighBits = 0x8080808080808080ull;

inline uint64_t Load8(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

inline bool HasZeroByte(uint64_t word) { return ((word - kOnes) & ~word & kHighBits) != 0; }

inline bool IsAscii(const char* text, size_t length) {
    size_t i = 0;
    for (; i + 8 <= length; i += 8)
        if (Load8(text + i) & kHighBits) return false;
    for (; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

// The length of a string's text (up to its first NUL), and whether that text
// holds the tag. Most strings are short values or headers that open with the
// tag, so those get a path without library calls.
inline bool TextOf(const char* text, size_t count, size_t& length) {
    if (count >= kTagLength && text[0] == '[' && std::memcmp(text, kTag, kTagLength) == 0) {
        const void* nul = std::memchr(text + kTagLength, '\0', count - kTagLength);
        length = nul ? size_t(static_cast<const char*>(nul) - text) : count;
        return true;
    }
    if (count <= 64) {
        bool bracket = false;
        size_t i = 0;
        for (; i + 8 <= count; i += 8) {
            const uint64_t word = Load8(text + i);
            if (HasZeroByte(word)) break;
            bracket |= HasZeroByte(word ^ (kOnes * '['));
        }
        for (; i < count && text[i] != '\0'; ++i) bracket |= text[i] == '[';
        length = i;
        return bracket && HasTag(text, length);
    }
    const void* nul = std::memchr(text, '\0', count);
    length = nul ? size_t(static_cast<const char*>(nul) - text) : count;
    return HasTag(text, length);
}

const size_t kInvalid = size_t(-1);
const size_t kEvery = size_t(-1);  // keep every character of a value

inline bool IsTail(unsigned char c) { return (c & 0xC0) == 0x80; }

// Strict UTF-8: the shortest form only, no surrogates, nothing above
// U+10FFFF. Writes at most `keep` characters to `out` and returns how many it
// wrote, or kInvalid at the first byte that breaks the rules; the whole text
// is checked however few characters are kept.
size_t DecodeStrict(const unsigned char* s, size_t length, size_t keep, wchar_t* out) {
    size_t i = 0;
    size_t n = 0;
    while (i < length) {
        const unsigned char c = s[i];
        uint32_t code;
        if (c < 0x80) {
            code = c;
            i += 1;
        } else if (c >= 0xE0 && c < 0xF0) {
            // Three bytes first: Thai and most other scripts of the course.
            if (length - i < 3) return kInvalid;
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;   // shorter forms exist below
            const unsigned char high = c == 0xED ? 0x9F : 0xBF;  // D800..DFFF are surrogates
            if (s[i + 1] < low || s[i + 1] > high || !IsTail(s[i + 2])) return kInvalid;
            code = uint32_t(c & 0x0F) << 12 | uint32_t(s[i + 1] & 0x3F) << 6 | uint32_t(s[i + 2] & 0x3F);
            i += 3;
        } else if (c >= 0xC2 && c < 0xE0) {  // below C2: a tail byte, or an overlong two-byte form
            if (length - i < 2 || !IsTail(s[i + 1])) return kInvalid;
            code = uint32_t(c & 0x1F) << 6 | uint32_t(s[i + 1] & 0x3F);
            i += 2;
        } else if (c >= 0xF0 && c < 0xF5) {  // F5 and above start nothing
            if (length - i < 4) return kInvalid;
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80;   // shorter forms exist below
            const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
            if (s[i + 1] < low || s[i + 1] > high || !IsTail(s[i + 2]) || !IsTail(s[i + 3])) return kInvalid;
            code = uint32_t(c & 0x07) << 18 | uint32_t(s[i + 1] & 0x3F) << 12 | uint32_t(s[i + 2] & 0x3F) << 6 |
                   uint32_t(s[i + 3] & 0x3F);
            i += 4;
        } else {
            return kInvalid;
        }
        if (n < keep) out[n++] = wchar_t(code);
    }
    return n;
}

// UTF-8 to at most `keep` wide characters in `out`, which has room for
// min(length, keep); how many were written, or kInvalid. ASCII text (most of
// every course file) is widened directly.
size_t DecodeInto(const char* text, size_t length, size_t keep, wchar_t* out) {
    const size_t room = std::min(length, keep);
    if (!IsAscii(text, length)) return DecodeStrict(reinterpret_cast<const unsigned char*>(text), length, keep, out);
    for (size_t i = 0; i < room; ++i) out[i] = wchar_t(static_cast<unsigned char>(text[i]));
    return room;
}

// The same as a wide string; "" for invalid bytes.
wxString Decode(const char* text, size_t length, std::vector<wchar_t>& scratch, size_t keep = kEvery) {
    if (length == 0) return wxString();
    const size_t room = std::min(length, keep);
    if (scratch.size() < room) scratch.resize(room);
    const size_t written = DecodeInto(text, length, keep, scratch.data());
    if (written == kInvalid) return wxString();
    return wxString(scratch.data(), written);
}

bool IsTrimmedSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool WriteString(wxFFile& file, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const size_t length = utf8.length();
    const unsigned char count[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                    static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
    return file.Write(count, 4) == 4 && (length == 0 || file.Write(utf8.data(), length) == length);
}

}  // namespace

wxString ElementValue(const wxString& value) { return value.empty() ? value : value.Left(value.length() - 1); }

FileDB::FileDB() { InitializeVariables(); }

FileDB::~FileDB() {
    for (fileDBElement* e = firstElement; e;) {
        fileDBElement* next = e->next;
        delete e;
        e = next;
    }
}

void FileDB::InitializeVariables() {
    fileName.clear();
    fileState = 0;
    firstElement = lastElement = currElement = nullptr;
}

int FileDB::SetFileName(const wxString& path) {
    fileName = path;
    fileState = wxFileName::FileExists(path) ? 1 : 2;
    return fileState;
}

namespace {

// The strings of bytes held in memory, one after another: a count of four
// bytes, then that many bytes. Next gives false at the end and for a string
// cut short, which is not taken.
class MemoryStrings {
public:
    MemoryStrings(const char* data, size_t size) : p(reinterpret_cast<const unsigned char*>(data)), left(size) {}
    bool Next(const char*& text, uint32_t& count) {
        if (left < 4) return false;
        count = ReadCount(p);
        if (count > left - 4) return false;
        text = reinterpret_cast<const char*>(p + 4);
        p += 4 + size_t(count);
        left -= 4 + size_t(count);
        return true;
    }

private:
    const unsigned char* p;
    size_t left;
};

// The same strings read from a file in steps: a reader holds its longest
// string and one step of the file, never the whole file. A string's bytes stay
// valid until the next one is asked for. The file ends where its reader ends
// it, and where its next string cannot be held: a string too long for the
// memory left ends the file as a string cut short does.
class FileStrings {
public:
    explicit FileStrings(StepReader& file) : file(file) {}

    bool Next(const char*& text, uint32_t& count) {
        if (!file.Hold(4)) return false;
        count = ReadCount(reinterpret_cast<const unsigned char*>(file.Data()));
        if (!file.Hold(4 + size_t(count))) return false;
        text = file.Data() + 4;
        file.Take(4 + size_t(count));
        return true;
    }

private:
    StepReader& file;
};

// A header's name as bytes, when its first 16 characters are 16 bytes: the
// bytes from index 16, trailing white space gone; its line feeds still stand
// and count as blanks.
struct AsciiName {
    const char* text;
    size_t length;
};

// Whether a wanted name compares as plain bytes: one with neither a blank nor
// a line feed equals a name exactly when their bytes are equal, since a line
// feed in the name reads as a blank that the wanted name does not hold.
bool IsPlainName(const char* wanted, size_t length) {
    return !std::memchr(wanted, ' ', length) && !std::memchr(wanted, '\n', length);
}

inline bool SameName(const AsciiName& name, const char* wanted, size_t length, bool plain) {
    if (name.length != length) return false;
    if (plain) return std::memcmp(name.text, wanted, length) == 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = name.text[i] == '\n' ? ' ' : name.text[i];
        if (c != wanted[i]) return false;
    }
    return true;
}

const char kBeginBytes[] = "BEGINELEMENTDATA";
const char kEndBytes[] = "ENDELEMENTDATA";

// Every header is checked for the markers: compared at their fixed lengths,
// so that the comparison is inlined.
inline bool IsMarker(const AsciiName& name) {
    const size_t begin = sizeof(kBeginBytes) - 1;
    const size_t end = sizeof(kEndBytes) - 1;
    return (name.length == begin && std::memcmp(name.text, kBeginBytes, begin) == 0) ||
           (name.length == end && std::memcmp(name.text, kEndBytes, end) == 0);
}

bool IsMarker(const wxString& name) { return name == kBeginElementData || name == kEndElementData; }

// What the parser keeps as the pending name. Every name: the name itself.
class EveryName {
public:
    using Pending = wxString;
    Pending Empty() const { return wxString(); }
    Pending OfAscii(const AsciiName& name) {
        if (scratch.size() < name.length) scratch.resize(name.length);
        for (size_t i = 0; i < name.length; ++i)
            scratch[i] = name.text[i] == '\n' ? wchar_t(' ') : wchar_t(static_cast<unsigned char>(name.text[i]));
        return wxString(scratch.data(), name.length);
    }
    Pending OfWide(wxString&& name) const { return std::move(name); }
    bool Wants(const Pending&) const { return true; }
    wxString Take(Pending& name) const { return std::move(name); }

private:
    std::vector<wchar_t> scratch;
};

// Only the wanted names: the index of the name among them, -1 for any other.
class WantedNames {
public:
    using Pending = int;
    explicit WantedNames(const std::vector<wxString>& names) : wide(names) {
        bytes.reserve(names.size());
        for (const wxString& name : names) {
            bytes.push_back(name.utf8_string());
            plain.push_back(IsPlainName(bytes.back().data(), bytes.back().size()));
        }
        empty = OfWide(wxString());
    }
    Pending Empty() const { return empty; }
    Pending OfAscii(const AsciiName& name) const {
        for (size_t i = 0; i < bytes.size(); ++i)
            if (SameName(name, bytes[i].data(), bytes[i].size(), plain[i])) return int(i);
        return -1;
    }
    Pending OfWide(const wxString& name) const {
        for (size_t i = 0; i < wide.size(); ++i)
            if (wide[i] == name) return int(i);
        return -1;
    }
    bool Wants(Pending name) const { return name >= 0; }
    wxString Take(Pending name) const { return wide[size_t(name)]; }

private:
    const std::vector<wxString>& wide;
    std::vector<std::string> bytes;  // the same names in UTF-8
    std::vector<char> plain;         // IsPlainName of each
    int empty = -1;
};

// Splits the bytes into elements and hands each one that `names` wants to
// `emit` (pending name, value text, its length), in file order; a marker and
// the final element come with no text.
template <class Strings, class Names, class Emit>
void ParseStrings(Strings& strings, Names& names, Emit&& emit) {
    typename Names::Pending pending = names.Empty();
    std::vector<wchar_t> scratch;
    // A value (or an unreadable string) ends the pending name's wait.
    auto value = [&](const char* text, size_t length) {
        if (names.Wants(pending)) emit(pending, text, length);
        pending = names.Empty();
    };
    auto element = [&](typename Names::Pending name) {
        if (names.Wants(name)) emit(name, nullptr, size_t(0));
    };
    const char* text;
    uint32_t count;
    while (strings.Next(text, count)) {  // a string cut short ends the file

        size_t length;
        if (!TextOf(text, count, length)) {
            value(text, length);
            continue;
        }
        // A header: the name is its text from the 17th character on, line
        // feeds as blanks, trailing white space gone, leading kept.
        if (IsAscii(text, std::min(length, kNameStart))) {
            // The first 16 characters are 16 bytes: the name is in the bytes.
            const char* begin = length > kNameStart ? text + kNameStart : text + length;
            const char* end = text + length;
            while (end > begin && IsTrimmedSpace(end[-1])) --end;
            const AsciiName name{begin, size_t(end - begin)};
            if (!IsAscii(name.text, name.length)) {
                // Invalid UTF-8 after the tag makes the whole string invalid,
                // and invalid UTF-8 decodes to the empty string, a value.
                wxString wide = Decode(name.text, name.length, scratch);
                if (wide.empty()) {
                    value(text, 0);
                    continue;
                }
                // A name outside ASCII is never a marker.
                wide.Replace("\n", " ");
                pending = names.OfWide(std::move(wide));
            } else if (IsMarker(name)) {
                element(names.OfAscii(name));
                pending = names.Empty();
            } else {
                pending = names.OfAscii(name);
            }
        } else {
            wxString decoded = Decode(text, length, scratch);
            if (decoded.empty()) {
                value(text, 0);
                continue;
            }
            wxString wide = decoded.length() <= kNameStart ? wxString() : decoded.Mid(kNameStart);
            wide.Replace("\n", " ");
            wide.Trim(true);
            if (IsMarker(wide)) {
                element(names.OfWide(std::move(wide)));
                pending = names.Empty();
            } else {
                pending = names.OfWide(std::move(wide));
            }
        }
    }
    // Always one final element: the pending name, if any, with no value.
    element(pending);
}

// Hands `parse` the strings of the file at `path`, read in steps. What cannot
// be opened as a regular file, or is larger than any course file, reads as an
// empty file, and memory that runs out while the file is read ends the
// reading there, with what was read kept: no course file can hang the
// program or end it.
template <class Parse>
void ReadInSteps(const wxString& path, Parse&& parse) {
    StepReader file(path, kCourseFileBound);
    wxLogNull quiet;
    FileStrings strings(file);
    try {
        parse(strings);
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace

template <class Strings>
void FileDB::ParseEvery(Strings& strings) {
    EveryName names;
    std::vector<wchar_t> scratch;
    ParseStrings(strings, names, [&](wxString& name, const char* text, size_t length) {
        Append(names.Take(name), Decode(text, length, scratch));
    });
}

bool FileDB::ReadFile() {
    const bool read = fileState == 1;
    if (read) ReadInSteps(fileName, [&](FileStrings& strings) { ParseEvery(strings); });
    currElement = firstElement;
    return read;
}

void FileDB::ParseBytes(const char* data, size_t size) {
    MemoryStrings strings(data, size);
    ParseEvery(strings);
}

bool FileDB::VisitFileWanted(const std::vector<wxString>& names, const ElementVisitor& visit) const {
    if (fileState != 1) return false;
    WantedNames wanted(names);
    ReadInSteps(fileName, [&](FileStrings& strings) {
        ParseStrings(strings, wanted, [&](int name, const char* text, size_t length) { visit(name, text, length); });
    });
    return true;
}

void FileDB::VisitWantedBytes(const char* data, size_t size, const std::vector<wxString>& names,
                              const ElementVisitor& visit) {
    WantedNames wanted(names);
    MemoryStrings strings(data, size);
    ParseStrings(strings, wanted, [&](int name, const char* text, size_t length) { visit(name, text, length); });
}

wxString DecodeElementText(const char* text, size_t length) { return DecodeElementText(text, length, kEvery); }

wxString DecodeElementText(const char* text, size_t length, size_t keep) {
    std::vector<wchar_t> scratch;
    return Decode(text, length, scratch, keep);
}

void DecodeElementValue(const char* text, size_t length, wxString& into) {
    // Item values are short: those decode on the stack, and only the string
    // that keeps the value allocates.
    wchar_t small[256];
    std::unique_ptr<wchar_t[]> large;
    wchar_t* out = small;
    if (length > sizeof(small) / sizeof(small[0])) {
        large.reset(new wchar_t[length]);
        out = large.get();
    }
    const size_t written = DecodeInto(text, length, kEvery, out);
    if (written == kInvalid || written == 0)
        into.clear();
    else
        into.assign(out, written - 1);  // without the final character
}

wxString DecodeElementValue(const char* text, size_t length) {
    wxString value;
    DecodeElementValue(text, length, value);
    return value;
}

bool IsElementText(const char* text, size_t length) {
    return IsAscii(text, length) ||
           DecodeStrict(reinterpret_cast<const unsigned char*>(text), length, 0, nullptr) != kInvalid;
}

namespace {

template <class Char>
long ReadDecimalOf(const Char& at, size_t length) {
    auto is = [&](size_t i, char c) { return at(i) == wchar_t(c); };
    size_t i = 0;
    while (i < length && at(i) < 0x80 && IsTrimmedSpace(char(at(i)))) ++i;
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

long ElementNumber(const char* text, size_t length) {
    if (!IsElementText(text, length)) return 0;  // reads as "", no digits
    // Without its final character: back over the last character's bytes.
    while (length > 0 && IsTail(static_cast<unsigned char>(text[length - 1]))) --length;
    if (length > 0) --length;
    return ReadDecimal(text, length);
}

void FileDB::Append(wxString&& name, wxString&& value) {
    fileDBElement* e = new fileDBElement{std::move(name), std::move(value), nullptr, lastElement};
    if (lastElement)
        lastElement->next = e;
    else
        firstElement = e;
    lastElement = e;
}

bool FileDB::CopyOut(wxString& name, wxString& value) {
    if (!currElement) {
        name.clear();
        value.clear();
        return false;
    }
    name = currElement->name;
    value = currElement->value;
    return true;
}

bool FileDB::GetFirstElement(wxString& name, wxString& value) {
    currElement = firstElement;
    return CopyOut(name, value);
}

bool FileDB::GetNextElement(wxString& name, wxString& value) {
    if (currElement) currElement = currElement->next;
    return CopyOut(name, value);
}

bool FileDB::GetPrevElement(wxString& name, wxString& value) {
    if (currElement) currElement = currElement->prev;
    return CopyOut(name, value);
}

wxString* FileDB::FindFirstElement(const wxString& name) {
    for (currElement = firstElement; currElement; currElement = currElement->next)
        if (currElement->name == name) return &currElement->value;
    return nullptr;
}

wxString* FileDB::FindNextElement(const wxString& name) {
    if (!currElement) return nullptr;
    for (currElement = currElement->next; currElement; currElement = currElement->next)
        if (currElement->name == name) return &currElement->value;
    return nullptr;
}

int FileDB::AddElement(const wxString& name, const wxString& value, int mode) {
    if (mode < 0 || mode > 3) return 0;
    if (firstElement && (mode == 2 || mode == 3) && !currElement) return 0;  // nowhere to place it
    fileDBElement* e = new fileDBElement{name, value, nullptr, nullptr};
    if (!firstElement) {
        firstElement = lastElement = e;
        return 1;
    }
    if (mode == 2 && currElement == lastElement) mode = 0;
    if (mode == 3 && currElement == firstElement) mode = 1;
    switch (mode) {
        case 0:
            e->prev = lastElement;
            lastElement->next = e;
            lastElement = e;
            break;
        case 1:
            e->next = firstElement;
            firstElement->prev = e;
            firstElement = e;
            break;
        case 2:
            e->prev = currElement;
            e->next = currElement->next;
            currElement->next->prev = e;
            currElement->next = e;
            break;
        case 3:
            e->next = currElement;
            e->prev = currElement->prev;
            currElement->prev->next = e;
            currElement->prev = e;
            break;
    }
    return 1;
}

bool FileDB::WriteFile() {
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(fileName, "wb")) return false;
    }
    for (const fileDBElement* e = firstElement; e; e = e->next) {
        if (!WriteString(file, "[ELEMENT_BEGIN] " + e->name + "\n") || !WriteString(file, e->value)) return false;
    }
    return file.Close();
}

int FileDB::DeleteFileW() {
    if (fileState != 1) return 0;
    wxLogNull quiet;
    return wxRemoveFile(fileName) ? 1 : 0;
}
