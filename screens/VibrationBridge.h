#pragma once
// The vibrator, as the game reaches it. On the phone this went through the activity's vibrator
// service; here the engine's Vibration stands for that service (it records each request and
// rumbles a game controller when one can).
#include <cstdint>
#include <vector>

namespace game {

class VibrationBridge {
public:
    // Length of the argument-less buzz.
    static constexpr int64_t kDefaultMs = 400;

    static void Vibrate(int64_t milliseconds);
    static void Vibrate();
    // An Android-style pattern: off, on, off, on... lengths in ms. One pass is buzzed as one request
    // of its total on-time; `repeat` is not looped here (nothing would stop it).
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static bool HasVibrator() { return true; }
    // Requests are fire-and-forget here; there is nothing running to cancel.
    static void Cancel() {}
};

}  // namespace game
