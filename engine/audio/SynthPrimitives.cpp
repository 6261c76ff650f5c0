#include "engine/audio/SynthPrimitives.h"

#include <cmath>

namespace engine::synth {

namespace {

// Its own noise source, so that making a sound never moves the game's seeded random numbers.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state / 4294967295.0 * 2.0 - 1.0);
    }
};

constexpr int kRate = kSampleRate;

}  // namespace

// Attack ramp, exponential decay, and a short release into the end of the span.
double envelope(double t, double dur, double attack, double decay) {
    double e = attack > 0 && t < attack ? t / attack : std::exp(-(t - std::max(attack, 0.0)) / decay);
    constexpr double kRelease = 0.004;
    if (dur - t < kRelease) e *= std::max(0.0, (dur - t) / kRelease);
    return e;
}

static double lowpassCoefficient(double hz) { return 1.0 - std::exp(-2.0 * kPi * hz / kRate); }

// A tone gliding (exponentially) from f0 to f1 over its span.
void tone(Buffer& b, double at, double dur, double f0, double f1, float amp, double attack, double decay, Shape shape) {
    double phase = 0;
    const size_t end = b.to(at, dur);
    for (size_t i = b.from(at); i < end; ++i) {
        const double t = static_cast<double>(i) / kRate - at;
        const double f = f0 * std::pow(f1 / f0, t / dur);
        phase += 2.0 * kPi * f / kRate;
        double v = 0;
        switch (shape) {
        case Shape::Sine: v = std::sin(phase); break;
        case Shape::Square:
            for (int k = 1; k <= 7; k += 2) v += std::sin(k * phase) / k;
            break;
        case Shape::Brass:
            for (int k = 1; k <= 8; ++k) v += std::sin(k * phase) / (k * (k > 2 ? 1.5 : 1.0));
            break;
        }
        b.s[i] += static_cast<float>(v * amp * envelope(t, dur, attack, decay));
    }
}

// Noise shaped by a low-pass cutoff (which may move with time) and an optional high-pass.
void noise(Buffer& b, double at, double dur, float amp, double attack, double decay, uint32_t seed,
           const std::function<double(double)>& lowpassHz, double highpassHz) {
    Noise n(seed);
    double lp = 0, hpState = 0;
    const double hpA = highpassHz > 0 ? lowpassCoefficient(highpassHz) : 0;
    const size_t end = b.to(at, dur);
    for (size_t i = b.from(at); i < end; ++i) {
        const double t = static_cast<double>(i) / kRate - at;
        lp += lowpassCoefficient(lowpassHz(t)) * (n.next() - lp);
        double v = lp;
        if (highpassHz > 0) {
            hpState += hpA * (v - hpState);
            v -= hpState;
        }
        b.s[i] += static_cast<float>(v * amp * envelope(t, dur, attack, decay));
    }
}

void noise(Buffer& b, double at, double dur, float amp, double attack, double decay, uint32_t seed, double lowpassHz,
           double highpassHz) {
    noise(
        b, at, dur, amp, attack, decay, seed, [lowpassHz](double) { return lowpassHz; }, highpassHz);
}

// Random short pops, as of burning wood or debris.
void crackle(Buffer& b, double at, double dur, double perSecond, float amp, uint32_t seed) {
    Noise pick(seed);
    const int count = static_cast<int>(dur * perSecond);
    for (int k = 0; k < count; ++k) {
        const double when = at + (pick.next() * 0.5 + 0.5) * dur;
        const float a = amp * (0.4f + 0.6f * (pick.next() * 0.5f + 0.5f));
        noise(b, when, 0.012, a, 0.0005, 0.003, seed + 17u * (k + 1), 4000, 800);
    }
}

void normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b.s) m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    for (float& v : b.s) v *= peak / m;
}

// Short fades at both ends so a one-shot never starts or stops with a pop.
void fadeEnds(Buffer& b) {
    const size_t in = std::min(b.s.size(), static_cast<size_t>(0.001 * kRate));
    const size_t out = std::min(b.s.size(), static_cast<size_t>(0.010 * kRate));
    for (size_t i = 0; i < in; ++i) b.s[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) b.s[b.s.size() - 1 - i] *= static_cast<float>(i) / out;
}

// Folds the last `overlap` seconds over the start, so the clip loops without a seam.
void makeLoop(Buffer& b, double overlap) {
    const size_t x = std::min(b.s.size() / 2, static_cast<size_t>(overlap * kRate));
    const size_t keep = b.s.size() - x;
    for (size_t i = 0; i < x; ++i) {
        const float w = static_cast<float>(i) / x;
        b.s[i] = b.s[i] * w + b.s[keep + i] * (1 - w);
    }
    b.s.resize(keep);
}

}  // namespace engine::synth
