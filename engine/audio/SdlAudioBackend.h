#pragma once
// The SDL sound device. Its callback thread mixes from the last list the main thread submitted;
// the device lock guards that list and nothing else.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output device; returns null and fills `error` when there is none.
    static std::unique_ptr<SdlAudioBackend> open(int sampleRate, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* name() const override { return "sdl"; }
    void submit(std::vector<MixVoice>& voices) override;
    int rate() const { return mixer_.rate(); }

private:
    SdlAudioBackend(SDL_AudioDeviceID device, int rate, int channels) : device_(device), mixer_(rate, channels) {}
    static void callback(void* user, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_;
    Mixer mixer_;
};

}  // namespace engine
