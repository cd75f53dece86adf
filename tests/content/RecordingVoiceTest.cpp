// The course recordings as a clean voice: regular periods through every
// contour, no clicks where the sound stops, voiced onsets on the contour,
// the vowels where Thai has them, one loudness for all, and connected
// delivery. Measured over every syllable of the compiled course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PitchTrack.h"
#include "RecordingCourse.h"
#include "RecordingVoice.h"
#include "SyllableTones.h"

namespace {

using recording::kData;
using syllables::Tone;

struct Syllable {
    size_t recording = 0;  // in Course::listed
    std::string plain;     // the phonics without tone marks
    Tone tone = Tone::Mid;
    bool stopFinal = false, longVowel = false, voicedOnset = false, stopInitial = false;
    bool lastOfWord = false, lastOfRecording = false;
    double from = 0, to = 0;    // seconds, as the split heard it
    std::vector<double> times;  // Praat's voiced frames inside, s
    std::vector<double> f0;     // and their F0, Hz
};

struct Course {
    std::vector<recording::Listed> listed;
    std::vector<pitch::Wave> waves;
    std::vector<voice::Analysis> analyses;
    std::vector<Syllable> syllables;
    std::string faults;
};

// The phonics of one syllable in plain letters: a marked vowel letter as
// its base letter.
std::string Plain(const std::string& text) {
    static const std::map<std::string, char> kBase = {{"à", 'a'}, {"á", 'a'}, {"â", 'a'}, {"ǎ", 'a'}, {"è", 'e'},
                                                      {"é", 'e'}, {"ê", 'e'}, {"ě", 'e'}, {"ì", 'i'}, {"í", 'i'},
                                                      {"î", 'i'}, {"ǐ", 'i'}, {"ò", 'o'}, {"ó", 'o'}, {"ô", 'o'},
                                                      {"ǒ", 'o'}, {"ù", 'u'}, {"ú", 'u'}, {"û", 'u'}, {"ǔ", 'u'}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        const size_t n = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const auto it = kBase.find(text.substr(i, n));
        if (it != kBase.end()) out += it->second;
        i += n;  // a combining mark adds no letter
    }
    return out;
}

bool VoicedInitial(const std::string& plain) {
    if (plain.compare(0, 2, "bp") == 0 || plain.compare(0, 2, "dt") == 0) return false;
    return plain.find_first_of("bdlmnrwy") == 0;
}

// A stop or an affricate first: g, k, bp, p, ph, dt, t, th, kh, j, ch.
bool StopInitial(const std::string& plain) {
    if (plain.compare(0, 2, "bp") == 0 || plain.compare(0, 2, "dt") == 0 || plain.compare(0, 2, "ch") == 0) return true;
    return plain.find_first_of("gjkpt") == 0;
}

bool LongVowel(const std::string& plain) {
    for (const char* pair : {"aa", "ee", "ii", "oo", "uu"})
        if (plain.find(pair) != std::string::npos) return true;
    return false;
}

const Course& TheCourse() {
    static const Course course = [] {
        Course c;
        c.listed = recording::CourseRecordings();
        std::vector<std::string> paths;
        for (const recording::Listed& l : c.listed) paths.push_back(kData + "/" + l.file);
        c.analyses = voice::Analyse(paths);
        if (c.analyses.size() != paths.size()) {
            c.faults = "Praat measured " + std::to_string(c.analyses.size()) + " of " + std::to_string(paths.size()) +
                       " recordings\n";
            return c;
        }
        for (size_t r = 0; r < c.listed.size(); ++r) {
            const recording::Listed& l = c.listed[r];
            c.waves.push_back(pitch::ReadWave(paths[r]));
            const std::vector<syllables::Marked> marked = syllables::ReadPhonics(l.phonemic);
            const syllables::Recording heard = syllables::Split(paths[r], marked.size());
            if (heard.syllables.size() != marked.size()) {
                c.faults += l.file + ": " + std::to_string(heard.syllables.size()) + " of " +
                            std::to_string(marked.size()) + " syllables heard\n";
                continue;
            }
            // Word ends: a blank after the syllable, or the end of the form.
            std::vector<bool> wordEnd;
            for (size_t i = 0; i < l.phonemic.size(); ++i)
                if (l.phonemic[i] == ' ' || l.phonemic[i] == '-') wordEnd.push_back(l.phonemic[i] == ' ');
            wordEnd.push_back(true);
            for (size_t i = 0; i < marked.size(); ++i) {
                Syllable s;
                s.recording = r;
                s.plain = Plain(marked[i].text);
                s.tone = marked[i].tone;
                s.stopFinal = marked[i].stopFinal;
                s.longVowel = LongVowel(s.plain);
                s.voicedOnset = VoicedInitial(s.plain);
                s.stopInitial = StopInitial(s.plain);
                s.lastOfWord = i < wordEnd.size() && wordEnd[i];
                s.lastOfRecording = i + 1 == marked.size();
                // Frame k of the split covers 10 ms from k * 10 ms, centred 12.5 ms on.
                s.from = double(heard.syllables[i].begin) * 0.01 + 0.0125;
                s.to = double(heard.syllables[i].end) * 0.01 + 0.0125;
                for (double t = s.from; t < s.to - 1e-6; t += 0.01) {
                    const double f = c.analyses[r].f0.At(t, 0);
                    if (f > 0) s.times.push_back(t), s.f0.push_back(f);
                }
                c.syllables.push_back(s);
            }
        }
        return c;
    }();
    return course;
}

std::string Name(const Course& c, const Syllable& s) {
    const recording::Listed& l = c.listed[s.recording];
    return l.file + " " + l.thai + " '" + s.plain + "' of '" + l.phonemic + "'";
}

std::string Fixed(double v, int digits = 1) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(digits);
    s << v;
    return s.str();
}

#define REQUIRE_COURSE(c)                                      \
    const Course& c = TheCourse();                             \
    ASSERT_FALSE(c.listed.empty());                            \
    ASSERT_EQ(c.analyses.size(), c.listed.size()) << c.faults; \
    if (!c.faults.empty()) ADD_FAILURE() << c.faults

// ---- the voice ----

// Where both trackers hear the same period (within a semitone), the
// geometric mean of the two, else 0: neither one's octave errors in a
// consonant's noise count, while a crack shows in both.
voice::Frames Agreed(const voice::Analysis& a) {
    voice::Frames agreed = a.f0;
    for (size_t k = 0; k < agreed.v.size(); ++k) {
        const double ac = agreed.v[k], cc = a.f0cc.At(agreed.first + agreed.step * double(k), 0);
        agreed.v[k] = ac > 0 && cc > 0 && std::abs(pitch::Semitones(ac, cc)) < 1 ? std::sqrt(ac * cc) : 0;
    }
    return agreed;
}

// No two frames 10 ms apart inside the voice differ by more than 2
// semitones, as both trackers hear it.
TEST(RecordingVoice, ThePitchMovesSmoothlyInsideTheVoice) {
    REQUIRE_COURSE(c);
    int jumps = 0;
    std::string why;
    for (size_t r = 0; r < c.listed.size(); ++r) {
        const voice::Frames agreed = Agreed(c.analyses[r]);
        // Inside a stretch: its first and last frames straddle the edge of
        // the voice, where the trackers guess.
        const std::vector<double>& a = agreed.v;
        for (size_t k = 2; k + 1 < a.size(); ++k) {
            if (a[k - 2] <= 0 || a[k - 1] <= 0 || a[k] <= 0 || a[k + 1] <= 0) continue;
            const double step = pitch::Semitones(a[k - 1], a[k]);
            if (std::abs(step) > 2) {
                ++jumps;
                why += "  F0 jumps " + Fixed(step) + " st at " + Fixed(agreed.first + agreed.step * double(k), 2) +
                       " s in " + c.listed[r].file + " " + c.listed[r].thai + "\n";
            }
        }
    }
    std::cout << jumps << " F0 jumps of more than 2 st between frames inside the voice\n";
    EXPECT_EQ(jumps, 0) << why;
}

// From a syllable's first frame with a period both trackers agree on to its
// last, no frame goes without voice in both: the voice keeps its periods
// through the vowel and a sonorant end.
TEST(RecordingVoice, TheVoiceNeverBreaksInsideASyllable) {
    REQUIRE_COURSE(c);
    int broken = 0, checked = 0;
    std::string why;
    for (const Syllable& s : c.syllables) {
        const voice::Analysis& a = c.analyses[s.recording];
        const voice::Frames agreed = Agreed(a);
        double first = -1, last = -1;
        for (double t = s.from; t < s.to - 1e-6; t += 0.01)
            if (agreed.At(t, 0) > 0) {
                if (first < 0) first = t;
                last = t;
            }
        if (first < 0) continue;
        ++checked;
        double gap = 0, longest = 0, at = 0;
        for (double t = first; t <= last + 1e-6; t += 0.01) {
            if (a.f0.At(t, 0) > 0 || a.f0cc.At(t, 0) > 0) {
                gap = 0;
                continue;
            }
            gap += 0.01;
            if (gap > longest) longest = gap, at = t;
        }
        if (longest > 0) {
            ++broken;
            why += "  " + Name(c, s) + ": no voice for " + Fixed(1000 * longest, 0) + " ms to " + Fixed(at, 2) +
                   " s\n";
        }
    }
    std::cout << checked << " syllables with voice, " << broken << " with a break in it\n";
    EXPECT_GT(checked, 400);
    EXPECT_EQ(broken, 0) << why;
}

// The largest sample within `half` seconds of t.
double AmplitudeAround(const pitch::Wave& w, double t, double half) {
    const long from = std::max(0L, long((t - half) * w.rate)),
               to = std::min(long(w.samples.size()), long((t + half) * w.rate) + 1);
    double peak = 0;
    for (long i = from; i < to; ++i) peak = std::max(peak, std::abs(w.samples[size_t(i)]));
    return peak;
}

// Where the voice starts afresh on a voiced initial (d, l, r, m, n, y, w,
// b), its first periods are already on the contour: from one glottal period
// to the next the first three step by no more than 3 semitones. The voice
// starts at its first pulse as loud as half the pulses after it: before, the
// pulse finder may mark the sound's rise from silence, not a period.
TEST(RecordingVoice, AVoicedOnsetStartsOnItsContour) {
    REQUIRE_COURSE(c);
    int onsets = 0, stepping = 0;
    std::string why;
    for (const Syllable& s : c.syllables) {
        if (!s.voicedOnset) continue;
        const std::vector<double>& p = c.analyses[s.recording].pulses;
        const pitch::Wave& w = c.waves[s.recording];
        // The first pulse after 20 ms without one, from 30 ms before the
        // split's start (which may cut a little into the onset) to 50 ms
        // after; none where the voice runs on into the syllable.
        size_t i = std::lower_bound(p.begin(), p.end(), s.from - 0.03) - p.begin();
        while (i < p.size() && p[i] < s.from + 0.05 && i > 0 && p[i] - p[i - 1] < 0.02) ++i;
        if (i + 4 >= p.size() || p[i] >= s.from + 0.05) continue;
        auto around = [&](size_t k) { return AmplitudeAround(w, p[k], 0.25 * (p[k + 1] - p[k])); };
        if (around(i) < 0.5 * std::max({around(i + 1), around(i + 2), around(i + 3)})) ++i;
        const double period[3] = {p[i + 1] - p[i], p[i + 2] - p[i + 1], p[i + 3] - p[i + 2]};
        if (*std::max_element(period, period + 3) > 1.0 / 75) continue;  // not yet a voice
        ++onsets;
        const double step =
            std::max(std::abs(pitch::Semitones(1 / period[0], 1 / period[1])),
                     std::abs(pitch::Semitones(1 / period[1], 1 / period[2])));
        if (step > 3) {
            ++stepping;
            why += "  " + Name(c, s) + ": " + Fixed(1 / period[0], 0) + ", " + Fixed(1 / period[1], 0) + ", " +
                   Fixed(1 / period[2], 0) + " Hz from " + Fixed(p[i], 3) + " s\n";
        }
    }
    std::cout << onsets << " voiced onsets starting the voice, " << stepping << " stepping more than 3 st\n";
    EXPECT_GT(onsets, 100);
    EXPECT_EQ(stepping, 0) << why;
}

// The second half of a rising syllable is as periodic as a level tone's.
TEST(RecordingVoice, RisingSyllablesAreAsCleanAsLevelOnes) {
    REQUIRE_COURSE(c);
    std::vector<double> rising, level;
    for (const Syllable& s : c.syllables) {
        if (s.times.size() < 6) continue;
        std::vector<double> hnr;
        for (size_t k = s.times.size() / 2; k < s.times.size(); ++k) {
            const double h = c.analyses[s.recording].hnr.At(s.times[k], -200);
            if (h > -100) hnr.push_back(h);
        }
        if (hnr.empty()) continue;
        double mean = 0;
        for (double h : hnr) mean += h;
        mean /= double(hnr.size());
        if (s.tone == Tone::Rising) rising.push_back(mean);
        if (s.tone == Tone::Mid || s.tone == Tone::Low || s.tone == Tone::High) level.push_back(mean);
    }
    ASSERT_GT(rising.size(), 20u);
    ASSERT_GT(level.size(), 100u);
    std::cout << "harmonics-to-noise in the second half: rising " << Fixed(voice::Median(rising)) << " dB, level "
              << Fixed(voice::Median(level)) << " dB (medians)\n";
    EXPECT_GE(voice::Median(rising), voice::Median(level) - 3);
}

// ---- the ends ----

// Wherever the sound stops (before digital silence or at the end), its
// last 5 ms lie at least 40 dB under the loudest 10 ms before: a fade, not
// a click.
TEST(RecordingVoice, TheSoundFadesOutWhereverItStops) {
    REQUIRE_COURSE(c);
    int ends = 0, clicks = 0;
    std::vector<double> last, under;
    std::string why;
    for (size_t r = 0; r < c.listed.size(); ++r) {
        const pitch::Wave& w = c.waves[r];
        ASSERT_TRUE(w.valid) << c.listed[r].file;
        const size_t ms5 = size_t(w.rate / 200), ms10 = size_t(w.rate / 100);
        size_t from = 0;
        for (const size_t end : voice::SoundEnds(w)) {
            if (end < from + ms10) continue;
            double peak = -120;
            for (size_t at = from; at + ms10 <= end; at += ms5) peak = std::max(peak, voice::LevelDb(w, at, at + ms10));
            const double tail = voice::LevelDb(w, end - ms5, end);
            ++ends;
            last.push_back(tail);
            under.push_back(peak - tail);
            if (peak - tail < 40) {
                ++clicks;
                why += "  " + c.listed[r].file + " " + c.listed[r].thai + " at " + Fixed(double(end) / w.rate, 3) +
                       " s: last 5 ms at " + Fixed(tail) + " dBFS, " + Fixed(peak - tail) + " dB under its peak\n";
            }
            from = end;
        }
    }
    std::cout << ends << " ends of sound, " << clicks << " less than 40 dB under their peak; last 5 ms median "
              << Fixed(voice::Median(last)) << " dBFS, " << Fixed(voice::Median(under)) << " dB under the peak\n";
    EXPECT_GT(ends, 300);
    EXPECT_EQ(clicks, 0) << why;
}

// ---- the vowels ----

// F1 and F2 (median over a stretch of the vowel's voiced frames) of the
// vowel names "sà-rà X" and the names of the consonants with ɯa.
TEST(RecordingVoice, TheVowelsAreWhereThaiHasThem) {
    REQUIRE_COURSE(c);
    struct Want {
        const char* file;
        const char* name;
        double from, to;
    };
    const std::vector<Want> wants = {
        {"vowel14.wav", "oː", 0.3, 0.7},
        {"vowel16.wav", "ɔː", 0.3, 0.7},
        {"vowel13.wav", "o", 0.3, 0.7},
        {"vowel15.wav", "ɔ", 0.3, 0.7},
        {"vowel02.wav", "aː", 0.3, 0.7},
        {"vowel06.wav", "ɯː", 0.3, 0.7},
        {"vowel22.wav", "ɯa start", 0.05, 0.25},
        {"vowel22.wav", "ɯa end", 0.8, 0.95},
        {"vowel21.wav", "ɯa (short) start", 0.05, 0.25},
        {"vowel21.wav", "ɯa (short) end", 0.8, 0.95},
    };
    std::map<std::string, std::pair<double, double>> f;
    for (const Want& w : wants) {
        const Syllable* last = nullptr;
        for (const Syllable& s : c.syllables)
            if (c.listed[s.recording].file == w.file && s.lastOfRecording) last = &s;
        ASSERT_NE(last, nullptr) << w.file;
        std::vector<double> f1, f2;
        const size_t n = last->times.size();
        for (size_t k = size_t(double(n) * w.from);
             k < std::max(size_t(double(n) * w.to), size_t(double(n) * w.from) + 1); ++k) {
            const voice::Analysis& a = c.analyses[last->recording];
            const double v1 = a.f1.At(last->times[k], 0), v2 = a.f2.At(last->times[k], 0);
            if (v1 > 0 && v2 > 0) f1.push_back(v1), f2.push_back(v2);
        }
        ASSERT_FALSE(f1.empty()) << w.file;
        f[w.name] = {voice::Median(f1), voice::Median(f2)};
        std::cout << w.name << " (" << w.file << "): F1 " << Fixed(f[w.name].first, 0) << " F2 "
                  << Fixed(f[w.name].second, 0) << " Hz\n";
    }
    auto bark = [&](const char* a, const char* b) {
        return std::hypot(voice::Bark(f[a].first) - voice::Bark(f[b].first),
                          voice::Bark(f[a].second) - voice::Bark(f[b].second));
    };
    for (const char* start : {"ɯa start", "ɯa (short) start"}) {
        EXPECT_LE(f[start].first, 420) << start << " is not close";
        EXPECT_GE(f[start].second, 1300) << start << " is not as central as ɯ";
    }
    EXPECT_GE(f["ɯa end"].first, f["ɯa start"].first + 150) << "ɯa does not open towards a";
    EXPECT_GE(f["ɯa (short) end"].first, f["ɯa (short) start"].first + 100) << "short ɯa does not open towards a";
    for (const auto& [o, aw] : {std::pair<const char*, const char*>{"oː", "ɔː"}, {"o", "ɔ"}}) {
        EXPECT_GE(f[aw].first, f[o].first + 60) << aw << " is not more open than " << o;
        EXPECT_GE(bark(o, aw), 1.0) << o << " and " << aw << " are " << bark(o, aw) << " Bark apart";
    }
    // ɔ stays back of a and higher.
    EXPECT_GE(f["aː"].first - f["ɔː"].first, 150) << "ɔː and aː too close in height";
    EXPECT_GE(f["aː"].second - f["ɔː"].second, 200) << "ɔː and aː too close front to back";
}

// ---- loudness ----

TEST(RecordingVoice, EveryRecordingIsEquallyLoud) {
    REQUIRE_COURSE(c);
    double lo = 1e9, hi = -1e9, loudestPeak = -120;
    std::string quietest, loudest, peaked;
    for (size_t r = 0; r < c.listed.size(); ++r) {
        const double l = voice::IntegratedLoudness(c.waves[r]);
        if (l < lo) lo = l, quietest = c.listed[r].file;
        if (l > hi) hi = l, loudest = c.listed[r].file;
        const double peak = voice::PeakDb(c.waves[r]);
        loudestPeak = std::max(loudestPeak, peak);
        if (peak >= -1) peaked += "  " + c.listed[r].file + " peaks at " + Fixed(peak, 2) + " dBFS\n";
    }
    std::cout << "integrated loudness " << Fixed(lo) << " (" << quietest << ") to " << Fixed(hi) << " LUFS (" << loudest
              << "), a spread of " << Fixed(hi - lo) << " LU; highest peak " << Fixed(loudestPeak, 2) << " dBFS\n";
    EXPECT_LE(hi - lo, 2.0);
    EXPECT_EQ(peaked, "");
}

// ---- delivery ----

// Inside a word the syllables follow one another without digital silence;
// only the closure of a stop (a final one, or a stop or affricate that
// opens the next syllable) is silent, and briefly.
TEST(RecordingDelivery, TheSyllablesOfAWordJoinWithoutSilence) {
    REQUIRE_COURSE(c);
    int joins = 0, silent = 0;
    std::string why;
    for (size_t i = 0; i + 1 < c.syllables.size(); ++i) {
        const Syllable &a = c.syllables[i], &b = c.syllables[i + 1];
        if (a.recording != b.recording || a.lastOfWord || a.times.empty() || b.times.empty()) continue;
        ++joins;
        const pitch::Wave& w = c.waves[a.recording];
        const size_t from = size_t(a.times.back() * w.rate), to = size_t(b.times.front() * w.rate);
        size_t longest = 0;
        for (const auto& [s, e] : voice::DigitalSilences(w, 1))
            if (e > from && s < to) longest = std::max(longest, std::min(e, to) - std::max(s, from));
        const double ms = 1000.0 * double(longest) / w.rate;
        if (ms >= (a.stopFinal || b.stopInitial ? 80 : 5)) {
            ++silent;
            why += "  " + Name(c, a) + ": " + Fixed(ms, 0) + " ms of digital silence before the next syllable\n";
        }
    }
    std::cout << joins << " joins inside words, " << silent << " with digital silence\n";
    EXPECT_GT(joins, 100);
    EXPECT_EQ(silent, 0) << why;
}

// Phrases (unit items of three syllables or more) at three syllables a
// second or more, from the first to the last sound (the median phrase;
// none under two and a half, as long vowels and contour tones take their
// time), while the long vowels stay about twice as long as the short ones.
TEST(RecordingDelivery, PhrasesAtThreeSyllablesASecondWithTheirLengths) {
    REQUIRE_COURSE(c);
    std::map<size_t, int> count;
    for (const Syllable& s : c.syllables) ++count[s.recording];
    std::vector<double> rates;
    std::string slow;
    for (const auto& [r, n] : count) {
        const std::string& file = c.listed[r].file;
        if (n < 3 || file[0] != 'u') continue;
        const pitch::Wave& w = c.waves[r];
        size_t first = 0, last = w.samples.size();
        while (first < last && std::abs(w.samples[first]) < 0.001) ++first;
        while (last > first && std::abs(w.samples[last - 1]) < 0.001) --last;
        const double rate = n / (double(last - first) / w.rate);
        rates.push_back(rate);
        if (rate < 2.5) slow += "  " + file + " " + c.listed[r].thai + ": " + Fixed(rate, 2) + " syllables a second\n";
    }
    // The voiced length of the syllables inside a phrase, long against short,
    // by the kind of end; between voiceless sounds (a voiceless initial, and
    // one after it or a pause), so the voice is the rhyme's alone.
    std::map<std::pair<bool, bool>, std::vector<double>> voiced;  // (stop final, long)
    for (size_t i = 0; i + 1 < c.syllables.size(); ++i) {
        const Syllable &s = c.syllables[i], &next = c.syllables[i + 1];
        if (s.lastOfRecording || s.voicedOnset || s.times.size() < 2 || (!s.lastOfWord && next.voicedOnset)) continue;
        voiced[{s.stopFinal, s.longVowel}].push_back(s.times.back() - s.times.front());
    }
    std::cout << rates.size() << " phrases, median " << Fixed(voice::Median(rates), 2) << " syllables a second\n";
    for (const bool stop : {false, true}) {
        const double ratio = voice::Median(voiced[{stop, true}]) / voice::Median(voiced[{stop, false}]);
        std::cout << (stop ? "stop-closed" : "open or sonorant") << " syllables: long voiced "
                  << Fixed(1000 * voice::Median(voiced[{stop, true}]), 0) << " ms, short "
                  << Fixed(1000 * voice::Median(voiced[{stop, false}]), 0) << " ms, ratio " << Fixed(ratio, 2) << "\n";
        EXPECT_GE(ratio, 1.6) << (stop ? "stop-closed" : "open") << " long vowels not long enough";
        EXPECT_LE(ratio, 2.6) << (stop ? "stop-closed" : "open") << " long vowels too long";
    }
    EXPECT_GT(rates.size(), 30u);
    EXPECT_GE(voice::Median(rates), 3.0);
    EXPECT_EQ(slow, "") << "phrases slower than two and a half syllables a second:\n" << slow;
}

}  // namespace
