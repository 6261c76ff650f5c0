#pragma once
// An armour set lying on the field, as the fighter that touches it sees it: which set it is.
#include "state/ItemTypes.h"

namespace game {

class IArmorItem {
public:
    virtual ~IArmorItem() = default;
    virtual ItemTypeArmor armorKind() const = 0;
};

}  // namespace game
