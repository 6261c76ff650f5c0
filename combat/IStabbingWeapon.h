#pragma once
// Marks an item lying on the field as a melee weapon, so a body piece that touches it knows what it is.
namespace game {

class IStabbingWeapon {
public:
    virtual ~IStabbingWeapon() = default;
};

}  // namespace game
