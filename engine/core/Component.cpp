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
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on == enableCalled_) return;
    // A step like any other: what it destroys goes once it returns.
    World& w = world();
    enableCalled_ = on;
    ++w.callbackDepth_;
    if (on) onEnable();
    else onDisable();
    --w.callbackDepth_;
    w.afterCallback();
}

RoutineHandle Component::startRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineHandle h) { world().stopRoutine(h); }
void Component::stopAllRoutines() { world().stopRoutinesOf(*this); }

void Component::invoke(std::string_view name, float delay, std::function<void()> fn) {
    world().scheduleInvoke(*this, name, delay, -1, std::move(fn));
}
void Component::invokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
    world().scheduleInvoke(*this, name, delay, period, std::move(fn));
}
void Component::cancelInvoke() { world().cancelInvokes(*this, {}, true); }
void Component::cancelInvoke(std::string_view name) { world().cancelInvokes(*this, name, false); }
bool Component::isInvoking(std::string_view name) const { return world().isInvoking(*this, name); }

}  // namespace engine
