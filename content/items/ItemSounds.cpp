#include "content/items/ItemSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Log.h"

namespace content::items {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

// Its own noise source, so making a sound never moves the game's seeded random numbers.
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

struct Buffer {
    std::vector<float> s;
    explicit Buffer(double seconds) : s(static_cast<size_t>(seconds * kRate + 0.5), 0.0f) {}
    size_t from(double at) const { return std::min(s.size(), static_cast<size_t>(std::max(0.0, at) * kRate)); }
    size_t to(double at, double dur) const { return std::min(s.size(), static_cast<size_t>((at + dur) * kRate)); }
};

double envelope(double t, double attack, double decay) {
    return attack > 0 && t < attack ? t / attack : std::exp(-(t - std::max(attack, 0.0)) / decay);
}

double lowpass(double hz) { return 1.0 - std::exp(-2.0 * kPi * hz / kRate); }

// A sine (or, with `buzz`, a sawtooth-like) tone gliding from f0 to f1.
void tone(Buffer& b, double at, double dur, double f0, double f1, float amp, double attack, double decay,
          bool buzz = false) {
    double phase = 0;
    for (size_t i = b.from(at), end = b.to(at, dur); i < end; ++i) {
        const double t = static_cast<double>(i) / kRate - at;
        phase += 2.0 * kPi * f0 * std::pow(f1 / f0, t / dur) / kRate;
        double v = 0;
        if (buzz)
            for (int k = 1; k <= 9; ++k) v += std::sin(k * phase) / k;
        else
            v = std::sin(phase);
        b.s[i] += static_cast<float>(v * amp * envelope(t, attack, decay));
    }
}

// Noise through a low-pass whose cutoff may move with time, and an optional high-pass.
void noise(Buffer& b, double at, double dur, float amp, double attack, double decay, uint32_t seed,
           const std::function<double(double)>& cutoff, double highpass = 0) {
    Noise n(seed);
    double lp = 0, hp = 0;
    const double hpA = highpass > 0 ? lowpass(highpass) : 0;
    for (size_t i = b.from(at), end = b.to(at, dur); i < end; ++i) {
        const double t = static_cast<double>(i) / kRate - at;
        lp += lowpass(cutoff(t)) * (n.next() - lp);
        double v = lp;
        if (highpass > 0) {
            hp += hpA * (v - hp);
            v -= hp;
        }
        b.s[i] += static_cast<float>(v * amp * envelope(t, attack, decay));
    }
}

// A swing: noise whose cutoff rises and falls over the span.
void whoosh(Buffer& b, double dur, double peakHz, uint32_t seed) {
    Buffer raw(dur);
    noise(raw, 0, dur, 1.0f, 0, 1e9, seed,
          [dur, peakHz](double t) { return 300 + peakHz * std::sin(kPi * std::min(1.0, t / dur)); }, 150);
    for (size_t i = 0; i < std::min(b.s.size(), raw.s.size()); ++i) {
        const double x = static_cast<double>(i) / kRate / dur;
        b.s[i] += static_cast<float>(raw.s[i] * std::pow(std::sin(kPi * std::min(1.0, x)), 2.0));
    }
}

void normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b.s) m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    for (float& v : b.s) v *= peak / m;
}

void fadeEnds(Buffer& b) {
    const size_t in = std::min(b.s.size(), static_cast<size_t>(0.001 * kRate));
    const size_t out = std::min(b.s.size(), static_cast<size_t>(0.010 * kRate));
    for (size_t i = 0; i < in; ++i) b.s[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) b.s[b.s.size() - 1 - i] *= static_cast<float>(i) / out;
}

Buffer meleeBlade() {
    Buffer b(0.45);
    whoosh(b, 0.25, 4000, 201);
    const double partials[] = {1850, 2960, 4410};
    for (int k = 0; k < 3; ++k) tone(b, 0.2, 0.25, partials[k], partials[k] * 0.99, 0.25f / (k + 1), 0.001, 0.08);
    normalize(b, 0.75f);
    return b;
}

Buffer meleeBlunt() {
    Buffer b(0.45);
    whoosh(b, 0.28, 1200, 211);
    tone(b, 0.26, 0.19, 120, 60, 1.0f, 0.002, 0.05);
    noise(b, 0.26, 0.15, 0.6f, 0, 0.03, 212, [](double) { return 700; });
    normalize(b, 0.8f);
    return b;
}

Buffer meleeSaw() {
    Buffer b(0.6);
    tone(b, 0, 0.6, 70, 130, 0.8f, 0.03, 0.5, true);
    noise(b, 0, 0.6, 0.35f, 0.02, 0.5, 221, [](double t) { return 1500 + 2500 * t; }, 400);
    normalize(b, 0.7f);
    return b;
}

Buffer meleeLight() {
    Buffer b(0.5);
    tone(b, 0, 0.5, 140, 95, 0.7f, 0.02, 0.35, true);
    tone(b, 0, 0.5, 280, 420, 0.35f, 0.02, 0.25);
    noise(b, 0, 0.3, 0.15f, 0.01, 0.1, 231, [](double) { return 3000; }, 1000);
    normalize(b, 0.7f);
    return b;
}

Buffer meleeScissors() {
    Buffer b(0.3);
    for (int k = 0; k < 2; ++k) {
        const double at = 0.02 + 0.13 * k;
        noise(b, at, 0.06, 1.0f, 0, 0.012, 241 + k, [](double) { return 9000; }, 2500);
        tone(b, at, 0.08, 3200, 2600, 0.3f, 0.0005, 0.015);
    }
    normalize(b, 0.7f);
    return b;
}

Buffer trapSnap() {
    Buffer b(0.4);
    noise(b, 0, 0.05, 1.0f, 0, 0.008, 251, [](double) { return 10000; }, 1500);
    const double partials[] = {620, 1540, 2470};
    for (int k = 0; k < 3; ++k) tone(b, 0, 0.4, partials[k], partials[k], 0.5f / (k + 1), 0.0005, 0.09 / (k + 1));
    tone(b, 0, 0.2, 160, 80, 0.6f, 0.001, 0.04);
    normalize(b, 0.85f);
    return b;
}

struct Recipe {
    std::string name;
    Buffer (*make)();
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> list = {
        {"melee_blade", meleeBlade}, {"melee_blunt", meleeBlunt},       {"melee_saw", meleeSaw},
        {"melee_light", meleeLight}, {"melee_scissors", meleeScissors}, {"trap_snap", trapSnap},
    };
    return list;
}

}  // namespace

const std::vector<std::string>& itemSoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& r : recipes()) out.push_back(r.name);
        return out;
    }();
    return names;
}

std::shared_ptr<engine::AudioClip> itemSound(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    for (const auto& r : recipes()) {
        if (r.name != name) continue;
        Buffer b = r.make();
        fadeEnds(b);
        auto clip = engine::AudioClip::create(name, std::move(b.s), 1, kRate);
        cache[name] = clip;
        return clip;
    }
    engine::log::error(engine::str("no item sound named '", name, "'"));
    return nullptr;
}

}  // namespace content::items
