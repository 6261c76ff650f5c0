/*
 * Runs one frame's events through a single pipeline: those held back last frame, then scripted
 * ones, then SDL's. Each is placed on screen and in the world, checked, admitted, applied to the
 * input state and, if it is a pointer event other than a scroll, passed to the receivers.
 * Application events leave the pipeline early, and pause and focus go on only when they change the
 * stored flag. pressedBy_ ties a release to its press.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/PointerRouter.h"

namespace engine {

using Type = InputEvent::Type;

namespace {
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

InputSystem::InputSystem(World& world) : world_(world), sdl_(!world.config().headless) {}

Vec2 InputSystem::screenToWorld(Vec2 px) const {
    Vec2 out;
    // The first mapping that answers wins; when none does, the pixels come back unchanged.
    for (ScreenMapping* m : world_.systemsWith<ScreenMapping>())
        if (m->screenToWorld(px, out)) return out;
    return px;
}

Vec2 InputSystem::worldToScreen(Vec2 world) const {
    Vec2 out;
    for (ScreenMapping* m : world_.systemsWith<ScreenMapping>())
        if (m->worldToScreen(world, out)) return out;
    return world;
}

void InputSystem::preFrame() {
    // Must come before the polls: both append to this list, so the held-back events stay first and
    // arrival order is kept.
    std::vector<InputEvent> events = state_.beginFrame();
    script_.poll(events);
    if (sdl_) sdlSource_.poll(events);
    for (InputEvent& e : events) {
        if (e.isApplication()) {
            handleApplication(e);
            continue;
        }
        // A world point is placed on screen as the camera stands now, and kept exact for physics.
        Vec2 world;
        if (e.isPointer() && e.type != Type::Scroll) {
            if (e.world) {
                world = *e.world;
                // e.world stays set, so if admit() holds the event back, its screen point is
                // worked out again from the camera of the next frame.
                e.position = worldToScreen(world);
            } else {
                world = screenToWorld(e.position);
            }
        }
        // A point that is no finite number, or overflows on its way, would carry infinities into
        // the camera and the physics: it never happened.
        if (!finite(e.position) || !finite(world) || !finite(e.scroll)) {
            badPoints_.error("input: a pointer or touch event at a point that is not a finite number was dropped");
            continue;
        }
        if (!state_.admit(e)) continue;
        // Asked only after admit(), so a held-back step is not offered twice. The test uses the
        // pointer position left by the events applied so far.
        if (e.type == Type::Scroll && wheelTaken()) continue;
        state_.apply(e);
        if (e.isPointer() && e.type != Type::Scroll) forward(e, world);
    }
    // Runs after the loop so that the axes move by the keys as the whole frame left them.
    state_.finishFrame(world_.unscaledDeltaTime());
}

std::vector<PointerReceiver*> InputSystem::receivers() const {
    auto receivers = world_.systemsWith<PointerReceiver>();
    // Stable, so receivers of equal order keep the order in which the world lists them.
    std::stable_sort(receivers.begin(), receivers.end(),
                     [](PointerReceiver* a, PointerReceiver* b) { return a->pointerOrder() < b->pointerOrder(); });
    return receivers;
}

bool InputSystem::wheelTaken() const {
    for (PointerReceiver* r : receivers())
        if (r->wheelTaken(state_.mousePosition())) return true;
    return false;
}

void InputSystem::forward(const InputEvent& e, Vec2 world) {
    auto receivers = this->receivers();
    for (PointerReceiver* r : receivers) r->pointerMoved(e.position);
    if (e.button != 0) return;
    if (e.type == Type::PointerDown) {
        // A receiver that takes the press (the UI, over it) keeps the gesture from those below.
        pressedBy_.clear();
        for (PointerReceiver* r : receivers) {
            // Recorded before the call, so the receiver that takes the press counts as having seen
            // it. If the UI (order 0) takes it, physics (order 100) later gets sawPress false.
            pressedBy_.push_back(r);
            if (r->pointerPressed(e.position, world)) break;
        }
    } else if (e.type == Type::PointerUp) {
        // The saved pointers are only compared, never called through: the calls go to the
        // receivers the world lists now, so one that has gone since the press is not touched.
        auto saw = std::move(pressedBy_);
        pressedBy_.clear();
        for (PointerReceiver* r : receivers)
            r->pointerReleased(e.position, world, std::find(saw.begin(), saw.end(), r) != saw.end());
    }
}

void InputSystem::handleApplication(const InputEvent& e) {
    switch (e.type) {
    case Type::Pause:
        if (!paused_) {
            paused_ = true;
            world_.sendApplicationPause(true);
        }
        break;
    case Type::Resume:
        if (paused_) {
            paused_ = false;
            world_.sendApplicationPause(false);
        }
        break;
    case Type::FocusGained:
    case Type::FocusLost: {
        bool on = e.type == Type::FocusGained;
        if (focused_ != on) {
            focused_ = on;
            world_.sendApplicationFocus(on);
        }
        break;
    }
    case Type::Quit: world_.requestQuit(); break;
    default: break;
    }
}

}  // namespace engine
