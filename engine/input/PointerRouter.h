#pragma once
// What the input system needs from the rest of the engine, without knowing it: where a screen
// point lies in the world, and who takes pointer gestures. Systems that can answer implement
// these (the render system maps through the main camera; the UI and physics receive gestures),
// and the input system finds them among the world's systems when a pointer event arrives.
#include "engine/core/Math.h"

namespace engine {

// Screen pixels (lower-left origin, y up) to world units and back.
class ScreenMapping {
public:
    virtual ~ScreenMapping() = default;
    // False when nothing maps right now: pixels and units are then taken as the same.
    virtual bool screenToWorld(Vec2 px, Vec2& world) const = 0;
    virtual bool worldToScreen(Vec2 world, Vec2& px) const = 0;
};

// Receives the left button's (or a finger's) gestures, in pointer order: the UI first, then the
// world. A receiver that takes a press keeps it from those after it.
class PointerReceiver {
public:
    static constexpr int kUiOrder = 0;
    static constexpr int kWorldOrder = 100;

    virtual ~PointerReceiver() = default;
    virtual int pointerOrder() const = 0;  // lower first
    // Every pointer event's position, held or not, any button.
    virtual void pointerMoved(Vec2 /*screenPx*/) {}
    // True when this receiver takes the press.
    virtual bool pointerPressed(Vec2 screenPx, Vec2 worldPoint) = 0;
    // Sent to every receiver; sawPress tells whether the gesture's press reached this one.
    virtual void pointerReleased(Vec2 screenPx, Vec2 worldPoint, bool sawPress) = 0;
    // The wheel turned at the pointer; true keeps it from everything after this receiver and from
    // the frame's input state (a modal screen stops it as it stops a press).
    virtual bool wheelTaken(Vec2 /*screenPx*/) { return false; }
};

}  // namespace engine
