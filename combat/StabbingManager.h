#pragma once
// A melee weapon lying on the field or held by a fighter.
#include "engine/core/Component.h"
#include "fighters/IStabbingWeapon.h"
#include "state/ItemTypes.h"

namespace game {

class StabbingManager : public engine::Component, public IStabbingWeapon {
public:
    ItemTypeStabbing itemTypeStabbing = ItemTypeStabbing::Point_2;
    int damge_Min = 0;
    int damge_Max = 0;
    int force = 0;
    bool isPicked = false;

    ItemTypeStabbing stabbingKind() const override { return itemTypeStabbing; }
    // The weapon's attack sound, asked for by the holder at each swing.
    void StabbAudioAtk() override {}
};

}  // namespace game
