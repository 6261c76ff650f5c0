/*
 * Turns one contact into damage, knock-back, effects and the projectile's own removal. onEnable
 * gives plain shots a time limit, and onCollisionEnter then tests the touched object for each
 * damage interface separately and rolls fresh damage for each one it finds. The flags set on the
 * template decide which blast is shown and how long the object stays after the contact.
 */
#include "combat/Bullet_Ak47.h"

#include "combat/CombatNames.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/HitAttacker.h"

namespace game {

namespace {
constexpr float kPlainLife = 4;  // a plain bullet that touches nothing
constexpr float kLinger = 3;     // a machine-gun round or magic shot after a contact
constexpr float kEffectLife = 1;
constexpr int kArmourLoss = 3000;
constexpr int kForceRolls = 4;  // 0 and 2 pass the force, 1 and 3 do not

}  // namespace

// With damage_Min 10 and damage_Max 15 this gives 10 to 14; equal bounds leave no range to draw
// from.
int Bullet_Ak47::roll() const { return engine::Random::range(damage_Min, damage_Max); }

std::vector<std::string> Bullet_Ak47::missingFields() const {
    std::vector<std::string> out;
    if (!getComponent<engine::Rigidbody2D>()) out.emplace_back("Rigidbody2D");
    if (isRocket && !effectRock) out.emplace_back("effectRock");
    if (isMagic && !getComponent<engine::CircleCollider2D>()) out.emplace_back("CircleCollider2D");
    return out;
}

void Bullet_Ak47::SpawnEffect(const engine::Template& t, engine::Vec2 position) {
    if (!t) return;
    if (engine::GameObject* e = world().instantiate(t, position, 0.f)) world().destroy(e, kEffectLife);
}

void Bullet_Ak47::Elictric() {
    if (engine::EdgeCollider2D* e = edgeCollider.get()) e->setEnabled(true);
}

void Bullet_Ak47::onEnable() {
    // Flames and machine-gun rounds get no limit here.
    if (!isFlame && !isMachine) world().destroy(&gameObject(), kPlainLife);
}

void Bullet_Ak47::onCollisionEnter(const engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject;
    if (!other) return;
    // Must stand before the first TakeDamage and live to the end of the handler, so that every hit
    // below is made under this attacker.
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    // A contact list can be empty, and front() on it would be undefined, so the projectile's own
    // position stands in.
    const engine::Vec2 at = c.contacts.empty() ? transform().position() : c.contacts.front().point;

    if (auto* body = other->getComponent<IBodyDamage>()) {
        damage = roll();
        // The loss stays on this projectile: a force of 5000 is 2000 for this hit and for later
        // ones.
        if (body->fighterWearsArmor()) force -= kArmourLoss;  // none behind the piece: unarmoured
        const int r = engine::Random::range(0, kForceRolls);
        // Two of the four rolls pass the force, so about half the hits push; the damage lands
        // either way.
        body->TakeDamage(damage, (r == 0 || r == 2) ? force : 0);
        if (isRocket) SpawnEffect(effectRock, at);
    }
    if (isMachine) world().destroy(&gameObject(), kLinger);
    else if (!isFlame) world().destroy(&gameObject());
    if (isMagic) {
        if (auto* circle = getComponent<engine::CircleCollider2D>()) circle->setTrigger(true);
        world().destroy(&gameObject(), kLinger);
    }
    if (effect && other->compareTag(combat::kHitEffectTag)) SpawnEffect(effect, at);
    if (auto* machine = other->getComponent<IMachineDamage>()) {
        damage = roll();
        machine->TakeDamage(damage);
        if (isRocket) SpawnEffect(effectRock, at);
    }
    if (auto* pet = other->getComponent<IPetDamage>()) {
        damage = roll();
        pet->TakeDamage(damage);
    }
}

}  // namespace game
