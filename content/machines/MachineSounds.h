#pragma once
// The machines' sound effects, as synthesiser recipes registered by name (once):
//
//   machine_twang   a ballista or hwacha lets fly (plucked low string, a wooden knock)
//   machine_boom    a canon fires (deep boom with a noisy blast)
//   machine_throw   a trebuchet throws (its arm creaks, then the counterweight thuds)
//   panzer_shot     a panzer fires (sharp crack on a heavy boom)
//   panzer_move     a panzer drives (engine rumble with track clatter)
namespace content::machines {

inline constexpr const char* kTwangSound = "machine_twang";
inline constexpr const char* kBoomSound = "machine_boom";
inline constexpr const char* kThrowSound = "machine_throw";
inline constexpr const char* kPanzerShotSound = "panzer_shot";
inline constexpr const char* kPanzerMoveSound = "panzer_move";

void registerMachineSounds();

}  // namespace content::machines
