/*
 * Keeps each voice of a source as a clip plus a start time on the world's real-time clock, and
 * works out from those times what still sounds. Starting a voice registers the source with the
 * AudioSystem, which reads the voice lists in snapshot() and lets the source go once prune() finds
 * them empty. Changes to clip, loop or volume only alter this state, so the device learns of them
 * with the next submitted snapshot.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Frame times add up in floating point; a clip that lasts exactly N frames ends on the Nth.
constexpr double kClockSlack = 1e-6;
}  // namespace

AudioSource::~AudioSource() {
    // The system holds raw pointers to its sources, so a source must leave that list before it
    // dies. system_ is null when the system let go first.
    if (system_) system_->untrack(*this);
}

double AudioSource::now() const { return world().realtime(); }

bool AudioSource::canPlay() const { return isActiveAndEnabled(); }

AudioSystem& AudioSource::attach() {
    AudioSystem& sys = world().system<AudioSystem>();
    system_ = &sys;
    sys.track(*this);
    return sys;
}

bool AudioSource::sounding(const Voice& v, bool loops, double at) const {
    if (v.ended || !v.clip) return false;
    const double len = v.clip->length();
    if (len <= 0) return false;
    return loops || at - v.start < len - kClockSlack;
}

bool AudioSource::prune(double at) {
    auto pass = [&](std::vector<Voice>& list, bool loops) {
        for (auto& v : list)
            if (!sounding(v, loops, at)) v.ended = true;
        // Removal waits for the tail: a 2 s clip started at 10 is marked ended at about 12 but
        // stays listed until 12.25.
        std::erase_if(list, [&](const Voice& v) {
            const double len = v.clip ? v.clip->length() : 0;
            return v.ended && at - v.start >= len + AudioSystem::kTailSeconds;
        });
    };
    pass(main_, loop_);
    pass(oneShots_, false);
    return !main_.empty() || !oneShots_.empty();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    main_.clear();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    if (!main_.empty()) {
        const double at = now();
        prune(at);  // a pass that already ran out must not come back as a loop
        if (!loop && !main_.empty() && !main_[0].ended) {
            // Finish the pass under way: move the start to that pass's beginning.
            Voice& v = main_[0];
            const double len = v.clip->length();
            const double elapsed = at - v.start;
            // With a 2 s clip started at 10 and now at 17, 7 s have elapsed and fmod gives 1, so
            // the start becomes 16 and the voice ends at 18.
            if (elapsed >= len) v.start = at - std::fmod(elapsed, len);
        }
    }
    loop_ = loop;
}

void AudioSource::play() {
    if (!clip_) return;
    if (!canPlay()) {
        log::debug(str("audio source on '", gameObject().name(), "' is disabled or inactive: not played"));
        return;
    }
    AudioSystem& sys = attach();
    main_.clear();
    // The fresh id makes the mixer see a new voice, so a restart begins at cursor 0 instead of
    // inheriting the old place.
    main_.push_back(Voice{sys.nextVoiceId(), clip_, 1.0f, now(), false});
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        log::error(str("playOneShot without a clip on '", gameObject().name(), "'"));
        return;
    }
    if (!canPlay()) {
        log::debug(str("audio source on '", gameObject().name(), "' is disabled or inactive: not played"));
        return;
    }
    if (!(volumeScale >= 0)) volumeScale = 0;  // negative or NaN
    AudioSystem& sys = attach();
    const double at = now();
    prune(at);
    oneShots_.push_back(Voice{sys.nextVoiceId(), std::move(clip), volumeScale, at, false});
}

void AudioSource::stop() {
    // Voices go without their tail; the source itself stays tracked until the next snapshot()
    // finds it empty.
    main_.clear();
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (main_.empty() && oneShots_.empty()) return false;
    const double at = now();
    for (auto& v : main_)
        if (sounding(v, loop_, at)) return true;
    for (auto& v : oneShots_)
        if (sounding(v, false, at)) return true;
    return false;
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
