#pragma once
// The three battlefields, registered as templates Map1 (grassland), Map2 (desert), Map3 (winter).
// Each is centred on x = 0 with the ground's top at y = 0: the Left half is x < 0, the Right x > 0.
#include <memory>

namespace engine {
class Sprite;
class World;
}  // namespace engine

namespace content {

// Ground and sky reach this far each way: past the farthest point a tap on a half may place at
// (x = -30 to 30), so nothing placed there falls off the field.
inline constexpr float kFieldHalfWidth = 32;
// The soil reaches below the lowest view the battle camera allows (its bounds in
// assets/data/camera.json), so no sky shows under it.
inline constexpr float kGroundDepth = 9;
inline constexpr float kGroundTop = 0;

void registerMaps(engine::World& world);
// A small drawing of map 0, 1 or 2 (the home screen's map buttons).
std::shared_ptr<engine::Sprite> mapPicture(int index);

}  // namespace content
