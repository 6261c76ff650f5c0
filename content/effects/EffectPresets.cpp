/*
 * Fills in one ParticleSettings per effect and registers each with the engine under its name. A
 * field that a builder doesn't set keeps its default from ParticleSettings, so changing a default
 * there alters these effects too. effectPreset registers first and then looks the name up, so its
 * callers need no set-up call.
 */
#include "content/effects/EffectPresets.h"

#include "engine/render/Effects.h"

namespace content {

namespace {

engine::ParticleSettings dropPuff() {
    engine::ParticleSettings s;
    s.count = 10;
    s.lifetime = 0.45f;
    s.speed = 1.5f;
    s.direction = 90;
    s.spread = 160;
    s.color = {0.85f, 0.82f, 0.75f, 0.9f};
    // The same colour with zero alpha, so the dust fades without changing hue.
    s.endColor = {0.85f, 0.82f, 0.75f, 0};
    s.gravity = 1;
    s.size = 0.15f;
    return s;
}

engine::ParticleSettings blood() {
    engine::ParticleSettings s;
    s.count = 14;
    s.lifetime = 0.6f;
    s.speed = 3;
    // A full circle, so no direction is set.
    s.spread = 360;
    s.color = {0.75f, 0.05f, 0.05f, 1};
    s.endColor = {0.5f, 0.02f, 0.02f, 0};
    s.gravity = 9.8f;
    s.size = 0.08f;
    return s;
}

engine::ParticleSettings spark() {
    engine::ParticleSettings s;
    s.count = 8;
    s.lifetime = 0.25f;
    s.speed = 5;
    s.spread = 360;
    s.color = {1, 0.95f, 0.6f, 1};
    s.endColor = {1, 0.6f, 0.1f, 0};
    s.gravity = 4;
    s.size = 0.05f;
    return s;
}

engine::ParticleSettings muzzleFlash() {
    engine::ParticleSettings s;
    s.count = 6;
    s.lifetime = 0.08f;
    s.speed = 2;
    s.direction = 0;
    s.spread = 40;
    s.color = {1, 0.9f, 0.4f, 1};
    s.endColor = {1, 0.5f, 0.1f, 0};
    s.size = 0.12f;
    return s;
}

engine::ParticleSettings explosion() {
    engine::ParticleSettings s;
    s.count = 40;
    s.lifetime = 0.7f;
    s.speed = 6;
    s.spread = 360;
    s.color = {1, 0.7f, 0.2f, 1};
    // Orange turns to grey while the alpha drops, so the fire seems to end as smoke.
    s.endColor = {0.3f, 0.3f, 0.3f, 0};
    s.gravity = 2;
    s.size = 0.25f;
    return s;
}

engine::ParticleSettings machineWreck() {
    engine::ParticleSettings s;
    s.count = 50;
    s.lifetime = 1.6f;
    s.speed = 4;
    s.direction = 90;
    s.spread = 150;
    s.color = {0.45f, 0.33f, 0.22f, 1};
    s.endColor = {0.35f, 0.35f, 0.35f, 0};
    s.gravity = 6;
    s.size = 0.3f;
    return s;
}

engine::ParticleSettings dragonFlame() {
    engine::ParticleSettings s;
    s.count = 20;
    // The other presets set a count and leave the rate at its default; this one sets both.
    s.rate = 160;
    s.lifetime = 0.55f;
    s.speed = 13;
    s.speedSpread = 0.4f;
    s.spread = 24;
    s.color = {1.0f, 0.82f, 0.25f, 1};
    s.endColor = {0.85f, 0.15f, 0.05f, 0};
    s.size = 0.45f;
    // Well above the sorting orders of 10 to 15 that the fighters' pieces use.
    s.sortingOrder = 30;
    return s;
}

}  // namespace

void registerEffectPresets() {
    static bool done = false;
    // Keeps later calls from registering the presets again, so effectPreset can call this each
    // time.
    if (done) return;
    done = true;
    engine::Effects::registerPreset(effect::DropPuff, dropPuff());
    engine::Effects::registerPreset(effect::Blood, blood());
    engine::Effects::registerPreset(effect::Spark, spark());
    engine::Effects::registerPreset(effect::MuzzleFlash, muzzleFlash());
    engine::Effects::registerPreset(effect::Explosion, explosion());
    engine::Effects::registerPreset(effect::MachineWreck, machineWreck());
    engine::Effects::registerPreset(effect::DragonFlame, dragonFlame());
}

engine::ParticleSettings effectPreset(const char* name) {
    registerEffectPresets();
    return engine::Effects::preset(name);
}

}  // namespace content
