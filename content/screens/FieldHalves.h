#pragma once
// The two tap halves of the battlefield and the drop effect a placement shows.
//
// The field is centred on x = 0: the Left half covers x < 0, the Right half x > 0, from below the
// ground (top at y = 0) to high above it. The halves sit on their own physics layer, which is the
// only one that takes pointer presses and touches nothing.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
struct DataEquids;
class TouchLR;
}  // namespace game

namespace content {

inline constexpr const char* kEffectSpawnTemplate = "Effect_Spawn";
inline constexpr float kHalfWidth = 60;  // each half, from x = 0 outwards
inline constexpr float kHalfBottom = -10;
inline constexpr float kHalfTop = 60;

// Registers the drop effect template.
void registerFieldTemplates(engine::World& world);
// Makes the two halves (objects "TouchLeft" and "TouchRight") and gives pointer presses to
// their layer only. Returns the Left half's TouchLR; the Right one is the other object.
game::TouchLR* buildFieldHalves(const game::DataEquids* equids, game::TouchLR** right = nullptr);

}  // namespace content
