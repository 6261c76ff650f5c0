#pragma once
// The game's particle effects, registered with the engine by name (once; later calls do nothing).
namespace content {

namespace effect {
inline constexpr const char* DropPuff = "DropPuff";  // dust where something lands
inline constexpr const char* Blood = "Blood";
inline constexpr const char* Spark = "Spark";
inline constexpr const char* MuzzleFlash = "MuzzleFlash";
inline constexpr const char* Explosion = "Explosion";
}  // namespace effect

void registerEffectPresets();

}  // namespace content
