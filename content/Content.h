#pragma once
// The game's editor data: every template and scene, registered with the world.
#include <string>

namespace engine {
class World;
}

namespace content {

// The game's name for the platform: its data folder and saved keys carry it.
inline constexpr const char* kAppIdentifier = "org.ragfield.game";

// Names the game to the engine; registerAll does it too.
void identifyGame();

void registerAll(engine::World& world);
// The scene the game opens on.
std::string firstScene();

}  // namespace content
