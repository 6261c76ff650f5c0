/*
 * Turns the contacts of a held weapon into damage. Both contact handlers first ask held(), then
 * open a hit scope that names the attacker, then roll for what they find on the other object.
 * Trigger contacts serve bodies, machines and pets, solid contacts bodies alone. The sound flag is
 * raised in start() and gates the swing sound.
 */
#include "combat/StabbingManager.h"

#include "combat/CombatNames.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/GameSettings.h"
#include "state/HitAttacker.h"
#include "state/Side.h"

namespace game {

void StabbingManager::start() {
    FieldItem::start();
    isSound = true;
}

bool StabbingManager::held() const { return sideHolding(gameObject().layer()).has_value(); }

int StabbingManager::roll() {
    // With 5 and 8 the roll is 5, 6 or 7; it is stored because pets read it later.
    damge = engine::Random::range(damge_Min, damge_Max);
    return damge;
}

void StabbingManager::onTriggerEnter(engine::Collider2D& other) {
    if (!held()) return;
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    // Damage may destroy the object, so it is tested again before the machine and the pet lookups.
    engine::Ref<engine::GameObject> o(&other.gameObject());
    if (auto* body = o->getComponent<IBodyDamage>()) body->TakeDamage_Stab(roll(), force);
    if (!o) return;
    if (auto* machine = o->getComponent<IMachineDamage>()) machine->TakeDamage(roll());
    if (!o) return;
    // A pet takes what this weapon rolled last, with no roll of its own.
    if (auto* pet = o->getComponent<IPetDamage>()) pet->TakeDamage(damge);
}

void StabbingManager::onCollisionEnter(const engine::Collision2D& collision) {
    if (!held() || !collision.gameObject) return;
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    if (auto* body = collision.gameObject->getComponent<IBodyDamage>()) body->TakeDamage_Stab(roll(), force);
}

void StabbingManager::StabbAudioAtk() {
    engine::AudioSource* a = audio.get();
    if (!isSound || !a || !GameSettings::IsSoundOn()) return;
    a->play();
}

void StabbingManager::onGripped() {
    if (engine::Transform* part = transform().find(combat_names::kGrippedPart)) part->gameObject().setActive(true);
}

// Clearing the flag silences later swings too, not just the clip now playing.
void StabbingManager::StabbAudioOff() {
    isSound = false;
    if (engine::AudioSource* a = audio.get()) a->stop();
}

}  // namespace game
