#include "engine/input/InputSystem.h"

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace engine {

using Type = InputEvent::Type;

InputSystem::InputSystem(World& world) : world_(world), sdl_(!world.config().headless) {}

Vec2 InputSystem::screenToWorld(Vec2 px) const {
    Camera* cam = Camera::main();
    return cam ? cam->screenToWorld(px) : px;
}

Vec2 InputSystem::worldToScreen(Vec2 world) const {
    Camera* cam = Camera::main();
    return cam ? cam->worldToScreen(world) : world;
}

void InputSystem::preFrame() {
    std::vector<InputEvent> events = state_.beginFrame();
    script_.poll(events);
    if (sdl_) sdlSource_.poll(events);
    for (InputEvent& e : events) {
        if (e.isApplication()) {
            handleApplication(e);
            continue;
        }
        if (!state_.admit(e)) continue;
        // A world point is placed on screen as the camera stands now, and kept exact for physics.
        Vec2 world;
        if (e.isPointer() && e.type != Type::Scroll) {
            if (e.world) {
                world = *e.world;
                e.position = worldToScreen(world);
            } else {
                world = screenToWorld(e.position);
            }
        }
        state_.apply(e);
        if (e.isPointer() && e.type != Type::Scroll) forward(e, world);
    }
    state_.finishFrame(world_.unscaledDeltaTime());
}

void InputSystem::forward(const InputEvent& e, Vec2 world) {
    UISystem* ui = UISystem::current();
    if (ui) ui->pointerMove(e.position);
    if (e.button != 0) return;
    if (e.type == Type::PointerDown) {
        // The UI takes a press over it; the world below never sees that gesture.
        bool onUi = ui && ui->pointerDown(e.position);
        // Without a physics system there is no collider to press (and making one here, while the
        // world walks its systems, is not allowed).
        pressForwarded_ = !onUi && world_.findSystem<PhysicsSystem>();
        if (pressForwarded_) Physics2D::pointerDown(world);
    } else if (e.type == Type::PointerUp) {
        if (ui) ui->pointerUp(e.position);
        if (pressForwarded_) {
            pressForwarded_ = false;
            Physics2D::pointerUp(world);
        }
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
