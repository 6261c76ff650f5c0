#pragma once
// Projectile and effect sprites drawn by code, one per look and side colour (Left green, Right
// red). Every sprite points along +x; the same look and side always give the same sprite.
#include <memory>

#include "engine/render/Sprite.h"

namespace content {

enum class ProjectileLook {
    Bullet,
    Pellet,
    Slug,
    Rocket,
    Grenade,
    Sonic,
    Arrow,
    Bolt,
    Flame,
    Tesla,
    MagicOrb,
    Stone,
    Javelin,
    Star
};

// Pixels per world unit of the projectile sprites.
inline constexpr float kProjectilePixelsPerUnit = 50;

std::shared_ptr<engine::Sprite> projectileSprite(ProjectileLook look, bool left);
// A flame or tesla stream `length` units long from its root at the muzzle.
std::shared_ptr<engine::Sprite> streamSprite(ProjectileLook look, bool left, float length);
// The muzzle flash of a gun, a rocket's blast ring and the magic staff's burst.
std::shared_ptr<engine::Sprite> muzzleFlashSprite(bool left);
std::shared_ptr<engine::Sprite> blastSprite();
std::shared_ptr<engine::Sprite> magicBurstSprite();

}  // namespace content
