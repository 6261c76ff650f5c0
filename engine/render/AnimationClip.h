#pragma once
// Keyframed values over time: tracks that drive a setter (linear between keys), sprite frames (held
// until the next frame), and named events at given times.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

// Linear between keys sorted by time, held before the first and after the last; 0 without keys.
float sampleKeys(const std::vector<Keyframe>& keys, float t);

// Calls fn for every event whose time, repeated every `length` seconds when looping, lies in
// (from, to] on the clip's unwrapped timeline. A from below 0 includes events at time 0.
void forEachEventCrossed(const std::vector<AnimationEvent>& events, double from, double to, float length, bool loop,
                         const std::function<void(const AnimationEvent&)>& fn);

struct AnimationClip {
    struct FloatTrack {
        std::function<void(float)> set;
        std::vector<Keyframe> keys;
        std::weak_ptr<char> target;  // when guarded: the track stops once this object is gone
        bool guarded = false;
    };
    struct SpriteFrame {
        float time = 0;
        std::shared_ptr<Sprite> sprite;
    };
    struct SpriteTrack {
        Ref<SpriteRenderer> target;
        std::vector<SpriteFrame> frames;
    };

    float length = 1;
    bool loop = true;
    std::vector<FloatTrack> tracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<AnimationEvent> events;

    AnimationClip() = default;
    AnimationClip(float length_, bool loop_) : length(length_), loop(loop_) {}

    // Builders (keys and frames are sorted by time). A plain setter must stay callable as long as the
    // clip plays; the guarded form skips the track once `target` (the component it writes) is destroyed,
    // as a limb that breaks off would be.
    AnimationClip& key(std::function<void(float)> set, std::vector<Keyframe> keys);
    AnimationClip& key(const Object& target, std::function<void(float)> set, std::vector<Keyframe> keys);
    AnimationClip& frames(SpriteRenderer& target, std::vector<SpriteFrame> frames);
    AnimationClip& event(float time, std::string name);

    // Applies every track's value at time t (seconds into the clip).
    void sample(float t) const;
};

}  // namespace engine
