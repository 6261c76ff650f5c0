#pragma once
// A melee weapon lying on the field or held by a fighter.
#include "combat/IStabbingWeapon.h"
#include "combat/ItemTypes.h"
#include "engine/core/Component.h"

namespace game {

class StabbingManager : public engine::Component, public IStabbingWeapon {
public:
    ItemTypeStabbing itemTypeStabbing = ItemTypeStabbing::Point_2;
    int damge_Min = 0;
    int damge_Max = 0;
    int force = 0;
    bool isPicked = false;

    // The weapon's attack sound, asked for by the holder at each swing.
    void StabbAudioAtk() {}
};

}  // namespace game
