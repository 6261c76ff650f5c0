#pragma once
// One thing that happened at a device (or in a script), applied to the input state at frame start.
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
    enum class Type {
        PointerMove,
        PointerDown,
        PointerUp,
        Scroll,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        Pause,
        Resume,
        FocusGained,
        FocusLost,
        Quit,
    };
    Type type = Type::PointerMove;
    Vec2 position;              // screen pixels, origin bottom-left
    std::optional<Vec2> world;  // pointer given in world units: screen point found through the main camera
    int button = 0;             // 0 left, 1 right, 2 middle
    int fingerId = 0;
    Key key = Key::None;
    Vec2 scroll;
    bool fromTouch = false;  // pointer event the system made up from a finger: no mouse touch for it

    bool isPointer() const { return type <= Type::Scroll; }
    bool isTouch() const { return type >= Type::TouchDown && type <= Type::TouchCancel; }
    bool isKey() const { return type == Type::KeyDown || type == Type::KeyUp; }
    bool isApplication() const { return type >= Type::Pause; }
};

}  // namespace engine
