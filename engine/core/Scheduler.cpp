/*
 * Resumes components' routines and makes their delayed calls, each kept as a list entry that
 * carries its owner's life token. Starting a routine runs it at once to its first wait, where
 * await_suspend stores the due time in the coroutine's promise; from then on runRoutines compares
 * that time with the world clock. Callbacks may start, stop or cancel entries while a list is
 * being walked, so the loops work by index, a running routine or a call is only marked, and each
 * pass erases dead entries after its loop.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Turns a wait into an absolute due time on the chosen clock: wait(0.5) at game time 2.0 stores
// 2.5. A zero wait stores the present time, and the lastFrame test in runRoutines is what holds it
// to the next frame.
void WaitFor::await_suspend(Routine::Handle h) const noexcept {
    World* w = World::current();
    auto& p = h.promise();
    p.realtime = realtime;
    p.resumeAt = (realtime ? w->realtime() : w->time()) + seconds;
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    invocations_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle Scheduler::startRoutine(Component& owner, Routine routine) {
    // The coroutine frame now belongs to this function, so each refusal below has to destroy it.
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!ENGINE_ASSERT(!owner.destroyRequested_, "routine started on a destroyed owner")) {
        h.destroy();
        return {};
    }
    if (!owner.gameObject().activeInHierarchy()) {
        log::error(str("routine not started: '", owner.gameObject().name(), "' is inactive or destroyed"));
        h.destroy();
        return {};
    }
    RoutineEntry e;
    e.h = h;
    e.owner = &owner;
    e.life = owner.lifeToken();
    e.id = ++nextRoutineId_;
    e.lastFrame = world_.frameCount();
    routines_.push_back(std::move(e));
    // Copied before resuming, because the routine may itself start others and raise
    // nextRoutineId_.
    uint64_t id = nextRoutineId_;
    resumeRoutine(routines_.size() - 1);
    // One that ended at once (a button's handler) goes now, not with the frame's sweep: otherwise
    // every click in a frame leaves an entry that each later stop and resume walks past.
    if (!routines_.empty() && routines_.back().id == id && !routines_.back().h) routines_.pop_back();
    return RoutineHandle{id};
}

// Takes an index because the routine may start others, and a growing vector would leave a
// reference dangling.
void Scheduler::resumeRoutine(size_t index) {
    routines_[index].running = true;
    routines_[index].lastFrame = world_.frameCount();
    Routine::Handle h = routines_[index].h;
    World::CallbackScope scope(world_);
    h.resume();
    // The list may have grown while the routine ran (entries are only added at its end there, so
    // it is most likely still at its index): find the entry again.
    auto it = index < routines_.size() && routines_[index].h == h
                  ? routines_.begin() + static_cast<std::ptrdiff_t>(index)
                  : std::find_if(routines_.begin(), routines_.end(), [&](const RoutineEntry& e) { return e.h == h; });
    if (it != routines_.end()) {
        it->running = false;
        // The coroutine suspends at its end instead of freeing itself, so its frame is destroyed
        // here, as is one stopped while it ran.
        if (h.done() || it->stopped) {
            h.destroy();
            it->h = nullptr;
        }
    }
}

void Scheduler::runRoutines() {
    const long frame = world_.frameCount();
    // Routines started during this pass lie beyond n; they have already run to their first wait.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.h) continue;
        // The token must be tested first: owner is a plain pointer and may be followed only while
        // the token lives.
        if (e.life.expired() || e.stopped || !e.owner->gameObject().activeInHierarchy()) {
            endRoutine(e);
            continue;
        }
        if (e.lastFrame == frame) continue;
        auto& p = e.h.promise();
        double now = p.realtime ? world_.realtime() : world_.time();
        if (now + 1e-9 < p.resumeAt) continue;
        resumeRoutine(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.h; });
}

void Scheduler::endRoutine(RoutineEntry& e) {
    if (!e.h) return;
    // A coroutine must not be destroyed while it is executing, so a routine that stops itself is
    // only marked.
    if (e.running) {
        e.stopped = true;  // its frame is freed when it suspends
    } else {
        e.h.destroy();
        e.h = nullptr;
    }
}

void Scheduler::stopRoutine(RoutineHandle handle) {
    for (auto& e : routines_)
        if (e.id == handle.id) endRoutine(e);
}

void Scheduler::stopRoutinesOf(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner == &owner) endRoutine(e);
}

size_t Scheduler::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_) n += (e.h && !e.stopped && !e.life.expired());
    return n;
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::scheduleInvoke(Component& owner, std::string_view name, float delay, float period,
                               std::function<void()> fn) {
    Invocation inv;
    inv.owner = &owner;
    inv.life = owner.lifeToken();
    inv.name = std::string(name);
    inv.at = world_.time() + std::max(0.f, delay);
    inv.period = period;
    inv.fn = std::move(fn);
    invocations_.push_back(std::move(inv));
}

void Scheduler::cancelInvokes(const Component& owner, std::string_view name, bool all) {
    for (auto& inv : invocations_)
        if (inv.owner == &owner && (all || inv.name == name)) inv.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view name) const {
    for (auto& inv : invocations_)
        if (inv.owner == &owner && !inv.cancelled && !inv.life.expired() && (name.empty() || inv.name == name))
            return true;
    return false;
}

void Scheduler::runInvokes() {
    const double now = world_.time();
    // Only calls scheduled before this pass began can run in it.
    size_t n = invocations_.size();
    for (size_t i = 0; i < n && i < invocations_.size(); ++i) {
        Invocation& inv = invocations_[i];
        if (inv.cancelled || inv.life.expired()) {
            inv.cancelled = true;
            continue;
        }
        if (inv.at > now + 1e-9) continue;
        // A one-shot is marked before its call, so isInvoking no longer counts it inside fn. A
        // repeat steps from its due time, not from now: due at 1.0 with period 0.5 and run at
        // 1.02, it is next due at 1.5.
        if (inv.period < 0) inv.cancelled = true;
        else inv.at += std::max(inv.period, 1e-4f);
        auto fn = inv.fn;  // the list may grow while it runs
        World::CallbackScope scope(world_);
        fn();
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled || inv.life.expired(); });
}

}  // namespace engine
