/*
 * Creates clips in two ways that end in the same state: create() takes finished samples, while
 * deferred() keeps a maker that the first samples() call runs. A once flag guards the making, so
 * threads that read at the same moment wait for one result.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
bool valid(const std::string& name, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) {
        log::error(str("audio clip '", name, "': ", channels, " channels (1 or 2 expected)"));
        return false;
    }
    if (sampleRate <= 0) {
        log::error(str("audio clip '", name, "': sample rate ", sampleRate, " is not positive"));
        return false;
    }
    return true;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate) {
    // Checked before the division below, where a channel count of 0 would be undefined.
    if (!valid(name, channels, sampleRate)) return nullptr;
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        log::error(str("audio clip '", name, "': ", samples.size(), " samples do not fill whole frames of ", channels,
                       " channels"));
        return nullptr;
    }
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), frames, channels, sampleRate));
    clip->samples_ = std::move(samples);
    // Uses up the flag with an empty call. Without it the first samples() would run make() on a
    // clip that has no maker.
    std::call_once(clip->once_, [] {});
    clip->made_.store(true, std::memory_order_release);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::deferred(std::string name, size_t frames, int channels, int sampleRate,
                                               Maker make) {
    if (!valid(name, channels, sampleRate)) return nullptr;
    if (!make) {
        log::error(str("audio clip '", name, "': no maker"));
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), frames, channels, sampleRate));
    clip->maker_ = std::move(make);
    return clip;
}

void AudioClip::make() const {
    std::vector<float> s = maker_();
    const size_t want = frames_ * static_cast<size_t>(channels_);
    // The length was promised at creation, so the samples are fitted to it: 100 stereo frames need
    // 200 values, and a maker that gives 180 gets 20 zeros added.
    if (s.size() != want) {
        log::error(str("audio clip '", name_, "': made ", s.size(), " samples, ", want, " expected"));
        s.resize(want, 0.0f);
    }
    samples_ = std::move(s);
    maker_ = nullptr;  // what it captured goes now
    // Stored last, with release order, so a thread that sees made() true also sees the finished
    // samples.
    made_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::samples() const {
    // If the maker throws, the flag stays unset and the next read tries again.
    std::call_once(once_, [this] { make(); });
    return samples_;
}

}  // namespace engine
