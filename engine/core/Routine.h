#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() { for (;;) { flash(); co_await wait(0.5); } }
//   startRoutine(Blink());
//
// A routine runs synchronously up to its first wait, resumes at most once per frame, and ends
// with its owner's destruction or deactivation.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        double resumeAt = 0;
        bool realtime = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_{};
};

// What a routine awaits: a time in game seconds (or real seconds) from now.
struct WaitFor {
    double seconds = 0;
    bool realtime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitFor wait(double seconds) { return WaitFor{seconds, false}; }
// Whole seconds (also keeps wait(0) from meaning the C library's wait).
inline WaitFor wait(int seconds) { return WaitFor{static_cast<double>(seconds), false}; }
inline WaitFor waitRealtime(double seconds) { return WaitFor{seconds, true}; }
inline WaitFor nextFrame() { return WaitFor{0, false}; }

// Identifies one started routine, to stop it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
