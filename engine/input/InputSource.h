#pragma once
// Where input events come from: a device (SDL) or a script.
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends what happened since the last poll.
    virtual void poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
