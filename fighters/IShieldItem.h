#pragma once
// Marks an item lying on the field as a shield, so a body piece that touches it knows what it is.
namespace game {

class IShieldItem {
public:
    virtual ~IShieldItem() = default;
};

}  // namespace game
