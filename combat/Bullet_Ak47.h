#pragma once
// The common gun projectile: bullets, rockets, machine-gun rounds, flames and the tesla arc.
// It hurts whatever the physics lets it touch (no side test): body pieces, machines, pets.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/EdgeCollider2D.h"
#include "state/TemplateParts.h"

namespace game {

class Bullet_Ak47 : public engine::Component, public ITemplateParts {
public:
    // --- template data ---
    int damage = 0;  // the damage rolled last
    int damage_Min = 0;
    int damage_Max = 0;  // excluded
    int force = 0;       // knock-back passed to body pieces; 3000 less after each armoured hit
    bool isFlame = false;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;  // switched on by Elictric
    engine::Template effect;                           // hit effect where the touched object carries the hit-effect tag
    engine::Template effectRock;                       // rocket blast
    bool isMachine = false;
    bool isMagic = false;
    bool isRocket = false;

    // A copy of `t` at `position` (no rotation), removed 1 s later.
    void SpawnEffect(const engine::Template& t, engine::Vec2 position);
    // Called by the tesla arc's animation event.
    void Elictric();

    // A body to fly on; a rocket its blast, a magic shot the circle it lingers with.
    std::vector<std::string> missingFields() const override;

    void onEnable() override;
    void onCollisionEnter(const engine::Collision2D& c) override;

private:
    int roll() const;
};

}  // namespace game
