#pragma once
// Input from SDL's event queue in window mode: mouse (also as touch 0), fingers, keys, wheel,
// and the window's minimise, restore, focus and close.
#include <cstdint>
#include <map>

#include "engine/input/InputSource.h"

#include "engine/core/Math.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class SdlInputSource final : public InputSource {
public:
    void poll(std::vector<InputEvent>& out) override;
    // One SDL event into ours (nothing for events that are not input). Public for tests.
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);
    // Puts a left-button press or release at screen pixels (lower-left origin) on SDL's queue for
    // the window, after a move there, as a mouse would: a script played in a window goes the
    // window's own input path. False when the events cannot be queued.
    static bool pushMouseButton(SDL_Window* window, Vec2 screenPx, bool down);
    // Mouse events waiting on SDL's queue (pushed ones included), read at the next frame.
    static bool hasQueuedMouseEvents();

private:
    int fingerIdFor(int64_t sdlFinger, bool release);
    std::map<int64_t, int> fingers_;  // SDL finger ids -> small ids from 1 (0 is the mouse)
};

}  // namespace engine
