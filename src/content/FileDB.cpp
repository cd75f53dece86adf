#include "content/FileDB.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

// The name of a header: from the 17th character on, line feeds as blanks,
// trailing white space gone, leading kept.
wxString HeaderName(const wxString& header) {
    if (header.length() <= kNameStart) return wxString();
    wxString name = header.Mid(kNameStart);
    name.Replace("\n", " ");
    name.Trim(true);
    return name;
}

bool IsAscii(const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

// UTF-8 to a wide string; ASCII text (most of every course file) is widened
// directly, anything else goes through the toolkit's strict decoder, which
// gives "" for invalid bytes.
wxString Decode(const char* text, size_t length, std::vector<wchar_t>& scratch) {
    if (length == 0) return wxString();
    if (!IsAscii(text, length)) return wxString::FromUTF8(text, length);
    if (scratch.size() < length) scratch.resize(length);
    for (size_t i = 0; i < length; ++i) scratch[i] = wchar_t(static_cast<unsigned char>(text[i]));
    return wxString(scratch.data(), length);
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

bool FileDB::ReadFile() {
    bool read = false;
    if (fileState == 1) {
        // Read whole: every count is then checked against the bytes left.
        std::vector<char> bytes;
        wxFFile file;
        {
            wxLogNull quiet;
            file.Open(fileName, "rb");
        }
        if (file.IsOpened()) {
            // One buffer of the file's size, then whatever a growing file adds.
            const wxFileOffset length = file.Length();
            if (length > 0) bytes.resize(size_t(length));
            size_t filled = 0;
            for (;;) {
                if (bytes.size() - filled < 65536) bytes.resize(filled + 65536);
                const size_t got = file.Read(bytes.data() + filled, bytes.size() - filled);
                filled += got;
                if (got == 0 || file.Eof() || file.Error()) break;
            }
            bytes.resize(filled);
        }
        ParseBytes(bytes.data(), bytes.size());
        read = true;
    }
    currElement = firstElement;
    return read;
}

void FileDB::ParseBytes(const char* data, size_t size) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    size_t left = size;
    wxString pending;
    std::vector<wchar_t> scratch;
    std::string nameBytes;
    while (left >= 4) {
        const uint32_t count = ReadCount(p);
        if (count > left - 4) break;  // cut short: the string is not taken
        const char* text = reinterpret_cast<const char*>(p + 4);
        p += 4 + size_t(count);
        left -= 4 + size_t(count);

        const void* nul = std::memchr(text, '\0', count);
        const size_t length = nul ? size_t(static_cast<const char*>(nul) - text) : count;
        if (HasTag(text, length)) {
            bool header = true;
            wxString name;
            if (IsAscii(text, std::min(length, kNameStart))) {
                // The first 16 characters are 16 bytes: take the name from the
                // bytes, line feeds as blanks and trailing white space gone.
                nameBytes.assign(length > kNameStart ? text + kNameStart : text + length, text + length);
                for (char& c : nameBytes)
                    if (c == '\n') c = ' ';
                while (!nameBytes.empty() && IsTrimmedSpace(nameBytes.back())) nameBytes.pop_back();
                name = Decode(nameBytes.data(), nameBytes.size(), scratch);
                // Invalid UTF-8 after the tag makes the whole string invalid.
                header = !name.empty() || nameBytes.empty();
            } else {
                const wxString decoded = wxString::FromUTF8(text, length);
                header = !decoded.empty();
                if (header) name = HeaderName(decoded);
            }
            if (!header) {
                // Invalid UTF-8 decodes to the empty string, which is a value.
                Append(std::move(pending), wxString());
                pending.clear();
                continue;
            }
            pending = std::move(name);
            if (pending == kBeginElementData || pending == kEndElementData) {
                Append(std::move(pending), wxString());
                pending.clear();
            }
        } else {
            Append(std::move(pending), Decode(text, length, scratch));
            pending.clear();
        }
    }
    Append(std::move(pending), wxString());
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
