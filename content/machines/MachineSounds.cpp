/*
 * Synthesises the machines' sounds by layering tones, noise and crackle into one buffer per sound
 * and normalising the mix at the end. registerMachineSounds ties each recipe to its name.
 */
#include "content/machines/MachineSounds.h"

#include "engine/audio/Synth.h"

namespace content::machines {

namespace {

using namespace engine::synth;

Buffer twang() {
    Buffer b(0.5);
    // The string: a low pluck that bends down, its overtones dying first.
    tone(b, 0, 0.5, 196, 160, 1.0f, 0.001, 0.16, Shape::Brass);
    // Starts an octave above the string, 392 against 196, and fades sooner.
    tone(b, 0, 0.3, 392, 330, 0.35f, 0.001, 0.06);
    noise(b, 0, 0.05, 0.5f, 0, 0.01, 301, 5000, 800);
    tone(b, 0.01, 0.08, 240, 140, 0.5f, 0.001, 0.02);  // the knock of the frame
    normalize(b, 0.8f);
    return b;
}

Buffer boom() {
    Buffer b(1.2);
    tone(b, 0, 1.2, 80, 32, 1.0f, 0.002, 0.3);
    // The lambda sweeps downward: 2700 at t = 0, 1450 at t = 0.5.
    noise(b, 0, 0.9, 0.9f, 0.001, 0.18, 311, [](double t) { return 2500 * (1 - t) + 200; });
    noise(b, 0, 0.04, 0.6f, 0, 0.01, 312, 9000, 2000);
    crackle(b, 0.05, 0.5, 30, 0.25f, 313);
    normalize(b, 0.9f);
    return b;
}

// The creak is 14 short steps, 0.02 apart and 0.03 long, so they overlap; their starting pitch
// climbs from 300 to 456. It is over before the thud begins at 0.42.
Buffer creakAndThud() {
    Buffer b(1.0);
    // Creak: a rough, slowly rising squeal of wood under load.
    for (int k = 0; k < 14; ++k) tone(b, 0.02 * k, 0.03, 300 + 12 * k, 320 + 12 * k, 0.25f, 0.002, 0.02, Shape::Square);
    noise(b, 0, 0.3, 0.15f, 0.05, 0.2, 321, 1800, 500);
    // Thud: the counterweight comes down.
    tone(b, 0.42, 0.5, 90, 45, 1.0f, 0.002, 0.12);
    noise(b, 0.42, 0.3, 0.6f, 0, 0.06, 322, 500);
    crackle(b, 0.44, 0.3, 20, 0.2f, 323);
    normalize(b, 0.85f);
    return b;
}

Buffer panzerShot() {
    Buffer b(1.3);
    noise(b, 0, 0.05, 1.0f, 0, 0.012, 331, 12000, 3000);
    tone(b, 0, 1.3, 65, 28, 1.0f, 0.001, 0.35);
    noise(b, 0, 1.0, 0.8f, 0.002, 0.25, 332, [](double t) { return 1800 * (1 - t) + 150; });
    crackle(b, 0.1, 0.8, 25, 0.2f, 333);
    normalize(b, 0.95f);
    return b;
}

// Engine pieces start every 0.2 and last 0.22, which hides the joins.
Buffer panzerMove() {
    Buffer b(1.6);
    // The engine: a low buzz that wavers, under the tracks' clatter.
    for (int k = 0; k < 8; ++k)
        tone(b, 0.2 * k, 0.22, 46 + (k % 2) * 4, 48 + (k % 3) * 3, 0.6f, 0.02, 1e9, Shape::Brass);
    noise(b, 0, 1.6, 0.35f, 0.05, 1e9, 341, 400);
    // The last of the 20 clacks starts at 1.512 and still fits the buffer.
    for (int k = 0; k < 20; ++k) {
        double at = 0.03 + 0.078 * k;
        noise(b, at, 0.03, 0.25f, 0, 0.006, 342 + k, 6000, 1500);
    }
    normalize(b, 0.7f);
    return b;
}

}  // namespace

void registerMachineSounds() {
    // Makes repeated calls harmless.
    static bool done = false;
    if (done) return;
    done = true;
    // The length given here matches the recipe's Buffer; change both together.
    engine::Synth::registerRecipe(kTwangSound, 0.5, twang);
    engine::Synth::registerRecipe(kBoomSound, 1.2, boom);
    engine::Synth::registerRecipe(kThrowSound, 1.0, creakAndThud);
    engine::Synth::registerRecipe(kPanzerShotSound, 1.3, panzerShot);
    engine::Synth::registerRecipe(kPanzerMoveSound, 1.6, panzerMove);
}

}  // namespace content::machines
