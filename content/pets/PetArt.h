#pragma once
// The horse's and the dragon's skeletons, drawn by code at the fighter sheets' texel size (ten
// texels a unit) and posed by clips built here. Left pets face +x; the builder mirrors a Right
// horse, and a Right dragon's art faces -x. A skeleton's origin is at the feet.
#include <memory>

#include "engine/render/SkeletonData.h"

namespace content::pets {

inline constexpr float kPetTexelsPerUnit = 10;

// Bone names the templates look up.
inline constexpr const char* kHorseSaddleBone = "saddle";
inline constexpr const char* kDragonHeadBone = "head";

// Horse: idle, gallop (with an "AudioPanMove" event), stamp, look, death. Saddle cloth in the side's colour.
std::shared_ptr<const engine::SkeletonData> horseSkeleton(bool left);
// Dragon: its breathing loop (fire_start and fire_end events) and death. Scales tinted by side.
std::shared_ptr<const engine::SkeletonData> dragonSkeleton(bool left);

// Where things sit in a Left pet's frame (units, origin at the feet, facing +x).
inline constexpr float kHorseNoseX = 4.8f;
inline constexpr float kHorseBackY = 4.4f;
inline constexpr float kDragonMouthX = 6.0f;
inline constexpr float kDragonMouthY = 4.6f;

}  // namespace content::pets
