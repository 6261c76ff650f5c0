#pragma once
// How weapons, projectiles, hazards and fire hurt a fighter: through the body piece they touched.
#include <string>

namespace engine {
class Rigidbody2D;
}

namespace game {

class IBodyDamage {
public:
    virtual ~IBodyDamage() = default;
    // A hit with knock-back strength `force`; also shows the hit effect.
    virtual void TakeDamage(int damage, int force) = 0;
    // The same hit without the effect (melee weapons, blades, bare hands).
    virtual void TakeDamage_Stab(int damage, int force) = 0;
    // Health added to every piece of the fighter.
    virtual void TakeDamage_Armor(int health) = 0;
    virtual void TakeDamage_Shield(int health) = 0;

    // The trunk (Body2) of the piece's fighter, which blasts push; null once the fighter is gone.
    virtual engine::Rigidbody2D* fighterTrunk() const { return nullptr; }
    // The fighter's side and kind as event lines name them ("Left isRagdoll_Xam"); empty once it is gone.
    virtual std::string fighterLabel() const { return {}; }
    // Whether the piece's fighter wears armour (projectiles lose force on it); false without one.
    virtual bool fighterWearsArmor() const { return false; }
};

}  // namespace game
