#pragma once
// A sound in memory: interleaved float PCM, mono or stereo. Immutable once made, so the mixer
// thread can read it while the game holds it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Returns null (and logs why) for a channel count other than 1 or 2, a rate that is not
    // positive, or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    // Sample frames (one value per channel each).
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
        : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace engine
