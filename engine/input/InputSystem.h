#pragma once
// Reads the input at the start of every frame, from SDL's event queue (window mode) and from events
// queued by code (scripts, tests), and applies them in arrival order.
//
// Pointer events go to the systems that receive them (engine/input/PointerRouter.h), the UI first:
// a press of the left button (or a finger, through the mouse SDL makes of it) that the UI does not
// take goes on to physics at its world point, and so does its release. A wheel step a receiver
// takes (the UI, while a modal screen is up) never reaches the input state. Window
// minimise/restore and focus reach every component as application pause and focus messages;
// closing the window asks the world to quit.
//
// Without a screen mapping (a main camera), screen pixels and world units are taken as the same.
// An event whose point is not a finite number, there or once mapped, is dropped.
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputSource.h"

namespace engine {

class World;
class PointerReceiver;

class InputSystem : public System {
public:
    static constexpr int kOrder = -1000;  // before every other system reads the frame's input

    explicit InputSystem(World& world);
    int order() const override { return kOrder; }
    void preFrame() override;

    const InputState& state() const { return state_; }
    // Events queued here are applied at the start of the next frame.
    ScriptedInput& script() { return script_; }
    // Reads SDL's event queue (on by default outside headless runs).
    void useSdl(bool on) { sdl_ = on; }
    bool usesSdl() const { return sdl_; }

    // Events still waiting: queued by code, held back for a later frame, or mouse events on SDL's
    // queue (a script played in a window pushes its taps there).
    bool hasPendingInput() const {
        return !script_.empty() || state_.hasCarried() || (sdl_ && SdlInputSource::hasQueuedMouseEvents());
    }

    bool paused() const { return paused_; }
    bool focused() const { return focused_; }

    Vec2 screenToWorld(Vec2 px) const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 pointerWorldPosition() const { return screenToWorld(state_.mousePosition()); }

private:
    void handleApplication(const InputEvent& e);
    void forward(const InputEvent& e, Vec2 world);
    // The receivers in pointer order, and whether one of them keeps the wheel from the game.
    std::vector<PointerReceiver*> receivers() const;
    bool wheelTaken() const;

    World& world_;
    InputState state_;
    ScriptedInput script_;
    SdlInputSource sdlSource_;
    bool sdl_ = false;
    bool paused_ = false;
    bool focused_ = true;
    std::vector<PointerReceiver*> pressedBy_;  // the receivers the held press reached
    LogOnce badPoints_;
};

}  // namespace engine
