#include "Phonemic.h"

#include <array>
#include <utility>
#include <vector>

namespace phonemic {
namespace {

// Initials in the course's letters and the engine's phonemes (p t k
// unaspirated, ph th kh aspirated, b and d voiced). Longest spellings first,
// so that "bpl" is not read as "b" + "pl".
const std::array<std::pair<const char*, const char*>, 32> kInitials = {{
    {"bpl", "p|l"},  {"bpr", "p|r"}, {"dtr", "t|r"}, {"khl", "kh|l"}, {"khr", "kh|r"}, {"khw", "kh|w"}, {"phl", "ph|l"},
    {"phr", "ph|r"}, {"bp", "p"},    {"dt", "t"},    {"ch", "tSh"},   {"kh", "kh"},    {"ng", "N"},     {"ph", "ph"},
    {"th", "th"},    {"gl", "k|l"},  {"gr", "k|r"},  {"gw", "k|w"},   {"b", "b"},      {"d", "d"},      {"f", "f"},
    {"g", "k"},      {"h", "h"},     {"j", "tS"},    {"l", "l"},      {"m", "m"},      {"n", "n"},      {"r", "r"},
    {"s", "s"},      {"w", "w"},     {"y", "j"},     {"", "?"},  // a vowel-initial syllable starts with a glottal stop
}};

struct VowelForm {
    const char* spelling;
    const char* phoneme;
    bool isLong;
};

// The engine's Thai table has ɔ; its ɯ is too open (it lies on ɤ) and its
// ɯə starts back and mid, so ɯ and ɯa come from the Korean table, whose ɯ
// is the one close back unrounded vowel the engine has. The Thai o lies on
// ɔ, the Korean one is closer. Length is set after synthesis.
const std::array<VowelForm, 24> kVowels = {{
    {"ueea", "u-a", true}, {"uea", "u-a", false}, {"uee", "u-", true}, {"aae", "E", true},  {"aaw", "O", true},
    {"eer", "@", true},    {"iia", "i@", true},   {"uua", "u@", true}, {"ue", "u-", false}, {"ae", "E", false},
    {"aa", "a", true},     {"aw", "O", false},    {"er", "@", false},  {"ee", "e", true},   {"ia", "i@", false},
    {"ii", "i", true},     {"oo", "o", true},     {"ua", "u@", false}, {"uu", "u", true},   {"a", "a", false},
    {"e", "e", false},     {"i", "i", false},     {"o", "o", false},   {"u", "u", false},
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

std::string FinalPhoneme(const std::string& final) {
    if (final == "ng") return "N";
    if (final == "y") return "j";
    return final;  // p t k m n w are the engine's own
}

bool StartsWith(const std::string& s, size_t at, const char* prefix) {
    return s.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool IsVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

char ToneCode(Tone tone) {
    switch (tone) {
        case Tone::Mid:
            return 'M';
        case Tone::Low:
            return 'L';
        case Tone::Falling:
            return 'F';
        case Tone::High:
            return 'H';
        case Tone::Rising:
            return 'R';
    }
    return 'M';
}

bool IsStop(const std::string& final) { return final == "p" || final == "t" || final == "k"; }

// How long the voice sounds in the syllable, in ms: a long vowel about
// twice a short one; a voiced initial or a sonorant final adds its own.
int VoicedMs(const Syllable& s, const std::string& initialPhonemes) {
    const bool sonorantFinal = !s.final.empty() && !IsStop(s.final);
    int ms = s.longVowel ? (IsStop(s.final) ? 300
                            : sonorantFinal ? 400
                                            : 360)
                         : (IsStop(s.final) ? 140
                            : sonorantFinal ? 180
                                            : 170);
    const char c = initialPhonemes.empty() ? '?' : initialPhonemes.back();
    if (c == 'b' || c == 'd' || c == 'N' || c == 'l' || c == 'm' || c == 'n' || c == 'r' || c == 'w' || c == 'j')
        ms += 40;
    return ms;
}

// How the syllable's sound starts: 'c' after the silent closure of a stop or
// an affricate, 'q' after a glottal stop, 'n' with a nasal, liquid or glide
// whose voice builds up, 'h' with the noise of a fricative or h, which starts
// at once at its own level, 0 otherwise (a voiced stop's voice bar).
char OnsetFlag(const std::string& initialPhonemes) {
    const char first = initialPhonemes.empty() ? '?' : initialPhonemes.front();
    if (first == 'p' || first == 't' || first == 'k') return 'c';
    if (first == '?') return 'q';
    if (first == 's' || first == 'f' || first == 'h') return 'h';
    static const std::array<const char*, 7> kSonorants = {"m", "n", "N", "l", "r", "w", "j"};
    for (const char* s : kSonorants)
        if (initialPhonemes == s) return 'n';
    return 0;
}

// One syllable as "table/phonemes/tone/voiced ms/flags": each syllable is
// spoken on its own and then given its tone and length, so its tone does
// not depend on its neighbours. Flags: c, q, n or h for how it starts (above),
// s a final stop (said unreleased), g a final glottal stop, w the end of a
// word.
std::string EngineSyllable(const Syllable& s, bool lastOfWord) {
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
    const std::string table = vowel == "u-" || vowel == "u-a" || vowel == "o" ? "ko" : "th";
    std::string final = s.final;
    if (s.vowel == "a" && final == "y") vowel = "ai", final.clear();  // ไ- and ใ-
    std::string out = table + "/" + initial + "'" + vowel;
    // A short open syllable at the end of a word closes in a glottal stop.
    const bool glottal = final.empty() && lastOfWord && !s.longVowel && vowel != "ai";
    // A glottal stop is made in the recording build, by ending the voice at
    // once: the engine's own comes with a creak.
    if (!final.empty()) out += FinalPhoneme(final);
    out += "/";
    out += ToneCode(s.tone);
    out += "/" + std::to_string(VoicedMs(s, initial)) + "/";
    if (const char onset = OnsetFlag(initial)) out += onset;
    if (IsStop(final)) out += 's';
    if (glottal) out += 'g';
    if (lastOfWord) out += 'w';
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
            if (k > 0) input += ' ';
            input += EngineSyllable(s, k + 1 == words[w].size());
        }
    }
    return true;
}

}  // namespace phonemic
