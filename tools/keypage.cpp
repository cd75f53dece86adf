// Writes the key map of the Thai keyboard box into its help page.
//
//   velmor_keypage TEMPLATE PAGE
//
// TEMPLATE is the page with a line holding only "@KEY_MAP@"; PAGE receives
// it with that line replaced by one table per row of a US keyboard, each key
// with what the box types for it, unshifted and with Shift. The characters
// come from the box's own key map, so the page cannot tell another layout.
#include <wx/string.h>

#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "testing/core/ThaiKeyMap.h"

namespace {

const std::string kMarker = "@KEY_MAP@";

// Shown on this consonant: a mark on its own would stand on nothing.
constexpr wchar_t kPlaceholder = 0x0E2D;  // O ANG

struct KeyRow {
    const char* title;
    const char* plain;    // the keys from left to right
    const char* shifted;  // the same keys with Shift
};

// The US positions; the key left of 1 (grave accent, tilde) is not mapped.
constexpr std::array<KeyRow, 4> kRows{{
    {"The number row", "1234567890-=", "!@#$%^&*()_+"},
    {"The top letter row", "qwertyuiop[]\\", "QWERTYUIOP{}|"},
    {"The home row", "asdfghjkl;'", "ASDFGHJKL:\""},
    {"The bottom row", "zxcvbnm,./", "ZXCVBNM<>?"},
}};

// Vowels above and below, tone marks and the other signs that sit on a
// consonant (Unicode's non-spacing marks of the Thai block).
bool IsCombining(wchar_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }

wxString Escaped(wchar_t c) {
    switch (c) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        case '"':
            return "&quot;";
        default:
            return wxString(c);
    }
}

// One table row: its heading, then one cell a key.
wxString Cells(const wxString& heading, const char* keys, bool typed) {
    wxString row = "<tr><th>" + heading + "</th>";
    for (const char* key = keys; *key; ++key) {
        wxString shown = Escaped(static_cast<wchar_t>(*key));
        if (typed) {
            const wchar_t thai = ThaiKeyCharacter(static_cast<unsigned char>(*key));
            if (thai == 0) throw std::runtime_error(std::string("the key map leaves out the key ") + *key);
            shown = IsCombining(thai) ? wxString(kPlaceholder) + thai : Escaped(thai);
        }
        row += "<td>" + shown + "</td>";
    }
    return row + "</tr>\n";
}

wxString KeyMapTables() {
    wxString html;
    for (const KeyRow& row : kRows) {
        html += wxString("<p>") + row.title + ":</p>\n<table border=\"1\" cellpadding=\"3\">\n";
        html += Cells("key", row.plain, false);
        html += Cells("Thai", row.plain, true);
        html += Cells("Shift+key", row.shifted, false);
        html += Cells("Thai", row.shifted, true);
        html += "</table>\n";
    }
    return html;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmor_keypage TEMPLATE PAGE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::ostringstream page;
    int markers = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            if (line == kMarker) {
                page << KeyMapTables().utf8_str().data();
                ++markers;
            } else {
                page << line << '\n';
            }
        }
    } catch (const std::runtime_error& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    if (markers != 1) {
        std::cerr << argv[1] << ": needs exactly one line " << kMarker << ", has " << markers << '\n';
        return 1;
    }
    std::ofstream out(argv[2]);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
