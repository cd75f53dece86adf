#pragma once

// The course recordings measured as a phonetician would: F0, harmonics-to-
// noise ratio and formants from Praat's own analyses (one run over every
// file), integrated loudness by K-weighting and gating as broadcast meters
// do, and levels in short windows of the wave.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PitchTrack.h"
#include "RecordingCourse.h"
#include "TempFolder.h"

namespace voice {

// One analysis of one recording: values every `step` seconds from `first`.
struct Frames {
    double first = 0, step = 0.01;
    std::vector<double> v;
    // The value of the frame nearest t, or `none` outside the analysis.
    double At(double t, double none) const {
        if (v.empty() || step <= 0) return none;
        const long k = std::lround((t - first) / step);
        return k < 0 || k >= long(v.size()) ? none : v[size_t(k)];
    }
};

struct Analysis {
    Frames f0, f0cc, hnr, f1, f2;  // f0 (autocorrelation and cross-correlation) 0 and hnr -200 where
                                   // unvoiced, formants 0 where none
    Frames f0s75, f0s60;           // the standard pitch analysis with floors of 75 and 60 Hz
    Frames hnr5;                   // harmonics-to-noise every 5 ms over one period
    Frames db;                     // intensity every 5 ms, dB
    std::vector<double> pulses;    // the glottal pulses' times, s

    Frames* Kind(const std::string& kind) {
        for (auto& [name, frames] : std::initializer_list<std::pair<const char*, Frames*>>{{"f0", &f0},
                                                                                           {"f0cc", &f0cc},
                                                                                           {"hnr", &hnr},
                                                                                           {"f1", &f1},
                                                                                           {"f2", &f2},
                                                                                           {"f0s75", &f0s75},
                                                                                           {"f0s60", &f0s60},
                                                                                           {"hnr5", &hnr5},
                                                                                           {"db", &db}})
            if (kind == name) return frames;
        return nullptr;
    }
};

// Every file through tests/content/recording-voice.praat; empty when Praat
// did not run.
inline std::vector<Analysis> Analyse(const std::vector<std::string>& paths) {
    contenttest::TempFolder dir;
    const std::string root = dir.path.utf8_string();
    {
        std::ofstream list(root + "/list.txt");
        for (const std::string& p : paths) list << p << "\n";
    }
    const std::string script = std::string(VELMOR_SOURCE_DIR) + "/tests/content/recording-voice.praat";
    if (recording::Shell("praat --run '" + script + "' '" + root + "/list.txt' '" + root + "' >/dev/null") != 0)
        return {};
    std::vector<Analysis> out(paths.size());
    std::ifstream frames(root + "/frames.txt");
    size_t i = 0;
    std::string kind;
    double first = 0, step = 0;
    while (frames >> i >> kind >> first >> step) {
        if (i < 1 || i > out.size()) return {};
        Frames* known = out[i - 1].Kind(kind);
        if (!known) return {};
        Frames& f = *known;
        f.first = first;
        f.step = step;
        std::ifstream values(root + "/" + std::to_string(i) + "." + kind);
        std::string token;
        // Praat writes "--undefined--" for frames it could not measure.
        while (values >> token)
            f.v.push_back(token[0] == '-' && token.size() > 1 && token[1] == '-' ? 0 : std::atof(token.c_str()));
    }
    for (size_t r = 0; r < out.size(); ++r) {
        std::ifstream values(root + "/" + std::to_string(r + 1) + ".pulses");
        if (!values) return {};
        for (double t; values >> t;) out[r].pulses.push_back(t);
    }
    return out;
}

// The engine's own voice: each distinct syllable of the build's input, said
// by the speech engine alone as the build asks it (its options read from
// the build's script) and measured as the recordings are: flat, every tone
// alike. A syllable is keyed by its engine table and phonemes.
struct EngineVoice {
    std::map<std::string, size_t> index;  // key -> analyses, waves
    std::vector<Analysis> analyses;
    std::vector<pitch::Wave> waves;
    std::string fault;
};

inline std::string EngineKey(const std::string& token) {
    std::istringstream fields(token);
    std::string table, phonemes;
    std::getline(fields, table, '/');
    std::getline(fields, phonemes, '/');
    return table + "/" + phonemes;
}

inline EngineVoice SpeakAlone(const std::vector<std::string>& tokens) {
    EngineVoice e;
    contenttest::TempFolder dir;
    const std::string root = dir.path.utf8_string();
    std::vector<std::string> paths;
    {
        std::ofstream jobs(root + "/jobs.txt");
        for (const std::string& token : tokens) {
            const std::string key = EngineKey(token);
            if (e.index.count(key)) continue;
            if (key.find_first_of("\"$`\\ ") != std::string::npos) {
                e.fault = "cannot quote the engine input '" + key + "'";
                return e;
            }
            const size_t slash = key.find('/');
            const std::string phonemes = key.substr(slash + 1);
            e.index[key] = paths.size();
            paths.push_back(root + "/" + std::to_string(paths.size()) + ".wav");
            jobs << key.substr(0, slash) << " " << paths.back() << " \"[[" << phonemes << "]]\"\n";
        }
    }
    const std::string script = recording::kSource + "/make-recordings.sh";
    const std::string command = "cd '" + root + "' && eval \"$(grep '^engine=' '" + script +
                                "')\" && [ -n \"$engine\" ] && export engine && xargs -P 3 -L 1 sh -c "
                                "'espeak-ng -v \"$0\" $engine -w \"$1\" \"$2\"' <jobs.txt";
    if (recording::Shell(command) != 0) {
        e.fault = "the engine did not speak the syllables alone";
        return e;
    }
    e.analyses = Analyse(paths);
    if (e.analyses.size() != paths.size()) {
        e.fault = "Praat measured " + std::to_string(e.analyses.size()) + " of the engine's " +
                  std::to_string(paths.size()) + " syllables";
        return e;
    }
    for (const std::string& p : paths) e.waves.push_back(pitch::ReadWave(p));
    return e;
}

// Integrated loudness in LUFS as broadcast meters measure it: the
// K-weighting, mean squares over 400 ms blocks every 100 ms, an absolute
// gate at -70 LUFS and a relative one 10 LU under the loudness of the
// blocks left. A recording shorter than a block is one block.
//
// The K-weighting is published as two biquads at 48 kHz (a high shelf, then
// a high-pass). At another rate each is taken back to the analogue filter
// it was made from and made again for that rate, the frequency axis matched
// at 997 Hz, where the meter is calibrated.
struct Biquad {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

inline Biquad KWeightingStage(int stage, double fs) {
    static const double kPublished[2][5] = {
        {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
        {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621},
    };
    const double* p = kPublished[stage];
    const double c = 2 * 48000.0;
    // s-plane polynomials (s^2, s, 1) of the published filter.
    const double num[3] = {p[0] - p[1] + p[2], 2 * c * (p[0] - p[2]), c * c * (p[0] + p[1] + p[2])};
    const double den[3] = {1 - p[3] + p[4], 2 * c * (1 - p[4]), c * c * (1 + p[3] + p[4])};
    const double k = c * std::tan(M_PI * 997 / 48000) / std::tan(M_PI * 997 / fs);
    auto z = [&](const double* q, int i) {
        return i == 0   ? q[0] * k * k + q[1] * k + q[2]
               : i == 1 ? 2 * (q[2] - q[0] * k * k)
                        : q[0] * k * k - q[1] * k + q[2];
    };
    const double a0 = z(den, 0);
    return {z(num, 0) / a0, z(num, 1) / a0, z(num, 2) / a0, z(den, 1) / a0, z(den, 2) / a0};
}

inline double IntegratedLoudness(const pitch::Wave& w) {
    const double fs = w.rate;
    Biquad shelf = KWeightingStage(0, fs), highPass = KWeightingStage(1, fs);
    std::vector<double> y(w.samples.size());
    for (size_t i = 0; i < y.size(); ++i) y[i] = highPass(shelf(w.samples[i]));
    const size_t block = std::min(y.size(), size_t(0.4 * fs)), hop = size_t(0.1 * fs);
    std::vector<double> z;
    for (size_t s = 0; s + block <= y.size() && block > 0; s += hop) {
        double e = 0;
        for (size_t i = s; i < s + block; ++i) e += y[i] * y[i];
        z.push_back(e / double(block));
    }
    auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare + 1e-20); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double v : z)
            if (lufs(v) > gate) sum += v, ++n;
        return n ? sum / n : 0.0;
    };
    const double relative = lufs(gatedMean(-70)) - 10;
    return lufs(gatedMean(std::max(-70.0, relative)));
}

// The largest sample, in dBFS.
inline double PeakDb(const pitch::Wave& w) {
    double peak = 0;
    for (double s : w.samples) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(peak + 1e-12);
}

// The level (RMS, dBFS) of samples [from, to).
inline double LevelDb(const pitch::Wave& w, size_t from, size_t to) {
    double e = 0;
    to = std::min(to, w.samples.size());
    for (size_t i = from; i < to; ++i) e += w.samples[i] * w.samples[i];
    return to > from ? 10 * std::log10(e / double(to - from) + 1e-12) : -120;
}

// Where the sound stops: the ends of every stretch of sound followed by at
// least 10 ms of digital silence or by the end of the file, as sample
// positions just past the last sample that is not zero.
inline std::vector<size_t> SoundEnds(const pitch::Wave& w) {
    std::vector<size_t> ends;
    const size_t gap = size_t(w.rate / 100);
    size_t lastSound = 0;
    bool sounding = false;
    for (size_t i = 0; i < w.samples.size(); ++i) {
        if (w.samples[i] != 0) {
            lastSound = i + 1;
            sounding = true;
        } else if (sounding && i + 1 - lastSound >= gap) {
            ends.push_back(lastSound);
            sounding = false;
        }
    }
    if (sounding) ends.push_back(lastSound);
    return ends;
}

// Stretches of at least `least` samples that are exactly zero, as [from, to).
inline std::vector<std::pair<size_t, size_t>> DigitalSilences(const pitch::Wave& w, size_t least) {
    std::vector<std::pair<size_t, size_t>> out;
    size_t run = 0;
    for (size_t i = 0; i <= w.samples.size(); ++i) {
        if (i < w.samples.size() && w.samples[i] == 0) {
            ++run;
            continue;
        }
        if (run >= least) out.push_back({i - run, i});
        run = 0;
    }
    return out;
}

// Bark, after Traunmüller.
inline double Bark(double hz) { return 26.81 * hz / (1960 + hz) - 0.53; }

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace voice
