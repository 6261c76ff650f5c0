#pragma once
// The game's editor data: every template and scene, registered with the world.
#include <string>

namespace engine {
class World;
}

namespace content {

void registerAll(engine::World& world);
// The scene the game opens on.
std::string firstScene();

}  // namespace content
