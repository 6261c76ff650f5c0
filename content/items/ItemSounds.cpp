/*
 * Builds the item sound effects from tones and filtered noise and hands them to the engine's
 * synthesiser by name. Each maker function fills its own Buffer, layers sounds at chosen start
 * times, normalises the mix last and returns it. The table in recipes() ties a name and length to
 * each maker, and both registration and the public name list read it. itemSound() registers before
 * it asks for a clip, so a caller needs no setup call.
 */
#include "content/items/ItemSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/Synth.h"

namespace content::items {

namespace {

using namespace engine::synth;

// A swing: noise whose cutoff rises and falls over the span, swelling in and out.
void whoosh(Buffer& b, double dur, double peakHz, uint32_t seed) {
    // The noise gets a buffer of its own so the swell below shapes it alone and leaves what b
    // already holds untouched.
    Buffer raw(dur);
    noise(
        raw, 0, dur, 1.0f, 0, 1e9, seed,
        [dur, peakHz](double t) { return 300 + peakHz * std::sin(kPi * std::min(1.0, t / dur)); }, 150);
    for (size_t i = 0; i < std::min(b.s.size(), raw.s.size()); ++i) {
        const double x = static_cast<double>(i) / kSampleRate / dur;
        // Squared sine: half volume a quarter of the way in, full at the middle. Clamping x to 1
        // keeps samples past dur near silence; without it the square would swell again.
        b.s[i] += static_cast<float>(raw.s[i] * std::pow(std::sin(kPi * std::min(1.0, x)), 2.0));
    }
}

Buffer meleeBlade() {
    Buffer b(0.45);
    whoosh(b, 0.25, 4000, 201);
    const double partials[] = {1850, 2960, 4410};
    // The ring starts at 0.2 s, before the swing ends at 0.25 s, so the two overlap instead of
    // leaving a gap.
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
    tone(b, 0, 0.6, 70, 130, 0.8f, 0.03, 0.5, Shape::Brass);
    noise(
        b, 0, 0.6, 0.35f, 0.02, 0.5, 221, [](double t) { return 1500 + 2500 * t; }, 400);
    normalize(b, 0.7f);
    return b;
}

Buffer meleeLight() {
    Buffer b(0.5);
    tone(b, 0, 0.5, 140, 95, 0.7f, 0.02, 0.35, Shape::Brass);
    tone(b, 0, 0.5, 280, 420, 0.35f, 0.02, 0.25);
    noise(
        b, 0, 0.3, 0.15f, 0.01, 0.1, 231, [](double) { return 3000; }, 1000);
    normalize(b, 0.7f);
    return b;
}

Buffer meleeScissors() {
    Buffer b(0.3);
    for (int k = 0; k < 2; ++k) {
        // The snips start at 0.02 s and 0.15 s; the seed 241 + k differs for each.
        const double at = 0.02 + 0.13 * k;
        noise(
            b, at, 0.06, 1.0f, 0, 0.012, 241 + k, [](double) { return 9000; }, 2500);
        tone(b, at, 0.08, 3200, 2600, 0.3f, 0.0005, 0.015);
    }
    normalize(b, 0.7f);
    return b;
}

Buffer trapSnap() {
    Buffer b(0.4);
    noise(
        b, 0, 0.05, 1.0f, 0, 0.008, 251, [](double) { return 10000; }, 1500);
    const double partials[] = {620, 1540, 2470};
    for (int k = 0; k < 3; ++k) tone(b, 0, 0.4, partials[k], partials[k], 0.5f / (k + 1), 0.0005, 0.09 / (k + 1));
    tone(b, 0, 0.2, 160, 80, 0.6f, 0.001, 0.04);
    normalize(b, 0.85f);
    return b;
}

struct Recipe {
    const char* name;
    // Must be kept equal to the Buffer length inside make, as in 0.45 for meleeBlade.
    double seconds;  // the clip's length
    Buffer (*make)();
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> list = {
        {"melee_blade", 0.45, meleeBlade}, {"melee_blunt", 0.45, meleeBlunt},      {"melee_saw", 0.6, meleeSaw},
        {"melee_light", 0.5, meleeLight},  {"melee_scissors", 0.3, meleeScissors}, {"trap_snap", 0.4, trapSnap},
    };
    return list;
}

}  // namespace

void registerItemSounds() {
    static bool done = false;
    if (done) return;
    // Set before the loop, so a nested call would return at once.
    done = true;
    for (const auto& r : recipes()) engine::Synth::registerRecipe(r.name, r.seconds, r.make);
}

const std::vector<std::string>& itemSoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& r : recipes()) out.emplace_back(r.name);
        return out;
    }();
    return names;
}

std::shared_ptr<engine::AudioClip> itemSound(const std::string& name) {
    registerItemSounds();
    return engine::Synth::make(name);
}

}  // namespace content::items
