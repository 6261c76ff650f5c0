#pragma once
// Gives the world the game's layer plan (state/GameLayers.h): the layer names and the collision
// matrix of its physics.
namespace engine {
class World;
}

namespace content {

// Names the layers (process-wide) and sets the collision matrix of the world's physics.
void applyLayers(engine::World& world);

}  // namespace content
