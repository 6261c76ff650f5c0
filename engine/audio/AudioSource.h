#pragma once
// Plays clips on an object: one clip started by play() (looping or not) plus any number of
// one-shots over it. The playback clock runs on real time on the main thread, so isPlaying()
// reads the same whether a sound device mixes the voices or not.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}
    ~AudioSource() override;

    // A different clip stops what play() started (one-shots go on).
    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // 0..1, applied at once to everything playing, one-shots included.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // A muted source keeps playing silently.
    void setMute(bool mute) { mute_ = mute; }
    bool mute() const { return mute_; }
    // Applies to the clip of play(); switching it off lets the current pass finish.
    void setLoop(bool loop);
    bool loop() const { return loop_; }

    // Plays the clip from its start, restarting it if it plays. Nothing without a clip, or while
    // the source is disabled or its object inactive.
    void play();
    // Plays `clip` once over whatever plays, at volume x volumeScale.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Stops everything, one-shots included.
    void stop();
    // True while anything this source started still sounds.
    bool isPlaying() const;

    void onDisable() override;

private:
    friend class AudioSystem;
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        double start = 0;    // real time it started
        bool ended = false;  // ran out; kept a moment so the device can finish its tail
    };

    bool canPlay() const;
    AudioSystem& attach();
    double now() const;
    bool sounding(const Voice& v, bool loops, double at) const;
    // Marks what ran out as ended and drops voices past their tail; true when any voice is left.
    bool prune(double at);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    std::vector<Voice> main_;  // at most one: the clip of play()
    std::vector<Voice> oneShots_;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
