#pragma once

// A small pitch tracker for the course recordings: reads a PCM WAV file and
// measures its fundamental frequency frame by frame by autocorrelation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pitch {

struct Wave {
    bool valid = false;
    std::string fault;  // why it is not valid
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<double> samples;  // the first channel, -1..1
    double Seconds() const { return rate ? double(samples.size()) / rate : 0.0; }
};

inline uint32_t Le(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Walks the RIFF chunks; accepts 8- or 16-bit PCM with a data chunk that
// fits in the file.
inline Wave ReadWave(const std::string& path) {
    Wave w;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string b = s.str();
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        w.fault = "no RIFF/WAVE header";
        return w;
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            if (Le(b, body, 2) != 1) {
                w.fault = "not PCM";
                return w;
            }
            w.channels = int(Le(b, body + 2, 2));
            w.rate = int(Le(b, body + 4, 4));
            w.bits = int(Le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || w.channels < 1 || w.rate < 8000 || (w.bits != 16 && w.bits != 8)) {
                w.fault = "data before a usable format";
                return w;
            }
            // Speech engines writing to a pipe leave the size unset.
            const size_t end = (size == 0xFFFFFFFFu || body + size > b.size()) ? b.size() : body + size;
            if (size != 0xFFFFFFFFu && body + size > b.size()) {
                w.fault = "data chunk runs past the end of the file";
                return w;
            }
            const size_t frame = size_t(w.channels) * (w.bits / 8);
            for (size_t p = body; p + frame <= end; p += frame) {
                if (w.bits == 16)
                    w.samples.push_back(int16_t(Le(b, p, 2)) / 32768.0);
                else
                    w.samples.push_back((static_cast<unsigned char>(b[p]) - 128) / 128.0);
            }
            w.valid = true;
            return w;
        }
        at = body + size + (size & 1);
    }
    w.fault = "no data chunk";
    return w;
}

// The samples through a low-pass filter (two one-pole stages near 900 Hz):
// the formants above it make the waveform change shape from period to period.
inline std::vector<double> LowPass(const std::vector<double>& in, int rate) {
    const double a = std::exp(-2.0 * 3.14159265358979 * 900.0 / rate);
    std::vector<double> out(in.size());
    double y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        y1 = (1 - a) * in[i] + a * y1;
        y2 = (1 - a) * y1 + a * y2;
        out[i] = y2;
    }
    return out;
}

// F0 in Hz for each frame (10 ms steps, 25 ms windows); 0 where unvoiced.
inline std::vector<double> TrackF0(const Wave& wave, double minHz = 60, double maxHz = 400) {
    std::vector<double> f0;
    if (!wave.valid || wave.rate == 0) return f0;
    Wave w = wave;
    w.samples = LowPass(wave.samples, wave.rate);
    const size_t win = size_t(w.rate * 0.025), hop = size_t(w.rate * 0.010);
    const size_t minLag = size_t(w.rate / maxHz), maxLag = size_t(w.rate / minHz);
    double peakEnergy = 0;
    std::vector<double> energy;
    for (size_t start = 0; start + win + maxLag <= w.samples.size(); start += hop) {
        double e = 0;
        for (size_t i = 0; i < win; ++i) e += w.samples[start + i] * w.samples[start + i];
        energy.push_back(e);
        if (e > peakEnergy) peakEnergy = e;
    }
    for (size_t k = 0; k < energy.size(); ++k) {
        const size_t start = k * hop;
        // Quiet frames (breath, hiss, the fading end) carry no pitch worth
        // measuring: below a twentieth of the loudest frame or -34 dBFS.
        if (energy[k] < peakEnergy * 0.05 || energy[k] < 0.0004 * double(win)) {
            f0.push_back(0);
            continue;
        }
        // Normalised autocorrelation; the first lag near the best peak wins,
        // so a doubled period is not taken for the true one.
        std::vector<double> r(maxLag + 1, 0.0);
        double best = 0;
        for (size_t lag = minLag; lag <= maxLag; ++lag) {
            double xy = 0, xx = 0, yy = 0;
            for (size_t i = 0; i < win; ++i) {
                const double x = w.samples[start + i], y = w.samples[start + i + lag];
                xy += x * y;
                xx += x * x;
                yy += y * y;
            }
            r[lag] = (xx > 0 && yy > 0) ? xy / std::sqrt(xx * yy) : 0;
            if (r[lag] > best) best = r[lag];
        }
        if (best < 0.35) {
            f0.push_back(0);
            continue;
        }
        size_t chosen = 0;
        for (size_t lag = minLag + 1; lag < maxLag; ++lag) {
            if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
                chosen = lag;
                break;
            }
        }
        if (chosen == 0) {
            f0.push_back(0);
            continue;
        }
        // Parabolic interpolation between the neighbouring lags.
        const double a = r[chosen - 1], c = r[chosen], d = r[chosen + 1];
        const double den = a - 2 * c + d;
        const double shift = den != 0 ? 0.5 * (a - d) / den : 0;
        f0.push_back(w.rate / (double(chosen) + shift));
    }
    return f0;
}

// The voiced frames only, in order.
inline std::vector<double> Voiced(const std::vector<double>& f0) {
    std::vector<double> v;
    for (double f : f0)
        if (f > 0) v.push_back(f);
    return v;
}

inline double Semitones(double from, double to) { return 12.0 * std::log2(to / from); }

// The median over a fraction [from, to) of a voiced contour.
inline double MedianOver(const std::vector<double>& v, double from, double to) {
    if (v.empty()) return 0;
    size_t b = size_t(from * v.size()), e = size_t(to * v.size());
    if (e <= b) e = b + 1;
    if (e > v.size()) e = v.size();
    std::vector<double> part(v.begin() + long(b), v.begin() + long(e));
    std::sort(part.begin(), part.end());
    return part[part.size() / 2];
}

}  // namespace pitch
