#include "content/machines/MachineShots.h"

#include "combat/ArrowBallisa.h"
#include "combat/ArrowHawa.h"
#include "combat/Bullet_Ak47.h"
#include "combat/Lifetime.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/machines/MachineSprites.h"
#include "content/machines/MachineTemplates.h"
#include "content/machines/MachineValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "state/Side.h"

namespace content::machines {

namespace {

using game::MachineType;

constexpr int kShotOrder = 40;
constexpr float kBoltSpeed = 16;  // along x, units per second
constexpr float kLifetime = 8;    // the last word on a shot that hits nothing
// Low arcs for the fast shots, so that they cross a target's height all along the machine's
// reach; the stone falls fast, close ahead of its trebuchet.
constexpr float kArrowGravity = 2.5f, kBallGravity = 1.5f, kShellGravity = 0.3f, kStoneGravity = 4;
// Light, so that a volley stuck in a machine does not push it back across the field.
constexpr float kArrowMass = 0.2f;

void damage(game::Bullet_Ak47& b, const ShotValues& v) {
    b.damage_Min = v.damageMin;
    b.damage_Max = v.damageMax;
    b.force = v.force;
    b.effect = engine::Template(kSparkEffect);
}

engine::GameObject* build(MachineType kind, bool left) {
    const MachineValues& values = machineValues();
    auto* go = engine::GameObject::create(projectileTemplateName(kind, left));
    go->setLayer(game::sideInfo(left).bulletLayer);
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSortingOrder(kShotOrder);
    auto* rb = go->addComponent<engine::Rigidbody2D>();
    rb->setMass(1);
    go->addComponent<game::Lifetime>()->seconds = kLifetime;
    switch (kind) {
    case MachineType::Ballista: {
        sr->setSprite(partSprite(Part::Bolt, true));
        rb->setBodyType(engine::BodyType::Kinematic);
        auto* box = go->addComponent<engine::BoxCollider2D>();
        box->setSize({1.2f, 0.3f});
        box->setOffset({2.4f, 0});  // the head: the picture starts at the tail
        go->addComponent<game::ArrowBallisa>()->speed = kBoltSpeed;
        auto* b = go->addComponent<game::Bullet_Ak47>();
        damage(*b, values.shotOf("Bolt"));
        b->isMachine = true;  // it stays in what it struck a while
        break;
    }
    case MachineType::Hwacha: {
        sr->setSprite(partSprite(Part::RackArrow, true));
        rb->setGravityScale(kArrowGravity);
        rb->setMass(kArrowMass);
        auto* box = go->addComponent<engine::BoxCollider2D>();
        box->setSize({0.8f, 0.2f});
        box->setOffset({1.8f, 0});
        go->addComponent<game::ArrowHawa>();
        auto* b = go->addComponent<game::Bullet_Ak47>();
        damage(*b, values.shotOf("Arrow"));
        b->isMachine = true;
        break;
    }
    case MachineType::Canon: {
        sr->setSprite(partSprite(Part::Ball, left));
        rb->setGravityScale(kBallGravity);
        go->addComponent<engine::CircleCollider2D>()->setRadius(0.35f);
        damage(*go->addComponent<game::Bullet_Ak47>(), values.shotOf("Ball"));
        break;
    }
    case MachineType::Panzer: {
        sr->setSprite(partSprite(Part::Shell, true));
        rb->setGravityScale(kShellGravity);
        go->addComponent<engine::CircleCollider2D>()->setRadius(0.2f);
        auto* b = go->addComponent<game::Bullet_Ak47>();
        damage(*b, values.shotOf("Shell"));
        b->isRocket = true;
        b->effectRock = engine::Template(kBlastEffect);
        break;
    }
    case MachineType::Trebuchet: {
        // The common projectile, as the canon's ball: it hurts fighters, machines and pets alike.
        // It rolls on a while after it lands, crushing what it meets.
        sr->setSprite(partSprite(Part::Stone, left));
        rb->setGravityScale(kStoneGravity);
        rb->setMass(3);
        go->addComponent<engine::CircleCollider2D>()->setRadius(0.45f);
        auto* b = go->addComponent<game::Bullet_Ak47>();
        damage(*b, values.shotOf("Stone"));
        b->isMachine = true;
        break;
    }
    default: break;
    }
    return go;
}

}  // namespace

void registerMachineShots(engine::World& world) {
    for (MachineType k :
         {MachineType::Ballista, MachineType::Trebuchet, MachineType::Canon, MachineType::Hwacha, MachineType::Panzer})
        for (bool left : {true, false})
            world.registerTemplate(projectileTemplateName(k, left), [k, left] { return build(k, left); });
}

}  // namespace content::machines
