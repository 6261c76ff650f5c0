/*
 * Collects tasks under a lock and runs them as a batch taken out of the shared list. As the lock
 * is free by then, a running task can post another without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {

namespace {
// The queue's one lock; it is never held while a task runs.
std::mutex g_lock;
std::vector<std::function<void()>> g_tasks;
}  // namespace

void MainThreadQueue::post(std::function<void()> task) {
    // Calling an empty std::function throws, so none is queued.
    if (!task) return;
    std::lock_guard<std::mutex> hold(g_lock);
    g_tasks.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        if (g_tasks.empty()) return;
        due.swap(g_tasks);
    }
    for (auto& task : due) {
        // Looked up for each task, since an earlier one may have changed the current world.
        if (World* w = World::current()) {
            World::CallbackScope scope(*w);
            task();
        } else {
            task();
        }
    }
}

size_t MainThreadQueue::pending() {
    std::lock_guard<std::mutex> hold(g_lock);
    return g_tasks.size();
}

}  // namespace engine
