/*
 * Connects a component to its owner object and, through the world, to the scheduler, and runs the
 * enable or disable step when its switch flips. Routines and delayed calls are registered with the
 * component itself, so they can be stopped per component. These calls need an owner; setEnabled
 * and isActiveAndEnabled also work before there is one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject::touchHierarchy();
    // The flag is stored by now; an inactive or not yet awoken component gets no step here.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
    // Switched on and off again before onEnable ran, both values are false, so no unpaired
    // onDisable runs.
    if (on == enableCalled_) return;
    // A step like any other: what it destroys goes once it returns.
    enableCalled_ = on;
    World::CallbackScope scope(world());
    if (on) onEnable();
    else onDisable();
}

RoutineHandle Component::startRoutine(Routine routine) {
    return world().scheduler().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineHandle h) { world().scheduler().stopRoutine(h); }
void Component::stopAllRoutines() { world().scheduler().stopRoutinesOf(*this); }

void Component::invoke(std::string_view name, float delay, std::function<void()> fn) {
    world().scheduler().scheduleInvoke(*this, name, delay, -1, std::move(fn));
}
void Component::invokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
    world().scheduler().scheduleInvoke(*this, name, delay, period, std::move(fn));
}
// The last argument, not the empty name, is what makes this differ from cancelling by name.
void Component::cancelInvoke() { world().scheduler().cancelInvokes(*this, {}, true); }
void Component::cancelInvoke(std::string_view name) { world().scheduler().cancelInvokes(*this, name, false); }
bool Component::isInvoking(std::string_view name) const { return owner_->world().scheduler().isInvoking(*this, name); }

}  // namespace engine
