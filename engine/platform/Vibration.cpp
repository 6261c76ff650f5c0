#include "engine/platform/Vibration.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
int g_lastMs = 0;
int g_count = 0;
constexpr Uint16 kRumbleStrength = 0xC000;

// Only controllers someone already opened: vibrating must not start the controller subsystem.
void rumbleOpenControllers(int ms) {
    if (ms <= 0 || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (pad && SDL_GameControllerHasRumble(pad))
            SDL_GameControllerRumble(pad, kRumbleStrength, kRumbleStrength, static_cast<Uint32>(ms));
    }
}
}  // namespace

void Vibration::vibrate(int milliseconds) {
    g_lastMs = std::max(0, milliseconds);
    ++g_count;
    rumbleOpenControllers(g_lastMs);
}

int Vibration::lastRequestMs() { return g_lastMs; }
int Vibration::requestCount() { return g_count; }

void Vibration::resetRecord() {
    g_lastMs = 0;
    g_count = 0;
}

}  // namespace engine
