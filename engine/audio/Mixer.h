#pragma once
// Sums the playing voices into the device's buffer. The audio thread calls mix(); the main thread
// hands over a fresh list of voices with exchange(). Both run under the device lock.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct MixVoice {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    float gain = 1;  // volume x one-shot scale, 0 when muted
    bool loop = false;
    // Kept by the mixer across exchanges: the place in the clip (in clip frames) and whether a
    // voice that does not loop has run out.
    double cursor = 0;
    bool done = false;
};

class Mixer {
public:
    Mixer(int deviceRate, int deviceChannels);

    // `next` (sorted by id) becomes the list to play; a voice already playing keeps its place.
    // The previous list comes back in `next`, so that it is freed off the audio thread.
    void exchange(std::vector<MixVoice>& next);
    // Fills `frames` frames of interleaved float output, clamped to -1..1.
    void mix(float* out, int frames);

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    const std::vector<MixVoice>& voices() const { return voices_; }

private:
    void mixVoice(MixVoice& v, float* out, int frames);

    int rate_;
    int channels_;
    std::vector<MixVoice> voices_;
};

}  // namespace engine
