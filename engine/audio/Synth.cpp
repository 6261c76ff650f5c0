#include "engine/audio/Synth.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Entry {
    Synth::Recipe recipe;
    bool loops = false;
    std::shared_ptr<AudioClip> clip;  // made at the first use
};

struct Registry {
    std::map<std::string, Entry> entries;
    std::vector<std::string> names;
};

Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void Synth::registerRecipe(const std::string& effectName, Recipe recipe, bool loops) {
    Registry& r = registry();
    auto [it, added] = r.entries.try_emplace(effectName);
    it->second = Entry{std::move(recipe), loops, nullptr};
    if (added) r.names.push_back(effectName);
}

const std::vector<std::string>& Synth::names() { return registry().names; }

bool Synth::has(const std::string& effectName) { return registry().entries.count(effectName) != 0; }

std::shared_ptr<AudioClip> Synth::make(const std::string& effectName) {
    auto& entries = registry().entries;
    auto it = entries.find(effectName);
    if (it == entries.end() || !it->second.recipe) {
        log::error(str("no sound effect named '", effectName, "'"));
        return nullptr;
    }
    Entry& e = it->second;
    if (e.clip) return e.clip;
    synth::Buffer b = e.recipe();
    if (!e.loops) synth::fadeEnds(b);
    e.clip = AudioClip::create(effectName, std::move(b.s), 1, kSampleRate);
    return e.clip;
}

}  // namespace engine
