#pragma once
// How weapons, projectiles, hazards and fire hurt a fighter: through the body piece they touched.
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
};

}  // namespace game
