#pragma once
// A shield lying on the field. The first body piece to touch it, of either side and whether it
// takes the shield or not, gets the health bonus; the shield itself blocks nothing here.
#include "combat/FieldItem.h"
#include "fighters/interfaces/IShieldItem.h"
#include "state/ItemTypes.h"

namespace game {

class ShieldManager : public FieldItem, public IShieldItem {
public:
    ItemTypeShield item = ItemTypeShield::Shield_Iron;
    int healthy = 0;  // bonus given once
    int i = 0;        // 1 once the bonus is given

    ItemTypeShield shieldKind() const override { return item; }
    void onCollisionEnter(const engine::Collision2D& collision) override;
};

}  // namespace game
