#pragma once
// Base of every behaviour attached to a GameObject.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct Collision2D;
class Collider2D;

// The world's per-frame lists: every component with frame callbacks (start, application
// messages), and one per update pass holding only the components that override that pass.
enum FrameList : uint8_t { kCallbackList, kFixedUpdateList, kUpdateList, kLateUpdateList, kFrameListCount };

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <class T>
    T* getComponent() const;

    // Steps of a component's life (see docs/architecture.md for their order in a frame).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics messages, sent to every component of both objects after the step.
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionStay(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}

    // Pointer pressed over this object's collider, and its release (sent to the pressed object).
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}

    // The application was paused or resumed, or gained or lost focus.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}

    // Timed routines owned by this component.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Calls of this component's methods by name after a delay, or repeated at a period.
    void invoke(std::string_view name, float delay, std::function<void()> fn);
    void invokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn);
    void cancelInvoke();
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // Whether its class handles collision or trigger messages (components added by type).
    bool hearsCollisions() const { return messages_ & kHearsCollisions; }
    bool hearsTriggers() const { return messages_ & kHearsTriggers; }
    // Whether it handles either stay message (told every step for every touching pair).
    bool hearsStays() const { return messages_ & kHearsStays; }

protected:
    Component() = default;
    // For engine components with no per-frame steps (as transforms): the frame's passes skip
    // them, and they get no start step. Call from the constructor.
    void excludeFromFrameCallbacks() { callbacks_ = false; }

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;
    bool onList(FrameList l) const { return (lists_ >> l) & 1u; }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool callbacks_ = true;      // takes part in per-frame callbacks (transforms do not)
    bool destroyRequested_ = false;
    uint8_t lists_ = 0xff;  // the update passes it overrides (set when added), as FrameList bits
    static constexpr uint8_t kHearsCollisions = 1, kHearsTriggers = 2, kHearsStays = 4;
    uint8_t messages_ = 0xff;  // the physics messages it overrides (set when added)
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    size_t slots_[kFrameListCount] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot};  // index in each list
};

}  // namespace engine
