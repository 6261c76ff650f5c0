/*
 * Registers the four wound effects as world templates. Each effect's particle settings are built
 * once at registration, and its template passes that stored copy to Effects::spawn each time it
 * runs.
 */
#include "content/fighters/WoundEffects.h"

#include <string>

#include "content/effects/EffectPresets.h"
#include "engine/core/World.h"
#include "engine/render/Effects.h"

namespace content {

namespace {

engine::ParticleSettings bleed() {
    engine::ParticleSettings s = engine::Effects::preset(effect::Blood);
    s.count = 10;
    s.speed = 1.5f;
    s.direction = 270;  // drips
    s.spread = 120;
    return s;
}

engine::ParticleSettings hit() {
    engine::ParticleSettings s = engine::Effects::preset(effect::Spark);
    s.count = 6;
    return s;
}

engine::ParticleSettings splinters(int count, float speed, float size) {
    engine::ParticleSettings s;
    s.count = count;
    s.lifetime = 0.5f;
    s.speed = speed;
    s.spread = 360;
    s.color = {0.81f, 0.73f, 0.41f, 1};
    // The end alpha of 0 makes the pieces fade out.
    s.endColor = {0.55f, 0.46f, 0.2f, 0};
    s.gravity = 6;
    s.size = size;
    return s;
}

void add(engine::World& world, const char* name, engine::ParticleSettings settings) {
    // Settings and name are captured by value because the function runs after add() has returned.
    world.registerTemplate(name, [settings, n = std::string(name)] {
        return engine::Effects::spawn(settings, {0, 0}, nullptr, n);
    });
}

}  // namespace

void registerWoundEffects(engine::World& world) {
    // Has to come first: bleed() and hit() look up the Blood and Spark presets when called below.
    registerEffectPresets();
    add(world, kEffectBleed, bleed());
    add(world, kEffectHit, hit());
    add(world, kEffectBamboSmall, splinters(6, 2, 0.06f));
    add(world, kEffectBamboBig, splinters(16, 3.5f, 0.1f));
}

}  // namespace content
