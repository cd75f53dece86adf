// The course recordings heard through a pitch tracker: each tone has its
// contour, words that differ only in tone sound different, and every
// recording is a whole wave of a length that suits its syllables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PitchTrack.h"
#include "RecordingCourse.h"
#include "SyllableTones.h"
#include "TempFolder.h"

namespace {

using contenttest::TempFolder;

using recording::kData;
using recording::kSource;
using recording::Shell;

using syllables::Name;
using syllables::Tone;

// A syllable's contour, less the first frames where the voice is still
// settling after the initial consonant.
struct Contour {
    std::vector<double> f0;  // voiced frames, Hz
    double start = 0, end = 0, level = 0;
};

Contour Measure(const std::string& file) {
    Contour c;
    const std::vector<double> voiced = pitch::Voiced(pitch::TrackF0(pitch::ReadWave(file)));
    const size_t skip = voiced.size() * 15 / 100;
    c.f0.assign(voiced.begin() + long(skip), voiced.end());
    c.start = pitch::MedianOver(c.f0, 0, 0.2);
    c.end = pitch::MedianOver(c.f0, 0.8, 1.0);
    c.level = pitch::MedianOver(c.f0, 0, 1.0);
    return c;
}

// Why the contour is not the tone's, or "" when it is. The speaker's mid
// level places the low and the high tone. Thresholds in semitones.
std::string ToneFaults(Tone tone, const Contour& c, double midLevel) {
    std::ostringstream why;
    if (c.f0.size() < 6) return "only " + std::to_string(c.f0.size()) + " voiced frames";
    const double drift = pitch::Semitones(c.start, c.end);
    switch (tone) {
        case Tone::Mid:
            if (std::abs(drift) > 1.5) why << "not level: moves " << drift << " st";
            break;
        case Tone::Low:
            if (pitch::Semitones(midLevel, c.level) > -1.5)
                why << "not below the mid tone: " << c.level << " Hz against " << midLevel;
            if (drift > 0.5) why << " rises " << drift << " st";
            break;
        case Tone::High:
            if (pitch::Semitones(midLevel, c.level) < 1.5)
                why << "not above the mid tone: " << c.level << " Hz against " << midLevel;
            if (drift < -0.5) why << " falls " << drift << " st";
            break;
        case Tone::Falling: {
            // Thai falling rises a little first: measure from its peak.
            const std::vector<double> firstHalf(c.f0.begin(), c.f0.begin() + long(c.f0.size() / 2));
            const double peak = *std::max_element(firstHalf.begin(), firstHalf.end());
            if (pitch::Semitones(peak, c.end) > -3) why << "falls only " << pitch::Semitones(peak, c.end) << " st";
            break;
        }
        case Tone::Rising: {
            const size_t low = size_t(std::min_element(c.f0.begin(), c.f0.end()) - c.f0.begin());
            const double bottom = c.f0[low];
            if (low < c.f0.size() / 10 || pitch::Semitones(c.start, bottom) > -0.5)
                why << "no dip before the rise (lowest at frame " << low << ")";
            if (pitch::Semitones(bottom, c.end) < 2.5)
                why << " ends only " << pitch::Semitones(bottom, c.end) << " st above its lowest point";
            break;
        }
    }
    return why.str();
}

std::string Describe(const Contour& c) {
    std::ostringstream s;
    s.precision(4);
    s << "F0 start " << c.start << " middle " << pitch::MedianOver(c.f0, 0.4, 0.6) << " end " << c.end << " Hz";
    return s.str();
}

// Compiles a source of recordings in a fresh folder and speaks them the way
// the build does; the recordings land in the folder's data/.
class Spoken {
public:
    explicit Spoken(const std::string& source) {
        dir.File("rec.txt", source);
        const std::string root = dir.path.utf8_string();
        compiled = Shell("'" + std::string(VELMOR_COURSEC) + "' --recordings '" + root + "/list.tsv' '" + root + "' '" +
                         root + "/rec.txt'") == 0;
        spoken = compiled && Shell("sh '" + kSource + "/make-recordings.sh' '" + root + "/list.tsv' '" + root +
                                   "/data' '" + root + "/work' >'" + root + "/made.txt'") == 0;
    }
    std::string File(const std::string& name) const { return dir.path.utf8_string() + "/data/" + name; }
    std::string Made() const {
        std::ifstream in(dir.path.utf8_string() + "/made.txt");
        std::string line;
        std::getline(in, line);
        return line;
    }
    TempFolder dir;
    bool compiled = false, spoken = false;
};

std::string Recording(const std::string& file, const std::string& thai, const std::string& phonemic) {
    return "PRONOUNCIATION: " + file + " | " + thai + " | " + phonemic + "\n";
}

const std::vector<std::pair<Tone, std::string>> kCourseTones = {
    {Tone::Mid, "tone_mid.wav"},       {Tone::Low, "tone_low.wav"},         {Tone::High, "tone_high.wav"},
    {Tone::Rising, "tone_rising.wav"}, {Tone::Falling, "tone_falling.wav"},
};

TEST(RecordingTones, TheTonesLessonSaysFiveTones) {
    const double mid = Measure(kData + "/tone_mid.wav").level;
    for (const auto& [tone, file] : kCourseTones) {
        const Contour c = Measure(kData + "/" + file);
        EXPECT_EQ(ToneFaults(tone, c, mid), "") << file << " (" << Name(tone) << "): " << Describe(c);
    }
}

// One syllable in each tone, as the build makes it, and the pairs the course
// asks the learner to hear apart, each in its own tone.
TEST(RecordingTones, EachToneOfOneSyllableAndTheMinimalPairs) {
    struct Case {
        Tone tone;
        const char* file;
        const char* thai;
        const char* phonemic;
    };
    const std::vector<Case> cases = {
        {Tone::Mid, "maa_mid.wav", "มา", "maa"},
        {Tone::Low, "maa_low.wav", "หม่า", "màa"},
        {Tone::Falling, "maa_falling.wav", "ม่า", "mâa"},
        {Tone::High, "maa_high.wav", "ม้า", "máa"},
        {Tone::Rising, "maa_rising.wav", "หมา", "mǎa"},
        {Tone::Rising, "sii_rising.wav", "สี", "sǐi"},
        {Tone::Low, "sii_low.wav", "สี่", "sìi"},
        {Tone::Falling, "glai_falling.wav", "ใกล้", "glâi"},
        {Tone::Mid, "glai_mid.wav", "ไกล", "glai"},
        {Tone::High, "kha_high.wav", "คะ", "khá"},
        {Tone::Falling, "kha_falling.wav", "ค่ะ", "khâ"},
        {Tone::Falling, "khaa_falling.wav", "ค่า", "khâa"},
        {Tone::Falling, "khao_falling.wav", "เข้า", "khâo"},
        {Tone::Falling, "khaao_falling.wav", "ข้าว", "khâao"},
    };
    std::string source;
    for (const Case& c : cases) source += Recording(c.file, c.thai, c.phonemic);
    Spoken spoken(source);
    ASSERT_TRUE(spoken.spoken);
    const double mid = Measure(spoken.File("maa_mid.wav")).level;
    for (const Case& c : cases) {
        const Contour contour = Measure(spoken.File(c.file));
        EXPECT_EQ(ToneFaults(c.tone, contour, mid), "")
            << c.phonemic << " (" << Name(c.tone) << "): " << Describe(contour);
    }
    // Length tells words apart too: ค่ะ / ค่า and เข้า / ข้าว differ only in
    // it, and the long vowel is voiced nearly twice as long.
    for (const auto& [shortFile, longFile] :
         {std::pair<const char*, const char*>{"kha_falling.wav", "khaa_falling.wav"},
          {"khao_falling.wav", "khaao_falling.wav"}}) {
        const size_t shortVowel = Measure(spoken.File(shortFile)).f0.size();
        const size_t longVowel = Measure(spoken.File(longFile)).f0.size();
        EXPECT_GE(double(longVowel), 1.8 * double(shortVowel))
            << shortFile << " " << shortVowel << " frames, " << longFile << " " << longVowel;
    }
}

// The same check on the course's own files for the pairs its notes use.
TEST(RecordingTones, TheCoursePairsAreApartInTone) {
    struct Pair {
        const char* file;
        Tone tone;
    };
    const double mid = Measure(kData + "/tone_mid.wav").level;
    const std::vector<std::vector<Pair>> sets = {
        {{"tone_low.wav", Tone::Low}, {"tone_falling.wav", Tone::Falling}, {"tone_high.wav", Tone::High}},  // ข่า ค่า ค้า
        {{"u01c02i02.wav", Tone::Falling}, {"u01c02i03.wav", Tone::High}},  // ค่ะ คะ
        {{"u04c03i06.wav", Tone::Falling}, {"u04c03i07.wav", Tone::Mid}},   // ใกล้ ไกล
    };
    for (const auto& set : sets) {
        for (size_t i = 0; i < set.size(); ++i) {
            const std::string path = kData + "/" + set[i].file;
            const Contour c = Measure(path);
            EXPECT_EQ(ToneFaults(set[i].tone, c, mid), "") << set[i].file << ": " << Describe(c);
            for (size_t j = 0; j < i; ++j) {
                std::ifstream a(path, std::ios::binary), b(kData + "/" + set[j].file, std::ios::binary);
                std::stringstream sa, sb;
                sa << a.rdbuf();
                sb << b.rdbuf();
                EXPECT_NE(sa.str(), sb.str()) << set[i].file << " and " << set[j].file;
            }
        }
    }
}

// The checks above are worth something only if a voice without tones fails
// them: the engine's Thai voice reads the letters and ignores the marks.
TEST(RecordingTones, AVoiceWithoutTonesFailsTheChecks) {
    TempFolder dir;
    const std::string root = dir.path.utf8_string();
    const std::vector<std::pair<Tone, std::string>> words = {
        {Tone::Mid, "คา"}, {Tone::Low, "ข่า"}, {Tone::High, "ค้า"}, {Tone::Rising, "ขา"}, {Tone::Falling, "ค่า"}};
    std::map<Tone, Contour> heard;
    for (const auto& [tone, thai] : words) {
        const std::string file = root + "/" + Name(tone) + ".wav";
        ASSERT_EQ(Shell("espeak-ng -v th -s 130 -w '" + file + "' '" + thai + "'"), 0);
        heard[tone] = Measure(file);
    }
    int passed = 0;
    for (const auto& [tone, thai] : words) passed += ToneFaults(tone, heard[tone], heard[Tone::Mid].level).empty();
    EXPECT_LE(passed, 2) << "the tone checks cannot tell a toneless voice from a tonal one";
}

// Every recording the build speaks, from the list its compiler made: a
// valid wave of 16-bit mono PCM, as long as its syllables need.
TEST(RecordingTones, EveryRecordingIsAWholeWaveOfAPlausibleLength) {
    int recordings = 0;
    for (const recording::Listed& l : recording::CourseRecordings()) {
        const std::string& name = l.file;
        const size_t syllables = recording::Tokens(l.input).size();
        ASSERT_GT(syllables, 0u) << name << "\t" << l.input;
        const pitch::Wave w = pitch::ReadWave(kData + "/" + name);
        ASSERT_TRUE(w.valid) << name << ": " << w.fault;
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.bits, 16) << name;
        EXPECT_GE(w.Seconds(), 0.1 + 0.08 * double(syllables)) << name << ", " << syllables << " syllables";
        EXPECT_LE(w.Seconds(), 0.3 + 0.6 * double(syllables)) << name << ", " << syllables << " syllables";
        ++recordings;
    }
    EXPECT_GT(recordings, 44 + 28 + 14);
}

// A second run with nothing changed speaks nothing; a changed form speaks
// that recording alone.
TEST(RecordingTones, OnlyChangedRecordingsAreMadeAgain) {
    Spoken first(Recording("a.wav", "มา", "maa") + Recording("b.wav", "ม้า", "máa"));
    ASSERT_TRUE(first.spoken);
    EXPECT_EQ(first.Made(), "recordings: 2 made");
    const std::string root = first.dir.path.utf8_string();
    const std::string again = "sh '" + kSource + "/make-recordings.sh' '" + root + "/list.tsv' '" + root + "/data' '" +
                              root + "/work' >'" + root + "/made.txt'";
    ASSERT_EQ(Shell(again), 0);
    EXPECT_EQ(first.Made(), "recordings: 0 made");
    first.dir.File("rec.txt", Recording("a.wav", "มา", "maa") + Recording("b.wav", "ม่า", "mâa"));
    ASSERT_EQ(Shell("'" + std::string(VELMOR_COURSEC) + "' --recordings '" + root + "/list.tsv' '" + root + "' '" +
                    root + "/rec.txt'"),
              0);
    ASSERT_EQ(Shell(again), 0);
    EXPECT_EQ(first.Made(), "recordings: 1 made");
    const double mid = Measure(first.File("a.wav")).level;
    EXPECT_EQ(ToneFaults(Tone::Falling, Measure(first.File("b.wav")), mid), "");
}

// ---- every syllable of the compiled course ----

using recording::CourseRecordings;
using recording::Listed;

// The groups the course plays, by the names of their recordings.
enum class Group { Units, ConsonantNames, Vowels, ToneSamples, ToneMarkNames };
const std::vector<std::pair<Group, const char*>> kGroups = {
    {Group::Units, "unit items"},         {Group::ConsonantNames, "consonant names"}, {Group::Vowels, "vowel names"},
    {Group::ToneSamples, "tone samples"}, {Group::ToneMarkNames, "tone-mark names"},
};

Group GroupOf(const std::string& file) {
    if (file.compare(0, 4, "cons") == 0) return Group::ConsonantNames;
    if (file.compare(0, 5, "vowel") == 0) return Group::Vowels;
    if (file.compare(0, 5, "tone_") == 0) return Group::ToneSamples;
    if (file.compare(0, 5, "mark_") == 0) return Group::ToneMarkNames;
    return Group::Units;
}

using HeardSyllable = recording::CourseSyllable;

const std::string& FileOf(const HeardSyllable& s) { return CourseRecordings()[s.recording].file; }

// The speaker's mid level: the median level of the syllables marked mid.
double MidLevel(const std::vector<HeardSyllable>& all) {
    std::vector<double> levels;
    for (const HeardSyllable& s : all)
        if (s.marked.tone == syllables::Tone::Mid && !s.heard.f0.empty()) levels.push_back(s.heard.level);
    std::sort(levels.begin(), levels.end());
    return levels.empty() ? 0 : levels[levels.size() / 2];
}

std::string Semis(double mid, double hz) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    s << std::showpos << pitch::Semitones(mid, hz);
    return s.str();
}

// Each syllable in its marked tone, wherever it stands: a table of what was
// marked against what was heard for each group, and the syllables that
// differ by name.
TEST(SyllableTones, EverySyllableOfTheCourseHasItsMarkedTone) {
    ASSERT_FALSE(CourseRecordings().empty());
    const std::vector<HeardSyllable>& all = recording::SplitCourse().syllables;
    if (!recording::SplitCourse().faults.empty()) ADD_FAILURE() << recording::SplitCourse().faults;
    const double mid = MidLevel(all);
    ASSERT_GT(mid, 0);
    std::cout << "speaker's mid level " << mid << " Hz\n";
    for (const auto& [group, title] : kGroups) {
        int table[5][6] = {};
        int right = 0, total = 0;
        std::string wrong;
        for (const HeardSyllable& s : all) {
            if (GroupOf(FileOf(s)) != group) continue;
            syllables::Tone heard = syllables::Tone::Mid;
            const bool measured = syllables::Classify(s.heard, mid, heard);
            ++table[int(s.marked.tone)][measured ? int(heard) : 5];
            ++total;
            if (measured && heard == s.marked.tone) {
                ++right;
                continue;
            }
            const Listed& l = CourseRecordings()[s.recording];
            wrong += "  " + l.file + " " + l.thai + " '" + s.marked.text + "' of '" + l.phonemic +
                     "': " + (measured ? syllables::Name(heard) : "too short") + ", start " +
                     Semis(mid, s.heard.start) + " low " + Semis(mid, s.heard.low) + " peak " +
                     Semis(mid, s.heard.peak) + " end " + Semis(mid, s.heard.end0) + " st\n";
        }
        std::cout << title << ": " << right << " of " << total << " syllables in their marked tone\n"
                  << "  marked \\ heard  mid low falling high rising short\n";
        for (int m = 0; m < 5; ++m) {
            std::cout << "  " << syllables::Name(syllables::Tone(m)) << ":";
            for (int h = 0; h < 6; ++h) std::cout << " " << table[m][h];
            std::cout << "\n";
        }
        if (!wrong.empty())
            ADD_FAILURE() << title << ": " << total - right
                          << " syllables not in their marked tone (semitones against the mid level):\n"
                          << wrong;
    }
}

// The rising tone in every position: it dips, then climbs well above the
// mid level, before another syllable as at the end.
TEST(SyllableTones, TheRisingToneRisesBeforeAnotherSyllableAndAtTheEnd) {
    const std::vector<HeardSyllable>& all = recording::SplitCourse().syllables;
    const double mid = MidLevel(all);
    ASSERT_GT(mid, 0);
    for (const bool last : {false, true}) {
        std::vector<double> start, low, end;
        for (const HeardSyllable& s : all) {
            if (s.marked.tone != syllables::Tone::Rising || s.marked.last != last || s.heard.f0.empty()) continue;
            start.push_back(pitch::Semitones(mid, s.heard.start));
            low.push_back(pitch::Semitones(mid, s.heard.low));
            end.push_back(pitch::Semitones(mid, s.heard.end0));
        }
        ASSERT_FALSE(end.empty());
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::cout << (last ? "final" : "non-final") << " rising syllables: " << end.size() << ", median start "
                  << median(start) << " lowest " << median(low) << " end " << median(end)
                  << " st against the mid level\n";
        EXPECT_LE(median(low), median(start) - 0.5) << (last ? "final" : "non-final") << " rising: no dip";
        EXPECT_GE(median(end), 3.0) << (last ? "final" : "non-final") << " rising: ends too low";
    }
}

// Thai final p, t, k are unreleased: once the voice has stopped the closure
// stays silent, with no burst rising out of it, to the end of the recording.
TEST(SyllableTones, FinalStopsHaveNoRelease) {
    int checked = 0;
    std::string released;
    for (const Listed& l : CourseRecordings()) {
        const std::vector<syllables::Marked> marked = syllables::ReadPhonics(l.phonemic);
        if (marked.empty() || !marked.back().stopFinal) continue;
        const pitch::Wave w = pitch::ReadWave(kData + "/" + l.file);
        ASSERT_TRUE(w.valid) << l.file;
        const std::vector<double> f0 = pitch::TrackF0(w);
        size_t lastVoiced = 0;
        for (size_t k = 0; k < f0.size(); ++k)
            if (f0[k] > 0) lastVoiced = k;
        // Loudness in 5 ms steps over 10 ms, from the last voiced frame on.
        const size_t step = size_t(w.rate / 200), win = 2 * step;
        auto level = [&](size_t at) {
            double e = 0;
            for (size_t j = at; j < at + win; ++j) e += w.samples[j] * w.samples[j];
            return 10 * std::log10(e / double(win) + 1e-10);
        };
        double peak = -200;
        for (size_t at = 0; at + win <= w.samples.size(); at += step) peak = std::max(peak, level(at));
        double quietest = 0, burst = -200;
        for (size_t at = (lastVoiced + 1) * size_t(w.rate / 100); at + win <= w.samples.size(); at += step) {
            const double v = level(at);
            quietest = std::min(quietest, v);
            if (v > quietest + 10 && v > peak - 45) burst = std::max(burst, v);
        }
        ++checked;
        if (burst > -200) {
            std::ostringstream s;
            s.precision(3);
            s << "  " << l.file << " " << l.thai << " (" << l.phonemic << "): a burst at " << burst - peak
              << " dB after the closure\n";
            released += s.str();
        }
    }
    EXPECT_GE(checked, 15);
    if (!released.empty()) ADD_FAILURE() << "recordings that end in a released stop:\n" << released;
}

// The vowels the lesson sets side by side are apart by their formants: ɔ
// from a, ɯ from ɤ, and ɯa starts back and unrounded, not front.
TEST(SyllableTones, TheVowelPairsAreApartByFormants) {
    struct Vowel {
        const char* file;
        const char* name;
        double from, to;  // the stretch of the vowel measured
    };
    const std::vector<Vowel> vowels = {
        {"vowel16.wav", "ɔː (aaw)", 0.3, 0.7},
        {"vowel02.wav", "aː (aa)", 0.3, 0.7},
        {"vowel06.wav", "ɯː (uee)", 0.3, 0.7},
        {"vowel18.wav", "ɤː (eer)", 0.3, 0.7},
        {"vowel22.wav", "ɯa (ueea), its start", 0.05, 0.3},
    };
    std::map<std::string, syllables::Formants> f;
    for (const Vowel& v : vowels) {
        const syllables::Recording r = syllables::Split(kData + "/" + v.file, 3);  // sà-rà + the vowel
        ASSERT_EQ(r.syllables.size(), 3u) << v.file;
        f[v.file] = syllables::VowelFormants(r, r.syllables.back(), v.from, v.to);
        std::cout << v.name << ": F1 " << f[v.file].f1 << " F2 " << f[v.file].f2 << " Hz\n";
        ASSERT_GT(f[v.file].f1, 0) << v.file;
    }
    const syllables::Formants aw = f["vowel16.wav"], a = f["vowel02.wav"], ue = f["vowel06.wav"], er = f["vowel18.wav"],
                              uea = f["vowel22.wav"];
    // ɔ is higher and further back than a.
    EXPECT_GE(a.f1 - aw.f1, 150) << "ɔ and a too close in height";
    EXPECT_GE(a.f2 - aw.f2, 250) << "ɔ and a too close front to back";
    // ɯ is a close vowel, ɤ a mid one.
    EXPECT_GE(er.f1 - ue.f1, 100) << "ɯ and ɤ too close in height";
    // ɯa starts as ɯ: back of the front vowels (their F2 lies above 1600 Hz).
    EXPECT_LE(uea.f2, 1550) << "ɯa starts front";
}

}  // namespace
