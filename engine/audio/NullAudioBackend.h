#pragma once
// No device: voices are dropped, while the sources keep their own playback clocks.
#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    void submit(std::vector<MixVoice>& voices) override { voices.clear(); }
};

}  // namespace engine
