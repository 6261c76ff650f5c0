#pragma once
// The game's particle effects, registered with the engine by name (once; later calls do nothing).
#include "engine/render/Effects.h"

namespace content {

namespace effect {
inline constexpr const char* DropPuff = "DropPuff";  // dust where something lands
inline constexpr const char* Blood = "Blood";
inline constexpr const char* Spark = "Spark";
inline constexpr const char* MuzzleFlash = "MuzzleFlash";
inline constexpr const char* Explosion = "Explosion";
inline constexpr const char* MachineWreck = "MachineWreck";  // a machine breaking apart
inline constexpr const char* DragonFlame = "DragonFlame";    // the dragon's breath
}  // namespace effect

void registerEffectPresets();
// A preset's settings, registering the presets first if nothing has yet (builders run in fixtures too).
engine::ParticleSettings effectPreset(const char* name);

}  // namespace content
