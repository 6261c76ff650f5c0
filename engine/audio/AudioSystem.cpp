/*
 * Gathers the voices of the tracked sources into one list and hands it to the back end at each
 * render(). Sources join when they start a voice, and leave when snapshot() finds them empty or
 * when they are destroyed. Either the SDL device or the null back end is in place once the
 * constructor ends.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    if (!world.config().headless) {
        std::string error;
        backend_ = SdlAudioBackend::open(kSampleRate, error);
        if (!backend_) log::error(str("no sound device (", error, "): sound is silent"));
    }
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() {
    // A source may outlive the system; without this its destructor would call untrack() on a dead
    // object.
    for (AudioSource* s : sources_) s->system_ = nullptr;
    sources_.clear();
    backend_.reset();  // closes the device before the clips it may still read go
}

void AudioSystem::track(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::untrack(AudioSource& source) { std::erase(sources_, &source); }

std::vector<MixVoice> AudioSystem::snapshot() {
    const double at = world_.realtime();
    std::erase_if(sources_, [&](AudioSource* s) {
        if (s->prune(at)) return false;
        s->system_ = nullptr;
        return true;
    });
    std::vector<MixVoice> out;
    for (AudioSource* s : sources_) {
        const float gain = s->mute_ ? 0.0f : s->volume_;
        for (auto& v : s->main_) {
            MixVoice m;
            m.id = v.id;
            m.clip = v.clip;
            m.gain = gain;
            // An ended voice goes out as not looping, so switching loop on during its tail cannot
            // start it again.
            m.loop = s->loop_ && !v.ended;
            out.push_back(std::move(m));
        }
        for (auto& v : s->oneShots_) {
            MixVoice m;
            m.id = v.id;
            m.clip = v.clip;
            m.gain = gain * v.scale;
            out.push_back(std::move(m));
        }
    }
    // Mixer::exchange() needs ascending ids, but sources contribute in tracking order, which could
    // give 1, 5, 3.
    std::sort(out.begin(), out.end(), [](const MixVoice& a, const MixVoice& b) { return a.id < b.id; });
    return out;
}

void AudioSystem::render() {
    std::vector<MixVoice> voices = snapshot();
    backend_->submit(voices);
    // `voices` now holds the list the device let go of; it is freed here, on the main thread.
}

}  // namespace engine
