/*
 * Builds three sounds by layering tones and noise into a buffer, then evening out its peak level,
 * and registers each builder under its name for the synthesiser to use.
 */
#include "content/pets/PetSounds.h"

#include "engine/audio/Synth.h"

namespace content::pets {

namespace {

using namespace engine::synth;

Buffer roar() {
    Buffer b(1.3);
    tone(b, 0, 1.3, 95, 70, 1.0f, 0.12, 0.9, Shape::Brass);
    tone(b, 0, 1.3, 142, 100, 0.5f, 0.15, 0.8, Shape::Square);
    noise(
        b, 0, 1.3, 0.8f, 0.1, 0.7, 201, [](double t) { return 1800 - 900 * t; }, 120);
    crackle(b, 0.1, 1.1, 30, 0.25f, 202);
    fadeEnds(b);
    normalize(b, 0.85f);
    return b;
}

Buffer gallop() {
    Buffer b(0.7);
    const double beats[] = {0, 0.11, 0.2, 0.38};
    // Each beat is a falling tone with a short burst of noise on top. The last starts at 0.38 s
    // and its tone lasts 0.12 s, so the final 0.2 s stay silent.
    for (int k = 0; k < 4; ++k) {
        tone(b, beats[k], 0.12, 150, 80, 1.0f, 0.001, 0.03);
        noise(b, beats[k], 0.06, 0.5f, 0, 0.012, 211 + k, 2200, 300);
    }
    normalize(b, 0.8f);
    return b;
}

Buffer deathCry() {
    Buffer b(1.2);
    tone(b, 0, 0.8, 620, 180, 0.8f, 0.03, 0.5, Shape::Brass);
    tone(b, 0, 0.8, 930, 270, 0.3f, 0.03, 0.4);
    noise(b, 0, 0.8, 0.3f, 0.02, 0.4, 221, 2500, 400);
    tone(b, 0.85, 0.35, 110, 50, 1.0f, 0.002, 0.1);
    noise(b, 0.85, 0.3, 0.6f, 0, 0.08, 222, 700);
    fadeEnds(b);
    normalize(b, 0.85f);
    return b;
}

}  // namespace

void registerPetSounds() {
    static bool done = false;
    if (done) return;
    done = true;
    // The length given here repeats the one in the recipe's own buffer; change both together.
    engine::Synth::registerRecipe(kRoar, 1.3, roar);
    engine::Synth::registerRecipe(kGallop, 0.7, gallop);
    engine::Synth::registerRecipe(kDeathCry, 1.2, deathCry);
}

}  // namespace content::pets
