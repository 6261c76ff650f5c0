/*
 * Builds each siege machine as a tree of game objects from its layout row and registers a Left and
 * a Right template for it. registerMachines gives the world a factory per row and side; when one
 * runs, build makes the root, fills its MachineManager from the row and the loaded values, then
 * adds the launch and aim points, the wheels and the parts particular to that kind. Rows are
 * written facing +x, and side, fireAngle and pointAngle turn them for the Right side. Children
 * copy the root's tag and layer on creation, so those must be set first.
 */
#include "content/machines/MachineTemplates.h"

#include <array>
#include <cmath>
#include <vector>

#include "combat/MachineHitbox.h"
#include "combat/MachineManager.h"
#include "content/Layers.h"
#include "content/effects/EffectPresets.h"
#include "content/machines/MachineShots.h"
#include "content/machines/MachineSounds.h"
#include "content/machines/MachineSprites.h"
#include "content/machines/MachineValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteRenderer.h"
#include "state/Side.h"
#include "state/ItemKinds.h"

namespace content::machines {

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ItemKind;
using game::MachineType;

// Draw order, back to front: the panzer's barrel at 11 behind its hull at 12, wheels and loose
// parts at 13, the trebuchet's stone at 14 (kPartOrder + 1), the flash at 15. A new layer has to
// leave room for the stone's step.
constexpr int kBodyOrder = 12;
constexpr int kPartOrder = 13;
constexpr int kBehindOrder = 11;
constexpr int kFlashOrder = 15;
constexpr float kWheelMass = 2;
constexpr float kSuspensionHz = 6, kSuspensionDamping = 0.8f;
// The trebuchet's arm lets the stone go at the top of its swing, where it moves level: the stone
// comes down a few units ahead and rolls on through whatever stands in its way.
constexpr float kThrowAngle = 0;

// One wheel, placed relative to the machine's origin. A wheel that is not driven gets a joint
// without a motor and rolls freely. The mass is given only where it differs, as for the canon's
// rear wheel, whose 20 holds the trail down.
struct WheelRow {
    Vec2 at;
    float radius;
    bool driven;
    float mass = kWheelMass;
};
// Where a shot leaves, before mirroring. The same row places the launch point, the flash and the
// loaded missile, so changing it moves them together.
struct LaunchRow {
    Vec2 at;
    float angle;  // degrees above the ground toward the enemy
};
// One kind's fixed layout; health, range, timing and speed come from machines.json instead. build
// reads launches[0] without a check, so a row needs at least one launch. It also needs as many
// wheels as its case in build indexes, and at most four, the number of wheel names.
struct Row {
    MachineType type;
    ItemKind item;
    // Must match a name in kKindNames: kindOf answers an unknown name with default values and
    // reports nothing.
    const char* values;  // its row in machines.json
    const char* shot;    // its projectile's row
    const char* sound;
    float mass;
    Vec2 box, boxOffset;
    std::vector<WheelRow> wheels;
    Vec2 aim;
    std::vector<LaunchRow> launches;
    float angularDamping = 0;  // 0 keeps the body's own
};

// Facing +x; a Right machine mirrors x. Wheels rest on the ground 2.6 units below the origin
// (the panzer's 2.0), so the boxes reach above a standing fighter's waist. The canon's and the
// hwacha's launch points are where their pictures' barrel and tubes open.
const std::array<Row, 5> kRows = {{
    {MachineType::Ballista,
     ItemKind::MC_Ballisa,
     "Ballista",
     "Bolt",
     kTwangSound,
     30,
     {6.0f, 3.8f},
     {0, 1.3f},
     {{{-2.2f, -1.6f}, 1.0f, true}, {{2.2f, -1.6f}, 1.0f, true}},
     {0, 1.2f},
     {{{2.1f, 2.05f}, 0}}},
    {MachineType::Trebuchet,
     ItemKind::MC_Trebuechet,
     "Trebuchet",
     "Stone",
     kThrowSound,
     40,
     {5.6f, 4.4f},
     {0, 1.2f},
     {{{-2.2f, -1.6f}, 1.0f, true}, {{2.2f, -1.6f}, 1.0f, true}},
     {0, 1.6f},
     {{{0.6f, 8.9f}, kThrowAngle}}},
    {MachineType::Canon,
     ItemKind::MC_Canon,
     "Canon",
     "Ball",
     kBoomSound,
     // Heavy, a weighted trail and slow to turn: on its two wheels it neither noses over when it
     // stops nor goes over backwards under a kick beneath the barrel.
     100,
     {5.4f, 4.2f},
     {0.2f, 0.9f},
     {{{0.9f, -1.5f}, 1.1f, true}, {{-2.2f, -2.0f}, 0.6f, false, 20}},
     {0, 1.0f},
     {{canonMuzzle(), kCanonTilt}},
     3},
    {MachineType::Hwacha,
     ItemKind::MC_Hwacha,
     "Hwacha",
     "Arrow",
     kTwangSound,
     25,
     {5.0f, 4.4f},
     {0, 1.1f},
     {{{-1.7f, -1.6f}, 1.0f, true}, {{1.7f, -1.6f}, 1.0f, false}},
     {0, 1.2f},
     {{hwachaTube(0), kHwachaTilt},
      {hwachaTube(1), kHwachaTilt},
      {hwachaTube(2), kHwachaTilt},
      {hwachaTube(3), kHwachaTilt}}},
    {MachineType::Panzer,
     ItemKind::MC_Paner,
     "Panzer",
     "Shell",
     kPanzerShotSound,
     60,
     {8.2f, 5.4f},
     {0, 0.9f},
     {{{-3.2f, -1.3f}, 0.7f, true},
      {{-1.1f, -1.3f}, 0.7f, true},
      {{1.1f, -1.3f}, 0.7f, true},
      {{3.2f, -1.3f}, 0.7f, true}},
     {0, 1.0f},
     {{{4.3f, 2.05f}, 4}}},
}};

// A type without a row falls back to the first one, the Ballista, so callers get a valid reference
// but also the Ballista's names.
const Row& rowOf(MachineType t) {
    for (const Row& r : kRows)
        if (r.type == t) return r;
    return kRows[0];
}

// The firing direction's world angle, and the launch point's: a Left machine sends its shots
// along -right, a Right one along +right.
float fireAngle(float a, bool left) { return game::mirroredAngle(game::sideOf(left), a); }
// With a = 10 a Left point stands at 190 degrees, so its backward direction is 10 degrees, up and
// toward +x. A Right point stands at 170, and its forward direction is up and toward -x.
float pointAngle(float a, bool left) { return 180 + game::towardEnemy(game::sideOf(left)) * a; }
// Mirrors x only: the canon's box offset of 0.2 becomes -0.2 on the Right, while heights stay as
// written.
Vec2 side(Vec2 v, bool left) { return {game::towardEnemy(game::sideOf(left)) * v.x, v.y}; }

// Position and rotation are local to the parent. Tag and layer are copied once, here, so changing
// the parent's afterwards does not reach its children.
GameObject* child(GameObject& parent, const char* name, Vec2 local, float rotation = 0) {
    auto* c = GameObject::create(name, &parent.transform());
    c->setLayer(parent.layer());
    c->setTag(parent.tag());
    c->transform().setLocalPosition(local);
    c->transform().setLocalRotation(rotation);
    return c;
}

GameObject* picture(GameObject& parent, const char* name, Vec2 local, float rotation, std::shared_ptr<engine::Sprite> s,
                    int order) {
    GameObject* c = child(parent, name, local, rotation);
    auto* sr = c->addComponent<engine::SpriteRenderer>();
    sr->setSprite(std::move(s));
    sr->setSortingOrder(order);
    return c;
}

// Makes the wheel as a child body and hangs it on a joint that belongs to the root. The index
// picks the name and must stay below four.
engine::WheelJoint2D* wheel(GameObject& root, const WheelRow& w, int index, bool left, float torque) {
    static const char* names[] = {"Wheel0", "Wheel1", "Wheel2", "Wheel3"};
    Vec2 at = side(w.at, left);
    GameObject* o = picture(root, names[index], at, 0, wheelSprite(w.radius, left), kPartOrder);
    auto* rb = o->addComponent<engine::Rigidbody2D>();
    rb->setMass(w.mass);
    o->addComponent<engine::CircleCollider2D>()->setRadius(w.radius);
    // A shot that strikes the wheel strikes the machine: a rolling stone meets the wheels first.
    o->addComponent<game::MachineHitbox>();
    auto* j = root.addComponent<engine::WheelJoint2D>();
    j->setConnectedBody(rb);
    // The anchor is the wheel's own mirrored position, so the joint starts with the wheel in its
    // place.
    j->setAnchor(at);
    j->setSuspension(kSuspensionHz, kSuspensionDamping);
    // The target speed starts at 0 with the full torque already set, so driving the machine only
    // takes a new speed.
    if (w.driven) {
        j->setUseMotor(true);
        j->setMotor(0, torque);
    }
    return j;
}

// Connects the clip's event to the manager. The handler holds a Ref and tests it, so an event that
// fires after the manager is gone does nothing.
void bindAction(engine::Animator& a, game::MachineManager& m) {
    engine::Ref<game::MachineManager> ref(&m);
    a.bindEvent(game::MachineManager::kActionAnim, [ref] {
        if (auto* mm = ref.get()) mm->ActionAnim();
    });
}

// The throw: the arm swings from resting back and low, over the top, releases near upright
// (the event) and swings back by the time the stone is reloaded.
void trebuchetParts(GameObject& root, game::MachineManager& m, bool left) {
    // Angles for a machine facing +x, passed through fireAngle for the side. The arm turns 120
    // degrees, from 210 to 90, in the first 0.3 seconds, passes on to 50 by 0.42 and is back at
    // 210 after one second, where idle holds it, so changing states causes no jump.
    constexpr float kRest = 210, kRelease = 90, kFollow = 50;
    constexpr float kReleaseAt = 0.3f, kFollowAt = 0.42f, kLength = 1.0f;
    auto angle = [left](float a) { return fireAngle(a, left); };
    GameObject* arm =
        picture(root, "Arm", side({0, 4.4f}, left), angle(kRest), partSprite(Part::Arm, left), kPartOrder);
    // Mirrored with the side, as the arm's angle is.
    const float stoneY = game::towardEnemy(game::sideOf(left)) * 0.6f;
    // A child of the arm, so it swings along without keys of its own. On the Left, with the arm at
    // 90 degrees, its offset (4.8, 0.6) turns to (-0.6, 4.8), which puts it near (-0.6, 9.2),
    // close to the launch point at (0.6, 8.9).
    GameObject* stone = picture(*arm, "bulletTre", {4.8f, stoneY}, 0, partSprite(Part::Stone, left), kPartOrder + 1);
    m.bulletTre = stone;

    auto* a = root.addComponent<engine::Animator>();
    engine::Transform* t = &arm->transform();
    // The clips write through a plain pointer to the arm's transform, so the arm has to live as
    // long as the animator can play them.
    auto set = [t](float v) { t->setLocalRotation(v); };
    engine::AnimationClip idle(1, true);
    idle.key(*t, set, {{0, angle(kRest)}});
    engine::AnimationClip throwClip(kLength, false);
    throwClip.key(
        *t, set,
        {{0, angle(kRest)}, {kReleaseAt, angle(kRelease)}, {kFollowAt, angle(kFollow)}, {kLength, angle(kRest)}});
    // The event shares its time with the release key; moving one without the other would let the
    // stone go at a different arm angle.
    throwClip.event(kReleaseAt, game::MachineManager::kActionAnim);
    a->addState(game::MachineManager::kIdleState, std::move(idle));
    a->addState(game::MachineManager::kThrowState, std::move(throwClip));
    bindAction(*a, m);
    // No clip turns the arm until the animator is enabled; until then it keeps the rest angle it
    // was created with.
    a->setEnabled(false);
    m.anim = a;
}

// The shot: the barrel kicks back and runs out again.
void panzerParts(GameObject& root, game::MachineManager& m, const Row& row, bool left) {
    constexpr float kRecoil = 0.5f;
    // The barrel takes its tilt from the launch row. From the breech at (1.2, 1.85), 4 degrees
    // over the 3.1 units to x = 4.3 rise about 0.2, which meets the launch height of 2.05.
    float a = row.launches[0].angle;
    Vec2 breech = side({1.2f, 1.85f}, left);
    GameObject* barrel =
        picture(root, "Barrel", breech, fireAngle(a, left), partSprite(Part::Barrel, left), kBehindOrder);
    auto* anim = root.addComponent<engine::Animator>();
    engine::Transform* t = &barrel->transform();
    Vec2 back = side({-kRecoil, 0}, left);
    // The key value is the share of the recoil: 0 is run out, 1 is fully back. On the Left the
    // breech moves from x = 1.2 to 0.7, on the Right from -1.2 to -0.7.
    auto set = [t, breech, back](float k) { t->setLocalPosition(breech + back * k); };
    engine::AnimationClip idle(1, true);
    idle.key(*t, set, {{0, 0}});
    engine::AnimationClip shot(0.6f, false);
    // Back in 0.05 seconds and out again over the remaining 0.55, ending at 0 where idle holds it.
    shot.key(*t, set, {{0, 0}, {0.05f, 1}, {0.6f, 0}});
    anim->addState(game::MachineManager::kIdleState, std::move(idle));
    anim->addState(game::MachineManager::kShotState, std::move(shot));
    anim->setEnabled(false);
    m.anim = anim;
}

// Placed at the launch point and turned along the shot. It is created inactive, so a new machine
// shows no flash.
GameObject* flash(GameObject& root, const LaunchRow& at, bool left) {
    GameObject* f = picture(root, "effect", side(at.at, left), fireAngle(at.angle, left), partSprite(Part::Flash, left),
                            kFlashOrder);
    f->setActive(false);
    return f;
}

GameObject* build(const Row& row, bool left) {
    const MachineValues& values = machineValues();
    KindValues kv = values.kindOf(row.values);
    const game::SideInfo& own = game::sideInfo(left);
    int layerIndex = own.machineLayer;

    auto* root = GameObject::create(machineTemplateName(row.type, left));
    root->setTag(std::string(own.fighterTag));
    root->setLayer(layerIndex);
    auto* sr = root->addComponent<engine::SpriteRenderer>();
    sr->setSprite(bodySprite(row.type, left));
    sr->setSortingOrder(kBodyOrder);
    auto* rb = root->addComponent<engine::Rigidbody2D>();
    rb->setMass(row.mass);
    // A row that leaves the damping at 0 keeps the body's default; only the canon sets one.
    if (row.angularDamping > 0) rb->setAngularDamping(row.angularDamping);
    auto* box = root->addComponent<engine::BoxCollider2D>();
    box->setSize(row.box);
    box->setOffset(side(row.boxOffset, left));

    auto* m = root->addComponent<game::MachineManager>();
    m->itemTypeMachine = row.type;
    m->isLeft = left;
    // Both sides' shot names are stored whichever side this machine is on.
    m->bullet_L = projectileTemplateName(row.type, true);
    m->bullet_R = projectileTemplateName(row.type, false);
    m->Healthy = kv.Healthy;
    m->farValue = kv.farValue;
    m->time = kv.time;
    m->speed = kv.speed;
    m->str = game::bySide(own.side, values.strLeft, values.strRight);
    m->driveSpeed = values.motorSpeed;
    m->driveTorque = values.motorTorque;
    m->Effect = kWreckEffect;
    auto* audio = root->addComponent<engine::AudioSource>(engine::Synth::make(row.sound));
    m->audioShoot = audio;

    // Child 0: the first launch point; child 1: the aim point.
    const LaunchRow& first = row.launches[0];
    m->point = child(*root, "point", side(first.at, left), pointAngle(first.angle, left));
    // Not mirrored, which holds because each row's aim has x = 0; an aim off the centre line would
    // have to go through side.
    child(*root, "Aim", row.aim);

    std::vector<engine::WheelJoint2D*> joints;
    for (size_t k = 0; k < row.wheels.size(); ++k)
        joints.push_back(wheel(*root, row.wheels[k], static_cast<int>(k), left, values.motorTorque));

    // Joints keep the row's wheel order, not their place on screen. The Ballista's joints[0] is
    // its rear wheel on both sides: x = -2.2 on the Left, 2.2 on the Right.
    switch (row.type) {
    case MachineType::Ballista: {
        m->wheelL = joints[0];
        m->wheelR = joints[1];
        m->pSpawn = child(*root, "pSpawn", side(first.at, left));
        // The loaded bolt lies 2.6 units behind the launch point, at x = 2.1 - 2.6 = -0.5 on the
        // Left.
        m->arow = picture(*root, "arow", side({first.at.x - 2.6f, first.at.y}, left), fireAngle(0, left),
                          partSprite(Part::Bolt, left), kPartOrder);
        break;
    }
    case MachineType::Trebuchet:
        m->wheelL = joints[0];
        m->wheelR = joints[1];
        trebuchetParts(*root, *m, left);
        break;
    case MachineType::Canon:
        // Only the driven front wheel is handed to the manager; the trail wheel just rolls.
        m->wheelL = joints[0];
        m->effect = flash(*root, first, left);
        break;
    case MachineType::Hwacha: {
        m->wheelL = joints[0];
        engine::Ref<GameObject>* points[] = {&m->point, &m->point2, &m->point3, &m->point4};
        engine::Ref<GameObject>* arrows[] = {&m->arow1, &m->arow2, &m->arow3, &m->arow4};
        static const char* pointNames[] = {"point", "point2", "point3", "point4"};
        static const char* arrowNames[] = {"arow1", "arow2", "arow3", "arow4"};
        for (size_t k = 0; k < row.launches.size() && k < 4; ++k) {
            const LaunchRow& l = row.launches[k];
            // The first point already exists as child 0, so only the other three are made here.
            if (k > 0) *points[k] = child(*root, pointNames[k], side(l.at, left), pointAngle(l.angle, left));
            // The loaded arrow lies in its tube, its tip at the launch point.
            constexpr float back = 2.2f;
            float a = l.angle * engine::kDeg2Rad;
            // Worked out facing +x and mirrored afterwards by side. At 10 degrees, 2.2 units back
            // along the tube is about 2.17 behind the launch point and 0.38 below it.
            Vec2 tail{l.at.x - back * std::cos(a), l.at.y - back * std::sin(a)};
            *arrows[k] = picture(*root, arrowNames[k], side(tail, left), fireAngle(l.angle, left),
                                 partSprite(Part::RackArrow, left), kPartOrder);
        }
        break;
    }
    case MachineType::Panzer:
        for (auto* j : joints) m->wheel_Panzer.emplace_back(j);
        m->panzerShoot = engine::Synth::make(kPanzerShotSound);
        m->panzerMove = engine::Synth::make(kPanzerMoveSound);
        panzerParts(*root, *m, row, left);
        m->effect = flash(*root, first, left);
        break;
    default: break;
    }
    return root;
}

const char* shotName(MachineType t) { return rowOf(t).shot; }

}  // namespace

// The name comes from the item table, so the root object, the registered template and the item
// entry share it.
std::string machineTemplateName(MachineType kind, bool left) {
    const auto& k = game::itemKind(rowOf(kind).item);
    return std::string(game::bySide(game::sideOf(left), k.leftTemplate, k.rightTemplate));
}

std::string projectileTemplateName(MachineType kind, bool left) {
    return std::string("mcShot_") + shotName(kind) + std::string(game::sideInfo(left).suffix);
}

int registerMachines(engine::World& world) {
    applyLayers(world);
    // Sounds and effect presets are registered ahead of the machine templates, whose factories
    // refer to them by name.
    registerMachineSounds();
    registerEffectPresets();
    world.registerTemplate(kWreckEffect, [] { return engine::Effects::spawn(kWreckEffect, {0, 0}); });
    registerMachineShots(world);
    int n = 0;
    for (const Row& row : kRows)
        for (bool left : {true, false}) {
            // The row is captured by reference, which works because kRows lasts as long as the
            // program; the side is copied because the loop variable does not.
            world.registerTemplate(machineTemplateName(row.type, left), [&row, left] { return build(row, left); });
            ++n;
        }
    // Five rows on two sides give 10; the wreck template is not counted.
    return n;
}

}  // namespace content::machines
