#pragma once
// Marks an item lying on the field as a ranged weapon (gun, bow, throwable), so a body piece that touches it knows what it is.
namespace game {

class IRangedWeapon {
public:
    virtual ~IRangedWeapon() = default;
};

}  // namespace game
