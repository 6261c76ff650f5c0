#pragma once
// A ranged weapon (gun, bow, throwable) as its holder and the body pieces see it; the item object
// (combat/) implements it. It also marks an item lying on the field as a ranged weapon, so a body
// piece that touches it knows what it is.
#include "state/ItemTypes.h"

namespace game {

class IRangedWeapon {
public:
    virtual ~IRangedWeapon() = default;
    virtual ItemTypeRanged rangedKind() const = 0;
    // +1 toward the opposing half, -1 away; written by the holder as it aims.
    virtual void setDirection(int direction) = 0;
    // The holder died: fire stops repeating.
    virtual void holderDied() = 0;
};

}  // namespace game
