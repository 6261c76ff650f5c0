/*
 * Keeps named particle settings in one map for the whole process and turns them into short-lived
 * objects in the world. Spawning by name looks the settings up and hands them to the overload that
 * takes settings, which builds an object with an emitter and books its destruction at once.
 * Presets must be registered before they are spawned.
 */
#include "engine/render/Effects.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Built on first call, so a preset can be registered during static initialisation in another file.
std::map<std::string, ParticleSettings>& presets() {
    static std::map<std::string, ParticleSettings> m;
    return m;
}
}  // namespace

void Effects::registerPreset(const std::string& name, const ParticleSettings& settings) { presets()[name] = settings; }

bool Effects::hasPreset(const std::string& name) { return presets().count(name) != 0; }

ParticleSettings Effects::preset(const std::string& name) {
    auto it = presets().find(name);
    if (it != presets().end()) return it->second;
    log::error(str("no effect preset named '", name, "'"));
    return {};
}

GameObject* Effects::spawn(const std::string& presetName, Vec2 position, Transform* parent) {
    auto it = presets().find(presetName);
    if (it == presets().end()) {
        log::error(str("no effect preset named '", presetName, "'"));
        return nullptr;
    }
    return spawn(it->second, position, parent, presetName);
}

GameObject* Effects::spawn(const ParticleSettings& settings, Vec2 position, Transform* parent,
                           const std::string& name) {
    World& w = world();
    GameObject* go;
    {
        World::BuildScope scope(w);  // the burst happens once placed
        go = w.createObject(name, parent);
        go->transform().setPosition(position);
        auto* e = go->addComponent<ParticleEmitter>();
        // A copy, so the caller's settings or the stored preset keep their own rate.
        ParticleSettings s = settings;
        s.rate = 0;  // a one-shot effect must end
        e->setSettings(s);
    }
    // The longest a particle can live is its lifetime.
    w.destroy(go, settings.lifetime > 0 ? settings.lifetime + 0.05f : 0.05f);
    return go;
}

}  // namespace engine
