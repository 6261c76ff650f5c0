#pragma once
// Sound effects made by code, so the repository carries no sound files. The game registers each
// effect as a recipe under a name (see engine/audio/SynthPrimitives.h for the building blocks);
// a name gives one mono clip at 44100 Hz, shared by every use. A recipe registered with its length
// is made only when a sound device first plays it; one without is made by the first make().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthPrimitives.h"

namespace engine {

class Synth {
public:
    static constexpr int kSampleRate = synth::kSampleRate;
    using Recipe = std::function<synth::Buffer()>;

    // Adds (or replaces) the recipe for a name. A one-shot gets short fades at both ends; a loop
    // is kept as made. Main thread only.
    static void registerRecipe(const std::string& effectName, Recipe recipe, bool loops = false);
    // The same with the clip's length in seconds, as the recipe's buffer ends up (a loop's less
    // its overlap): the clip is deferred, its samples made at their first read.
    static void registerRecipe(const std::string& effectName, double seconds, Recipe recipe, bool loops = false);

    // Every registered name, in the order of registration.
    static const std::vector<std::string>& names();
    static bool has(const std::string& effectName);
    // The named effect; null (with an error logged) for a name never registered. Main thread only.
    static std::shared_ptr<AudioClip> make(const std::string& effectName);
    // The samples the named recipe makes, afresh (not kept); empty for a name never registered.
    static std::vector<float> render(const std::string& effectName);
};

}  // namespace engine
