/*
 * Turns a stream of input events into what one frame can be asked: held, pressed and released
 * buttons and keys, fingers with phases, and smoothed axes. A frame starts with beginFrame, passes
 * each event through admit and, if that agrees, apply, and ends with finishFrame. Each button, key
 * or finger changes at most once a frame, so a quick tap is not lost: admit puts the second change
 * in carried_, and the next beginFrame hands it back. The left mouse button also acts as finger 0.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine {

using Type = InputEvent::Type;

namespace {
// Axis smoothing, in units a second: how fast a held key drives the value and how fast it returns.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;
}  // namespace

// Clears what holds for one frame only; held buttons, held keys and the pointer position stay. The
// events it returns are older than any newly polled ones, so they must be admitted first to keep
// their order.
std::vector<InputEvent> InputState::beginFrame() {
    buttonDown_ = {};
    buttonUp_ = {};
    buttonChanged_ = {};
    mouseBlocked_ = false;
    scroll_ = {};
    keyDown_ = {};
    keyUp_ = {};
    keyChanged_ = {};
    keyBlocked_ = {};
    // A lifted finger stays listed through the frame of its end, so the game can see that phase,
    // and is dropped here.
    std::erase_if(touches_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (auto& f : touches_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.changed = false;
        f.blocked = false;
    }
    // Moving the vector out leaves carried_ empty for this frame's admit calls to fill.
    return std::move(carried_);
}

// Decides whether an event may be applied in this frame. Press, release, press and release of one
// key polled together take four frames, one change in each.
bool InputState::admit(const InputEvent& e) {
    bool ok = true;
    if (e.isPointer()) {
        bool transition = (e.type == Type::PointerDown || e.type == Type::PointerUp) && valid(e.button);
        if (mouseBlocked_ || (transition && buttonChanged_[e.button])) {
            // From here all pointer events wait, moves and scrolls too, so a drag after a
            // held-back press cannot overtake it.
            mouseBlocked_ = true;
            ok = false;
        } else if (transition) {
            buttonChanged_[e.button] = true;
        }
    } else if (e.isTouch()) {
        // A new finger has no entry yet and is let through; fingerDown then marks it changed, so a
        // lift in the same frame waits.
        Finger* f = finger(e.fingerId);
        bool transition = e.type != Type::TouchMove;
        if (f && (f->blocked || (transition && f->changed))) {
            f->blocked = true;
            ok = false;
        } else if (f && transition) {
            f->changed = true;
        }
    } else if (e.isKey()) {
        int k = index(e.key);
        if (k != 0) {
            // Only this key is held back; the others go on.
            if (keyBlocked_[k] || keyChanged_[k]) {
                keyBlocked_[k] = true;
                ok = false;
            } else {
                keyChanged_[k] = true;
            }
        }
    }
    if (!ok) carried_.push_back(e);
    return ok;
}

void InputState::apply(const InputEvent& e) {
    switch (e.type) {
    case Type::PointerMove:
        mouse_ = e.position;
        if (!e.fromTouch && buttonHeld_[0]) fingerMove(0, e.position);
        break;
    case Type::PointerDown:
        mouse_ = e.position;
        if (!valid(e.button)) break;
        // A repeated press of a held button gives no second down edge.
        if (!buttonHeld_[e.button]) {
            buttonHeld_[e.button] = true;
            buttonDown_[e.button] = true;
            if (e.button == 0 && !e.fromTouch) fingerDown(0, e.position);
        }
        break;
    case Type::PointerUp:
        mouse_ = e.position;
        if (!valid(e.button)) break;
        if (buttonHeld_[e.button]) {
            buttonHeld_[e.button] = false;
            buttonUp_[e.button] = true;
            if (e.button == 0 && !e.fromTouch) fingerUp(0, e.position, TouchPhase::Ended);
        }
        break;
    case Type::Scroll: scroll_ += e.scroll; break;
    case Type::TouchDown: fingerDown(e.fingerId, e.position); break;
    case Type::TouchMove: fingerMove(e.fingerId, e.position); break;
    case Type::TouchUp: fingerUp(e.fingerId, e.position, TouchPhase::Ended); break;
    case Type::TouchCancel: {
        Finger* f = finger(e.fingerId);
        // A cancel ends the finger where it last was; the event's own position is not used.
        if (f) fingerUp(e.fingerId, f->touch.position, TouchPhase::Canceled);
        break;
    }
    case Type::KeyDown: {
        int k = index(e.key);
        if (k != 0 && !keyHeld_[k]) {
            keyHeld_[k] = true;
            keyDown_[k] = true;
        }
        break;
    }
    case Type::KeyUp: {
        int k = index(e.key);
        if (k != 0 && keyHeld_[k]) {
            keyHeld_[k] = false;
            keyUp_[k] = true;
        }
        break;
    }
    default: break;
    }
}

InputState::Finger* InputState::finger(int id) {
    for (auto& f : touches_)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

void InputState::fingerDown(int id, Vec2 px) {
    if (Finger* f = finger(id)) {
        // A second press of a finger that is still down reads as a move.
        if (f->touch.phase != TouchPhase::Ended && f->touch.phase != TouchPhase::Canceled) {
            fingerMove(id, px);
            return;
        }
        // Removes the ended entry first, so that an id is listed once and finger() cannot return
        // the old one.
        std::erase_if(touches_, [&](const Finger& g) { return g.touch.fingerId == id; });
    }
    Finger f;
    f.touch.fingerId = id;
    f.touch.position = px;
    f.touch.phase = TouchPhase::Began;
    f.changed = true;
    touches_.push_back(f);
}

void InputState::fingerMove(int id, Vec2 px) {
    Finger* f = finger(id);
    if (!f || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return;
    // Sums the frame's moves: x going from 10 to 14 and then 20 gives a delta of 10. A finger that
    // began this frame keeps Began even when it moves.
    f->touch.deltaPosition += px - f->touch.position;
    f->touch.position = px;
    if (f->touch.phase == TouchPhase::Stationary && f->touch.deltaPosition.sqrLength() > 0)
        f->touch.phase = TouchPhase::Moved;
}

void InputState::fingerUp(int id, Vec2 px, TouchPhase phase) {
    Finger* f = finger(id);
    if (!f || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return;
    f->touch.deltaPosition += px - f->touch.position;
    f->touch.position = px;
    f->touch.phase = phase;
    // Set here as well because admit marks only the button, not finger 0, when the mouse lifts it.
    f->changed = true;
}

// An index is good for one frame only, as dropping ended fingers shifts the later ones; fingerId
// is what identifies a finger.
Touch InputState::touch(int i) const {
    if (i < 0 || i >= touchCount()) return Touch{};
    return touches_[i].touch;
}

bool InputState::anyKey() const {
    return std::any_of(keyHeld_.begin(), keyHeld_.end(), [](bool b) { return b; });
}

bool InputState::isAxis(std::string_view name) { return name == "Horizontal" || name == "Vertical"; }

float InputState::rawValue(int axis) const {
    auto held = [&](Key k) { return keyHeld_[index(k)]; };
    // Right and D together still give 1, and opposite directions cancel to 0.
    if (axis == 0) return float(held(Key::Right) || held(Key::D)) - float(held(Key::Left) || held(Key::A));
    return float(held(Key::Up) || held(Key::W)) - float(held(Key::Down) || held(Key::S));
}

float InputState::axisRaw(std::string_view name) const {
    if (name == "Horizontal") return rawValue(0);
    if (name == "Vertical") return rawValue(1);
    return 0;
}

float InputState::axis(std::string_view name) const {
    if (name == "Horizontal") return axes_[0];
    if (name == "Vertical") return axes_[1];
    return 0;
}

// Must follow the frame's events, since it reads the held keys. With dt at 1/60 a step is 0.05, so
// a held key takes about 20 frames from 0 to 1.
void InputState::finishFrame(float dt) {
    for (int a = 0; a < 2; ++a) {
        float raw = rawValue(a);
        float& v = axes_[a];
        if (raw != 0) {
            if (v != 0 && (raw > 0) != (v > 0)) v = 0;  // reversing starts from the middle
            v = mathf::moveTowards(v, raw, kAxisSensitivity * dt);
        } else {
            v = mathf::moveTowards(v, 0, kAxisGravity * dt);
        }
    }
}

}  // namespace engine
