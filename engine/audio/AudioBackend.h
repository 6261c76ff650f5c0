#pragma once
// Where the mixed voices go: a sound device, or nowhere.
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Takes the voices to play from now on (sorted by id); hands back the previous list.
    virtual void submit(std::vector<MixVoice>& voices) = 0;
};

}  // namespace engine
