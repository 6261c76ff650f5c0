#pragma once
// The ranged weapons' tuning (assets/data/weapons.json): per kind the projectile's speed, damage
// roll, knock-back and lifetime, the fire period, burst length, recoil and muzzle. A missing or
// bad value keeps its built-in one and is reported with the file and field.
#include <array>
#include <string>
#include <vector>

#include "state/ItemTypes.h"
#include "engine/core/Math.h"

namespace content {

constexpr int kRangedKindCount = 16;

struct RangedTuning {
    float speed = 20;
    float time = 1.5f;
    int limit = 2;
    float recoil = 0;  // magnitude; the side decides its sign
    int damageMin = 40;
    int damageMax = 60;  // excluded
    int force = 2500;
    float lifetime = 6;
    engine::Vec2 muzzle{0.5f, 0};
};

struct WeaponTuning {
    std::array<RangedTuning, kRangedKindCount> kinds{};
    const RangedTuning& of(game::ItemTypeRanged k) const { return kinds[static_cast<int>(k)]; }
};

const char* rangedKindName(game::ItemTypeRanged k);
WeaponTuning parseWeaponTuning(const std::string& text, const std::string& fileName, std::vector<std::string>& errors);
// Reads and parses a values file; one that cannot be read gives the built-in values and one error.
WeaponTuning loadWeaponTuning(const std::string& path, std::vector<std::string>& errors);
// assets/data/weapons.json, read once; problems are logged as errors.
const WeaponTuning& weaponTuning();

}  // namespace content
