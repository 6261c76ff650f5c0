#include "combat/TrapColider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/GameSettings.h"
#include "state/HitAttacker.h"

namespace game {

void TrapColider::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject;
    // Contacts of one step arrive together: once its box is off, the rest of them came through it.
    if (!o || (collision.otherCollider && !collision.otherCollider->enabled())) return;
    auto* body = o->getComponent<IBodyDamage>();
    if (!body) return;
    engine::Ref<engine::GameObject> piece(o);
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    body->TakeDamage(damage, force);
    if (engine::Animator* a = anim.get()) a->setEnabled(true);
    if (piece) transform().setParent(&piece->transform(), true);
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    if (auto* rb = getComponent<engine::Rigidbody2D>()) {
        rb->setBodyType(engine::BodyType::Kinematic);
        rb->setGravityScale(0);
        // A kinematic body keeps the speed it fell with; clinging, it only follows the piece.
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
    }
    AudioOn();
    if (piece)
        if (auto* hurt = piece->getComponent<IBodyDamage>())
            if (std::string who = hurt->fighterLabel(); !who.empty()) engine::events::emit("trap " + who);
}

void TrapColider::AudioOn() {
    engine::AudioSource* a = adio.get();
    if (!a || !GameSettings::IsSoundOn()) return;
    a->play();
}

}  // namespace game
