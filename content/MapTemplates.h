#pragma once
// The three battlefields, registered as templates Map1 (grassland), Map2 (desert), Map3 (winter).
// Each is centred on x = 0 with the ground's top at y = 0: the Left half is x < 0, the Right x > 0.
namespace engine {
class World;
}

namespace content {

inline constexpr float kFieldHalfWidth = 20;  // ground and sky reach this far each way
inline constexpr float kGroundDepth = 6;

void registerMaps(engine::World& world);

}  // namespace content
