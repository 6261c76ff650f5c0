/*
 * Builds the objects that guns fire and the effects those leave behind, as templates the world can
 * look up by name. registerProjectiles stores a factory for each kind and side; when run, it calls
 * build, which takes the numbers from the weapon tuning, picks look and gravity by kind, and adds
 * colliders and scripts by recipe. Projectiles refer to their spark, blast and magic burst by
 * template name, so those are registered here under the same constants. buildLargeBlast isn't
 * registered here: it returns a finished object to its caller.
 */
#include "content/combat/ProjectileTemplates.h"

#include "combat/ArrowBullet.h"
#include "combat/BulletMagic.h"
#include "combat/Bullet_Ak47.h"
#include "combat/Lifetime.h"
#include "combat/MoveJavan.h"
#include "combat/StoneObj.h"
#include "state/Side.h"
#include "content/effects/EffectPresets.h"
#include "content/combat/ProjectileArt.h"
#include "content/combat/WeaponTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Effects.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/RangedReach.h"

namespace content {

namespace {

using game::ItemTypeRanged;
using K = ItemTypeRanged;

constexpr int kProjectileOrder = 40;
constexpr int kEffectOrder = 45;
constexpr float kProjectileMass = 0.1f;
constexpr float kThrownMass = 0.4f;
// Longer than the large blast's fade of 0.6 seconds and its smoke's 1.1, so both fit inside it.
// Raise it along with them.
constexpr float kEffectLife = 1.2f;
constexpr float kLargeBlastFade = 0.6f;        // seconds until a large blast's picture is gone
constexpr float kLargeBlastParticles = 1.75f;  // its burst against the rocket's
constexpr float kArcAt = 0.15f;                // the tesla arc turns live this long after it appears
constexpr float kFlameThickness = 0.6f;        // the flame picture's hot core
constexpr const char* kArcState = "Arc";
constexpr const char* kArcEvent = "Elictric";

// How a kind's projectile is made.
enum class Recipe { Shot, Machine, Arrow, Stream, Magic, Thrown };

// The recipe settles collider, scripts and mirroring, apart from the look: Rifle is built like
// Machine but drawn as a Slug. Piston, Shotgun, Sniper, Sonic, Rocket and XM25 take the default.
Recipe recipe(K k) {
    switch (k) {
    case K::Machine:
    case K::Rifle: return Recipe::Machine;
    case K::Cross:
    case K::Bow: return Recipe::Arrow;
    case K::Flame:
    case K::Tesla: return Recipe::Stream;
    case K::Magic: return Recipe::Magic;
    case K::Stone:
    case K::Javalin:
    case K::Ninja: return Recipe::Thrown;
    default: return Recipe::Shot;
    }
}

ProjectileLook look(K k) {
    switch (k) {
    case K::Cross: return ProjectileLook::Bolt;
    case K::Bow: return ProjectileLook::Arrow;
    case K::Flame: return ProjectileLook::Flame;
    case K::Tesla: return ProjectileLook::Tesla;
    case K::Javalin: return ProjectileLook::Javelin;
    case K::Magic: return ProjectileLook::MagicOrb;
    case K::Ninja: return ProjectileLook::Star;
    case K::Stone: return ProjectileLook::Stone;
    case K::Shotgun: return ProjectileLook::Pellet;
    case K::Sniper:
    case K::Rifle: return ProjectileLook::Slug;
    case K::Rocket: return ProjectileLook::Rocket;
    case K::Sonic: return ProjectileLook::Sonic;
    case K::XM25: return ProjectileLook::Grenade;
    default: return ProjectileLook::Bullet;
    }
}

float gravity(K k) {
    switch (k) {
    // A throw leaves a raised arm at 40 to 55 degrees, above the enemy's head: heavy enough (and
    // slow enough, in weapons.json) to come down on a fighter 8 to 20 units off as he walks in.
    case K::Stone: return 2.5f;
    case K::Javalin: return 2.0f;
    case K::Ninja: return 3.0f;
    case K::Bow:
    case K::Cross: return 0.3f;
    case K::XM25: return 0.4f;
    // Zero for the rest, which then fly level; that includes the streams.
    default: return 0;
    }
}

// Makes a one-off effect. The settings are a copy, so clearing the rate leaves the preset alone
// and only its burst count is emitted. A null sprite gives particles without a picture, as the
// spark does.
engine::GameObject* effectObject(const char* name, engine::ParticleSettings particles,
                                 std::shared_ptr<engine::Sprite> sprite) {
    auto* go = engine::GameObject::create(name);
    if (sprite) {
        auto* sr = go->addComponent<engine::SpriteRenderer>();
        sr->setSprite(std::move(sprite));
        sr->setSortingOrder(kEffectOrder);
    }
    particles.rate = 0;
    go->addComponent<engine::ParticleEmitter>()->setSettings(particles);
    go->addComponent<game::Lifetime>()->seconds = kEffectLife;
    return go;
}

// The fields shared by the recipes that carry a Bullet_Ak47. Thrown kinds use StoneObj and set
// their own damage further down.
void bulletDamage(game::Bullet_Ak47& b, const RangedTuning& t) {
    b.damage_Min = t.damageMin;
    b.damage_Max = t.damageMax;
    b.force = t.force;
    b.effect = engine::Template(kSparkEffect);
}

// The parts common to all kinds come first, then the switch adds what the recipe needs. Left and
// right differ in layer, picture and mirroring, and for thrown kinds in the isLeft flag.
engine::GameObject* build(K kind, bool left) {
    const RangedTuning& t = weaponTuning().of(kind);
    const Recipe r = recipe(kind);
    auto* go = engine::GameObject::create(std::string("Shot_") + rangedKindName(kind));
    // The bullet layer belongs to the firing side, so a wrong `left` would put the shot on the
    // other side's layer.
    go->setLayer(game::sideInfo(left).bulletLayer);

    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(projectileSprite(look(kind), left));
    sr->setSortingOrder(kProjectileOrder);
    // A Right gun is mirrored and its shot flies against the muzzle's axis; an arrow or javelin
    // turns along its flight and a stream hangs under the mirrored muzzle, so those stay as drawn.
    if (!left && (r == Recipe::Shot || r == Recipe::Machine || r == Recipe::Magic)) sr->setFlipX(true);

    auto* body = go->addComponent<engine::Rigidbody2D>();
    body->setMass(r == Recipe::Thrown ? kThrownMass : kProjectileMass);
    body->setGravityScale(gravity(kind));
    go->addComponent<game::Lifetime>()->seconds = t.lifetime;

    switch (r) {
    case Recipe::Shot:
    case Recipe::Machine: {
        // The Sonic picture is 30 pixels, 0.6 units, high, and a radius of 0.25 covers most of it;
        // the 0.08 of the other shots suits pictures that are 6 pixels high.
        const bool wide = kind == K::Sonic;
        go->addComponent<engine::CircleCollider2D>()->setRadius(wide ? 0.25f : 0.08f);
        auto* b = go->addComponent<game::Bullet_Ak47>();
        bulletDamage(*b, t);
        b->isMachine = r == Recipe::Machine;
        // XM25 counts as a rocket too, so it also gets the blast template that the other shots go
        // without.
        b->isRocket = kind == K::Rocket || kind == K::XM25;
        if (b->isRocket) b->effectRock = engine::Template(kBlastEffect);
        break;
    }
    case Recipe::Arrow: {
        // Slightly shorter than the drawings, which are 1.12 units for Bolt and 0.88 for Arrow.
        go->addComponent<engine::BoxCollider2D>()->setSize({kind == K::Cross ? 1.0f : 0.8f, 0.1f});
        go->addComponent<game::ArrowBullet>();
        auto* b = go->addComponent<game::Bullet_Ak47>();
        bulletDamage(*b, t);
        // Set for arrows as well, so this flag alone doesn't tell that a shot came from the
        // Machine recipe.
        b->isMachine = true;
        break;
    }
    case Recipe::Stream: {
        // Kinematic, so that physics doesn't push the stream away from the muzzle it hangs under.
        body->setBodyType(engine::BodyType::Kinematic);
        auto* b = go->addComponent<game::Bullet_Ak47>();
        bulletDamage(*b, t);
        b->isFlame = true;
        // As long as its holder stands off: a shorter stream never reaches the enemy it aims at.
        const float reach = game::rangedReach(kind);
        // Replaces the short picture set at the top. Picture and collider both use `reach`, so
        // what is seen and what hits stay the same length.
        sr->setSprite(streamSprite(look(kind), left, reach));
        if (kind == K::Flame) {
            auto* box = go->addComponent<engine::BoxCollider2D>();
            box->setSize({reach, kFlameThickness});
            // A box is centred on its offset, while the picture starts at its root. With a reach
            // of 6 the offset of 3 makes the box run from 0 to 6, just like the flame.
            box->setOffset({reach / 2, 0});
        } else {
            // The arc strikes a moment after it shows: its animation raises Elictric.
            auto* edge = go->addComponent<engine::EdgeCollider2D>();
            edge->setPoints({{0, 0}, {reach * 0.5f, 0.05f}, {reach, 0}});
            // Disabled at first, so the arc touches nobody in the moment it appears. The bullet is
            // given the collider, and the event 0.15 seconds in calls its Elictric.
            edge->setEnabled(false);
            b->edgeCollider = edge;
            auto* anim = go->addComponent<engine::Animator>();
            anim->addState(kArcState, engine::AnimationClip(2.0f, false).event(kArcAt, kArcEvent));
            // The handler keeps a Ref and tests it, so an event that comes after the bullet is
            // gone does nothing.
            engine::Ref<game::Bullet_Ak47> ref(b);
            anim->bindEvent(kArcEvent, [ref] {
                if (game::Bullet_Ak47* bullet = ref.get()) bullet->Elictric();
            });
        }
        break;
    }
    case Recipe::Magic: {
        // Just inside the orb's drawn radius of 10 pixels, 0.2 units.
        go->addComponent<engine::CircleCollider2D>()->setRadius(0.18f);
        go->addComponent<game::BulletMagic>()->Effect = engine::Template(kMagicBurstEffect);
        auto* b = go->addComponent<game::Bullet_Ak47>();
        bulletDamage(*b, t);
        b->isMagic = true;
        break;
    }
    case Recipe::Thrown: {
        auto* s = go->addComponent<game::StoneObj>();
        s->damage_Min = t.damageMin;
        s->damage_Max = t.damageMax;
        s->force = t.force;
        s->isLeft = left;
        // The box is a little shorter than the 1.6 units of the drawn javelin, and MoveJavan is
        // added for this kind alone. The circles below follow the drawn sizes: 0.14 is the stone's
        // 7 pixels, and 0.17 nearly the star's 9.
        if (kind == K::Javalin) {
            go->addComponent<engine::BoxCollider2D>()->setSize({1.5f, 0.1f});
            s->isJava = true;
            go->addComponent<game::MoveJavan>();
        } else {
            go->addComponent<engine::CircleCollider2D>()->setRadius(kind == K::Ninja ? 0.17f : 0.14f);
        }
        break;
    }
    }
    return go;
}

}  // namespace

// The key under which a template is registered and by which guns ask for it. The side's suffix
// keeps the two versions apart, so it must differ between the sides.
std::string projectileTemplateName(ItemTypeRanged kind, bool left) {
    return std::string("Shot_") + rangedKindName(kind) + std::string(game::sideInfo(left).suffix);
}

// `scale` is the picture's size at the end of its flare. At 2 it opens at 1, reaches 2 and drifts
// on to 2.3, while the sparks fly at the preset's speed and 1.2 times its size.
engine::GameObject* buildLargeBlast(const char* name, float scale) {
    engine::ParticleSettings fire = effectPreset(effect::Explosion);
    // Doesn't depend on `scale`, and drops the fraction: 10 particles become 17.
    fire.count = static_cast<int>(fire.count * kLargeBlastParticles);
    fire.speed *= scale * 0.5f;
    fire.size *= scale * 0.6f;
    engine::GameObject* go = effectObject(name, fire, blastSprite());
    auto* picture = go->getComponent<engine::SpriteRenderer>();
    picture->setSortingOrder(kEffectOrder + 1);  // over its own sparks

    engine::ParticleSettings smoke;
    smoke.count = 24;
    smoke.lifetime = 1.1f;
    smoke.speed = scale * 0.8f;
    smoke.direction = 90;
    smoke.spread = 120;
    smoke.color = {0.32f, 0.30f, 0.28f, 0.85f};
    smoke.endColor = {0.45f, 0.45f, 0.45f, 0};
    smoke.gravity = -1;  // it rises
    smoke.size = 0.35f * scale;
    // Puts the smoke at 44, behind the picture at 46.
    smoke.sortingOrder = kEffectOrder - 1;
    // The blast object already carries the fire's emitter, so the smoke gets a child with its own.
    engine::GameObject* cloud = engine::GameObject::create("Smoke", &go->transform());
    cloud->addComponent<engine::ParticleEmitter>()->setSettings(smoke);

    // The picture flares from half its size to full in a tenth of a second, then fades.
    engine::Transform* t = &go->transform();
    // Matches the first key of the animation, so the blast doesn't show at full size before the
    // animation has run.
    t->setLocalScale({scale * 0.5f, scale * 0.5f});
    auto* anim = go->addComponent<engine::Animator>();
    // Two tracks on one clip: the size jumps up in the first 0.1 seconds and then creeps on, while
    // the alpha holds at 1 until 0.15 and reaches 0 at the end. The setters keep bare pointers to
    // the transform and picture, which belong to the same object as the animator.
    anim->addState("Flare", engine::AnimationClip(kLargeBlastFade, false)
                                .key(*picture,
                                     [t](float k) {
                                         t->setLocalScale({k, k});
                                     },
                                     {{0, scale * 0.5f}, {0.1f, scale}, {kLargeBlastFade, scale * 1.15f}})
                                .key(*picture,
                                     [picture](float a) {
                                         // Reads the present colour first so that only the alpha
                                         // changes.
                                         engine::Color c = picture->color();
                                         c.a = a;
                                         picture->setColor(c);
                                     },
                                     {{0, 1}, {0.15f, 1}, {kLargeBlastFade, 0}}));
    return go;
}

void registerProjectiles(engine::World& world) {
    // Casts each index to a kind, so the kinds have to be numbered from 0 without gaps and the
    // count has to grow with them.
    for (int i = 0; i < kRangedKindCount; ++i) {
        const auto kind = static_cast<ItemTypeRanged>(i);
        for (bool left : {true, false})
            world.registerTemplate(projectileTemplateName(kind, left), [kind, left] { return build(kind, left); });
    }
    world.registerTemplate(kSparkEffect,
                           [] { return effectObject(kSparkEffect, effectPreset(effect::Spark), nullptr); });
    world.registerTemplate(kBlastEffect,
                           [] { return effectObject(kBlastEffect, effectPreset(effect::Explosion), blastSprite()); });
    world.registerTemplate(kMagicBurstEffect, [] {
        // A copy of the spark preset turned violet; whatever isn't set here follows that preset
        // when it is retuned.
        engine::ParticleSettings p = effectPreset(effect::Spark);
        p.count = 16;
        p.color = {0.8f, 0.6f, 1, 1};
        p.endColor = {0.5f, 0.2f, 1, 0};
        return effectObject(kMagicBurstEffect, p, magicBurstSprite());
    });
}

}  // namespace content
