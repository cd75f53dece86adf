#pragma once

// The tone marks of the course's phonics, read by the course compiler and by
// the recording tests alike: a vowel letter with its mark written on it
// (grave low, circumflex falling, acute high, caron rising), or the mark
// alone as a combining character after the letter. No mark is mid.
#include <string>

namespace phonemic {

enum class Tone { Mid, Low, Falling, High, Rising };

// One code point of valid UTF-8 at i, which moves past it.
inline char32_t NextCodePoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    const int more = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = more == 0 ? c : more == 1 ? (c & 0x1F) : more == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 0; k < more && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// A marked vowel letter (base its plain letter) or a combining mark (base 0).
inline bool ToneLetter(char32_t cp, char& base, Tone& tone) {
    struct Marked {
        char32_t cp;
        char base;
        Tone tone;
    };
    static const Marked kMarked[] = {
        {0xE0, 'a', Tone::Low}, {0xE1, 'a', Tone::High}, {0xE2, 'a', Tone::Falling}, {0x1CE, 'a', Tone::Rising},
        {0xE8, 'e', Tone::Low}, {0xE9, 'e', Tone::High}, {0xEA, 'e', Tone::Falling}, {0x11B, 'e', Tone::Rising},
        {0xEC, 'i', Tone::Low}, {0xED, 'i', Tone::High}, {0xEE, 'i', Tone::Falling}, {0x1D0, 'i', Tone::Rising},
        {0xF2, 'o', Tone::Low}, {0xF3, 'o', Tone::High}, {0xF4, 'o', Tone::Falling}, {0x1D2, 'o', Tone::Rising},
        {0xF9, 'u', Tone::Low}, {0xFA, 'u', Tone::High}, {0xFB, 'u', Tone::Falling}, {0x1D4, 'u', Tone::Rising},
        {0x300, 0, Tone::Low},  {0x301, 0, Tone::High},  {0x302, 0, Tone::Falling},  {0x30C, 0, Tone::Rising},
    };
    for (const Marked& m : kMarked) {
        if (m.cp == cp) {
            base = m.base;
            tone = m.tone;
            return true;
        }
    }
    return false;
}

}  // namespace phonemic
