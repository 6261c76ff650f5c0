#pragma once
// Marks an item lying on the field as a armour set, so a body piece that touches it knows what it is.
namespace game {

class IArmorItem {
public:
    virtual ~IArmorItem() = default;
};

}  // namespace game
