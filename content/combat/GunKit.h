#pragma once
// Fits a ranged-weapon item with its firing part: the muzzle along the barrel, an inactive muzzle
// flash, the projectile held in the hand for thrown kinds, the attack sound of the kind's family,
// period, burst length, a recoil signed for the side, and both sides' projectile templates.
#include <string>

#include "state/ItemTypes.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {
class Gun2D;
}

namespace content {

struct GunParts {
    game::Gun2D* gun = nullptr;
    engine::Transform* muzzle = nullptr;
    engine::GameObject* flash = nullptr;     // null for kinds without one
    engine::SpriteRenderer* hand = nullptr;  // the held projectile of thrown kinds, else null
};

// The muzzle child's name; an item that has one keeps it.
inline constexpr const char* kMuzzleName = "BulletSpawnPoint";

// The item must carry its RangedManager (one of the kind is added when it has none) and its
// rigid body (the recoil's).
GunParts addGun(engine::GameObject& item, game::ItemTypeRanged kind, bool left);

// The attack sound of a kind: shot, burst, rocket, flame, tesla, magic, bow or throw.
std::string attackSoundName(game::ItemTypeRanged kind);

}  // namespace content
