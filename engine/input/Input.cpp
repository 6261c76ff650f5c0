/*
 * Answers the game's input questions by looking up the current world's InputSystem on each call,
 * so no pointer is kept here that a change of world could leave stale. Buttons, keys, touches and
 * axes are read from its InputState, while the pointer's world point comes from the system itself.
 * An unknown axis name is logged and then still answered, with 0.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputSystem* inputSystem() {
    World* w = World::current();
    return w ? w->findSystem<InputSystem>() : nullptr;
}
const InputState& state() {
    // Static because state() returns a reference, which must outlive the call.
    static const InputState idle;
    const InputSystem* s = inputSystem();
    return s ? s->state() : idle;
}
void checkAxis(std::string_view name) {
    // Kept between calls and shared by both axis getters, which a game may call every frame.
    static LogOnce errors;
    if (!InputState::isAxis(name)) errors.error(str("no input axis named '", name, "'"));
}
}  // namespace

Vec2 Input::mousePosition() { return state().mousePosition(); }
Vec2 Input::mouseWorldPosition() {
    const InputSystem* s = inputSystem();
    return s ? s->pointerWorldPosition() : Vec2{};
}
bool Input::getMouseButtonDown(int b) { return state().buttonDown(b); }
bool Input::getMouseButton(int b) { return state().button(b); }
bool Input::getMouseButtonUp(int b) { return state().buttonUp(b); }
Vec2 Input::mouseScrollDelta() { return state().scrollDelta(); }
int Input::touchCount() { return state().touchCount(); }
Touch Input::getTouch(int i) { return state().touch(i); }
bool Input::getKeyDown(Key k) { return state().keyDown(k); }
bool Input::getKey(Key k) { return state().key(k); }
bool Input::getKeyUp(Key k) { return state().keyUp(k); }
bool Input::anyKey() { return state().anyKey(); }
float Input::getAxisRaw(std::string_view name) {
    checkAxis(name);
    return state().axisRaw(name);
}
float Input::getAxis(std::string_view name) {
    checkAxis(name);
    return state().axis(name);
}

}  // namespace engine
