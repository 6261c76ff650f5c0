/*
 * Builds short mono clips in code: tones, filtered noise and crackle are layered into a Buffer,
 * and normalize sets the level as the last step. Strengths inside a recipe therefore matter mainly
 * against each other. registerSoundRecipes hands the builder functions to engine::Synth with a
 * name, a length and a loop flag. The length in that table is written by hand apart from the
 * builder, so a change to a buffer's size has to be made in both places.
 */
#include "content/audio/SoundRecipes.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace content {

namespace {

using namespace engine::synth;
constexpr int kRate = kSampleRate;

Buffer click() {
    Buffer b(0.045);
    tone(b, 0, 0.045, 2400, 1800, 1.0f, 0.0005, 0.008);
    noise(b, 0, 0.02, 0.3f, 0, 0.004, 11, 12000, 3000);
    normalize(b, 0.7f);
    return b;
}

Buffer drop() {
    Buffer b(0.32);
    // The body slides down from 160 to 55 Hz for the thump; the chirp below climbs from 600 to 900
    // Hz, but at a fifth of the strength and only for the first 0.08 s.
    tone(b, 0, 0.32, 160, 55, 1.0f, 0.002, 0.09);
    noise(b, 0, 0.2, 0.5f, 0, 0.05, 21, 600);
    tone(b, 0, 0.08, 600, 900, 0.2f, 0.002, 0.04);
    normalize(b, 0.8f);
    return b;
}

Buffer fanfare() {
    Buffer b(1.0);
    const double notes[] = {523.25, 659.25, 783.99};
    // The notes sit back to back: the third starts at 0.32 s and ends at 0.48 s, just where the
    // held last note begins.
    for (int k = 0; k < 3; ++k) tone(b, 0.16 * k, 0.16, notes[k], notes[k], 0.8f, 0.015, 0.12, Shape::Brass);
    // Held for 0.52 s, which ends exactly with the 1.0 s buffer; the 523.25 Hz layer after it
    // doubles the note an octave lower.
    tone(b, 0.48, 0.52, 1046.5, 1046.5, 1.0f, 0.02, 0.35, Shape::Brass);
    tone(b, 0.48, 0.52, 523.25, 523.25, 0.4f, 0.02, 0.35, Shape::Brass);
    normalize(b, 0.8f);
    return b;
}

Buffer itemUse() {
    Buffer b(0.22);
    tone(b, 0, 0.09, 660, 660, 0.8f, 0.003, 0.05, Shape::Square);
    // Starts 0.01 s before the first blip ends, so there is no gap; 990 Hz is one and a half times
    // 660, a fifth up.
    tone(b, 0.08, 0.14, 990, 990, 1.0f, 0.003, 0.07, Shape::Square);
    normalize(b, 0.7f);
    return b;
}

Buffer hitRagdoll() {
    Buffer b(0.2);
    noise(b, 0, 0.2, 1.0f, 0.001, 0.035, 31, 900);
    tone(b, 0, 0.2, 110, 70, 0.8f, 0.002, 0.05);
    normalize(b, 0.85f);
    return b;
}

Buffer hitAndroid() {
    Buffer b(0.3);
    // The partials are not whole multiples of the lowest (1371 / 523 is about 2.62), which the ear
    // takes for struck metal and not for a musical note. The loop reads all three arrays by one
    // index, so they must keep the same length; higher partials are weaker and fade sooner.
    const double partials[] = {523, 1371, 2213, 3130};
    const float amps[] = {1.0f, 0.6f, 0.4f, 0.25f};
    const double decays[] = {0.09, 0.06, 0.04, 0.03};
    for (int k = 0; k < 4; ++k) tone(b, 0, 0.3, partials[k], partials[k], amps[k], 0.0005, decays[k]);
    noise(b, 0, 0.05, 0.4f, 0, 0.01, 41, 12000, 2000);
    normalize(b, 0.8f);
    return b;
}

Buffer hitBambo() {
    Buffer b(0.22);
    tone(b, 0, 0.22, 340, 300, 1.0f, 0.0008, 0.04);
    tone(b, 0, 0.22, 680, 680, 0.4f, 0.0008, 0.025);
    noise(b, 0, 0.05, 0.5f, 0, 0.012, 51, 2500, 600);
    normalize(b, 0.8f);
    return b;
}

Buffer impactRagdoll() {
    Buffer b(0.35);
    tone(b, 0, 0.35, 90, 45, 1.0f, 0.002, 0.1);
    noise(b, 0, 0.3, 0.7f, 0.001, 0.08, 61, 400);
    normalize(b, 0.85f);
    return b;
}

Buffer impactAndroid() {
    Buffer b(0.4);
    tone(b, 0, 0.4, 100, 50, 1.0f, 0.002, 0.08);
    tone(b, 0, 0.3, 900, 900, 0.3f, 0.001, 0.05);
    tone(b, 0, 0.3, 1530, 1530, 0.3f, 0.001, 0.05);
    // A weaker ring 0.06 s after the landing makes the rattle.
    tone(b, 0.06, 0.2, 1200, 1200, 0.25f, 0.001, 0.03);
    normalize(b, 0.85f);
    return b;
}

Buffer impactBambo() {
    Buffer b(0.35);
    tone(b, 0, 0.2, 260, 240, 1.0f, 0.001, 0.04);
    // Two weaker knocks follow the first at uneven gaps, 0.07 and then 0.06 s, like pieces
    // settling; the last ends at 0.28 s, inside the 0.35 s buffer.
    tone(b, 0.07, 0.15, 300, 290, 0.6f, 0.001, 0.03);
    tone(b, 0.13, 0.15, 280, 270, 0.35f, 0.001, 0.03);
    noise(b, 0, 0.05, 0.4f, 0, 0.01, 71, 2000, 500);
    normalize(b, 0.8f);
    return b;
}

// Loops: every step sounds after the start and dies out before the end, so the seam is silent.
Buffer walkRagdoll() {
    Buffer b(0.64);
    // The steps are half a loop apart, 0.32 of 0.64 s, so the gap across the seam equals the gap
    // inside and the gait stays even. Change the buffer and these times together.
    const double steps[] = {0.01, 0.33};
    for (int k = 0; k < 2; ++k) {
        // The second foot gets a slightly lower cutoff, so the two steps don't sound identical.
        noise(b, steps[k], 0.2, 1.0f, 0.004, 0.04, 81 + k, k ? 450 : 500);
        tone(b, steps[k], 0.2, 80, 60, 0.6f, 0.004, 0.04);
    }
    normalize(b, 0.6f);
    return b;
}

Buffer walkAndroid() {
    Buffer b(0.5);
    // Half of the 0.5 s loop apart. The latest layer, the second step's whine, ends at 0.26 + 0.03
    // + 0.12 = 0.41 s, before the seam.
    const double steps[] = {0.01, 0.26};
    for (int k = 0; k < 2; ++k) {
        tone(b, steps[k], 0.12, 700, 700, 0.7f, 0.001, 0.02);
        noise(b, steps[k], 0.05, 0.5f, 0, 0.008, 91 + k, 10000, 1500);
        tone(b, steps[k] + 0.03, 0.12, 380, 520, 0.15f, 0.02, 0.06, Shape::Square);
    }
    normalize(b, 0.6f);
    return b;
}

Buffer walkBambo() {
    Buffer b(0.7);
    // Half of the 0.7 s loop apart; the second step is over by 0.48 s.
    const double steps[] = {0.01, 0.36};
    for (int k = 0; k < 2; ++k) {
        tone(b, steps[k], 0.12, 420, 410, 1.0f, 0.0008, 0.02);
        tone(b, steps[k], 0.08, 840, 840, 0.3f, 0.0008, 0.012);
        noise(b, steps[k], 0.03, 0.4f, 0, 0.006, 101 + k, 3000, 700);
    }
    normalize(b, 0.6f);
    return b;
}

Buffer swordSwing() {
    Buffer b(0.32);
    const double dur = 0.32;
    // Cutoff rises to a peak past the middle of the swing, then falls.
    auto cutoff = [dur](double t) {
        const double x = t / dur;
        // Both branches give 3500 Hz at x = 0.55, so the sweep has no jump: 400 Hz at the start,
        // 3500 at the peak, 800 at the end.
        return x < 0.55 ? 400 + (3500 - 400) * (x / 0.55) : 3500 - (3500 - 800) * ((x - 0.55) / 0.45);
    };
    // The plain noise gets its own buffer of the same length as b, so the loop below can read
    // raw.s with b's index.
    Buffer raw(dur);
    noise(raw, 0, dur, 1.0f, 0, 1e9, 111, cutoff, 200);
    for (size_t i = 0; i < b.s.size(); ++i) {
        const double x = static_cast<double>(i) / kRate / dur;
        // The squared sine is zero at both ends, so the swing fades in and out without a click.
        // The power 0.8 moves the loudest point from the middle to x = 0.42, ahead of the cutoff's
        // peak.
        const double e = std::pow(std::sin(kPi * std::pow(x, 0.8)), 2.0);
        b.s[i] = static_cast<float>(raw.s[i] * e);
    }
    normalize(b, 0.75f);
    return b;
}

Buffer gunShot() {
    Buffer b(0.4);
    // The bright noise dies within a few hundredths of a second and makes the crack; the dull one
    // after it lasts longer and makes the boom with the low tone.
    noise(b, 0, 0.4, 1.0f, 0, 0.02, 121, 16000);
    noise(b, 0, 0.4, 0.8f, 0, 0.09, 122, 700);
    tone(b, 0, 0.4, 70, 40, 0.6f, 0.001, 0.1);
    normalize(b, 0.9f);
    return b;
}

Buffer explosion() {
    Buffer b(1.3);
    // The cutoff sinks from 500 to 150 Hz over the first second; min holds it there for the last
    // 0.3 s, where it would otherwise keep falling.
    noise(b, 0, 1.3, 1.0f, 0.005, 0.35, 131, [](double t) { return 500 - 350 * std::min(1.0, t / 1.0); });
    tone(b, 0, 1.3, 55, 30, 0.7f, 0.005, 0.4);
    crackle(b, 0.05, 0.75, 40, 0.3f, 133);
    normalize(b, 0.9f);
    return b;
}

Buffer arrow() {
    Buffer b(0.4);
    tone(b, 0, 0.28, 2600, 1500, 0.35f, 0.02, 0.3);
    noise(b, 0, 0.28, 0.15f, 0.02, 0.3, 141, 14000, 3000);
    // The thunk begins at 0.28 s, the moment the whistle stops.
    tone(b, 0.28, 0.12, 180, 90, 0.8f, 0.001, 0.03);
    noise(b, 0.28, 0.08, 0.5f, 0, 0.015, 142, 1200);
    normalize(b, 0.75f);
    return b;
}

Buffer fire() {
    Buffer b(1.1);
    noise(b, 0, 1.1, 0.35f, 0, 1e9, 151, 1200, 150);
    noise(b, 0, 1.1, 0.3f, 0, 1e9, 152, 300);
    crackle(b, 0, 1.1, 25, 0.6f, 153);
    // makeLoop takes 0.1 s of overlap off the 1.1 s buffer, which is why the table lists 1.0 s. It
    // comes before normalize, so the level is set on the samples that are kept.
    makeLoop(b, 0.1);
    normalize(b, 0.6f);
    return b;
}

Buffer machine() {
    Buffer b(0.9);
    tone(b, 0, 0.55, 70, 70, 0.15f, 0.03, 1e9, Shape::Brass);
    for (int k = 0; k < 8; ++k) {
        // The eighth ratchet tick starts at 0.475 s and is over by 0.525 s, leaving a short gap
        // before the clunk at 0.57 s.
        const double at = 0.02 + 0.065 * k;
        tone(b, at, 0.05, 1400, 1400, 0.4f, 0.0005, 0.006);
        noise(b, at, 0.03, 0.3f, 0, 0.004, 161 + k, 9000, 1000);
    }
    tone(b, 0.57, 0.33, 120, 60, 1.0f, 0.001, 0.08);
    noise(b, 0.57, 0.2, 0.6f, 0, 0.05, 171, 600);
    tone(b, 0.57, 0.3, 600, 600, 0.3f, 0.001, 0.06);
    normalize(b, 0.85f);
    return b;
}

Buffer gunBurst() {
    // Five quick cracks: one burst of an automatic weapon.
    Buffer b(0.55);
    // Each crack lasts 0.09 s of its 0.1 s slot, so they stay separate; the fifth ends at 0.49 s,
    // inside the buffer.
    for (int k = 0; k < 5; ++k) {
        const double at = 0.1 * k;
        noise(b, at, 0.09, 1.0f, 0, 0.012, 181 + k, 14000);
        noise(b, at, 0.09, 0.6f, 0, 0.04, 186 + k, 800);
        tone(b, at, 0.09, 90, 50, 0.4f, 0.001, 0.03);
    }
    normalize(b, 0.85f);
    return b;
}

Buffer rocket() {
    // A rising hiss as it leaves the tube, then a dull boom.
    Buffer b(0.9);
    // The cutoff climbs from 900 to 3400 Hz over the half second, which makes the hiss rise.
    noise(
        b, 0, 0.5, 0.8f, 0.02, 0.4, 191, [](double t) { return 900 + 5000 * t; }, 300);
    tone(b, 0, 0.5, 180, 420, 0.2f, 0.02, 0.5);
    // The boom starts 0.05 s before the hiss ends, so the two join without a hole.
    noise(b, 0.45, 0.45, 1.0f, 0.002, 0.15, 192, 500);
    tone(b, 0.45, 0.45, 60, 35, 0.8f, 0.002, 0.15);
    normalize(b, 0.9f);
    return b;
}

Buffer tesla() {
    // A buzzing arc with sharp zaps.
    Buffer b(0.6);
    tone(b, 0, 0.6, 120, 120, 0.35f, 0.01, 1e9, Shape::Square);
    noise(b, 0, 0.6, 0.3f, 0.01, 1e9, 201, 9000, 2500);
    crackle(b, 0, 0.6, 40, 0.9f, 202);
    normalize(b, 0.8f);
    return b;
}

Buffer magic() {
    // A shimmering upward sweep of bell tones.
    Buffer b(0.7);
    const double notes[] = {660, 880, 1100, 1320};
    // The notes enter 0.07 s apart and ring over one another; each drifts up by 2 %, for example
    // 660 to 673.2 Hz, for the shimmer.
    for (int k = 0; k < 4; ++k) tone(b, 0.07 * k, 0.5, notes[k], notes[k] * 1.02, 0.4f, 0.005, 0.18);
    noise(b, 0, 0.6, 0.12f, 0.05, 0.3, 211, 12000, 5000);
    normalize(b, 0.75f);
    return b;
}

Buffer throwing() {
    // A short whoosh of a throw.
    Buffer b(0.25);
    const double dur = 0.25;
    // The cutoff climbs from 600 to 3000 Hz across the clip.
    noise(
        b, 0, dur, 1.0f, 0.05, 0.08, 221, [dur](double t) { return 600 + 2400 * (t / dur); }, 250);
    normalize(b, 0.7f);
    return b;
}

}  // namespace

void registerSoundRecipes() {
    // Kept for the whole run, so a second call returns before registering any name again.
    static bool done = false;
    if (done) return;
    done = true;
    struct Recipe {
        const char* name;
        double seconds;  // the clip's length (a loop's less its overlap)
        // A plain function pointer: a builder takes no arguments and must return the finished,
        // levelled clip.
        Buffer (*make)();
        bool loops;
    };
    static const Recipe list[] = {
        {"click", 0.045, click, false},
        {"drop", 0.32, drop, false},
        {"fanfare", 1.0, fanfare, false},
        {"item_use", 0.22, itemUse, false},
        {"hit_ragdoll", 0.2, hitRagdoll, false},
        {"hit_android", 0.3, hitAndroid, false},
        {"hit_bambo", 0.22, hitBambo, false},
        {"impact_ragdoll", 0.35, impactRagdoll, false},
        {"impact_android", 0.4, impactAndroid, false},
        {"impact_bambo", 0.35, impactBambo, false},
        {"walk_ragdoll", 0.64, walkRagdoll, true},
        {"walk_android", 0.5, walkAndroid, true},
        {"walk_bambo", 0.7, walkBambo, true},
        {"sword_swing", 0.32, swordSwing, false},
        {"gun_shot", 0.4, gunShot, false},
        {"explosion", 1.3, explosion, false},
        {"arrow", 0.4, arrow, false},
        {"fire", 1.0, fire, true},
        {"machine", 0.9, machine, false},
        {"gun_burst", 0.55, gunBurst, false},
        {"rocket", 0.9, rocket, false},
        {"tesla", 0.6, tesla, false},
        {"magic", 0.7, magic, false},
        {"throw", 0.25, throwing, false},
    };
    for (const Recipe& r : list) engine::Synth::registerRecipe(r.name, r.seconds, r.make, r.loops);
}

}  // namespace content
