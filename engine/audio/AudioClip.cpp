#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate) {
    if (channels != 1 && channels != 2) {
        log::error(str("audio clip '", name, "': ", channels, " channels (1 or 2 expected)"));
        return nullptr;
    }
    if (sampleRate <= 0) {
        log::error(str("audio clip '", name, "': sample rate ", sampleRate, " is not positive"));
        return nullptr;
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        log::error(str("audio clip '", name, "': ", samples.size(), " samples do not fill whole frames of ", channels,
                       " channels"));
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

}  // namespace engine
