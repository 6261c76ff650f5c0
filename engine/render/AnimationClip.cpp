/*
 * Builds clips and evaluates them at a given time. The builders sort what they are given, because
 * the sampling code searches or scans in time order and does not sort again. sample() applies
 * values and sprites only; events are found separately by forEachEventCrossed(), from the span of
 * time a step covered.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"

namespace engine {

float sampleKeys(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The ends are handled above, so hi is the first key after t and lo exists. Keys (0, 10) and
    // (2, 20) at t = 0.5 give a quarter of the way, 12.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    if (span <= 0) return hi->value;
    return mathf::lerp(lo->value, hi->value, (t - lo->time) / span);
}

void forEachEventCrossed(const std::vector<AnimationEvent>& events, double from, double to, float length, bool loop,
                         const std::function<void(const AnimationEvent&)>& fn) {
    if (events.empty() || to <= from) return;
    if (!loop || length <= 0) {
        for (auto& e : events)
            if (e.time > from && e.time <= to) fn(e);
        return;
    }
    // Pass k covers the times from k * length on. With length 2, from 1.5 and to 4.5, passes 0 to
    // 2 are tried: an event at 0.5 falls at 0.5, 2.5 and 4.5, and the last two fire.
    long long kFirst = static_cast<long long>(std::floor(std::max(from, 0.0) / length));
    long long kLast = static_cast<long long>(std::floor(to / length));
    // A huge step over a short loop fires only the last passes.
    constexpr long long kMaxPasses = 1000;
    if (kLast - kFirst > kMaxPasses) kFirst = kLast - kMaxPasses;
    for (long long k = kFirst; k <= kLast; ++k)
        for (auto& e : events) {
            if (e.time > length) continue;  // outside the loop
            double t = e.time + static_cast<double>(k) * length;
            if (t > from && t <= to) fn(e);
        }
}

AnimationClip& AnimationClip::key(std::function<void(float)> set, std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({std::move(set), std::move(keys), {}, false});
    return *this;
}

// The unguarded overload appends the track, so tracks.back() is the one to guard.
AnimationClip& AnimationClip::key(const Object& target, std::function<void(float)> set, std::vector<Keyframe> keys) {
    key(std::move(set), std::move(keys));
    tracks.back().target = target.lifeToken();
    tracks.back().guarded = true;
    return *this;
}

AnimationClip& AnimationClip::frames(SpriteRenderer& target, std::vector<SpriteFrame> f) {
    std::stable_sort(f.begin(), f.end(), [](const SpriteFrame& a, const SpriteFrame& b) { return a.time < b.time; });
    spriteTracks.push_back({Ref<SpriteRenderer>(&target), std::move(f)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) {
    AnimationEvent e{time, std::move(name)};
    // Inserting after equal times keeps events of the same moment in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float v, const AnimationEvent& x) { return v < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

void AnimationClip::sample(float t) const {
    // A guarded track's setter may refer to its target, so expiry is checked before it is called.
    for (auto& tr : tracks)
        if (tr.set && !tr.keys.empty() && !(tr.guarded && tr.target.expired())) tr.set(sampleKeys(tr.keys, t));
    for (auto& st : spriteTracks) {
        SpriteRenderer* r = st.target.get();
        if (!r || st.frames.empty()) continue;
        const SpriteFrame* shown = &st.frames.front();
        // The last frame that has started wins; before the first one starts, the first is shown.
        for (auto& f : st.frames)
            if (f.time <= t) shown = &f;
        if (r->sprite() != shown->sprite) r->setSprite(shown->sprite);
    }
}

}  // namespace engine
