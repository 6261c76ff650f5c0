#pragma once
// Plays named animation states on its object: each frame (after the updates, headless runs too) the
// current clip advances by game time x speed, its tracks are applied and the events it passes call
// the functions bound to their names. The first state added is the default one.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class Animator : public Component {
public:
    void addState(std::string name, AnimationClip clip);
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }
    // Plays the state: from its beginning, unless it is the state already playing (then it goes on;
    // rewind() starts it over). A one-shot that reached its end starts over. An unknown name logs and
    // changes nothing.
    void play(const std::string& name);
    const std::string& currentState() const { return current_; }
    // Starts the current state over.
    void rewind();
    // Back to the default pose: the default state from its beginning, its first values applied now.
    void rebind();

    float speed() const { return speed_; }
    // Below 0 counts as 0 (paused).
    void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    // Seconds into the current state (wrapped for a loop).
    float time() const;
    // A non-looping state that reached its end.
    bool finished() const;

    // Events of that name call fn (every binding, in binding order).
    void bindEvent(std::string eventName, std::function<void()> fn);

    // Advances by dt seconds now (the frame step calls it with the frame's game time).
    void step(float dt);

    void onEnable() override;
    void lateUpdate() override;

private:
    const AnimationClip* clip() const;
    void fire(const std::string& name);

    std::map<std::string, AnimationClip> states_;
    std::string default_;
    std::string current_;
    double time_ = 0;          // unwrapped
    bool fresh_ = true;        // nothing applied since the state started: events at 0 are still due
    uint64_t generation_ = 0;  // rises at every (re)start
    float speed_ = 1;
    std::multimap<std::string, std::function<void()>> bindings_;
};

}  // namespace engine
