#include "engine/platform/Vibration.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
int g_lastMs = 0;
int g_count = 0;
bool g_noControllers = false;  // the controller subsystem would not start: stop asking
constexpr Uint16 kRumbleStrength = 0xC000;

// Only in a window run: headless runs and tests never start an SDL subsystem for a buzz.
// Controllers opened here stay open until SDL quits, so each one is opened once.
void rumbleControllers(int ms) {
    if (ms <= 0 || g_noControllers || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        g_noControllers = true;
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!pad) pad = SDL_GameControllerOpen(i);
        if (pad && SDL_GameControllerHasRumble(pad))
            SDL_GameControllerRumble(pad, kRumbleStrength, kRumbleStrength, static_cast<Uint32>(ms));
    }
}
}  // namespace

void Vibration::vibrate(int milliseconds) {
    g_lastMs = std::max(0, milliseconds);
    ++g_count;
    rumbleControllers(g_lastMs);
}

int Vibration::lastRequestMs() { return g_lastMs; }
int Vibration::requestCount() { return g_count; }

void Vibration::resetRecord() {
    g_lastMs = 0;
    g_count = 0;
}

}  // namespace engine
