#pragma once
// The land mine: blasts the first body piece that touches it, throws its fighter along the mine's
// up axis and is gone. Anything that is no body piece leaves it armed; it blasts only once.
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

class LandMineCollider : public engine::Component {
public:
    static constexpr int kDefaultDamage = 10;
    static constexpr float kPush = 20000;

    int force = 0;        // knock-back passed with the damage
    bool isLeft = false;  // kept with the template; the blast has no side

    void setDamage(int d) { damage = d; }
    int damageValue() const { return damage; }
    void setEffect(engine::Template t) { effect = std::move(t); }
    bool blown() const { return blown_; }

    // A copy of the template at the mine's position.
    void Spawn_Topping(const engine::Template& t);

    void onCollisionEnter(const engine::Collision2D& collision) override;

private:
    int damage = kDefaultDamage;
    engine::Template effect;
    bool blown_ = false;
};

}  // namespace game
