#pragma once
// Marks a UI object as modal: while it is shown, pointer presses and clicks by name reach only the
// buttons inside it (the topmost shown modal when several are up), and the wheel reaches nothing. Full-screen ads and their
// waiting overlays carry it, so nothing under them can be pressed, by a finger or by a script.
#include "engine/core/Component.h"

namespace engine {

class Modal : public Component {
public:
    Modal() { excludeFromFrameCallbacks(); }
};

}  // namespace engine
