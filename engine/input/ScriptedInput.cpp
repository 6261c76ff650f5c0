/*
 * Builds input events from calls and keeps them in queue_ in call order until poll() hands them
 * over. The public pointer and touch calls differ only in the event type and in whether the point
 * is in world units or pixels.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

using Type = InputEvent::Type;

void ScriptedInput::pointer(Type type, Vec2 where, bool world, int button) {
    InputEvent e;
    e.type = type;
    // Only one of the two is filled in. A set e.world makes the input system derive the screen
    // position from it; otherwise the world point is derived from the position.
    if (world) e.world = where;
    else e.position = where;
    e.button = button;
    queue_.push_back(e);
}

void ScriptedInput::touch(Type type, int fingerId, Vec2 px) {
    InputEvent e;
    e.type = type;
    e.fingerId = fingerId;
    e.position = px;
    queue_.push_back(e);
}

void ScriptedInput::pressAt(Vec2 world, int button) { pointer(Type::PointerDown, world, true, button); }
void ScriptedInput::releaseAt(Vec2 world, int button) { pointer(Type::PointerUp, world, true, button); }
void ScriptedInput::moveTo(Vec2 world) { pointer(Type::PointerMove, world, true, 0); }
void ScriptedInput::pressScreen(Vec2 px, int button) { pointer(Type::PointerDown, px, false, button); }
void ScriptedInput::releaseScreen(Vec2 px, int button) { pointer(Type::PointerUp, px, false, button); }
void ScriptedInput::moveScreen(Vec2 px) { pointer(Type::PointerMove, px, false, 0); }

void ScriptedInput::scroll(Vec2 delta) {
    InputEvent e;
    e.type = Type::Scroll;
    e.scroll = delta;
    queue_.push_back(e);
}

void ScriptedInput::touchBegin(int fingerId, Vec2 px) { touch(Type::TouchDown, fingerId, px); }
void ScriptedInput::touchMove(int fingerId, Vec2 px) { touch(Type::TouchMove, fingerId, px); }
void ScriptedInput::touchEnd(int fingerId, Vec2 px) { touch(Type::TouchUp, fingerId, px); }
// A cancel has no point of its own, so a default one is sent.
void ScriptedInput::touchCancel(int fingerId) { touch(Type::TouchCancel, fingerId, {}); }

void ScriptedInput::keyDown(Key key) {
    InputEvent e;
    e.type = Type::KeyDown;
    e.key = key;
    queue_.push_back(e);
}
void ScriptedInput::keyUp(Key key) {
    InputEvent e;
    e.type = Type::KeyUp;
    e.key = key;
    queue_.push_back(e);
}

void ScriptedInput::poll(std::vector<InputEvent>& out) {
    // Appends, leaving events already in the list ahead of these. The queue is then emptied so
    // that each event is delivered once.
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace engine
