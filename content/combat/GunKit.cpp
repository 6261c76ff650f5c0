/*
 * Turns a plain item into a working ranged weapon: addGun reads the kind's tuning, hangs a Gun2D
 * on the item and fills in what that needs to fire. The steps build on each other: the manager
 * comes before the gun that points to it, and the muzzle before the flash placed under it. The
 * small kind tests at the top decide which optional parts are made, and the parts a caller may
 * want to reach are handed back in GunParts.
 */
#include "content/combat/GunKit.h"

#include "combat/Gun2D.h"
#include "combat/RangedManager.h"
#include "content/effects/EffectPresets.h"
#include "content/combat/ProjectileArt.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/combat/WeaponTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Effects.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "state/Side.h"

namespace content {

namespace {

using K = game::ItemTypeRanged;

constexpr int kHandOrder = 22;
constexpr int kFlashOrder = 46;
constexpr float kAttackVolume = 0.7f;

// Decides who gets a hand sprite. It is wider than the gun's isStone flag below, which leaves
// Ninja out.
bool thrown(K k) { return k == K::Stone || k == K::Javalin || k == K::Ninja; }
// Bow, Cross, Flame, Tesla and the thrown kinds fall to the default and get no flash, so their
// GunParts::flash stays null.
bool hasFlash(K k) {
    switch (k) {
    case K::Piston:
    case K::Shotgun:
    case K::Sniper:
    case K::Sonic:
    case K::Rocket:
    case K::XM25:
    case K::Machine:
    case K::Rifle:
    case K::Magic: return true;
    default: return false;
    }
}

// Called for thrown kinds alone, so the default stands for Stone.
ProjectileLook handLook(K k) {
    switch (k) {
    case K::Javalin: return ProjectileLook::Javelin;
    case K::Ninja: return ProjectileLook::Star;
    default: return ProjectileLook::Stone;
    }
}

}  // namespace

// Piston, Shotgun, Sniper and Sonic take the default, as would a new kind until it is given a
// case.
std::string attackSoundName(K kind) {
    switch (kind) {
    case K::Machine:
    case K::Rifle: return "gun_burst";
    case K::Rocket:
    case K::XM25: return "rocket";
    case K::Flame: return "fire";
    case K::Tesla: return "tesla";
    case K::Magic: return "magic";
    case K::Bow:
    case K::Cross: return "arrow";
    case K::Stone:
    case K::Javalin:
    case K::Ninja: return "throw";
    default: return "gun_shot";
    }
}

// Adds a new Gun2D and AudioSource at each call, so it is meant to run once per item. The recoil
// is cut to a whole number after it gets its sign: with a direction of 1, a tuned 2.5 becomes -2.
GunParts addGun(engine::GameObject& item, K kind, bool left) {
    const RangedTuning& t = weaponTuning().of(kind);
    GunParts parts;
    // A manager already on the item keeps the kind it has; only one added here is given `kind`.
    auto* rm = item.getComponent<game::RangedManager>();
    if (!rm) {
        rm = item.addComponent<game::RangedManager>();
        rm->itemTypeRanged = kind;
    }
    auto* gun = item.addComponent<game::Gun2D>();
    parts.gun = gun;
    gun->RangGun = rm;
    // Looked up once, so the body has to be on the item before this call.
    gun->rb = item.getComponent<engine::Rigidbody2D>();
    // The names come from the same function that registers the templates, which keeps the two in
    // step. Both sides' templates are set whatever side the item is on.
    gun->bulletPrefab_L = engine::Template(projectileTemplateName(kind, true));
    gun->bulletPrefab_R = engine::Template(projectileTemplateName(kind, false));
    gun->bulletSpeed = t.speed;
    gun->time = t.time;
    gun->limit = t.limit;
    // The muzzle's right axis points at the enemy on both sides (the Right item is mirrored), so a
    // Left gun is pushed back by a negative force and a Right one by a positive force.
    gun->force = static_cast<int>(-game::towardEnemy(game::sideOf(left)) * t.recoil);
    gun->isStone = kind == K::Stone || kind == K::Javalin;
    gun->isBow = kind == K::Bow;

    // The item's own muzzle where it has one, else one along the barrel as tuned.
    engine::Transform* muzzleTf = item.transform().find(kMuzzleName);
    // The tuned position is used only for a muzzle made here; one that came with the item stays
    // where it is.
    if (!muzzleTf) {
        auto* m = engine::GameObject::create(kMuzzleName, &item.transform());
        m->setLayer(item.layer());
        m->transform().setLocalPosition(t.muzzle);
        muzzleTf = &m->transform();
    }
    engine::GameObject* muzzle = &muzzleTf->gameObject();
    gun->bulletSpawnPoint = muzzleTf;
    parts.muzzle = muzzleTf;

    // The flash is a child of the muzzle and not of the item, so it sits at the barrel's end
    // wherever the muzzle was placed. It starts inactive and is handed to the gun as its effect.
    if (hasFlash(kind)) {
        auto* flash = engine::GameObject::create("Flash", &muzzle->transform());
        flash->setLayer(item.layer());
        auto* sr = flash->addComponent<engine::SpriteRenderer>();
        sr->setSprite(muzzleFlashSprite(left));
        sr->setSortingOrder(kFlashOrder);
        flash->addComponent<engine::ParticleEmitter>()->setSettings(effectPreset(effect::MuzzleFlash));
        flash->setActive(false);
        gun->effect = flash;
        parts.flash = flash;
    }
    if (thrown(kind)) {
        // What is thrown is the item itself: its own picture is the hand sprite, else one is added.
        auto* sr = item.getComponent<engine::SpriteRenderer>();
        // An item with a renderer of its own keeps its picture and sorting order; the look and the
        // order set here are for the added hand alone.
        if (!sr) {
            auto* hand = engine::GameObject::create("Hand", &item.transform());
            hand->setLayer(item.layer());
            sr = hand->addComponent<engine::SpriteRenderer>();
            sr->setSprite(projectileSprite(handLook(kind), left));
            sr->setSortingOrder(kHandOrder);
        }
        gun->ninja = sr;
        parts.hand = sr;
    }
    auto* audio = item.addComponent<engine::AudioSource>(engine::Synth::make(attackSoundName(kind)));
    audio->setVolume(kAttackVolume);
    gun->audio = audio;
    return parts;
}

}  // namespace content
