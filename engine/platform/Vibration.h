#pragma once
// The phone's vibrator, on a desktop: each request is recorded, and in a window run every
// connected game controller that can rumble rumbles for the same length.
namespace engine {

class Vibration {
public:
    // Negative lengths count as 0.
    static void vibrate(int milliseconds);
    static int lastRequestMs();
    static int requestCount();
    // Forgets the requests so far (tests).
    static void resetRecord();
};

}  // namespace engine
