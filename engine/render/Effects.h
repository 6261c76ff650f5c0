#pragma once
// One-shot effects: an object with a bursting emitter that destroys itself when its particles die.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {

class GameObject;
class Transform;

enum class EffectPreset { DropPuff, Blood, Spark, MuzzleFlash, Explosion };

struct Effects {
    static ParticleSettings preset(EffectPreset kind);
    // Spawns the effect at a world position (under parent, when given); returns its object.
    static GameObject* spawn(EffectPreset kind, Vec2 position, Transform* parent = nullptr);
    static GameObject* spawn(const ParticleSettings& settings, Vec2 position, Transform* parent = nullptr,
                             const std::string& name = "Effect");
};

}  // namespace engine
