#pragma once
// A ranged weapon (gun, bow, throwable) lying on the field or held by a fighter.
#include "engine/core/Component.h"
#include "fighters/IRangedWeapon.h"
#include "state/ItemTypes.h"

namespace game {

class RangedManager : public engine::Component, public IRangedWeapon {
public:
    ItemTypeRanged itemTypeRanged = ItemTypeRanged::Cross;
    bool isPicked = false;
    bool isStop = false;  // the holder died: fire stops repeating
    int direction = 0;    // +1 toward the opposing half, -1 away; written by the holder

    ItemTypeRanged rangedKind() const override { return itemTypeRanged; }
    void setDirection(int d) override { direction = d; }
    void holderDied() override { isStop = true; }
};

}  // namespace game
