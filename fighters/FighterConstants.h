#pragma once
// The numbers of a fighter's life cycle, walk and attacks, shared by its controller files.
namespace game::fighter {

// Set-up and life cycle.
inline constexpr float kFaceScale = 10;    // local x scale of a piece facing +x (negative: -x)
inline constexpr float kStandGravity = 6;  // gravity scale of the pieces while standing
inline constexpr float kHitWindow = 3;     // seconds before the next hit sound may play
inline constexpr float kWalkSoundDelay = 0.5f;
inline constexpr float kSearchPeriod = 0.3f;  // enemy search repeat
inline constexpr float kAdvanceDelay = 0.1f;  // battle start to the first walk
inline constexpr float kDestroyDelay = 4;     // death to removal
inline constexpr float kBareHandMass = 0.6f;
inline constexpr float kShieldArm = 90;

// Search, walk and attacks.
inline constexpr float kSearchLengthFactor = 200;  // times the melee reach: the enemy search length
inline constexpr float kWalkGravity = 1;
inline constexpr float kFootGravity = 10;
inline constexpr float kHopForce = 50000;
inline constexpr int kHopRoll = 3;   // of 0..4
inline constexpr int kKickRoll = 2;  // of 0..4, bare hands only
inline constexpr float kKickMass = 0.6f;
inline constexpr float kUpLegMass = 8;
inline constexpr float kLowLegMass = 6;
inline constexpr float kRecoverArm = 10;
inline constexpr float kThrowDelay = 1;
inline constexpr float kFlipDelay = 0.2f;

}  // namespace game::fighter
