#include "Phonemic.h"

#include <array>
#include <utility>
#include <vector>

namespace phonemic {
namespace {

// Initials in the course's letters and the engine's phonemes (the Mandarin
// table: p t k unaspirated, ph th kh aspirated; its b and d are voiced).
// Longest spellings first, so that "bpl" is not read as "b" + "pl".
const std::array<std::pair<const char*, const char*>, 32> kInitials = {{
    {"bpl", "p|l"},  {"bpr", "p|r"}, {"dtr", "t|r"}, {"khl", "kh|l"}, {"khr", "kh|r"}, {"khw", "kh|w"}, {"phl", "ph|l"},
    {"phr", "ph|r"}, {"bp", "p"},    {"dt", "t"},    {"ch", "tS;h"},  {"kh", "kh"},    {"ng", "N"},     {"ph", "ph"},
    {"th", "th"},    {"gl", "k|l"},  {"gr", "k|r"},  {"gw", "k|w"},   {"b", "b"},      {"d", "d"},      {"f", "f"},
    {"g", "k"},      {"h", "h"},     {"j", "tS;"},   {"l", "l"},      {"m", "m"},      {"n", "n"},      {"r", "r"},
    {"s", "s"},      {"w", "w"},     {"y", "j"},     {"", "?"},  // a vowel-initial syllable starts with a glottal stop
}};

struct VowelForm {
    const char* spelling;
    const char* phoneme;
    bool isLong;
};

// Thai has no ɯ or ɔ in the Mandarin table: ɯ takes its ɤ (o-), ɤ the schwa,
// ɔ the back a, ɯa the rounded-front glide; every other vowel has its own.
const std::array<VowelForm, 24> kVowels = {{
    {"ueea", "y@", true}, {"uea", "y@", false}, {"uee", "o-", true}, {"aae", "E", true},  {"aaw", "A", true},
    {"eer", "@", true},   {"iia", "iE", true},  {"uua", "u@", true}, {"ue", "o-", false}, {"ae", "E", false},
    {"aa", "a", true},    {"aw", "A", false},   {"er", "@", false},  {"ee", "e", true},   {"ia", "iE", false},
    {"ii", "i", true},    {"oo", "o", true},    {"ua", "u@", false}, {"uu", "u", true},   {"a", "a", false},
    {"e", "e", false},    {"i", "i", false},    {"o", "o", false},   {"u", "u", false},
}};

const std::array<std::pair<const char*, const char*>, 11> kFinals = {{
    {"ng", "ng"},
    {"p", "p"},
    {"t", "t"},
    {"k", "k"},
    {"m", "m"},
    {"n", "n"},
    {"w", "w"},
    {"o", "w"},
    {"u", "w"},
    {"y", "y"},
    {"i", "y"},
}};

const char* FinalPhoneme(const std::string& final) {
    if (final == "ng") return "N";
    if (final == "y") return "j";
    return final.c_str();  // p t k m n w are the engine's own
}

bool StartsWith(const std::string& s, size_t at, const char* prefix) {
    return s.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// One code point of valid UTF-8 (the compiler checks every line) at i,
// which moves past it.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    const int more = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = more == 0 ? c : more == 1 ? (c & 0x1F) : more == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 0; k < more && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// A vowel letter with its tone mark written on it, or a combining mark.
bool ToneLetter(char32_t cp, char& base, Tone& tone) {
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

bool IsVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

std::string ToneDigits(Tone tone, bool last) {
    switch (tone) {
        case Tone::Mid:
            return "33";
        case Tone::Low:
            return "21";
        case Tone::Falling:
            return "51";
        case Tone::High:
            return "55";
        case Tone::Rising:
            // The engine says a dipping tone before another syllable as its
            // low half; there the plain rise keeps the tone rising.
            return last ? "214" : "35";
    }
    return "33";
}

std::string EngineSyllable(const Syllable& s, bool lastOfWord, bool last) {
    std::string initial;
    for (const auto& [spelling, phonemes] : kInitials) {
        if (s.initial == spelling) {
            initial = phonemes;
            break;
        }
    }
    std::string vowel;
    for (const VowelForm& v : kVowels) {
        if (s.vowel == v.spelling) {
            vowel = v.phoneme;
            break;
        }
    }
    std::string final = s.final;
    // The engine's own short diphthongs for ไ- / ใ- and เ-า.
    if (s.vowel == "a" && final == "y") vowel = "ai", final.clear();
    if (s.vowel == "a" && final == "w") vowel = "Au", final.clear();
    // Length comes from the stress the voice lengthens; a short open
    // syllable at the end of a word closes in a glottal stop, as Thai says it.
    std::string out =
        initial + "|" + (s.longVowel ? "'" : "") + vowel + (s.longVowel ? ":" : "") + ToneDigits(s.tone, last);
    if (!final.empty())
        out += std::string("|") + FinalPhoneme(final);
    else if (lastOfWord && !s.longVowel && vowel != "ai" && vowel != "Au")
        out += "|?";
    return out;
}

}  // namespace

bool ReadSyllable(const std::string& text, Syllable& out, std::string& error) {
    out = Syllable{};
    std::string plain;
    bool marked = false;
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        char base = 0;
        Tone tone = Tone::Mid;
        if (cp >= 'a' && cp <= 'z') {
            plain += char(cp);
        } else if (ToneLetter(cp, base, tone)) {
            if (marked) {
                error = "two tone marks";
                return false;
            }
            if (base == 0 && (plain.empty() || !IsVowelLetter(plain.back()))) {
                error = "a tone mark not on a vowel";
                return false;
            }
            if (base != 0) plain += base;
            marked = true;
            out.tone = tone;
        } else {
            error = "unexpected character";
            return false;
        }
    }
    if (plain.empty()) {
        error = "empty syllable";
        return false;
    }
    size_t at = 0;
    for (const auto& [spelling, phonemes] : kInitials) {
        (void)phonemes;
        if (StartsWith(plain, at, spelling) && at + std::char_traits<char>::length(spelling) < plain.size() &&
            IsVowelLetter(plain[std::char_traits<char>::length(spelling)])) {
            out.initial = spelling;
            break;
        }
    }
    at = out.initial.size();
    for (const VowelForm& v : kVowels) {
        if (StartsWith(plain, at, v.spelling)) {
            out.vowel = v.spelling;
            out.longVowel = v.isLong;
            break;
        }
    }
    if (out.vowel.empty()) {
        error = at == 0 ? "unknown initial" : "no vowel after the initial '" + out.initial + "'";
        return false;
    }
    at += out.vowel.size();
    const std::string rest = plain.substr(at);
    if (!rest.empty()) {
        bool known = false;
        for (const auto& [spelling, final] : kFinals) {
            if (rest == spelling) {
                out.final = final;
                known = true;
                break;
            }
        }
        if (!known) {
            error = "unknown final '" + rest + "'";
            return false;
        }
    }
    return true;
}

bool ToEngineInput(const std::string& form, std::string& input, std::string& error) {
    std::vector<std::vector<std::string>> words(1);
    std::string current;
    auto endSyllable = [&]() -> bool {
        if (current.empty()) return false;
        words.back().push_back(current);
        current.clear();
        return true;
    };
    for (char c : form) {
        if (c == ' ') {
            if (!current.empty()) {
                endSyllable();
                words.emplace_back();
            }
        } else if (c == '-') {
            if (!endSyllable()) {
                error = "a '-' without a syllable before it";
                return false;
            }
        } else {
            current += c;
        }
    }
    if (!endSyllable() && !words.back().empty()) {
        error = "a '-' without a syllable after it";
        return false;
    }
    if (words.back().empty()) words.pop_back();
    if (words.empty()) {
        error = "no syllables";
        return false;
    }
    input.clear();
    for (size_t w = 0; w < words.size(); ++w) {
        if (w > 0) input += ' ';
        for (size_t k = 0; k < words[w].size(); ++k) {
            Syllable s;
            std::string why;
            if (!ReadSyllable(words[w][k], s, why)) {
                error = "syllable '" + words[w][k] + "': " + why;
                return false;
            }
            if (k > 0) input += '|';
            const bool lastOfWord = k + 1 == words[w].size();
            input += EngineSyllable(s, lastOfWord, lastOfWord && w + 1 == words.size());
        }
    }
    return true;
}

}  // namespace phonemic
