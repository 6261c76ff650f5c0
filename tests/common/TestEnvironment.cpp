// Every test executable runs without a display or a sound card, named as the game names itself
// at start-up (so saved keys match the ones the game reads).
#include <cstdlib>

#include "content/Content.h"

namespace {
const int kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    content::identifyGame();
    return 0;
}();
}  // namespace
