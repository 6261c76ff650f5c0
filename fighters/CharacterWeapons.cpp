// Equipping weapons: the two pick-ups tune the fighter to the weapon kind from one table row each,
// put the item on the side's held-weapon layer under the fighter, and grip it: a short routine
// snaps it onto a grip point for two ticks and welds it to one or both lower arms.
#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "fighters/interfaces/IRangedWeapon.h"
#include "fighters/interfaces/IStabbingWeapon.h"
#include "fighters/RangedReach.h"
#include "state/Armor.h"
#include "state/Side.h"
#include "state/GameManager.h"
#include "state/ItemIdentity.h"
#include "state/SoundFront.h"

namespace game {

namespace {

constexpr float kNone = -1;  // a dash in the tables: that step is skipped
constexpr float kRangedGravity = 0.5f;
constexpr int kWeldAt = 2;  // the count at which a grip routine welds

// Speeds of the walk animation by fighter kind: Android, Bambo, Ragdoll.
struct KindSpeeds {
    float android = kNone, bambo = kNone, ragdoll = kNone;
};

enum class Grip { None, OneHand, TwoHands };

// What a one-hand melee weld does besides welding (flags of `held`).
enum HeldFlag : unsigned {
    kMirror = 1,    // mirrored with its hand, so it points the way the fighter faces
    kTurnOver = 2,  // turned over about its length as well
    kSolid = 4,     // its box stays solid when held (the rest turn into triggers)
    kAnimated = 8,  // its animator runs once it is taken
};

struct MeleeRow {
    ItemTypeStabbing kind;
    float gravity;  // of the item's body
    float armMass;  // of UpHandRight and LowerHandRight
    float limitX1;  // reach
    float speed;    // speed_Stabbing
    Grip grip;
    KindSpeeds anim;
    unsigned held = 0;
};

using S = ItemTypeStabbing;
// clang-format off
constexpr MeleeRow kMelee[] = {
    {S::Point_2,      kNone, kNone, kNone, kNone, Grip::None,     {}},
    {S::Woonden,      1,     0.8f,  7,     0.9f,  Grip::OneHand,  {0.30f, 0.36f, 0.33f}},
    {S::Arbiter,      kNone, 0.9f,  10,    2.35f, Grip::OneHand,  {0.30f, 0.36f, 0.33f}, kMirror | kTurnOver},
    {S::Axe,          1,     0.8f,  7,     1.65f, Grip::OneHand,  {0.29f, 0.35f, 0.32f}, kMirror},
    {S::Cerberus,     0.5f,  kNone, 13,    1.6f,  Grip::OneHand,  {0.27f, 0.33f, 0.30f}, kSolid},
    {S::ChainSword,   1,     0.8f,  7,     0.9f,  Grip::OneHand,  {0.31f, 0.37f, 0.34f}, kSolid},
    {S::ChainSaw,     1,     0.8f,  6,     2.1f,  Grip::TwoHands, {0.26f, 0.32f, 0.29f}},
    {S::Hammer,       1,     0.8f,  8,     2.0f,  Grip::OneHand,  {0.30f, 0.36f, 0.33f}},
    {S::Knife,        1,     0.8f,  3,     0.6f,  Grip::OneHand,  {0.32f, 0.38f, 0.35f}, kMirror},
    {S::LightBlue,    1,     0.8f,  7,     1.25f, Grip::OneHand,  {0.31f, 0.37f, 0.34f}},
    {S::LightRed,     1,     0.8f,  7,     1.25f, Grip::OneHand,  {0.31f, 0.37f, 0.34f}},
    {S::Mace,         1,     kNone, 8,     1.8f,  Grip::OneHand,  {0.30f, 0.36f, 0.33f}},
    {S::Pike,         1,     0.8f,  7,     1.35f, Grip::OneHand,  {0.29f, 0.35f, 0.32f}},
    {S::PowerPan,     1,     0.8f,  7,     1.1f,  Grip::OneHand,  {0.29f, 0.35f, 0.32f}},
    {S::Scissor,      1,     0.8f,  4,     1.5f,  Grip::OneHand,  {0.32f, 0.38f, 0.35f}, kAnimated},
    {S::Shovel,       1,     0.8f,  7,     1.35f, Grip::OneHand,  {0.30f, 0.36f, 0.33f}},
    {S::Stormbreaker, 1,     0.8f,  8,     1.95f, Grip::OneHand,  {0.27f, 0.33f, 0.30f}, kMirror | kTurnOver},
    {S::Sword,        1,     0.8f,  7,     1.0f,  Grip::OneHand,  {0.32f, 0.38f, 0.35f}, kMirror},
};
// clang-format on

struct RangedRow {
    ItemTypeRanged kind;
    // The extra step, before the grip.
    float gravity;  // of the item's body
    bool colliderOff;
    float armMass;  // of UpHandRight and LowerHandRight
    float limitX2;  // firing range
    int grip;       // GrapRanged_Point's value: 1 two hands, 2 one hand
    KindSpeeds anim;
    bool boxOffWhenWelded = false;  // its box collider goes off at the weld
};

using R = ItemTypeRanged;
constexpr int kTwo = 1, kOne = 2;
// clang-format off
constexpr RangedRow kRanged[] = {
    {R::Cross,   kNone, false, kNone, 25, kTwo, {0.30f, 0.36f, 0.33f}},
    {R::Bow,     kNone, false, kNone, 30, kOne, {}, true},
    {R::Flame,   kNone, false, kNone, 15, kTwo, {0.26f, 0.32f, 0.29f}},
    {R::Javalin, 0,     true,  kNone, 30, kOne, {}},
    {R::Machine, kNone, false, kNone, 25, kTwo, {0.28f, 0.34f, 0.31f}},
    {R::Magic,   kNone, false, kNone, 40, kTwo, {}},
    {R::Ninja,   1,     false, 0.8f,  20, kOne, {}},
    {R::Piston,  kNone, false, kNone, 15, kOne, {}},
    {R::Rifle,   kNone, false, kNone, 20, kTwo, {0.30f, 0.36f, 0.33f}},
    {R::Rocket,  kNone, false, kNone, 27, kTwo, {0.27f, 0.33f, 0.30f}},
    {R::Shotgun, kNone, false, kNone, 20, kTwo, {0.30f, 0.36f, 0.33f}},
    {R::Sniper,  kNone, false, kNone, 30, kTwo, {0.30f, 0.36f, 0.33f}},
    {R::Sonic,   1,     false, kNone, 25, kTwo, {0.30f, 0.36f, 0.33f}},
    {R::Stone,   1,     false, kNone, 20, kOne, {}, true},
    {R::Tesla,   kNone, false, kNone, 20, kTwo, {}},
    {R::XM25,    kNone, false, kNone, 25, kTwo, {0.29f, 0.35f, 0.32f}},
};
// clang-format on

template <class Row, class Kind>
const Row* findRow(std::span<const Row> rows, Kind kind) {
    auto it = std::find_if(rows.begin(), rows.end(), [kind](const Row& r) { return r.kind == kind; });
    return it == rows.end() ? nullptr : &*it;
}

// Each grip routine: its grip point, its tick, and whether it holds with both hands.
struct GripRow {
    bool twoHandPoint;  // pointRanged_Type1, else pointStabb_1
    float tick;
};
constexpr std::array<GripRow, 4> kGrips = {{
    {false, 0.01f},   // StabOneHand
    {true, 0.1f},     // StabTwoHand
    {false, 0.001f},  // RangedOneHand
    {true, 0.1f},     // RangedTwoHand
}};

// Two-hand arm targets facing right (mirrored facing left): UpHandLeft, UpHandRight, LowerHandLeft, LowerHandRight.
struct ArmTargets {
    float upLeft, upRight, lowLeft, lowRight;
};
constexpr ArmTargets kChainSawArms{20, -40, 20, 10};
constexpr ArmTargets kTwoHandGunArms{40, -40, 40, 10};
constexpr engine::Vec3 kTwoHandGunTurn{0, 0, 90};
// The two-hand aim pose lifts the right forearm about this far above its target (the left hand,
// posed higher, pulls on the weld): a two-hand gun gripped turned back by it lies level when aimed.
constexpr float kTwoHandGunLift = 22;

constexpr engine::Vec2 kArbiterBelowHand{0, -0.5f};
constexpr float kArbiterArmMass = 0.4f;

void snapTo(engine::GameObject& item, const engine::GameObject* point, bool withRotation = true) {
    if (!point) return;
    item.transform().setPosition(point->transform().position());
    if (withRotation) item.transform().setEulerAngles(point->transform().eulerAngles());
}

void setItemGravity(engine::GameObject& item, float scale) {
    if (scale == kNone) return;
    if (auto* rb = item.getComponent<engine::Rigidbody2D>()) rb->setGravityScale(scale);
}

void setConstraints(engine::GameObject& item, unsigned c) {
    if (auto* rb = item.getComponent<engine::Rigidbody2D>()) rb->setConstraints(c);
}

engine::BoxCollider2D* boxOf(engine::GameObject& item) { return item.getComponent<engine::BoxCollider2D>(); }

const MeleeRow* meleeRowOf(const engine::GameObject* item) {
    auto* sm = item ? item->getComponent<IStabbingWeapon>() : nullptr;
    return sm ? findRow<MeleeRow>(kMelee, sm->stabbingKind()) : nullptr;
}
const RangedRow* rangedRowOf(const engine::GameObject& item) {
    auto* rm = item.getComponent<IRangedWeapon>();
    return rm ? findRow<RangedRow>(kRanged, rm->rangedKind()) : nullptr;
}

}  // namespace

float rangedReach(ItemTypeRanged kind) {
    const RangedRow* row = findRow<RangedRow>(kRanged, kind);
    return row ? row->limitX2 : 0;
}

// ---------------------------------------------------------------- pick-ups

void CharacterController::Pick_Stabbing(engine::GameObject* item) {
    if (isWeapon || !item) return;
    playCue(SoundCue::itemUser);
    stabbing = item;
    isStabbing = true;
    auto* sm = item->getComponent<IStabbingWeapon>();
    const MeleeRow* row = sm ? findRow<MeleeRow>(kMelee, sm->stabbingKind()) : nullptr;
    GameManager* gm = GameManager::Instance();
    bool inBattle = gm && gm->isBattle;
    if (row) {
        setItemGravity(*item, row->gravity);
        if (row->armMass != kNone) {
            setMass(UpHandRight, row->armMass);
            setMass(LowerHandRight, row->armMass);
        }
        if (row->held & kAnimated)
            if (auto* a = item->getComponent<engine::Animator>()) a->setEnabled(true);
        if (row->limitX1 != kNone) limitX1 = row->limitX1;
        if (row->speed != kNone) speed_Stabbing = row->speed;
    }
    // In a battle the ending restarts the battle loop, which would stop the grip before its weld.
    if (row && !inBattle && row->grip != Grip::None) GrapStabbing_Point(row->grip == Grip::OneHand, item);
    if (row) {
        float s = isAndroid ? row->anim.android : isBambo ? row->anim.bambo : isRagdoll ? row->anim.ragdoll : kNone;
        if (s != kNone) speedAnim = s;
    }
    reportTake(*item);
    engine::Ref<engine::GameObject> keep(item);
    finishPickUp(FetchGroup::Stab, item);
    if (row && inBattle && row->grip != Grip::None && keep) GrapStabbing_Point(row->grip == Grip::OneHand, keep.get());
}

void CharacterController::Pick_Ranged(engine::GameObject* item) {
    if (isShield || !item) return;
    isRanger = true;
    if (isWeapon) return;
    playCue(SoundCue::itemUser);
    ranged = item;
    setItemGravity(*item, kRangedGravity);
    auto* rm = item->getComponent<IRangedWeapon>();
    const RangedRow* row = rm ? findRow<RangedRow>(kRanged, rm->rangedKind()) : nullptr;
    GameManager* gm = GameManager::Instance();
    bool inBattle = gm && gm->isBattle;
    if (row) {
        setItemGravity(*item, row->gravity);
        if (row->colliderOff)
            if (auto* box = boxOf(*item)) box->setEnabled(false);
        if (row->armMass != kNone) {
            setMass(UpHandRight, row->armMass);
            setMass(LowerHandRight, row->armMass);
        }
        limitX2 = row->limitX2;
        if (!inBattle) GrapRanged_Point(row->grip, item);
        float s = isAndroid ? row->anim.android : isBambo ? row->anim.bambo : isRagdoll ? row->anim.ragdoll : kNone;
        if (s != kNone) speedAnim = s;
    }
    reportTake(*item);
    engine::Ref<engine::GameObject> keep(item);
    finishPickUp(FetchGroup::Gun, item);
    if (row && inBattle && keep) GrapRanged_Point(row->grip, keep.get());
}

void CharacterController::reportTake(engine::GameObject& item) {
    auto id = identifyItem(item);
    engine::events::emit(engine::str("take ", sideInfo(side()).word, " ", kindName(), " ",
                                     id ? std::string(id->flagName) : item.name()));
}

// ---------------------------------------------------------------- grips

void CharacterController::onSideLayer(engine::GameObject& item) {
    LayerIgnoreRaycast = sideInfo(side()).heldLayer;
    // Its parts go with it: a part left on the item layer would push its own holder.
    std::vector<engine::Transform*> open{&item.transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        t->gameObject().setLayer(LayerIgnoreRaycast);
        for (int k = 0; k < t->childCount(); ++k) open.push_back(t->child(k));
    }
}

void CharacterController::drawOverArms(engine::GameObject& item) {
    // A lying item draws under the fighters; in the hand it would vanish behind the fist.
    auto* sr = item.getComponent<engine::SpriteRenderer>();
    if (!sr) return;
    int top = sr->sortingOrder() - 1;
    for (auto* arm : {&UpHandLeft, &LowerHandLeft, &UpHandRight, &LowerHandRight})
        if (engine::Rigidbody2D* rb = arm->get())
            if (auto* armSr = rb->getComponent<engine::SpriteRenderer>()) top = std::max(top, armSr->sortingOrder());
    sr->setSortingOrder(top + 1);
}

void CharacterController::GrapStabbing_Point(bool oneHand, engine::GameObject* item) {
    if (!item) return;
    onSideLayer(*item);
    drawOverArms(*item);
    item->transform().setParent(&transform(), true);
    if (oneHand) {
        startGrip(GripKind::StabOneHand, item);
        return;
    }
    snapTo(*item, pointRanged_Type1.get());
    item->setActive(false);
    float m = isFaceR ? 1.f : -1.f;
    setTarget(UpHandLeft, m * kChainSawArms.upLeft);
    setTarget(UpHandRight, m * kChainSawArms.upRight);
    setTarget(LowerHandLeft, m * kChainSawArms.lowLeft);
    setTarget(LowerHandRight, m * kChainSawArms.lowRight);
    startGrip(GripKind::StabTwoHand, item);
}

void CharacterController::GrapRanged_Point(int grip, engine::GameObject* item) {
    if (!item) return;
    onSideLayer(*item);
    drawOverArms(*item);
    setConstraints(*item, engine::RigidbodyConstraints2D::FreezeAll);
    item->transform().setParent(&transform(), true);
    if (grip == kOne) {
        for (auto* piece : {&UpHandLeft, &UpHandRight, &LowerHandLeft, &LowerHandRight, &UpLegLeft, &UpLegRight,
                            &LowerLegRight, &LowerLegLeft})
            setTarget(*piece, 0);
        snapTo(*item, pointStabb_1.get());
        startGrip(GripKind::RangedOneHand, item);
    } else if (grip == kTwo) {
        snapTo(*item, pointRanged_Type1.get(), false);
        item->transform().setEulerAngles(kTwoHandGunTurn);
        item->setActive(false);
        float m = isFaceR ? 1.f : -1.f;
        setTarget(UpHandLeft, m * kTwoHandGunArms.upLeft);
        setTarget(UpHandRight, m * kTwoHandGunArms.upRight);
        setTarget(LowerHandLeft, m * kTwoHandGunArms.lowLeft);
        setTarget(LowerHandRight, m * kTwoHandGunArms.lowRight);
        startGrip(GripKind::RangedTwoHand, item);
    }
    // Any other value leaves the item frozen under the fighter.
}

engine::Routine CharacterController::GrapStabbing_OneHand(float vaTimer, bool isPoint1, engine::GameObject* col) {
    return gripRoutine(GripKind::StabOneHand, vaTimer, isPoint1, engine::Ref<engine::GameObject>(col));
}
engine::Routine CharacterController::GrapStabbing_TwoHand(float vaTimer, bool isPoint1, engine::GameObject* col) {
    return gripRoutine(GripKind::StabTwoHand, vaTimer, isPoint1, engine::Ref<engine::GameObject>(col));
}
engine::Routine CharacterController::GrapRanged_OneHand(float vaTimer, int isPoint1, engine::GameObject* col) {
    return gripRoutine(GripKind::RangedOneHand, vaTimer, isPoint1 == 1, engine::Ref<engine::GameObject>(col));
}
engine::Routine CharacterController::GrapRanged_TwoHand(float vaTimer, int isPoint1, engine::GameObject* col) {
    return gripRoutine(GripKind::RangedTwoHand, vaTimer, isPoint1 == 1, engine::Ref<engine::GameObject>(col));
}

void CharacterController::startGrip(GripKind kind, engine::GameObject* item) {
    // One grip at a time: an older one still in flight would add a second weld elsewhere.
    if (gripping_) stopRoutine(gripHandle_);
    gripping_ = true;
    gripKind_ = kind;
    gripItem_ = item;
    switch (kind) {
    case GripKind::StabOneHand: gripHandle_ = startRoutine(GrapStabbing_OneHand(0, true, item)); break;
    case GripKind::StabTwoHand: gripHandle_ = startRoutine(GrapStabbing_TwoHand(0, true, item)); break;
    case GripKind::RangedOneHand: gripHandle_ = startRoutine(GrapRanged_OneHand(0, 1, item)); break;
    case GripKind::RangedTwoHand: gripHandle_ = startRoutine(GrapRanged_TwoHand(0, 1, item)); break;
    }
}

void CharacterController::resumeGrip() {
    if (!gripping_) return;
    gripping_ = false;
    if (engine::GameObject* item = gripItem_.get()) startGrip(gripKind_, item);
}

engine::Routine CharacterController::gripRoutine(GripKind kind, float vaTimer, bool weld,
                                                 engine::Ref<engine::GameObject> col) {
    const GripRow& g = kGrips[static_cast<int>(kind)];
    auto point = [this, &g]() -> engine::GameObject* {
        return g.twoHandPoint ? pointRanged_Type1.get() : pointStabb_1.get();
    };
    float timeWaiting = vaTimer;
    if (engine::GameObject* item = col.get()) {
        if (kind == GripKind::RangedTwoHand) {
            snapTo(*item, point(), false);
            item->transform().setEulerAngles(kTwoHandGunTurn);
        } else {
            snapTo(*item, point());
        }
    }
    while (timeWaiting < kWeldAt) {
        engine::GameObject* item = col.get();
        if (!item) break;  // gone before its weld
        snapTo(*item, point());
        if (kind == GripKind::RangedTwoHand) item->transform().rotate(isFaceR ? -kTwoHandGunLift : kTwoHandGunLift);
        timeWaiting += 1;
        if (timeWaiting >= kWeldAt && weld) weldGrip(kind, *item);
        co_await engine::wait(static_cast<double>(g.tick));
    }
    gripping_ = false;  // welded, or the item went first
}

engine::FixedJoint2D* CharacterController::weldTo(engine::GameObject& item, engine::Rigidbody2D* hand) {
    auto* joint = item.addComponent<engine::FixedJoint2D>();
    joint->setConnectedBody(hand);
    return joint;
}

void CharacterController::scaleByFacing(engine::GameObject& item) {
    item.transform().setLocalScale({isFaceR ? 1.f : -1.f, 1});
}

void CharacterController::weldGrip(GripKind kind, engine::GameObject& item) {
    // The weld is the end of the grip: a stop of every routine from here on has nothing to resume.
    gripping_ = false;
    switch (kind) {
    case GripKind::StabOneHand: {
        joint1 = weldTo(item, LowerHandRight.get());
        joint1->setAutoConfigureConnectedAnchor(false);
        setTarget(UpHandLeft, 0);
        setTarget(UpHandRight, 0);
        setTarget(LowerHandRight, 0);
        if (!isShield) setTarget(LowerHandLeft, 0);
        if (!isPetMounts) {
            setTarget(UpLegLeft, 0);
            setTarget(UpLegRight, 0);
            setTarget(LowerLegRight, 0);
            setTarget(LowerLegLeft, 0);
        }
        engine::GameObject* held = stabbing.get();
        const MeleeRow* heldRow = meleeRowOf(held);
        unsigned heldFlags = heldRow ? heldRow->held : 0;
        if (held && (heldFlags & kMirror)) scaleByFacing(*held);
        if (held && (heldFlags & kTurnOver))
            held->transform().setEulerAngles({180, 0, held->transform().eulerAngles().z});
        const MeleeRow* own = meleeRowOf(&item);
        if (!own || !(own->held & kSolid))
            if (auto* box = boxOf(item)) box->setTrigger(true);
        if (auto* weapon = item.getComponent<IStabbingWeapon>()) weapon->onGripped();
        break;
    }
    case GripKind::StabTwoHand: {
        joint1 = weldTo(item, LowerHandRight.get());
        joint2 = weldTo(item, LowerHandLeft.get());
        item.setActive(true);
        item.setTag(std::string(sideInfo(side()).heldMeleeTag));
        joint1->setAutoConfigureConnectedAnchor(false);
        joint2->setAutoConfigureConnectedAnchor(false);
        scaleByFacing(item);
        if (auto* box = boxOf(item)) box->setTrigger(true);
        if (auto* own = item.getComponent<IStabbingWeapon>()) own->onGripped();
        break;
    }
    case GripKind::RangedOneHand: {
        joint1 = weldTo(item, LowerHandRight.get());
        joint1->setAutoConfigureConnectedAnchor(false);
        setConstraints(item, engine::RigidbodyConstraints2D::None);
        const RangedRow* row = rangedRowOf(item);
        // Every one-hand kind is mirrored with its hand, the thrown ones too: an unmirrored item
        // in a mirrored hand points back into the arm, and what it throws leaves that way.
        if (row) scaleByFacing(item);
        if (row && row->boxOffWhenWelded)
            if (auto* box = boxOf(item)) box->setEnabled(false);
        break;
    }
    case GripKind::RangedTwoHand: {
        joint1 = weldTo(item, LowerHandRight.get());
        joint2 = weldTo(item, LowerHandLeft.get());
        setConstraints(item, engine::RigidbodyConstraints2D::None);
        item.setActive(true);
        item.setTag(std::string(sideInfo(side()).heldRangedTag));
        if (auto* box = boxOf(item)) box->setEnabled(false);
        joint1->setAutoConfigureConnectedAnchor(false);
        joint2->setAutoConfigureConnectedAnchor(false);
        scaleByFacing(item);
        break;
    }
    }
}

// ---------------------------------------------------------------- the armour record's held weapons

void CharacterController::Stab_Arbiter(engine::GameObject* item) {
    setMass(UpHandRight, kArbiterArmMass);
    setMass(LowerHandRight, kArbiterArmMass);
    if (item) engine::destroy(item);
    engine::Rigidbody2D* hand = LowerHandRight.get();
    if (!dataArmor || !hand) return;
    engine::Vec2 at = hand->transform().position() + kArbiterBelowHand;
    Spawn_Stabb(dataArmor->stab_arbiter, {at.x, at.y, 0}, &hand->gameObject(),
                isFaceR ? engine::Vec3{180, 0, -90} : engine::Vec3{0, 0, 90});
}

void CharacterController::Stab_Wood(engine::GameObject* item) {
    if (item) engine::destroy(item);
    engine::Rigidbody2D* hand = LowerHandRight.get();
    if (!dataArmor || !hand) return;
    engine::Vec2 at = hand->transform().position() + kArbiterBelowHand;
    Spawn_Stabb(dataArmor->stab_Woon, {at.x, at.y, 0}, &hand->gameObject(),
                isFaceR ? engine::Vec3{0, 0, -90} : engine::Vec3{180, 0, 90});
}

engine::GameObject* CharacterController::Spawn_Stabb(const engine::Template& t, engine::Vec3 position,
                                                     engine::GameObject* parent, engine::Vec3 rotation) {
    engine::GameObject* go = engine::world().instantiate(t, {position.x, position.y}, rotation);
    if (!go) return nullptr;  // the world names the template it lacks
    if (parent) go->transform().setParent(&parent->transform(), true);
    LayerIgnoreRaycast = sideInfo(side()).heldLayer;
    go->setLayer(LayerIgnoreRaycast);
    return go;
}

}  // namespace game
