/*
 * Maps effect names to recipes and turns a recipe into a shared clip on request. make() caches the
 * clip in its entry, so later calls return the same one, while render() runs the recipe each time
 * and stores nothing. Both go through run(), so they apply the same fades.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Entry {
    Synth::Recipe recipe;
    bool loops = false;
    double seconds = 0;               // 0: not known before it is made
    std::shared_ptr<AudioClip> clip;  // made at the first use
};

struct Registry {
    std::map<std::string, Entry> entries;
    std::vector<std::string> names;
};

Registry& registry() {
    // Built at the first call, so registration works even from static initialisers that run early.
    static Registry r;
    return r;
}
}  // namespace

void Synth::registerRecipe(const std::string& effectName, Recipe recipe, bool loops) {
    registerRecipe(effectName, 0, std::move(recipe), loops);
}

void Synth::registerRecipe(const std::string& effectName, double seconds, Recipe recipe, bool loops) {
    Registry& r = registry();
    auto [it, added] = r.entries.try_emplace(effectName);
    // Replacing a recipe also drops the cached clip, so the next make() builds a new one, while
    // holders of the old clip keep it. The name keeps its first place in names.
    it->second = Entry{std::move(recipe), loops, seconds > 0 ? seconds : 0, nullptr};
    if (added) r.names.push_back(effectName);
}

const std::vector<std::string>& Synth::names() { return registry().names; }

bool Synth::has(const std::string& effectName) { return registry().entries.count(effectName) != 0; }

namespace {
std::vector<float> run(const Synth::Recipe& recipe, bool loops) {
    synth::Buffer b = recipe();
    // A loop is left alone because fades at its ends would be heard as a dip at every wrap.
    if (!loops) synth::fadeEnds(b);
    return std::move(b.s);
}
}  // namespace

std::vector<float> Synth::render(const std::string& effectName) {
    auto& entries = registry().entries;
    auto it = entries.find(effectName);
    if (it == entries.end() || !it->second.recipe) return {};
    return run(it->second.recipe, it->second.loops);
}

std::shared_ptr<AudioClip> Synth::make(const std::string& effectName) {
    auto& entries = registry().entries;
    auto it = entries.find(effectName);
    if (it == entries.end() || !it->second.recipe) {
        log::error(str("no sound effect named '", effectName, "'"));
        return nullptr;
    }
    Entry& e = it->second;
    if (e.clip) return e.clip;
    // Captures copies, so a deferred clip does not depend on an entry that may be replaced before
    // its samples are made.
    auto samples = [recipe = e.recipe, loops = e.loops] { return run(recipe, loops); };
    if (e.seconds > 0)
        e.clip = AudioClip::deferred(effectName, synth::Buffer::framesFor(e.seconds), 1, kSampleRate, samples);
    else e.clip = AudioClip::create(effectName, samples(), 1, kSampleRate);
    return e.clip;
}

}  // namespace engine
