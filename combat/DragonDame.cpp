#include "combat/DragonDame.h"

#include "combat/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/HitAttacker.h"
#include "state/Side.h"

namespace game {

void DragonDame::onTriggerEnter(engine::Collider2D& other) {
    engine::Ref<engine::GameObject> o(&other.gameObject());
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    if (auto* body = o->getComponent<IBodyDamage>()) body->TakeDamage(damage, force);
    if (!o) return;
    // Pets are told apart by tag: a taken horse (tagged as held) and the own side's are spared. A
    // dragon carries its side's fighter tag (enemies seek it as a fighter), so an enemy dragon goes
    // by that one.
    const SideInfo& enemy = sideInfo(opposite(sideOf(isLeft)));
    if (o->tag() != enemy.petTag && o->tag() != enemy.fighterTag) return;
    if (auto* pet = o->getComponent<PetManager>()) pet->TakeDamage(damage);
}

}  // namespace game
