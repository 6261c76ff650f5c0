#pragma once
// One finger on the screen, as the game reads it in a frame.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;    // 0 is the mouse acting as a touch
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
