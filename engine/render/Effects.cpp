#include "engine/render/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

ParticleSettings Effects::preset(EffectPreset kind) {
    ParticleSettings s;
    switch (kind) {
        case EffectPreset::DropPuff:  // dust where something lands
            s.count = 10; s.lifetime = 0.45f; s.speed = 1.5f; s.direction = 90; s.spread = 160;
            s.color = {0.85f, 0.82f, 0.75f, 0.9f}; s.endColor = {0.85f, 0.82f, 0.75f, 0}; s.gravity = 1; s.size = 0.15f;
            break;
        case EffectPreset::Blood:
            s.count = 14; s.lifetime = 0.6f; s.speed = 3; s.spread = 360;
            s.color = {0.75f, 0.05f, 0.05f, 1}; s.endColor = {0.5f, 0.02f, 0.02f, 0}; s.gravity = 9.8f; s.size = 0.08f;
            break;
        case EffectPreset::Spark:
            s.count = 8; s.lifetime = 0.25f; s.speed = 5; s.spread = 360;
            s.color = {1, 0.95f, 0.6f, 1}; s.endColor = {1, 0.6f, 0.1f, 0}; s.gravity = 4; s.size = 0.05f;
            break;
        case EffectPreset::MuzzleFlash:
            s.count = 6; s.lifetime = 0.08f; s.speed = 2; s.direction = 0; s.spread = 40;
            s.color = {1, 0.9f, 0.4f, 1}; s.endColor = {1, 0.5f, 0.1f, 0}; s.size = 0.12f;
            break;
        case EffectPreset::Explosion:
            s.count = 40; s.lifetime = 0.7f; s.speed = 6; s.spread = 360;
            s.color = {1, 0.7f, 0.2f, 1}; s.endColor = {0.3f, 0.3f, 0.3f, 0}; s.gravity = 2; s.size = 0.25f;
            break;
    }
    return s;
}

GameObject* Effects::spawn(EffectPreset kind, Vec2 position, Transform* parent) {
    static const char* names[] = {"DropPuff", "Blood", "Spark", "MuzzleFlash", "Explosion"};
    return spawn(preset(kind), position, parent, names[static_cast<int>(kind)]);
}

GameObject* Effects::spawn(const ParticleSettings& settings, Vec2 position, Transform* parent, const std::string& name) {
    World& w = world();
    GameObject* go;
    {
        World::BuildScope scope(w);  // the burst happens once placed
        go = w.createObject(name, parent);
        go->transform().setPosition(position);
        auto* e = go->addComponent<ParticleEmitter>();
        ParticleSettings s = settings;
        s.rate = 0;  // a one-shot effect must end
        e->setSettings(s);
    }
    // The longest a particle can live is its lifetime.
    w.destroy(go, settings.lifetime > 0 ? settings.lifetime + 0.05f : 0.05f);
    return go;
}

}  // namespace engine
