#pragma once
// Whether the fighter behind a body piece wears armour, as projectiles ask it when they hit.
namespace game {

class IPieceArmor {
public:
    virtual ~IPieceArmor() = default;
    // False for a piece without a fighter.
    virtual bool fighterWearsArmor() const = 0;
};

}  // namespace game
