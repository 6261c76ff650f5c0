#pragma once
// Input from SDL's event queue in window mode: mouse (also as touch 0), fingers, keys, wheel,
// and the window's minimise, restore, focus and close.
#include <cstdint>
#include <map>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

class SdlInputSource final : public InputSource {
public:
    void poll(std::vector<InputEvent>& out) override;
    // One SDL event into ours (nothing for events that are not input). Public for tests.
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);

private:
    int fingerIdFor(int64_t sdlFinger, bool release);
    std::map<int64_t, int> fingers_;  // SDL finger ids -> small ids from 1 (0 is the mouse)
};

}  // namespace engine
