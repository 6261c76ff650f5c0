#pragma once
// The item sounds, made by code like the engine's other effects: one melee attack sound per weapon
// family and the trap's snap. Each name gives one mono clip; the same name the same shared clip.
//
//   melee_blade     a blade swings and rings (sword, knife, axe, pike)
//   melee_blunt     a heavy swing ending in a thump (hammer, mace, pan, shovel, club)
//   melee_saw       a motor revs (chainsaw, chain sword)
//   melee_light     an energy blade hums and sweeps (the light blades, the arbiter)
//   melee_scissors  two quick snips
//   trap_snap       a spring trap snaps shut
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::items {

// Registers the item sounds as synthesiser recipes (once; later calls do nothing).
void registerItemSounds();
const std::vector<std::string>& itemSoundNames();
// Null (with an error logged) for a name not in the list.
std::shared_ptr<engine::AudioClip> itemSound(const std::string& name);

}  // namespace content::items
