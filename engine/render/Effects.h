#pragma once
// One-shot effects: an object with a bursting emitter that destroys itself when its particles die.
// The game registers its effects as named presets (particle settings) at start-up.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {

class GameObject;
class Transform;

struct Effects {
    // Adds (or replaces) a named preset.
    static void registerPreset(const std::string& name, const ParticleSettings& settings);
    static bool hasPreset(const std::string& name);
    // The named preset's settings; defaults, with an error logged, for a name never registered.
    static ParticleSettings preset(const std::string& name);
    // Spawns the named effect at a world position (under parent, when given); its object carries
    // the preset's name. Null, with an error logged, for a name never registered.
    static GameObject* spawn(const std::string& presetName, Vec2 position, Transform* parent = nullptr);
    static GameObject* spawn(const ParticleSettings& settings, Vec2 position, Transform* parent = nullptr,
                             const std::string& name = "Effect");
};

}  // namespace engine
