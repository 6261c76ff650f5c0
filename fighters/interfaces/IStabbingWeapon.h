#pragma once
// A melee weapon as its holder and the body pieces see it; the item object (combat/) implements
// it. It also marks an item lying on the field as a melee weapon, so a body piece that touches it
// knows what it is.
#include "state/ItemTypes.h"

namespace game {

class IStabbingWeapon {
public:
    virtual ~IStabbingWeapon() = default;
    virtual ItemTypeStabbing stabbingKind() const = 0;
    // The weapon's attack sound, asked for by the holder at each swing.
    virtual void StabbAudioAtk() = 0;
    // Welded in the hand: parts that only work held (the cerberus's bite) switch on.
    virtual void onGripped() {}
};

}  // namespace game
