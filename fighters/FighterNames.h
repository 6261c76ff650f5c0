#pragma once
// Names the fighter's animation states and its calls by name go by.
namespace game::names {

// Animation states: the standing pose (played frozen) and one walk per direction.
inline constexpr const char* kIdleState = "Idle";
inline constexpr const char* kWalkLeftState = "WalkLeft";    // toward -x
inline constexpr const char* kWalkRightState = "WalkRight";  // toward +x

// Methods called after a delay or repeated.
inline constexpr const char* kFindEnemyRayCastXanh = "FindEnemyRayCastXanh";
inline constexpr const char* kFindEnemyRayCastDo = "FindEnemyRayCastDo";
inline constexpr const char* kOnActionSound = "OnActionSound";
inline constexpr const char* kWalkToEnemy = "WalkToEnemy";
inline constexpr const char* kWaitHit = "WaitHit";
inline constexpr const char* kAttackMelee = "AttackMelee";
inline constexpr const char* kRecoverSwing_L = "RecoverSwing_L";
inline constexpr const char* kRecoverSwing_R = "RecoverSwing_R";
inline constexpr const char* kFinishThrow = "FinishThrow";
inline constexpr const char* kResetFace_Weapon = "ResetFace_Weapon";

}  // namespace game::names
