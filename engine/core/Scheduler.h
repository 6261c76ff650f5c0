#pragma once
// Routines and delayed calls of a world's components. The world owns one and runs it once a
// frame, after the updates: each routine resumes at most once a frame, and a delayed call runs
// when its time has come. Both end with their owner (its life token), and routines also when the
// owner's object is deactivated.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- routines ---
    // Runs the routine up to its first wait. Starting one on a destroyed owner is misuse; on an
    // inactive owner it is refused with an error.
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineHandle h);
    void stopRoutinesOf(const Component& owner);
    size_t routineCount() const;

    // --- delayed calls --- (period < 0: once)
    void scheduleInvoke(Component& owner, std::string_view name, float delay, float period, std::function<void()> fn);
    void cancelInvokes(const Component& owner, std::string_view name, bool all);
    bool isInvoking(const Component& owner, std::string_view name) const;

    // The frame's passes.
    void runRoutines();
    void runInvokes();
    // Frees every routine and call (the world is going).
    void clear();

private:
    struct RoutineEntry {
        Routine::Handle h{};
        Component* owner = nullptr;
        std::weak_ptr<char> life;
        uint64_t id = 0;
        long lastFrame = -1;
        bool running = false;
        bool stopped = false;
    };
    struct Invocation {
        Component* owner = nullptr;
        std::weak_ptr<char> life;
        std::string name;
        double at = 0;
        float period = -1;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    void resumeRoutine(size_t index);
    void endRoutine(RoutineEntry& e);

    World& world_;
    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 0;
    std::vector<Invocation> invocations_;
};

}  // namespace engine
