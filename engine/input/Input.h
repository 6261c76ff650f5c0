#pragma once
// What the game asks of the input in a frame, read from the current world's InputSystem.
// Without a world or an input system everything reads as idle.
// Screen pixels have their origin at the lower-left corner, y up.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

struct Input {
    static Vec2 mousePosition();
    // The pointer's world point through the main camera.
    static Vec2 mouseWorldPosition();
    // Buttons: 0 left, 1 right, 2 middle. Down and Up hold for the one frame of the change.
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static Vec2 mouseScrollDelta();
    // A desktop always has a pointer; scripts drive it in headless runs.
    static bool mousePresent() { return true; }

    static int touchCount();
    static Touch getTouch(int index);

    static bool getKeyDown(Key key);
    static bool getKey(Key key);
    static bool getKeyUp(Key key);
    static bool anyKey();

    // "Horizontal" (Left/A, Right/D) and "Vertical" (Down/S, Up/W): raw is -1, 0 or 1; the other
    // moves toward it smoothly.
    static float getAxisRaw(std::string_view name);
    static float getAxis(std::string_view name);
};

}  // namespace engine
