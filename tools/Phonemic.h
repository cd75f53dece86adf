#pragma once

// The course's phonemic spelling of Thai (the ENGLISH_PHONICS form: "sà-wàt-dii
// khráp") turned into phoneme input for the speech engine.
//
// A form is words split by blanks, words split into syllables by '-'. Each
// syllable is initial + vowel + final in the course's letters; the first vowel
// letter may carry the tone (grave low, circumflex falling, acute high, caron
// rising, none mid), precomposed or as a combining mark; a doubled vowel is
// long.
#include <string>

namespace phonemic {

enum class Tone { Mid, Low, Falling, High, Rising };

struct Syllable {
    std::string initial;  // "", "g", "kh", "bpl", ...
    std::string vowel;    // "a", "aa", "ueea", ...
    std::string final;    // "", "p", "ng", "w", "y" (the glides i/o/u are read as y/w)
    bool longVowel = false;
    Tone tone = Tone::Mid;
};

// Reads one syllable ("khráp"); false and a reason when it is not one.
bool ReadSyllable(const std::string& text, Syllable& out, std::string& error);

// The engine's phoneme input for a whole form, without the surrounding
// brackets; false and a reason (naming the syllable) when the form cannot be read.
bool ToEngineInput(const std::string& form, std::string& input, std::string& error);

}  // namespace phonemic
