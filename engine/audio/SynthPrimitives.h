#pragma once
// The synthesiser's building blocks: a mono buffer at 44100 Hz and the tones, filtered noise and
// envelopes recipes mix into it. Noise comes from its own seeded source, so making a sound never
// moves the game's random numbers.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::synth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

enum class Shape { Sine, Square, Brass };

struct Buffer {
    std::vector<float> s;
    explicit Buffer(double seconds) : s(framesFor(seconds), 0.0f) {}
    static size_t framesFor(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }
    size_t from(double at) const { return std::min(s.size(), static_cast<size_t>(std::max(0.0, at) * kSampleRate)); }
    size_t to(double at, double dur) const { return std::min(s.size(), static_cast<size_t>((at + dur) * kSampleRate)); }
};

// Attack ramp, exponential decay, and a short release into the end of the span.
double envelope(double t, double dur, double attack, double decay);

// A tone gliding (exponentially) from f0 to f1 over its span.
void tone(Buffer& b, double at, double dur, double f0, double f1, float amp, double attack, double decay,
          Shape shape = Shape::Sine);

// Noise shaped by a low-pass cutoff (which may move with time) and an optional high-pass.
void noise(Buffer& b, double at, double dur, float amp, double attack, double decay, uint32_t seed,
           const std::function<double(double)>& lowpassHz, double highpassHz = 0);
void noise(Buffer& b, double at, double dur, float amp, double attack, double decay, uint32_t seed, double lowpassHz,
           double highpassHz = 0);

// Random short pops, as of burning wood or debris.
void crackle(Buffer& b, double at, double dur, double perSecond, float amp, uint32_t seed);

// Scales the whole buffer so its loudest sample reaches peak.
void normalize(Buffer& b, float peak);

// Short fades at both ends so a one-shot never starts or stops with a pop.
void fadeEnds(Buffer& b);

// Folds the last `overlap` seconds over the start, so the clip loops without a seam.
void makeLoop(Buffer& b, double overlap);

}  // namespace engine::synth
