/*
 * Runs one current state at a time over unwrapped seconds. step() moves the time, applies the
 * pose, then fires the events crossed, so handlers see the object already posed. Starting a state
 * goes through rewind(), whose generation count lets step() notice that a handler changed the
 * state under it.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool loops(const AnimationClip& c) { return c.loop && c.length > 0; }
}  // namespace

void Animator::addState(std::string name, AnimationClip clip) {
    // The clip's event list is public and may have been filled in any order; sorting makes events
    // fire by time.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    states_.insert_or_assign(name, std::move(clip));
    if (default_.empty()) {
        default_ = name;
        current_ = name;
        time_ = 0;
        fresh_ = true;
    }
}

void Animator::play(const std::string& name) {
    if (!states_.count(name)) {
        log::error(str("animator on ", gameObject().name(), ": no state \"", name, "\""));
        return;
    }
    // Walking code plays its walk every step; that must not hold the cycle at its first frame.
    if (name == current_ && !finished()) return;
    current_ = name;
    rewind();
}

void Animator::rewind() {
    time_ = 0;
    fresh_ = true;
    ++generation_;
}

void Animator::rebind() {
    current_ = default_;
    rewind();
    if (auto* c = clip()) c->sample(0);
}

const AnimationClip* Animator::clip() const {
    auto it = states_.find(current_);
    return it == states_.end() ? nullptr : &it->second;
}

float Animator::time() const {
    const AnimationClip* c = clip();
    if (!c) return 0;
    return static_cast<float>(loops(*c) ? std::fmod(time_, static_cast<double>(c->length)) : time_);
}

bool Animator::finished() const {
    const AnimationClip* c = clip();
    // fresh_ keeps a one-shot of length 0 from counting as finished before its first step.
    return c && !loops(*c) && !fresh_ && time_ >= c->length;
}

void Animator::bindEvent(std::string eventName, std::function<void()> fn) {
    bindings_.emplace(std::move(eventName), std::move(fn));
}

void Animator::fire(const std::string& name) {
    // The functions are copied first, so one that binds another to the same name does not extend
    // this round.
    std::vector<std::function<void()>> fns;
    auto [lo, hi] = bindings_.equal_range(name);
    for (auto it = lo; it != hi; ++it) fns.push_back(it->second);
    for (auto& fn : fns) fn();
}

void Animator::step(float dt) {
    const AnimationClip* c = clip();
    if (!c) return;
    bool loop = loops(*c);
    // Events fire in (from, to], so a start at 0 would miss those at time 0; -1 lets them in.
    double from = fresh_ ? -1.0 : time_;
    double to = time_ + static_cast<double>(dt) * speed_;
    // A finished one-shot stays at its end: from equals to, and no event fires again.
    if (!loop) to = std::min(to, static_cast<double>(std::max(c->length, 0.f)));
    time_ = to;
    fresh_ = false;
    c->sample(loop ? static_cast<float>(std::fmod(to, static_cast<double>(c->length))) : static_cast<float>(to));

    // Names are collected before any handler runs, since a handler may replace the clip that holds
    // them.
    std::vector<std::string> due;
    forEachEventCrossed(c->events, from, to, c->length, loop, [&](const AnimationEvent& e) { due.push_back(e.name); });
    uint64_t gen = generation_;
    for (auto& name : due) {
        fire(name);
        if (generation_ != gen) break;  // a handler switched or restarted the state
    }
}

void Animator::onEnable() {
    // Enabling starts over in the default state.
    if (!default_.empty()) {
        current_ = default_;
        rewind();
    }
}

void Animator::lateUpdate() { step(world().deltaTime()); }

}  // namespace engine
