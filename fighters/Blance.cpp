#include "fighters/Blance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CharacterController.h"
#include "fighters/interfaces/IArmorItem.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"
#include "fighters/interfaces/IRangedWeapon.h"
#include "fighters/interfaces/IShieldItem.h"
#include "fighters/interfaces/IStabbingWeapon.h"
#include "state/GameLayers.h"
#include "state/HitAttacker.h"
#include "state/Side.h"
#include "state/SoundFront.h"

namespace game {

namespace {

// Damage and push of one bare-handed blow.
constexpr int kContactDamage = 30;
constexpr int kContactForce = 5000;
constexpr float kWaitOffDelay = 2;
constexpr const char* kOffObjMethod = "Off_Obj";

// A machine or pet of the other side (told by its layer); one of the fighter's own side, or one on
// no side's layer, is left alone by bare hands.
bool onOpposingSide(const engine::GameObject& o, Side own) { return sideOfLayer(o.layer()) == opposite(own); }

// The piece's head marks tell whose hit and ground sounds it plays.
FighterKind soundKind(const Blance& b) {
    return b.isHead_BamBo ? FighterKind::Bambo : b.isHead_Android ? FighterKind::Android : FighterKind::Ragdoll;
}

}  // namespace

// ---------------------------------------------------------------- life

void Blance::start() {
    UpdateCharacterTexture();
    rb = getComponent<engine::Rigidbody2D>();
    for (auto& p : blance)
        if (p) healthyAll += p->healthy;
}

void Blance::update() {
    debugKey();
    balance();
}

void Blance::debugKey() {
    if (!world().config().debugKeys) return;
    if (engine::Input::getKeyDown(engine::Key::A)) Head_BamBo(0);
}

void Blance::balance() {
    engine::Rigidbody2D* body = rb.get();
    if (!body) return;
    float a = body->rotation();
    // The move lands at the next physics step, and of several frames before one step only the
    // last request counts: above 60 frames a second the fraction stays that of a 60th of a second,
    // or the pieces would lag their poses and the fighters stop walking.
    float t = force * std::max(engine::Time::deltaTime(), engine::Time::kNominalFrame);
    float d = engine::mathf::wrapAngle(targetRotation - a);
    body->moveRotation(a + d * std::clamp(t, 0.f, 1.f));
}

// ---------------------------------------------------------------- damage

void Blance::TakeDamage(int damage, int force_) {
    reportHit(damage);
    playHitSound();
    SpawnEffect(effectRagdoll, engine::Vec3(transform().position()));
    hitIntake(damage, force_);
}

void Blance::TakeDamage_Stab(int damage, int force_) {
    reportHit(damage);
    playHitSound();
    hitIntake(damage, force_);
}

void Blance::playHitSound() {
    CharacterController* p = player.get();
    if (!p || p->isHit) return;
    if (ISoundFront* s = soundFront()) s->fighterHit(soundKind(*this));
    p->HitSoundOn();
    p->isHit = true;
}

void Blance::hitIntake(int damage, int force_) {
    switch (body) {
    case BodyPart::Head:
    case BodyPart::Body1:
    case BodyPart::Body2:
    case BodyPart::Body3:
        knockBack(force_);
        paint(damage);
        break;
    default:
        if (isLeftLimb(body) || isRightLimb(body)) paint(damage);
        break;
    }
}

void Blance::knockBack(int force_) {
    engine::Rigidbody2D* body_ = rb.get();
    if (!body_) return;
    // The piece's own right axis, turned by its rotation only: a mirrored piece is pushed the same
    // way as its facing says, backwards.
    float s = transform().localScale().x;
    float r = transform().rotation() * engine::kDeg2Rad;
    engine::Vec2 right{std::cos(r), std::sin(r)};
    float f = s > 0 ? -static_cast<float>(force_) : static_cast<float>(force_);
    body_->addForce(right * f);
}

void Blance::TakeDamage_Armor(int health) {
    for (auto& p : blance)
        if (p) p->healthy += static_cast<float>(health);
}

void Blance::TakeDamage_Shield(int health) { TakeDamage_Armor(health); }

bool Blance::fighterWearsArmor() const {
    const CharacterController* p = player.get();
    return p && p->isArmor;
}

engine::Rigidbody2D* Blance::fighterTrunk() const {
    CharacterController* p = player.get();
    return p ? p->Body2.get() : nullptr;
}

std::string Blance::fighterLabel() const {
    CharacterController* p = player.get();
    if (!p) return {};
    return engine::str(sideInfo(p->side()).word, " ", p->kindName());
}

// ---------------------------------------------------------------- contacts

void Blance::onCollisionEnter(const engine::Collision2D& collision) {
    CharacterController* p = player.get();
    if (!p || !collision.collider || !collision.gameObject) return;
    // A held shield's collider belongs to its hand's body: what strikes the shield leaves the hand be.
    if (collision.otherCollider && &collision.otherCollider->gameObject() != &gameObject()) return;
    engine::Ref<engine::GameObject> other(collision.gameObject);
    const std::string& ctag = collision.collider->gameObject().tag();
    const SideInfo& tags = sideInfo(p->side());

    // Items: only a fighter that is still alive takes them.
    if (!p->isDie) {
        if (!p->isWeapon) {
            if (ctag == tags.rangedItemTag && other->getComponent<IRangedWeapon>() && !p->breakHand && !p->isShield) {
                p->Pick_Ranged(other.get());
                if (other) other->setTag(std::string(tags.heldRangedTag));
            } else if (ctag == tags.meleeItemTag && other->getComponent<IStabbingWeapon>() && !p->breakHand) {
                p->Pick_Stabbing(other.get());
                if (other) other->setTag(std::string(tags.heldMeleeTag));
            }
        }
        if (!p->isShield && other && ctag == tags.shieldItemTag && other->getComponent<IShieldItem>() &&
            !p->breakHand) {
            p->Pick_Shield(other.get());
            if (other) other->setTag(std::string(tags.heldShieldTag));
        }
    }

    if (!p->isWeapon && other) {
        const hits::Scope byOther([&] { return hits::bareHands(*other); });
        if (ctag == tags.contactDamageTag) TakeDamage_Stab(kContactDamage, kContactForce);
        if (other && onOpposingSide(*other, p->side())) {
            const hits::Scope byThis([&] { return hits::bareHands(gameObject()); });
            if (auto* m = other->getComponent<IMachineDamage>()) m->TakeDamage(kContactDamage);
            if (other)
                if (auto* pet = other->getComponent<IPetDamage>()) pet->TakeDamage(kContactDamage);
        }
    }

    if (ctag == tag::Kill) {
        engine::destroy(&p->gameObject());
        p->Die();
    }

    if (!isSoundGround && ctag == tag::Ground) {
        if (ISoundFront* s = soundFront()) s->fighterDrop(soundKind(*this));
        isSoundGround = true;
    }
}

void Blance::onTriggerEnter(engine::Collider2D& other) {
    CharacterController* p = player.get();
    if (!p) return;
    engine::Ref<engine::GameObject> o(&other.gameObject());
    const std::string& ctag = other.gameObject().tag();
    const SideInfo& tags = sideInfo(p->side());

    if (!p->isDie) {
        if (!p->isArmor && ctag == tags.armorItemTag && o->getComponent<IArmorItem>()) {
            p->Pick_Armor(o.get());
            if (o) o->setTag(std::string(tags.heldArmorTag));
        }
        // Only Left fighters take pets and mounts: the Right's row has no taken-pet tag.
        if (!tags.heldPetTag.empty() && o && !p->isPetMounts && ctag == tags.petTag && o->getComponent<IPetDamage>() &&
            !p->breakHand) {
            p->Pick_PetMounst(o.get());
            if (o) o->setTag(std::string(tags.heldPetTag));
        }
    }

    if (o && o->tag() == tag::KillTrigger) {
        engine::destroy(&p->gameObject());
        Dead();
    }
}

// ---------------------------------------------------------------- death and small operations

void Blance::Dead() {
    for (auto& p : blance)
        if (p) p->setEnabled(false);
    if (!isHead_BamBo) Spawn_Effect(Effect_Bleed, transform());
    if (auto* p = player.get()) p->Die();
}

void Blance::ResetPlayer() {
    if (auto* p = player.get()) p->ResetPlayer();
}

void Blance::WaitOff() {
    invoke(kOffObjMethod, kWaitOffDelay, [this] { Off_Obj(); });
}

void Blance::Off_Obj() { gameObject().setActive(false); }

}  // namespace game
