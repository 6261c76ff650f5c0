#include "content/pets/PetTemplates.h"

#include <memory>
#include <string>

#include "combat/DragonDame.h"
#include "combat/PetHitbox.h"
#include "combat/PetManager.h"
#include "combat/PetNames.h"
#include "content/Layers.h"
#include "content/effects/EffectPresets.h"
#include "content/pets/PetArt.h"
#include "content/pets/PetSounds.h"
#include "content/pets/PetValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "state/GameLayers.h"
#include "state/Side.h"
#include "state/ItemKinds.h"

namespace content::pets {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kHorseMass = 40;
constexpr float kDragonMass = 80;
constexpr float kPetVolume = 0.7f;

// Horse, facing +x (a Right horse mirrors every x): the pick-up trigger stands over the saddle, so
// a fighter walks in to it through the horse's quarters; the solid body carries the horse on the
// ground and takes the enemies' blows.
constexpr Vec2 kSeatTriggerAt{0.3f, 2.6f}, kSeatTriggerSize{0.8f, 5.2f};
constexpr Vec2 kHorseBodyAt{0.4f, 2.2f}, kHorseBodySize{7.2f, 4.4f};
constexpr Vec2 kHorseCastFrom{kHorseNoseX + 0.4f, 3.4f};
constexpr Vec2 kHorseCentre{-0.4f, 3.4f};
// Dragon, facing +x: a body box symmetric about its centre (it turns), the flame ahead of its mouth.
constexpr Vec2 kDragonBodyAt{0, 2.9f}, kDragonBodySize{6.4f, 5.8f};
constexpr Vec2 kDragonAim{-0.2f, 3.0f};
constexpr Vec2 kFireAt{kDragonMouthX, kDragonMouthY};
constexpr Vec2 kFireReachAt{3.2f, -2.1f}, kFireReach{7.0f, 5.0f};  // the flame's trigger, from the mouth

Vec2 side(Vec2 v, bool left) { return {game::towardEnemy(game::sideOf(left)) * v.x, v.y}; }

std::string templateName(game::ItemKind kind, bool left) {
    const auto& k = game::itemKind(kind);
    return std::string(game::bySide(game::sideOf(left), k.leftTemplate, k.rightTemplate));
}

engine::Rigidbody2D* body(GameObject* go, float mass) {
    auto* rb = go->addComponent<engine::Rigidbody2D>();
    rb->setBodyType(engine::BodyType::Dynamic);
    rb->setMass(mass);
    // Nothing shoves it sideways: it moves only as its own code moves it (the horse's movers), so a
    // rider's frozen legs never stay behind.
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezeRotation |
                       engine::RigidbodyConstraints2D::FreezePositionX);
    return rb;
}

engine::SkeletonAnimation* art(GameObject* root, std::shared_ptr<const engine::SkeletonData> data, bool left) {
    auto* go = GameObject::create("Art", &root->transform());
    go->setLayer(root->layer());
    if (!left) go->transform().setLocalScale({-1, 1});
    auto* skel = go->addComponent<engine::SkeletonAnimation>();
    skel->setSkeletonData(std::move(data));
    skel->initialize(true);
    return skel;
}

engine::AudioSource* voice(GameObject* root) {
    auto* a = root->addComponent<engine::AudioSource>();
    a->setVolume(kPetVolume);
    return a;
}

// The flame's particles follow the way the dragon faces.
class FlameDirection : public engine::Component {
public:
    void update() override {
        auto* e = getComponent<engine::ParticleEmitter>();
        if (e) e->settings().direction = transform().isMirrored() ? 180 + kDown : -kDown;
    }

private:
    static constexpr float kDown = 20;
};

GameObject* buildHorse(bool left) {
    const HorseValues& v = petValues().horse;
    GameObject* root = GameObject::create(templateName(game::ItemKind::Pet_Horse, left));
    root->setTag(std::string(game::sideInfo(left).petTag));
    root->setLayer(game::sideInfo(left).petLayer);
    body(root, kHorseMass);
    auto* seat = root->addComponent<engine::BoxCollider2D>();
    seat->setTrigger(true);
    seat->setSize(kSeatTriggerSize);
    seat->setOffset(side(kSeatTriggerAt, left));

    // Child 0: where the look-ahead cast starts; child 1: the centre.
    GameObject::create("CastOrigin", &root->transform())->transform().setLocalPosition(side(kHorseCastFrom, left));
    GameObject::create("Centre", &root->transform())->transform().setLocalPosition(side(kHorseCentre, left));
    // On the side's held layer: its own fighters pass through it to the saddle, enemies bump into it.
    GameObject* hit = GameObject::create("Body", &root->transform());
    hit->setLayer(game::sideInfo(left).heldLayer);
    auto* box = hit->addComponent<engine::BoxCollider2D>();
    box->setSize(kHorseBodySize);
    box->setOffset(side(kHorseBodyAt, left));
    hit->addComponent<game::PetHitbox>();

    engine::SkeletonAnimation* skel = art(root, horseSkeleton(left), left);
    auto* pm = root->addComponent<game::PetManager>();
    pm->itemTypePet = game::PetType::Horse;
    pm->isLeft = left;
    pm->Healthy = v.healthy;
    pm->speedMove = v.speedMove;
    pm->i = v.reach;
    pm->layer = game::sideInfo(game::opposite(game::sideOf(left))).combatantMask;
    pm->anim = skel;
    pm->animHorse = skel;
    pm->parent = &root->transform();
    pm->parent2 = skel->bone(kHorseSaddleBone);
    pm->audioShoot = voice(root);
    pm->panzerMove = engine::Synth::make(kGallop);
    pm->panzerDie = engine::Synth::make(kDeathCry);
    // The gallop's first hoof beat plays the move sound (once: the sound gate closes after it).
    skel->events.add(*pm, [pm](const std::string& e) {
        if (e == game::pet_names::kAudioPanMove) pm->AudioPanMove();
    });
    return root;
}

GameObject* buildDragon(bool left) {
    const DragonValues& v = petValues().dragon;
    GameObject* root = GameObject::create(templateName(game::ItemKind::Pet_Dragon, left));
    // A counted combatant: enemies seek it as they seek fighters, and its own side never takes it.
    root->setTag(std::string(game::sideInfo(left).fighterTag));
    root->setLayer(game::sideInfo(left).machineLayer);
    body(root, kDragonMass);
    auto* box = root->addComponent<engine::BoxCollider2D>();
    box->setSize(kDragonBodySize);
    box->setOffset(kDragonBodyAt);

    engine::SkeletonAnimation* skel = art(root, dragonSkeleton(left), left);
    // Child 1: the point enemies aim at and measure to.
    GameObject::create("AimPoint", &root->transform())->transform().setLocalPosition(side(kDragonAim, left));

    GameObject* fire = GameObject::create("effect_Fire", &root->transform());
    fire->setLayer(game::layer::Flame);  // both sides' fighters, pets and dragons
    fire->transform().setLocalPosition(side(kFireAt, left));
    auto* reach = fire->addComponent<engine::BoxCollider2D>();
    reach->setTrigger(true);
    reach->setSize(kFireReach);
    reach->setOffset(side(kFireReachAt, left));
    auto* dame = fire->addComponent<game::DragonDame>();
    dame->damage = v.fireDamage;
    dame->force = v.fireForce;
    dame->isLeft = left;
    auto* flame = fire->addComponent<engine::ParticleEmitter>();
    flame->setSettings(effectPreset(effect::DragonFlame));
    fire->addComponent<FlameDirection>();
    fire->setActive(false);

    auto* pm = root->addComponent<game::PetManager>();
    pm->itemTypePet = game::PetType::Dragon;
    pm->isLeft = left;
    pm->Healthy = v.healthy;
    pm->anim = skel;
    pm->animDragon = skel;
    pm->eventNameDragon = game::pet_names::kFireStart;
    pm->eventNameDragon2 = game::pet_names::kFireEnd;
    pm->effect_Fire = fire;
    pm->parent = &root->transform();
    pm->audioShoot = voice(root);
    pm->panzerShoot = engine::Synth::make(kRoar);
    pm->panzerDie = engine::Synth::make(kDeathCry);
    return root;
}

}  // namespace

void registerPets(engine::World& world) {
    applyLayers(world);
    registerPetSounds();
    for (bool left : {true, false}) {
        world.registerTemplate(templateName(game::ItemKind::Pet_Horse, left), [left] { return buildHorse(left); });
        world.registerTemplate(templateName(game::ItemKind::Pet_Dragon, left), [left] { return buildDragon(left); });
    }
}

}  // namespace content::pets
