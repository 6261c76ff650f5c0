#pragma once
// The start-up loading screen and the home menu, and the settings popup the battle screen carries.
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class PanelGameplay;
}

namespace content {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kHomeScene = "Home";
// Seconds each loading bar takes at speed 1.
inline constexpr float kLoadingBarSeconds = 2;

void registerStartScenes(engine::World& world);

// Builds the settings popup (hidden) and its loading bar home under `canvas`; returns the popup.
engine::Transform* buildSettingsPopup(engine::Transform* canvas, game::PanelGameplay* panel);

}  // namespace content
