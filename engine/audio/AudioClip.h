#pragma once
// A sound in memory: interleaved float PCM, mono or stereo. Immutable once made, so the mixer
// thread can read it while the game holds it. A deferred clip knows its length from the start and
// makes its samples at their first read, once: the game keeps its playback clocks on lengths
// alone, so a run with no sound device never makes them.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;

    // Returns null (and logs why) for a channel count other than 1 or 2, a rate that is not
    // positive, or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate);
    // A clip of `frames` frames whose samples `make` gives when first read; a maker that gives
    // another count is cut or padded with silence to it (and logged). Null as for create().
    static std::shared_ptr<AudioClip> deferred(std::string name, size_t frames, int channels, int sampleRate,
                                               Maker make);

    const std::string& name() const { return name_; }
    // Makes them first when deferred; safe from any thread.
    const std::vector<float>& samples() const;
    // False until a deferred clip's samples are made.
    bool made() const { return made_.load(std::memory_order_acquire); }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    // Sample frames (one value per channel each).
    size_t frames() const { return frames_; }
    // Seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }

private:
    AudioClip(std::string name, size_t frames, int channels, int sampleRate)
        : name_(std::move(name)), frames_(frames), channels_(channels), sampleRate_(sampleRate) {}
    void make() const;

    std::string name_;
    size_t frames_;
    int channels_;
    int sampleRate_;
    mutable Maker maker_;
    mutable std::vector<float> samples_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{false};
};

}  // namespace engine
