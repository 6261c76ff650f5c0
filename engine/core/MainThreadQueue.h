#pragma once
// Work that other threads hand to the main thread (an SDK's completion). Any thread may post; the
// world runs what was posted at the start of its next frame, in posting order.
#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    // Safe from any thread.
    static void post(std::function<void()> task);
    // Main thread only: runs every task posted before the call, each as a callback of the current
    // world (a destroy inside one takes effect when it returns). Tasks posted meanwhile wait for
    // the next call.
    static void drain();
    static size_t pending();
};

}  // namespace engine
