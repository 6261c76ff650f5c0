#pragma once
// A ranged weapon (gun, bow, throwable) lying on the field or held by a fighter. It only carries
// what the holder writes and the gun reads.
#include "combat/FieldItem.h"
#include "fighters/interfaces/IRangedWeapon.h"
#include "state/ItemTypes.h"

namespace game {

class RangedManager : public FieldItem, public IRangedWeapon {
public:
    ItemTypeRanged itemTypeRanged = ItemTypeRanged::Cross;
    bool isStop = false;  // the holder died: fire stops repeating
    int direction = 0;    // +1 toward the opposing half, -1 away; written by the holder

    ItemTypeRanged rangedKind() const override { return itemTypeRanged; }
    void setDirection(int d) override { direction = d; }
    void holderDied() override { isStop = true; }
};

}  // namespace game
