#pragma once

// The course recordings heard syllable by syllable: a recording split into
// as many syllables as its phonics has, at the deepest dips of its loudness;
// each syllable's contour measured with the pitch tracker and named by a
// table of thresholds; the vowel's first two formants by linear prediction.
#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <string>
#include <vector>

#include "PitchTrack.h"
#include "ToneMarks.h"

namespace syllables {

using phonemic::Tone;

inline const char* Name(Tone t) {
    switch (t) {
        case Tone::Mid:
            return "mid";
        case Tone::Low:
            return "low";
        case Tone::Falling:
            return "falling";
        case Tone::High:
            return "high";
        case Tone::Rising:
            return "rising";
    }
    return "?";
}

// One syllable as the phonics writes it, in the course's letters: the
// initial is the letters before the first vowel letter, a doubled vowel
// letter is long.
struct Marked {
    std::string text;   // as written, marks included
    std::string plain;  // the letters alone, a marked vowel as its base letter
    std::string initial;
    Tone tone = Tone::Mid;
    bool longVowel = false;
    bool stopFinal = false;   // ends in p, t or k
    bool lastOfWord = false;  // a blank or the end of the form follows
    bool last = false;        // the last syllable of the recording

    bool Initial(std::initializer_list<const char*> any) const {
        for (const char* i : any)
            if (initial == i) return true;
        return false;
    }
    // Voiced from its first sound: b, d and the sonorants.
    bool VoicedInitial() const { return Initial({"b", "d", "l", "m", "n", "ng", "r", "w", "y"}); }
    // A nasal, liquid or glide.
    bool SonorantInitial() const { return Initial({"l", "m", "n", "ng", "r", "w", "y"}); }
    // A stop or an affricate first, whose closure is silent: a syllable
    // written with no initial opens on a glottal stop.
    bool StopInitial() const {
        return initial.empty() || std::string("gjkpt").find(initial[0]) != std::string::npos ||
               initial.compare(0, 2, "bp") == 0 || initial.compare(0, 2, "dt") == 0 || initial.compare(0, 2, "ch") == 0;
    }
    // Aspirated or fricative: noise before the voice.
    bool VoicelessInitial() const {
        for (const char* i : {"kh", "ph", "th", "ch", "s", "f", "h"})
            if (initial.compare(0, std::char_traits<char>::length(i), i) == 0) return true;
        return false;
    }
};

inline bool IsVowelLetter(char c) { return std::string("aeiou").find(c) != std::string::npos; }

// Reads the tone marks and the syllable and word breaks of a phonemic form
// ("sà-wàt-dii khráp").
inline std::vector<Marked> ReadPhonics(const std::string& form) {
    std::vector<Marked> out;
    Marked cur;
    auto close = [&](bool wordEnd) {
        if (!cur.plain.empty()) {
            const char end = cur.plain.back();
            cur.stopFinal = end == 'p' || end == 't' || end == 'k';
            const size_t vowel = cur.plain.find_first_of("aeiou");
            cur.initial = cur.plain.substr(0, vowel == std::string::npos ? cur.plain.size() : vowel);
            for (size_t k = 0; k + 1 < cur.plain.size(); ++k)
                cur.longVowel |= IsVowelLetter(cur.plain[k]) && cur.plain[k + 1] == cur.plain[k];
            out.push_back(cur);
        }
        if (wordEnd && !out.empty()) out.back().lastOfWord = true;
        cur = Marked{};
    };
    for (size_t i = 0; i < form.size();) {
        if (form[i] == ' ' || form[i] == '-') {
            close(form[i] == ' ');
            ++i;
            continue;
        }
        const size_t at = i;
        const char32_t cp = phonemic::NextCodePoint(form, i);
        cur.text += form.substr(at, i - at);
        char base = 0;
        if (phonemic::ToneLetter(cp, base, cur.tone)) {
            if (base) cur.plain += base;
        } else if (cp < 0x80) {
            cur.plain += char(cp);
        }
    }
    close(true);
    if (!out.empty()) out.back().last = true;
    return out;
}

// One syllable of a recording: its frames (10 ms) and its voiced contour.
struct Heard {
    size_t begin = 0, end = 0;  // frames
    std::vector<double> f0;     // voiced frames, Hz, less the settling onset
    double start = 0, end0 = 0, level = 0, low = 0, peak = 0;
    size_t lowAt = 0;
};

struct Recording {
    pitch::Wave wave;
    std::vector<double> f0;  // per frame, 0 unvoiced
    std::vector<double> db;  // loudness per frame
    std::vector<Heard> syllables;
};

inline std::vector<double> Loudness(const pitch::Wave& w) {
    std::vector<double> db;
    const size_t win = size_t(w.rate * 0.025), hop = size_t(w.rate * 0.010);
    for (size_t s = 0; s + win <= w.samples.size(); s += hop) {
        double e = 0;
        for (size_t i = 0; i < win; ++i) e += w.samples[s + i] * w.samples[s + i];
        db.push_back(10 * std::log10(e / double(win) + 1e-10));
    }
    // Three-frame smoothing, so a single period's flicker is no dip.
    std::vector<double> smooth(db.size());
    for (size_t k = 0; k < db.size(); ++k) {
        const size_t a = k ? k - 1 : k, b = std::min(k + 1, db.size() - 1);
        smooth[k] = (db[a] + db[k] + db[b]) / 3;
    }
    return smooth;
}

inline void Describe(Heard& h) {
    const size_t skip = h.f0.size() * 15 / 100;
    h.f0.erase(h.f0.begin(), h.f0.begin() + long(skip));
    if (h.f0.empty()) return;
    h.start = pitch::MedianOver(h.f0, 0, 0.2);
    h.end0 = pitch::MedianOver(h.f0, 0.8, 1.0);
    h.level = pitch::MedianOver(h.f0, 0, 1.0);
    // The lowest and the highest point over five-frame medians, so a
    // stray frame or two is neither.
    h.low = 1e9;
    h.peak = 0;
    for (size_t k = 0; k < h.f0.size(); ++k) {
        std::vector<double> v;
        for (size_t j = k >= 2 ? k - 2 : 0; j <= std::min(k + 2, h.f0.size() - 1); ++j) v.push_back(h.f0[j]);
        std::sort(v.begin(), v.end());
        const double m = v[v.size() / 2];
        if (m < h.low) h.low = m, h.lowAt = k;
        if (k < h.f0.size() / 2 + 1 && m > h.peak) h.peak = m;
    }
}

// Splits a recording into n syllables: the deepest dip in loudness between
// two voiced stretches first, until there are n. A dip counts by how far
// it lies below the lower of the loudest frames on either side.
inline Recording Split(const std::string& file, size_t n) {
    Recording r;
    r.wave = pitch::ReadWave(file);
    r.f0 = pitch::TrackF0(r.wave);
    r.db = Loudness(r.wave);
    const size_t frames = std::min(r.f0.size(), r.db.size());
    size_t first = 0, last = frames;
    while (first < frames && r.f0[first] == 0) ++first;
    while (last > first && r.f0[last - 1] == 0) --last;
    std::vector<size_t> cuts = {first, last};
    auto voicedIn = [&](size_t a, size_t b) {
        size_t v = 0;
        for (size_t k = a; k < b; ++k) v += r.f0[k] > 0;
        return v;
    };
    while (cuts.size() < n + 1 && last > first) {
        double bestDepth = -1;
        size_t bestAt = 0;
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            const size_t a = cuts[c], b = cuts[c + 1];
            for (size_t k = a + 3; k + 3 < b; ++k) {
                if (!(r.db[k] <= r.db[k - 1] && r.db[k] <= r.db[k + 1])) continue;
                if (voicedIn(a, k) < 3 || voicedIn(k, b) < 3) continue;
                const double left = *std::max_element(r.db.begin() + long(a), r.db.begin() + long(k));
                const double right = *std::max_element(r.db.begin() + long(k), r.db.begin() + long(b));
                // An unvoiced stretch is a consonant between two syllables.
                const double depth = std::min(left, right) - r.db[k] + (r.f0[k] == 0 ? 3.0 : 0.0);
                if (depth > bestDepth) bestDepth = depth, bestAt = k;
            }
        }
        if (bestDepth < 0) break;
        cuts.push_back(bestAt);
        std::sort(cuts.begin(), cuts.end());
    }
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
        Heard h;
        h.begin = cuts[c];
        h.end = cuts[c + 1];
        for (size_t k = h.begin; k < h.end; ++k)
            if (r.f0[k] > 0) h.f0.push_back(r.f0[k]);
        Describe(h);
        r.syllables.push_back(h);
    }
    return r;
}

// The thresholds that name a contour, in semitones; `mid` is the speaker's
// mid level (the median level of the syllables the phonics marks mid).
struct Thresholds {
    double fallDrop = 3.0;            // falling: from its peak in the first half to its end
    double riseDip = 0.5;             // rising: its lowest point this far below its start,
    double riseClimb = 3.0;           // then a climb of this much to its end,
    double riseEndAboveMid = 2.0;     // which ends this far above the mid level
    double riseLowestAboveMid = 0.5;  // and its lowest point no higher than this above it
    double level = 1.5;               // high above, low below the mid level by this
    size_t minFrames = 4;             // fewer voiced frames: not measured
};

inline double St(double from, double to) { return pitch::Semitones(from, to); }

// The tone a syllable's contour measures as; false when it has too few
// voiced frames to tell.
inline bool Classify(const Heard& h, double mid, Tone& tone, const Thresholds& t = Thresholds()) {
    if (h.f0.size() < t.minFrames) return false;
    const bool dips = h.lowAt >= h.f0.size() / 10 && St(h.start, h.low) <= -t.riseDip;
    if (St(h.peak, h.end0) <= -t.fallDrop && St(mid, h.peak) > 0)
        tone = Tone::Falling;
    else if (dips && St(h.low, h.end0) >= t.riseClimb && St(mid, h.end0) >= t.riseEndAboveMid &&
             St(mid, h.low) <= t.riseLowestAboveMid)
        tone = Tone::Rising;
    else if (St(mid, h.level) >= t.level)
        tone = Tone::High;
    else if (St(mid, h.level) <= -t.level)
        tone = Tone::Low;
    else
        tone = Tone::Mid;
    return true;
}

// ---- formants ----

// The samples at about 11 kHz: a windowed-sinc low-pass near 4.5 kHz, then
// every k-th sample.
inline std::vector<double> Downsample(const std::vector<double>& in, int rate, int& outRate) {
    const int k = std::max(1, rate / 11000);
    outRate = rate / k;
    if (k == 1) return in;
    const double cutoff = 0.45 / k;  // of the input rate
    const int taps = 31;
    std::vector<double> h(taps);
    for (int i = 0; i < taps; ++i) {
        const double x = i - (taps - 1) / 2.0;
        const double sinc = x == 0 ? 2 * cutoff : std::sin(2 * M_PI * cutoff * x) / (M_PI * x);
        h[size_t(i)] = sinc * (0.54 - 0.46 * std::cos(2 * M_PI * i / (taps - 1)));
    }
    std::vector<double> out;
    for (size_t n = 0; n + taps <= in.size(); n += size_t(k)) {
        double y = 0;
        for (int i = 0; i < taps; ++i) y += h[size_t(i)] * in[n + size_t(i)];
        out.push_back(y);
    }
    return out;
}

// F1 and F2 of one 25 ms frame by linear prediction (order 10, the roots of
// the predictor with a bandwidth under 400 Hz); false when there are fewer.
inline bool FrameFormants(const std::vector<double>& x, size_t at, int rate, double& f1, double& f2) {
    const size_t win = size_t(rate * 0.025);
    if (at + win + 1 > x.size()) return false;
    std::vector<double> s(win);
    for (size_t i = 0; i < win; ++i) {
        const double pre = x[at + i + 1] - 0.97 * x[at + i];
        s[i] = pre * (0.54 - 0.46 * std::cos(2 * M_PI * double(i) / double(win - 1)));
    }
    const int p = 12;
    std::vector<double> r(p + 1, 0.0);
    for (int lag = 0; lag <= p; ++lag)
        for (size_t i = size_t(lag); i < win; ++i) r[size_t(lag)] += s[i] * s[i - size_t(lag)];
    if (r[0] <= 0) return false;
    // Levinson-Durbin: a[0] = 1, predictor 1 + a1 z^-1 + ... + ap z^-p.
    std::vector<double> a(p + 1, 0.0), prev;
    a[0] = 1;
    double err = r[0];
    for (int i = 1; i <= p; ++i) {
        double acc = r[size_t(i)];
        for (int j = 1; j < i; ++j) acc += a[size_t(j)] * r[size_t(i - j)];
        const double k = -acc / err;
        prev = a;
        for (int j = 1; j < i; ++j) a[size_t(j)] = prev[size_t(j)] + k * prev[size_t(i - j)];
        a[size_t(i)] = k;
        err *= 1 - k * k;
        if (err <= 0) return false;
    }
    // The roots of z^p + a1 z^(p-1) + ... + ap by simultaneous iteration.
    using C = std::complex<double>;
    std::vector<C> z(p);
    for (int i = 0; i < p; ++i) z[size_t(i)] = std::polar(0.9, 2 * M_PI * (i + 0.25) / p);
    auto poly = [&](C v) {
        C y = 1;
        for (int j = 1; j <= p; ++j) y = y * v + a[size_t(j)];
        return y;
    };
    for (int iter = 0; iter < 200; ++iter) {
        for (int i = 0; i < p; ++i) {
            C den = 1;
            for (int j = 0; j < p; ++j)
                if (j != i) den *= z[size_t(i)] - z[size_t(j)];
            if (std::abs(den) > 0) z[size_t(i)] -= poly(z[size_t(i)]) / den;
        }
    }
    std::vector<double> freqs;
    for (const C& root : z) {
        if (root.imag() <= 0) continue;
        const double f = std::arg(root) * rate / (2 * M_PI);
        const double bw = -std::log(std::abs(root)) * rate / M_PI;
        if (f > 150 && bw < 400) freqs.push_back(f);
    }
    std::sort(freqs.begin(), freqs.end());
    if (freqs.size() < 2) return false;
    f1 = freqs[0];
    f2 = freqs[1];
    return true;
}

struct Formants {
    double f1 = 0, f2 = 0;
};

// The median F1 and F2 over a stretch [from, to) of a syllable's voiced part.
inline Formants VowelFormants(const Recording& r, const Heard& h, double from, double to) {
    size_t a = h.end, b = h.begin;
    for (size_t k = h.begin; k < h.end; ++k)
        if (r.f0[k] > 0) a = std::min(a, k), b = std::max(b, k + 1);
    Formants out;
    if (b <= a) return out;
    int rate = 0;
    const std::vector<double> x = Downsample(r.wave.samples, r.wave.rate, rate);
    const double hopSeconds = 0.010;
    std::vector<double> f1s, f2s;
    const size_t fa = a + size_t(double(b - a) * from), fb = a + size_t(double(b - a) * to);
    for (size_t k = fa; k < std::max(fb, fa + 1); ++k) {
        double f1 = 0, f2 = 0;
        if (FrameFormants(x, size_t(double(k) * hopSeconds * rate), rate, f1, f2)) f1s.push_back(f1), f2s.push_back(f2);
    }
    if (f1s.empty()) return out;
    std::sort(f1s.begin(), f1s.end());
    std::sort(f2s.begin(), f2s.end());
    out.f1 = f1s[f1s.size() / 2];
    out.f2 = f2s[f2s.size() / 2];
    return out;
}

}  // namespace syllables
