#pragma once
// An armour set lying on the field. The first body piece to enter its trigger, of either side and
// whether it takes the set or not, gets the health bonus; nobody gets it twice.
#include "combat/FieldItem.h"
#include "fighters/interfaces/IArmorItem.h"
#include "state/ItemTypes.h"

namespace game {

class ArmorManager : public FieldItem, public IArmorItem {
public:
    ItemTypeArmor item = ItemTypeArmor::MilitaryArmor;
    int healthy = 0;  // bonus given once
    int i = 0;        // 1 once the bonus is given

    ItemTypeArmor armorKind() const override { return item; }
    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
