#pragma once
// The solid body of a pet whose pick-up trigger sits on its root: what hits the body hurts the pet.
#include "engine/core/Component.h"
#include "fighters/interfaces/IPetDamage.h"

namespace game {

class PetHitbox : public engine::Component, public IPetDamage {
public:
    void TakeDamage(int damage) override;
};

}  // namespace game
