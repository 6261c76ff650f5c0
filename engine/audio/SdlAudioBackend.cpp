#include "engine/audio/SdlAudioBackend.h"

namespace engine {

namespace {
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(int sampleRate, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The mixer must exist before the device does: SDL keeps the userdata pointer from open on.
    std::unique_ptr<SdlAudioBackend> self(new SdlAudioBackend(0, sampleRate, kChannels));
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = &self->mixer_;
    // No format changes allowed: SDL converts, so the mixer always writes float stereo at our rate.
    // A device opens paused, so the callback cannot run before it is unpaused below.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (dev == 0) {
        error = SDL_GetError();
        self.reset();  // no device yet: nothing to close
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    self->device_ = dev;
    SDL_PauseAudioDevice(dev, 0);
    return self;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for the callback thread to end
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::submit(std::vector<MixVoice>& voices) {
    if (voices.empty() && mixer_.voices().empty()) return;
    // A clip first played is made here, on the main thread, not on the device's.
    for (const MixVoice& v : voices)
        if (v.clip) v.clip->samples();
    SDL_LockAudioDevice(device_);
    mixer_.exchange(voices);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::callback(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(user);
    int frames = bytes / static_cast<int>(sizeof(float) * mixer->channels());
    mixer->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
