// Every test executable runs without a display or a sound card.
#include <cstdlib>

namespace {
const int kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return 0;
}();
}  // namespace
