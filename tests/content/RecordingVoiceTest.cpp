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
    std::string token;     // the engine's input for it
    syllables::Marked marked;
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
        for (const std::string& p : paths) c.waves.push_back(pitch::ReadWave(p));
        const recording::CourseSplit& split = recording::SplitCourse();
        c.faults = split.faults;
        for (const recording::CourseSyllable& heard : split.syllables) {
            Syllable s;
            s.recording = heard.recording;
            s.marked = heard.marked;
            s.token = heard.token;
            s.plain = heard.marked.plain;
            s.tone = heard.marked.tone;
            s.stopFinal = heard.marked.stopFinal;
            s.longVowel = heard.marked.longVowel;
            s.voicedOnset = heard.marked.VoicedInitial();
            s.stopInitial = heard.marked.StopInitial();
            s.lastOfWord = heard.marked.lastOfWord;
            s.lastOfRecording = heard.marked.last;
            // Frame k of the split covers 10 ms from k * 10 ms, centred 12.5 ms on.
            s.from = double(heard.heard.begin) * 0.01 + 0.0125;
            s.to = double(heard.heard.end) * 0.01 + 0.0125;
            for (double t = s.from; t < s.to - 1e-6; t += 0.01) {
                const double f = c.analyses[s.recording].f0.At(t, 0);
                if (f > 0) s.times.push_back(t), s.f0.push_back(f);
            }
            c.syllables.push_back(s);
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

double Largest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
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
            why += "  " + Name(c, s) + ": no voice for " + Fixed(1000 * longest, 0) + " ms to " + Fixed(at, 2) + " s\n";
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
        const double step = std::max(std::abs(pitch::Semitones(1 / period[0], 1 / period[1])),
                                     std::abs(pitch::Semitones(1 / period[1], 1 / period[2])));
        if (step > 3) {
            ++stepping;
            why += "  " + Name(c, s) + ": " + Fixed(1 / period[0], 0) + ", " + Fixed(1 / period[1], 0) + ", " +
                   Fixed(1 / period[2], 0) + " Hz from " + Fixed(p[i], 3) + " s\n";
        }
    }
    std::cout << onsets << " voiced onsets starting the voice, " << stepping << " stepping more than 3 st\n";
    // The words of a phrase join, so only onsets at a recording's start or
    // after a closure start the voice: some sixty in the course.
    EXPECT_GT(onsets, 50);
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

pitch::Wave Sine(double hz, double amplitude, int rate, double seconds) {
    pitch::Wave w;
    w.valid = true;
    w.rate = rate;
    w.channels = 1;
    w.bits = 16;
    for (size_t i = 0; i < size_t(seconds * rate); ++i)
        w.samples.push_back(amplitude * std::sin(2 * M_PI * hz * double(i) / rate));
    return w;
}

// The meter reads the standard's reference, a 997 Hz sine of amplitude 0.1,
// as -23.0 LUFS at any rate, and weights other frequencies at the
// recordings' rates as the published filter does at 48 kHz.
TEST(RecordingVoice, TheLoudnessMeterReadsTheStandardsReference) {
    for (const int rate : {48000, 44100, 22050, 16000})
        EXPECT_NEAR(voice::IntegratedLoudness(Sine(997, 0.1, rate, 3)), -23.0, 0.05) << rate << " Hz";
    for (const double hz : {40.0, 100.0, 500.0, 1500.0, 3000.0, 6000.0}) {
        const double published = voice::IntegratedLoudness(Sine(hz, 0.1, 48000, 3));
        for (const int rate : {22050, 16000})
            EXPECT_NEAR(voice::IntegratedLoudness(Sine(hz, 0.1, rate, 3)), published, 0.1) << hz << " Hz at " << rate;
    }
    // The shelf lifts the highs by about 4 dB, the high-pass cuts the lows.
    EXPECT_NEAR(voice::IntegratedLoudness(Sine(6000, 0.1, 48000, 3)), -23.0 - 0.69 + 4.0, 0.3);
    EXPECT_LT(voice::IntegratedLoudness(Sine(30, 0.1, 48000, 3)), -24.0);
}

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

// The joins of one recording's syllables, inside words or between them,
// with more digital silence than a stop's closure (a final stop, or a stop,
// an affricate or the glottal stop of a vowel opening the next syllable) may
// have: 80 ms there, else 5.
int SilentJoins(const Course& c, bool betweenWords, int& joins, std::string& why,
                std::vector<double>* lengths = nullptr) {
    int silent = 0;
    for (size_t i = 0; i + 1 < c.syllables.size(); ++i) {
        const Syllable &a = c.syllables[i], &b = c.syllables[i + 1];
        if (a.recording != b.recording || a.lastOfWord != betweenWords || a.times.empty() || b.times.empty()) continue;
        ++joins;
        const pitch::Wave& w = c.waves[a.recording];
        const size_t from = size_t(a.times.back() * w.rate), to = size_t(b.times.front() * w.rate);
        size_t longest = 0;
        for (const auto& [s, e] : voice::DigitalSilences(w, 1))
            if (e > from && s < to) longest = std::max(longest, std::min(e, to) - std::max(s, from));
        const double ms = 1000.0 * double(longest) / w.rate;
        if (lengths) lengths->push_back(ms);
        if (ms >= (a.stopFinal || b.stopInitial ? 80 : 5)) {
            ++silent;
            why += "  " + Name(c, a) + ": " + Fixed(ms, 0) + " ms of digital silence before the next syllable\n";
        }
    }
    return silent;
}

// Inside a word the syllables follow one another without digital silence;
// only the closure of a stop is silent, and briefly.
TEST(RecordingDelivery, TheSyllablesOfAWordJoinWithoutSilence) {
    REQUIRE_COURSE(c);
    int joins = 0;
    std::string why;
    const int silent = SilentJoins(c, false, joins, why);
    std::cout << joins << " joins inside words, " << silent << " with digital silence\n";
    EXPECT_GT(joins, 100);
    EXPECT_EQ(silent, 0) << why;
}

// The words of a phrase join as the syllables of a word do.
TEST(RecordingDelivery, TheWordsOfAPhraseJoinWithoutSilence) {
    REQUIRE_COURSE(c);
    int joins = 0;
    std::string why;
    std::vector<double> ms;
    const int silent = SilentJoins(c, true, joins, why, &ms);
    std::sort(ms.begin(), ms.end());
    std::cout << joins << " joins between words, " << silent << " with digital silence; the longest silence at each "
              << Fixed(ms.empty() ? 0 : ms.front(), 0) << " to " << Fixed(Largest(ms), 0) << " ms, median "
              << Fixed(voice::Median(ms), 0) << "\n";
    EXPECT_GT(joins, 50);
    EXPECT_EQ(silent, 0) << why;
}

// Phrases (unit items of three syllables or more) at three syllables a
// second or more, from the first to the last sound (the median phrase;
// none under 2.0, as long vowels and contour tones take their time: a
// rising tone's dip and climb take about 0.39 s at the share of a voice's
// speed that the pitch analyses' wander leaves, and two of them after
// aspirated initials fill a second and a half), while the
// long vowels stay about twice as long as the short ones.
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
        if (rate < 2.0) slow += "  " + file + " " + c.listed[r].thai + ": " + Fixed(rate, 2) + " syllables a second\n";
    }
    // The voiced length of the syllables inside a phrase, long against short,
    // by the kind of end; between voiceless sounds (a voiceless initial, and
    // one after it or a pause: the words of a phrase join, so a voiced
    // initial after a word runs on from it), so the voice is the rhyme's alone.
    std::map<std::pair<bool, bool>, std::vector<double>> voiced;  // (stop final, long)
    for (size_t i = 0; i + 1 < c.syllables.size(); ++i) {
        const Syllable &s = c.syllables[i], &next = c.syllables[i + 1];
        if (s.lastOfRecording || s.voicedOnset || s.times.size() < 2 || next.voicedOnset) continue;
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
    EXPECT_EQ(slow, "") << "phrases slower than 2.0 syllables a second:\n" << slow;
}

// ---- the voice through the contour, as Praat's standard analyses hear it ----

// The intensity frames [from, to) of a syllable, and their peak.
double PeakDbIn(const voice::Analysis& a, double from, double to) {
    double peak = -300;
    for (double t = from; t < to; t += a.db.step) peak = std::max(peak, a.db.At(t, -300));
    return peak;
}

// Loud: within 10 dB of the syllable's peak.
constexpr double kLoudRange = 10;

// The longest stretch (s) without pitch inside the syllable's loud voice:
// from its first to its last frame with pitch among the loud frames.
double LongestBreak(const voice::Analysis& a, const voice::Frames& f0, double from, double to) {
    const double peak = PeakDbIn(a, from, to);
    std::vector<int> state;  // per loud frame in order: 1 voiced, 0 unvoiced; -1 a quiet frame
    for (size_t k = 0; k < f0.v.size(); ++k) {
        const double t = f0.first + f0.step * double(k);
        if (t < from || t >= to) continue;
        state.push_back(a.db.At(t, -300) < peak - kLoudRange ? -1 : f0.v[k] > 0 ? 1 : 0);
    }
    const auto first = std::find(state.begin(), state.end(), 1);
    const auto last = std::find(state.rbegin(), state.rend(), 1);
    if (first == state.end()) return 0;
    double longest = 0, run = 0;
    for (auto it = first; it != last.base(); ++it) {
        run = *it == 0 ? run + f0.step : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The harmonics-to-noise ratio of a syllable's loud voiced frames: where
// the standard pitch analysis hears a voice (the periodicity analysis gives
// a ratio for a fricative's noise too).
struct Periodicity {
    int frames = 0, rough = 0;  // loud voiced frames, those under 5 dB
    double mean = 0;            // dB
    bool Hoarse() const { return frames > 0 && rough > 0.2 * frames; }
};

Periodicity PeriodicityIn(const voice::Analysis& a, double from, double to) {
    Periodicity p;
    const double peak = PeakDbIn(a, from, to);
    double sum = 0;
    for (size_t k = 0; k < a.hnr5.v.size(); ++k) {
        const double t = a.hnr5.first + a.hnr5.step * double(k), h = a.hnr5.v[k];
        if (t < from || t >= to || h < -100 || a.db.At(t, -300) < peak - kLoudRange || a.f0s75.At(t, 0) <= 0) continue;
        ++p.frames;
        p.rough += h < 5;
        sum += h;
    }
    if (p.frames) p.mean = sum / p.frames;
    return p;
}

// The fastest F0 movement over 30 ms inside the syllable's voice (both
// trackers agreeing, each voiced stretch less its edge frames), against the
// top speed of a voice for a movement of that size: d semitones rising at
// 10.8 + 5.6 d st/s, falling at 8.9 + 6.2 d. A movement runs from one
// turning point of the contour to the next, turning where it goes back by
// 0.3 st or more; where the voice runs on from one syllable into the next,
// so does the movement, wherever the split between them falls.
struct Speed {
    double peak = 0;   // st/s
    double ratio = 0;  // the largest speed against its limit
    double at = 0;     // where that window starts, s
};

Speed PeakSpeed(const voice::Frames& agreed, double from, double to) {
    Speed out;
    // Each voiced stretch as semitones with the time of its first frame.
    std::vector<std::pair<double, std::vector<double>>> stretches(1);
    for (size_t k = 0; k < agreed.v.size(); ++k) {
        const double t = agreed.first + agreed.step * double(k);
        if (agreed.v[k] > 0) {
            if (stretches.back().second.empty()) stretches.back().first = t;
            stretches.back().second.push_back(12 * std::log2(agreed.v[k] / 100));
        } else if (!stretches.back().second.empty()) {
            stretches.emplace_back();
        }
    }
    const size_t window = size_t(std::lround(0.03 / agreed.step));
    for (auto [first, x] : stretches) {
        if (x.size() < window + 3) continue;
        x = std::vector<double>(x.begin() + 1, x.end() - 1);
        first += agreed.step;
        // The turning points: an extreme the contour goes back from by 0.3 st.
        const double back = 0.3;
        std::vector<size_t> turns = {0};
        int dir = 0;
        size_t e = 0;
        for (size_t i = 1; i < x.size(); ++i) {
            if (dir == 0) {
                if (std::abs(x[i] - x[0]) >= back) dir = x[i] > x[0] ? 1 : -1, e = i;
            } else if (dir * (x[i] - x[e]) >= 0) {
                e = i;
            } else if (std::abs(x[i] - x[e]) >= back) {
                turns.push_back(e);
                dir = -dir;
                e = i;
            }
        }
        if (dir != 0 && e != turns.back()) turns.push_back(e);
        if (turns.back() != x.size() - 1) turns.push_back(x.size() - 1);
        for (size_t k = 0; k + window < x.size(); ++k) {
            const double t = first + agreed.step * double(k);
            if (t < from - 1e-9 || t + agreed.step * double(window) >= to - 1e-9) continue;
            const double change = x[k + window] - x[k], speed = std::abs(change) / (agreed.step * double(window));
            double d = std::abs(change);
            for (size_t m = 0; m + 1 < turns.size(); ++m) {
                const size_t a = turns[m], b = turns[m + 1];
                const double size = x[b] - x[a];
                if (b > k && a < k + window && size * change > 0) d = std::max(d, std::abs(size));
            }
            const double limit = change > 0 ? 10.8 + 5.6 * d : 8.9 + 6.2 * d;
            out.peak = std::max(out.peak, speed);
            if (speed / limit > out.ratio) out.ratio = speed / limit, out.at = t;
        }
    }
    return out;
}

const std::vector<Tone> kTones = {Tone::Mid, Tone::Low, Tone::Falling, Tone::High, Tone::Rising};

TEST(RecordingVoice, ThePitchMovesNoFasterThanAVoiceCan) {
    REQUIRE_COURSE(c);
    std::map<Tone, std::vector<double>> speeds;
    std::map<Tone, int> over;
    std::string why;
    for (const Syllable& s : c.syllables) {
        const Speed v = PeakSpeed(Agreed(c.analyses[s.recording]), s.from, s.to);
        if (v.peak <= 0) continue;
        speeds[s.tone].push_back(v.peak);
        if (v.ratio > 1) {
            ++over[s.tone];
            why += "  " + Name(c, s) + ": " + Fixed(v.peak, 0) + " st/s, " + Fixed(v.ratio, 2) +
                   " times its limit at " + Fixed(v.at, 2) + " s\n";
        }
    }
    int total = 0;
    for (Tone t : kTones) {
        std::cout << syllables::Name(t) << ": peak F0 speed median " << Fixed(voice::Median(speeds[t]), 0)
                  << " largest " << Fixed(Largest(speeds[t]), 0) << " st/s, " << over[t] << " of " << speeds[t].size()
                  << " over the limit\n";
        total += over[t];
    }
    EXPECT_GT(speeds[Tone::Rising].size(), 20u);
    EXPECT_EQ(total, 0) << "syllables whose F0 moves faster than a voice can:\n" << why;
}

TEST(RecordingVoice, TheVoiceNeverBreaksByTheStandardPitchAnalyses) {
    REQUIRE_COURSE(c);
    for (const auto& [name, frames] :
         {std::pair<const char*, voice::Frames voice::Analysis::*>{"75 Hz", &voice::Analysis::f0s75},
          {"60 Hz", &voice::Analysis::f0s60}}) {
        std::map<Tone, int> broken;
        int checked = 0, total = 0;
        std::string why;
        for (const Syllable& s : c.syllables) {
            const voice::Analysis& a = c.analyses[s.recording];
            const double gap = LongestBreak(a, a.*frames, s.from, s.to);
            ++checked;
            if (gap < 0.01 - 1e-9) continue;
            ++broken[s.tone];
            ++total;
            why += "  " + Name(c, s) + ": " + Fixed(1000 * gap, 0) + " ms without pitch\n";
        }
        std::cout << "floor " << name << ": " << total << " of " << checked << " syllables with a voice break (";
        for (Tone t : kTones) std::cout << " " << syllables::Name(t) << " " << broken[t];
        std::cout << " )\n";
        EXPECT_EQ(total, 0) << "voice breaks with a pitch floor of " << name << ":\n" << why;
    }
}

// The engine's own voice for every syllable of the course, made once.
const voice::EngineVoice& TheEngine() {
    static const voice::EngineVoice engine = [] {
        std::vector<std::string> tokens;
        for (const recording::CourseSyllable& s : recording::SplitCourse().syllables) tokens.push_back(s.token);
        return voice::SpeakAlone(tokens);
    }();
    return engine;
}

#define REQUIRE_ENGINE(e)                      \
    const voice::EngineVoice& e = TheEngine(); \
    ASSERT_EQ(e.fault, "")

size_t EngineFile(const voice::EngineVoice& e, const Syllable& s) { return e.index.at(voice::EngineKey(s.token)); }

TEST(RecordingVoice, NoToneIsHoarseAndEachIsAsClearAsTheEngine) {
    REQUIRE_COURSE(c);
    REQUIRE_ENGINE(e);
    std::map<Tone, int> hoarse, measured;
    std::map<Tone, std::vector<double>> mean, engineMean;
    std::string why;
    for (const Syllable& s : c.syllables) {
        const Periodicity p = PeriodicityIn(c.analyses[s.recording], s.from, s.to);
        const size_t k = EngineFile(e, s);
        const Periodicity own = PeriodicityIn(e.analyses[k], 0, e.waves[k].Seconds());
        if (p.frames < 4 || own.frames < 4) continue;
        ++measured[s.tone];
        mean[s.tone].push_back(p.mean);
        engineMean[s.tone].push_back(own.mean);
        if (p.Hoarse()) {
            ++hoarse[s.tone];
            why += "  " + Name(c, s) + ": " + std::to_string(p.rough) + " of " + std::to_string(p.frames) +
                   " loud frames under 5 dB\n";
        }
    }
    for (Tone t : kTones) {
        const double share = measured[t] ? double(hoarse[t]) / measured[t] : 0;
        std::cout << syllables::Name(t) << ": " << hoarse[t] << " of " << measured[t] << " syllables hoarse ("
                  << Fixed(100 * share, 0) << " %), mean harmonics-to-noise " << Fixed(Mean(mean[t]))
                  << " dB, the engine's " << Fixed(Mean(engineMean[t])) << " dB\n";
        EXPECT_LE(share, 0.05) << syllables::Name(t) << ": hoarse syllables";
        EXPECT_NEAR(Mean(mean[t]), Mean(engineMean[t]), 2.0) << syllables::Name(t) << ": harmonics-to-noise";
    }
    if (!why.empty()) std::cout << "hoarse syllables:\n" << why;
}

// A contour's shape over its voiced frames: the medians of its first and
// last fifths, its lowest and highest point (over five-frame medians) and
// where they lie, as fractions of the voice.
struct Shape {
    double start = 0, end = 0, level = 0, low = 0, lowAt = 0, high = 0, highAt = 0;
};

Shape ShapeOf(const std::vector<double>& f0) {
    Shape s;
    if (f0.size() < 5) return s;
    s.start = pitch::MedianOver(f0, 0, 0.2);
    s.end = pitch::MedianOver(f0, 0.8, 1.0);
    s.level = pitch::MedianOver(f0, 0, 1.0);
    s.low = 1e9;
    for (size_t k = 2; k + 2 < f0.size(); ++k) {
        const double m =
            pitch::MedianOver(std::vector<double>(f0.begin() + long(k) - 2, f0.begin() + long(k) + 3), 0, 1);
        const double at = double(k) / double(f0.size() - 1);
        if (m < s.low) s.low = m, s.lowAt = at;
        if (m > s.high) s.high = m, s.highAt = at;
    }
    return s;
}

TEST(RecordingVoice, TheRisingToneDipsAsPublished) {
    REQUIRE_COURSE(c);
    std::map<Tone, std::vector<Shape>> shapes;
    std::vector<double> midLevels;
    for (const Syllable& s : c.syllables) {
        const Shape shape = ShapeOf(s.f0);
        if (shape.level <= 0) continue;
        shapes[s.tone].push_back(shape);
        if (s.tone == Tone::Mid) midLevels.push_back(shape.level);
    }
    ASSERT_FALSE(midLevels.empty());
    const double mid = voice::Median(midLevels);
    auto st = [&](Tone t, double Shape::*field) {
        std::vector<double> v;
        for (const Shape& s : shapes[t])
            v.push_back(field == &Shape::lowAt || field == &Shape::highAt ? s.*field : pitch::Semitones(mid, s.*field));
        return v;
    };
    const double lowTones = Mean(st(Tone::Low, &Shape::level)), highEnd = voice::Median(st(Tone::High, &Shape::end));
    const double start = voice::Median(st(Tone::Rising, &Shape::start)),
                 low = voice::Median(st(Tone::Rising, &Shape::low)),
                 lowAt = voice::Median(st(Tone::Rising, &Shape::lowAt)),
                 end = voice::Median(st(Tone::Rising, &Shape::end));
    const double fallPeakAt = voice::Median(st(Tone::Falling, &Shape::highAt));
    std::cout << "mid level " << Fixed(mid, 0) << " Hz; rising (" << shapes[Tone::Rising].size() << ", medians): start "
              << Fixed(start) << " st, lowest " << Fixed(low) << " st at " << Fixed(100 * lowAt, 0)
              << " % of its voice, end " << Fixed(end) << " st; low tones' mean level " << Fixed(lowTones)
              << " st, the high tone's end " << Fixed(highEnd) << " st; the falling tone's peak at "
              << Fixed(100 * fallPeakAt, 0) << " %\n";
    ASSERT_GT(shapes[Tone::Rising].size(), 20u);
    EXPECT_GE(start, -1.0) << "the rising tone starts too low";
    EXPECT_LE(start, -0.5) << "the rising tone does not start below mid";
    EXPECT_GE(lowAt, 0.4) << "the rising tone's lowest point comes early";
    EXPECT_LE(lowAt, 0.6) << "the rising tone's lowest point comes late";
    EXPECT_LE(low, lowTones) << "the rising tone does not dip to the low tones' level";
    EXPECT_NEAR(end, highEnd, 1.0) << "the rising tone does not end where the high tone does";
    EXPECT_LE(fallPeakAt, 0.4) << "the falling tone's peak comes late";
}

// ---- consonants and onsets ----

// The level (dB) of the 5 ms from t.
double Level5(const pitch::Wave& w, double t) {
    if (t < 0) return -120;
    const size_t at = size_t(t * w.rate);
    return voice::LevelDb(w, at, at + size_t(w.rate / 200));
}

// The noise of a voiceless initial: from its first sound to the voice,
// that is, the voiced frames (no step over 3 st) that lead to the
// syllable's loudest frame. Going back from the voice, the noise ends
// after 10 ms more than 40 dB under the syllable's loudest 5 ms, or where
// the voice before it (`before`) ended, and starts at its first sample
// within 40 dB of that. Lengths in s; false when the syllable has no voice.
struct Noise {
    double from = 0, voice = 0;
    double Length() const { return voice - from; }
};

bool NoiseBeforeVoice(const pitch::Wave& w, const voice::Analysis& a, double from, double to, double before,
                      Noise& out) {
    const voice::Frames& f0 = a.f0;
    double loudest = -300, at = -1;
    for (double t = from; t < to; t += a.db.step)
        if (a.db.At(t, -300) > loudest) loudest = a.db.At(t, -300), at = t;
    long k = std::lround((at - f0.first) / f0.step);
    long first = -1;
    for (long j = k; j >= 0 && f0.first + f0.step * double(j) >= from - 0.1; --j)
        if (j < long(f0.v.size()) && f0.v[size_t(j)] > 0) {
            first = j;
            break;
        }
    if (first < 0) return false;
    while (first > 0 && f0.v[size_t(first - 1)] > 0 &&
           std::abs(pitch::Semitones(f0.v[size_t(first - 1)], f0.v[size_t(first)])) <= 3)
        --first;
    out.voice = f0.first + f0.step * double(first) - f0.step / 2;
    double peak = -120;
    for (double t = from; t + 0.005 <= to; t += 0.005) peak = std::max(peak, Level5(w, t));
    out.from = out.voice;
    double quiet = 0;
    for (double t = out.voice - 0.001; t >= std::max(0.0, before) && quiet < 0.01; t -= 0.001) {
        if (Level5(w, t) < peak - 40) {
            quiet += 0.001;
        } else {
            quiet = 0;
            out.from = t;
        }
    }
    // Each 5 ms level reaches ahead of its start: not the silence before.
    const double least = std::pow(10.0, (peak - 40) / 20);
    size_t sample = size_t(out.from * w.rate);
    const size_t last = std::min({w.samples.size(), sample + size_t(w.rate / 200), size_t(out.voice * w.rate)});
    while (sample < last && std::abs(w.samples[sample]) < least) ++sample;
    out.from = std::min(out.voice, double(sample) / w.rate);
    return true;
}

// The glottal pulses inside a stretch of noise, up to 10 ms before its voice.
long PulsesIn(const std::vector<double>& p, const Noise& n) {
    return std::lower_bound(p.begin(), p.end(), n.voice - 0.01) - std::lower_bound(p.begin(), p.end(), n.from);
}

// Where the voice before a syllable ended: the previous syllable's last
// voiced frame in the same recording, else the start.
double VoiceBefore(const Course& c, size_t i) {
    if (i == 0 || c.syllables[i - 1].recording != c.syllables[i].recording || c.syllables[i - 1].times.empty())
        return 0;
    return c.syllables[i - 1].times.back() + 0.005;
}

TEST(RecordingVoice, VoicelessInitialsKeepTheEnginesLengthWithoutPulses) {
    REQUIRE_COURSE(c);
    REQUIRE_ENGINE(e);
    int checked = 0, off = 0, buzzing = 0, engineBuzzing = 0;
    std::string why, models;
    std::vector<double> ratios;
    for (size_t i = 0; i < c.syllables.size(); ++i) {
        const Syllable& s = c.syllables[i];
        if (!s.marked.VoicelessInitial()) continue;
        const voice::Analysis& a = c.analyses[s.recording];
        Noise heard, own;
        const size_t k = EngineFile(e, s);
        if (!NoiseBeforeVoice(c.waves[s.recording], a, s.from, s.to, VoiceBefore(c, i), heard) ||
            !NoiseBeforeVoice(e.waves[k], e.analyses[k], 0, e.waves[k].Seconds(), 0, own) || own.Length() <= 0)
            continue;
        ++checked;
        const double ratio = heard.Length() / own.Length();
        ratios.push_back(ratio);
        const std::string lengths =
            Fixed(1000 * heard.Length(), 0) + " ms, the engine's " + Fixed(1000 * own.Length(), 0);
        if (c.listed[s.recording].file.compare(0, 5, "tone_") == 0)
            models += "  " + Name(c, s) + ": " + lengths + " ms\n";
        if (std::abs(ratio - 1) > 0.2) {
            ++off;
            why += "  " + Name(c, s) + ": " + lengths + " ms\n";
        }
        const long inside = PulsesIn(a.pulses, heard), engineInside = PulsesIn(e.analyses[k].pulses, own);
        engineBuzzing += engineInside > 0;
        if (inside > 0) {
            ++buzzing;
            why += "  " + Name(c, s) + ": " + std::to_string(inside) + " glottal pulses in its " +
                   Fixed(1000 * heard.Length(), 0) + " ms of noise (the engine's own " + std::to_string(engineInside) +
                   ")\n";
        }
    }
    std::cout << checked << " voiceless initials: " << off << " not within 20 % of the engine's length (median "
              << Fixed(voice::Median(ratios), 2) << " times), " << buzzing
              << " with glottal pulses in the noise (the engine's own " << engineBuzzing << ")\n"
              << "the tone models:\n"
              << models;
    EXPECT_GT(checked, 50);
    EXPECT_EQ(off + buzzing, 0) << why;
}

// A nasal, liquid or glide after silence (the start, or 10 ms of digital
// silence) takes at least 5 ms from its first sample to within 6 dB of
// its own level (its loudest 5 ms in its first 30 ms), each level over
// the 5 ms up to that moment.
TEST(RecordingVoice, SonorantsAfterSilenceStartSoftly) {
    REQUIRE_COURSE(c);
    int onsets = 0, hard = 0;
    std::string why;
    for (size_t i = 0; i < c.syllables.size(); ++i) {
        const Syllable& s = c.syllables[i];
        if (!s.marked.SonorantInitial()) continue;
        const pitch::Wave& w = c.waves[s.recording];
        const size_t ms = size_t(w.rate / 1000);
        // The first sample: of the recording, or after silence ending near
        // where the split puts the syllable's start.
        size_t first = std::string::npos;
        if (i == 0 || c.syllables[i - 1].recording != s.recording) {
            first = 0;
            while (first < w.samples.size() && w.samples[first] == 0) ++first;
        }
        const size_t fromSample = size_t(std::max(0.0, s.from - 0.1) * w.rate);
        const size_t toSample = size_t((s.from + 0.05) * w.rate);
        for (const auto& [a, b] : voice::DigitalSilences(w, 10 * ms))
            if (b >= fromSample && b <= toSample && b < w.samples.size()) first = b;
        if (first == std::string::npos || first >= w.samples.size()) continue;
        auto trailing = [&](size_t end) { return voice::LevelDb(w, end >= 5 * ms ? end - 5 * ms : 0, end); };
        double own = -120;
        for (size_t end = first + 5 * ms; end <= first + 30 * ms; end += ms / 4) own = std::max(own, trailing(end));
        size_t reach = first + 1;
        while (reach < first + 30 * ms && trailing(reach) < own - 6) ++reach;
        ++onsets;
        const double rise = 1000.0 * double(reach - first) / w.rate;
        if (rise < 5) {
            ++hard;
            why += "  " + Name(c, s) + ": " + Fixed(rise) + " ms to within 6 dB of " + Fixed(own) + " dBFS\n";
        }
    }
    std::cout << onsets << " nasals, liquids and glides after silence, " << hard
              << " reaching their level in under 5 ms\n";
    EXPECT_GT(onsets, 40);
    EXPECT_EQ(hard, 0) << why;
}

}  // namespace
