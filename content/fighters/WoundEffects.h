#pragma once
// The particle effects a fighter's wounds hand over: bleeding, the spark of a hit, and the small
// and big splinter bursts of a wounded Bambo.
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kEffectBleed = "Effect_Bleed";
inline constexpr const char* kEffectHit = "Effect_Hit";
inline constexpr const char* kEffectBamboSmall = "Effect_BamboSmall";
inline constexpr const char* kEffectBamboBig = "Effect_BamboBig";

void registerWoundEffects(engine::World& world);

}  // namespace content
