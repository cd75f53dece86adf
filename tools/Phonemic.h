#pragma once

// The course's phonemic spelling of Thai (the ENGLISH_PHONICS form: "sà-wàt-dii
// khráp") turned into input for the recording build: one token per syllable,
// "table/phonemes/tone/voiced ms/flags", for example "th/kh|r'ap/H/180/csw"
// (the speech engine's phoneme table and phonemes, the tone as M L F H R,
// how long the voice sounds, and flags: c for a stop or an affricate at
// its start, q for a glottal stop there, n for a nasal, liquid or glide
// there, s for a final stop, g for a final glottal stop and w for a word's
// end).
//
// A form is words split by blanks, words split into syllables by '-'. Each
// syllable is initial + vowel + final in the course's letters; the first vowel
// letter may carry the tone (grave low, circumflex falling, acute high, caron
// rising, none mid), precomposed or as a combining mark; a doubled vowel is
// long.
#include <string>

#include "ToneMarks.h"

namespace phonemic {

struct Syllable {
    std::string initial;  // "", "g", "kh", "bpl", ...
    std::string vowel;    // "a", "aa", "ueea", ...
    std::string final;    // "", "p", "ng", "w", "y" (the glides i/o/u are read as y/w)
    bool longVowel = false;
    Tone tone = Tone::Mid;
};

// Reads one syllable ("khráp"); false and a reason when it is not one.
bool ReadSyllable(const std::string& text, Syllable& out, std::string& error);

// The tokens of a whole form, split by blanks; false and a reason (naming the
// syllable) when the form cannot be read.
bool ToEngineInput(const std::string& form, std::string& input, std::string& error);

}  // namespace phonemic
