// Taking melee weapons and guns: what each kind tunes, how the grip snaps and welds, the collider
// and tag changes at the weld, and the pick-up in a battle.
#include "FighterFixture.h"
#include "combat/RangedManager.h"
#include "combat/StabbingManager.h"
#include "content/Layers.h"
#include "content/items/ItemTemplates.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/Animator.h"
#include "fighters/interfaces/IGunFire.h"
#include "state/Armor.h"
#include "state/ItemKinds.h"

using game::BodyPart;
using game::ItemKind;
using S = game::ItemTypeStabbing;
using R = game::ItemTypeRanged;

namespace {

// Works as a marker because no real value in the tables is negative.
constexpr float kSame = -1;  // the pick-up leaves the value as it was

struct FakeGun : engine::Component, game::IGunFire {
    int battles = 0, stops = 0;
    void Battle() override { ++battles; }
    void StopAllAction() override { ++stops; }
};

}  // namespace

class WeaponsTest : public FighterTest {
public:
    // Layers and item templates go into the fixture's world after the base set-up. item() creates
    // objects by template name, so the registration has to come before any test body.
    void SetUp() override {
        FighterTest::SetUp();
        content::applyLayers(world);
        content::items::registerItems(world);
    }

    // A fighter standing still, its creation searches done, far from any item.
    game::CharacterController* standing(Kind kind = Kind::Ragdoll, bool left = true, float x = -20) {
        auto* c = place(kind, left, x);
        seconds(1.5);
        // Clearing the log here means that counts cover just what happens after the latest call. A
        // test that makes a second fighter loses the lines written for the first.
        events.clear();
        return c;
    }
    // The Left (or Right) copy of an item kind, lying away from the fighters.
    engine::GameObject* item(ItemKind kind, bool left = true, engine::Vec2 at = {20, 3}) {
        const auto& k = game::itemKind(kind);
        return world.instantiate(std::string(left ? k.leftTemplate : k.rightTemplate), at);
    }
    // The joints sit on the item, not on the arm, so the item is searched and its joints to the
    // given body are counted. A count above 1 would show welds stacked by a repeated grip.
    static int welds(engine::GameObject* item, engine::Rigidbody2D* hand) {
        int n = 0;
        for (auto* j : item->getComponents<engine::FixedJoint2D>()) n += j->connectedBody() == hand;
        return n;
    }
    static engine::BoxCollider2D* box(engine::GameObject* o) { return o->getComponent<engine::BoxCollider2D>(); }
    static float gravity(engine::GameObject* o) { return o->getComponent<engine::Rigidbody2D>()->gravityScale(); }
    static float target(game::CharacterController* c, BodyPart p) { return piece(c, p)->targetRotation; }
    // Writes one target to the four arm pieces and also to the four leg pieces; the head and the
    // three body pieces keep theirs. Tests use it to plant a value that a later grip must
    // overwrite or leave alone.
    void setArms(game::CharacterController* c, float v) {
        for (BodyPart p :
             {BodyPart::UpHandLeft, BodyPart::UpHandRight, BodyPart::LowerHandLeft, BodyPart::LowerHandRight,
              BodyPart::UpLegLeft, BodyPart::UpLegRight, BodyPart::LowerLegLeft, BodyPart::LowerLegRight})
            piece(c, p)->targetRotation = v;
    }
};

// ---------------------------------------------------------------- the two kind tables

TEST_F(WeaponsTest, EachMeleeKindTunesTheFighterAndGripsAsItsRowSays) {
    // gravity is expected on the item's body and armMass on the two right arm pieces; limitX1 and
    // speed belong to the fighter. The last three numbers are speedAnim per fighter kind. In these
    // rows the middle one is 0.06 and the last 0.03 above the first, as in 0.30, 0.36, 0.33, which
    // helps when adding a row.
    struct Row {
        ItemKind kind;
        S type;
        float gravity, armMass, limitX1, speed;
        bool twoHands;
        float android, bambo, ragdoll;
    };
    // clang-format off
    const Row rows[] = {
        {ItemKind::Stab_Woon,         S::Woonden,      1,     0.8f,  7,  0.9f,  false, 0.30f, 0.36f, 0.33f},
        {ItemKind::Stab_Arbiter,      S::Arbiter,      kSame, 0.9f,  10, 2.35f, false, 0.30f, 0.36f, 0.33f},
        {ItemKind::Stab_Axe,          S::Axe,          1,     0.8f,  7,  1.65f, false, 0.29f, 0.35f, 0.32f},
        {ItemKind::Stab_Cerberus,     S::Cerberus,     0.5f,  kSame, 13, 1.6f,  false, 0.27f, 0.33f, 0.30f},
        {ItemKind::Stab_ChainSword,   S::ChainSword,   1,     0.8f,  7,  0.9f,  false, 0.31f, 0.37f, 0.34f},
        {ItemKind::Stab_ChainSaw,     S::ChainSaw,     1,     0.8f,  6,  2.1f,  true,  0.26f, 0.32f, 0.29f},
        {ItemKind::Stab_Hammer,       S::Hammer,       1,     0.8f,  8,  2.0f,  false, 0.30f, 0.36f, 0.33f},
        {ItemKind::Stab_Knife,        S::Knife,        1,     0.8f,  3,  0.6f,  false, 0.32f, 0.38f, 0.35f},
        {ItemKind::Stab_LightBlue,    S::LightBlue,    1,     0.8f,  7,  1.25f, false, 0.31f, 0.37f, 0.34f},
        {ItemKind::Stab_LightRed,     S::LightRed,     1,     0.8f,  7,  1.25f, false, 0.31f, 0.37f, 0.34f},
        {ItemKind::Stab_Mace,         S::Mace,         1,     kSame, 8,  1.8f,  false, 0.30f, 0.36f, 0.33f},
        {ItemKind::Stab_Pike,         S::Pike,         1,     0.8f,  7,  1.35f, false, 0.29f, 0.35f, 0.32f},
        {ItemKind::Stab_PowerPan,     S::PowerPan,     1,     0.8f,  7,  1.1f,  false, 0.29f, 0.35f, 0.32f},
        {ItemKind::Stab_Scissors,     S::Scissor,      1,     0.8f,  4,  1.5f,  false, 0.32f, 0.38f, 0.35f},
        {ItemKind::Stab_Shovel,       S::Shovel,       1,     0.8f,  7,  1.35f, false, 0.30f, 0.36f, 0.33f},
        {ItemKind::Stab_Stormbreaker, S::Stormbreaker, 1,     0.8f,  8,  1.95f, false, 0.27f, 0.33f, 0.30f},
        {ItemKind::Stab_Sword,        S::Sword,        1,     0.8f,  7,  1.0f,  false, 0.32f, 0.38f, 0.35f},
    };
    // clang-format on
    for (Kind kind : {Kind::Android, Kind::Bambo, Kind::Ragdoll}) {
        // Seventeen rows for three fighter kinds give 51 pick-ups, each with a fresh fighter and
        // item so that no tuning carries over from the row before.
        for (const Row& r : rows) {
            // The trace adds the item and the fighter kind to a failure, which the line number
            // alone would not tell inside the loops.
            SCOPED_TRACE(std::string(game::itemKind(r.kind).handler) + " kind " +
                         std::to_string(static_cast<int>(kind)));
            auto* c = standing(kind);
            float massBefore = c->LowerHandRight->mass();
            engine::GameObject* it = item(r.kind);
            ASSERT_EQ(it->getComponent<game::StabbingManager>()->itemTypeStabbing, r.type);
            // Read before the pick-up, because a kSame row is checked against the value the item
            // came with. The arbiter is such a row.
            float gravityBefore = gravity(it);
            c->Pick_Stabbing(it);
            EXPECT_TRUE(c->isStabbing);
            EXPECT_TRUE(c->isWeapon);
            EXPECT_EQ(c->stabbing.get(), it);
            EXPECT_TRUE(it->getComponent<game::StabbingManager>()->isPicked);
            EXPECT_FLOAT_EQ(gravity(it), r.gravity == kSame ? gravityBefore : r.gravity);
            EXPECT_FLOAT_EQ(c->UpHandRight->mass(), r.armMass == kSame ? c->UpHandRight->mass() : r.armMass);
            // For the Cerberus and the mace the expected mass is the one read before the pick-up;
            // for the others it is the row's own number.
            EXPECT_FLOAT_EQ(c->LowerHandRight->mass(), r.armMass == kSame ? massBefore : r.armMass);
            EXPECT_FLOAT_EQ(c->limitX1, r.limitX1);
            EXPECT_FLOAT_EQ(c->speed_Stabbing, r.speed);
            // The fighter kind selects the column: an axe gives 0.29 to an Android, 0.35 to a
            // Bambo and 0.32 to a Ragdoll.
            float speed = kind == Kind::Android ? r.android : kind == Kind::Bambo ? r.bambo : r.ragdoll;
            EXPECT_FLOAT_EQ(c->speedAnim, speed);
            EXPECT_EQ(it->layer(), game::layer::WeaponLeft);
            EXPECT_EQ(c->LayerIgnoreRaycast, game::layer::WeaponLeft);
            // The item is already a child of the fighter at the pick-up, before any weld exists.
            EXPECT_EQ(it->transform().parent(), &c->transform());
            // Long enough for both kinds of grip: a one-hand item welds within a frame, while the
            // two-hand chainsaw is still loose after 0.05 s and welded by 0.2 s.
            seconds(0.3);
            EXPECT_EQ(welds(it, c->LowerHandRight.get()), 1);
            EXPECT_EQ(welds(it, c->LowerHandLeft.get()), r.twoHands ? 1 : 0);
            EXPECT_EQ(c->joint1.get() != nullptr, true);
            EXPECT_EQ(c->joint1->autoConfigureConnectedAnchor(), false);
            engine::destroy(it);  // gripped under the fighter: first
            engine::destroy(&c->gameObject());
            // A frame passes between rows, as the next fighter and item are created at the same
            // two places.
            frames(1);
        }
    }
}

TEST_F(WeaponsTest, EachRangedKindTunesTheFighterAndGripsAsItsRowSays) {
    // The ranged counterpart of the melee row. The reach is checked in limitX2 instead of limitX1,
    // and colliderAtPick tells whether the item's box is enabled between the pick-up and the weld;
    // the javelin is the one row where it is not.
    struct Row {
        ItemKind kind;
        R type;
        float gravity, armMass, limitX2;
        bool twoHands, colliderAtPick;
        float android, bambo, ragdoll;  // kSame: unchanged
    };
    // clang-format off
    const Row rows[] = {
        {ItemKind::Rang_Cross,   R::Cross,   0.5f, kSame, 25, true,  true,  0.30f, 0.36f, 0.33f},
        {ItemKind::Rang_Bow,     R::Bow,     0.5f, kSame, 30, false, true,  kSame, kSame, kSame},
        {ItemKind::Rang_Flame,   R::Flame,   0.5f, kSame, 15, true,  true,  0.26f, 0.32f, 0.29f},
        {ItemKind::Rang_Javalin, R::Javalin, 0,    kSame, 30, false, false, kSame, kSame, kSame},
        {ItemKind::Rang_Machine, R::Machine, 0.5f, kSame, 25, true,  true,  0.28f, 0.34f, 0.31f},
        {ItemKind::Rang_Magic,   R::Magic,   0.5f, kSame, 40, true,  true,  kSame, kSame, kSame},
        {ItemKind::Rang_Ninja,   R::Ninja,   1,    0.8f,  20, false, true,  kSame, kSame, kSame},
        {ItemKind::Rang_Pistol,  R::Piston,  0.5f, kSame, 15, false, true,  kSame, kSame, kSame},
        {ItemKind::Rang_Rifle,   R::Rifle,   0.5f, kSame, 20, true,  true,  0.30f, 0.36f, 0.33f},
        {ItemKind::Rang_Rocket,  R::Rocket,  0.5f, kSame, 27, true,  true,  0.27f, 0.33f, 0.30f},
        {ItemKind::Rang_Shotgun, R::Shotgun, 0.5f, kSame, 20, true,  true,  0.30f, 0.36f, 0.33f},
        {ItemKind::Rang_Sniper,  R::Sniper,  0.5f, kSame, 30, true,  true,  0.30f, 0.36f, 0.33f},
        {ItemKind::Rang_Sonic,   R::Sonic,   1,    kSame, 25, true,  true,  0.30f, 0.36f, 0.33f},
        {ItemKind::Rang_Stone,   R::Stone,   1,    kSame, 20, false, true,  kSame, kSame, kSame},
        {ItemKind::Rang_Tesla,   R::Tesla,   0.5f, kSame, 20, true,  true,  kSame, kSame, kSame},
        {ItemKind::Rang_XM25,    R::XM25,    0.5f, kSame, 25, true,  true,  0.29f, 0.35f, 0.32f},
    };
    // clang-format on
    for (Kind kind : {Kind::Android, Kind::Bambo, Kind::Ragdoll}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(game::itemKind(r.kind).handler) + " kind " +
                         std::to_string(static_cast<int>(kind)));
            auto* c = standing(kind);
            // Seven of the ranged kinds leave speedAnim alone, so the value before the pick-up is
            // kept as their expected result.
            float speedBefore = c->speedAnim;
            float massBefore = c->LowerHandRight->mass();
            engine::GameObject* it = item(r.kind);
            ASSERT_EQ(it->getComponent<game::RangedManager>()->itemTypeRanged, r.type);
            c->Pick_Ranged(it);
            EXPECT_TRUE(c->isRanger);
            EXPECT_TRUE(c->isWeapon);
            EXPECT_FALSE(c->isStabbing);
            EXPECT_EQ(c->ranged.get(), it);
            EXPECT_EQ(it->getComponent<game::RangedManager>()->direction, 0);  // written by the walk only
            // This table has no kSame in its gravity column. The javelin's 0 is a real expected
            // value and not a marker.
            EXPECT_FLOAT_EQ(gravity(it), r.gravity);
            EXPECT_FLOAT_EQ(c->LowerHandRight->mass(), r.armMass == kSame ? massBefore : r.armMass);
            EXPECT_FLOAT_EQ(c->limitX2, r.limitX2);
            float speed = kind == Kind::Android ? r.android : kind == Kind::Bambo ? r.bambo : r.ragdoll;
            EXPECT_FLOAT_EQ(c->speedAnim, speed == kSame ? speedBefore : speed);
            EXPECT_EQ(box(it)->enabled(), r.colliderAtPick);
            // The item's body is frozen while it waits for its weld and must be released
            // afterwards. Without the second check below, a gun could be welded to the arm and
            // still be pinned in the world.
            EXPECT_EQ(it->getComponent<engine::Rigidbody2D>()->constraints(),
                      engine::RigidbodyConstraints2D::FreezeAll);
            EXPECT_EQ(it->activeSelf(), !r.twoHands);  // a two-hand gun is hidden until its weld
            seconds(0.3);
            EXPECT_TRUE(it->activeSelf());
            EXPECT_EQ(it->getComponent<engine::Rigidbody2D>()->constraints(), engine::RigidbodyConstraints2D::None);
            EXPECT_EQ(welds(it, c->LowerHandRight.get()), 1);
            EXPECT_EQ(welds(it, c->LowerHandLeft.get()), r.twoHands ? 1 : 0);
            // The held tag is checked for two-hand guns alone; the one-hand rows make no statement
            // about their tag here.
            if (r.twoHands) { EXPECT_EQ(it->tag(), game::tag::HeldRangedLeft); }
            // Of the five one-hand rows, this leaves the ninja weapon and the pistol with an
            // enabled box after the weld. A two-hand gun goes the other way from enabled to
            // disabled.
            bool solid = !r.twoHands && r.type != R::Bow && r.type != R::Stone && r.type != R::Javalin;
            EXPECT_EQ(box(it)->enabled(), solid);
            engine::destroy(it);  // gripped under the fighter: first
            engine::destroy(&c->gameObject());
            frames(1);
        }
    }
}

// Covers an item type without a row in the melee table. The pick-up still sets the weapon flag and
// marks the item as picked, but the fighter's numbers stay as they were.
TEST_F(WeaponsTest, APoint2ItemIsTakenButNeitherTunedNorGripped) {
    auto* c = standing();
    float reach = c->limitX1, speed = c->speed_Stabbing, anim = c->speedAnim;
    // Built by hand with a body and a manager, without a template or a collider.
    auto* o = engine::GameObject::create("odd");
    o->addComponent<engine::Rigidbody2D>();
    auto* sm = o->addComponent<game::StabbingManager>();
    sm->itemTypeStabbing = S::Point_2;
    c->Pick_Stabbing(o);
    EXPECT_TRUE(c->isWeapon);
    EXPECT_TRUE(sm->isPicked);
    EXPECT_FLOAT_EQ(c->limitX1, reach);
    EXPECT_FLOAT_EQ(c->speed_Stabbing, speed);
    EXPECT_FLOAT_EQ(c->speedAnim, anim);
    // Waits as long as the tests of normal grips do, so a missing joint means that no grip was
    // started, not that it is still pending.
    seconds(0.3);
    EXPECT_TRUE(o->getComponents<engine::FixedJoint2D>().empty());
    EXPECT_EQ(o->transform().parent(), nullptr);
}

// ---------------------------------------------------------------- the weld and its changes

TEST_F(WeaponsTest, AKnifeWeldsToTheRightLowerArmATickLaterAsATrigger) {
    // Follows a one-hand grip through its two moments. At the pick-up the numbers change and the
    // knife jumps to the grip point, still solid and unwelded; a frame later it is welded and has
    // become a trigger.
    auto* c = standing(Kind::Android);
    engine::GameObject* knife = item(ItemKind::Stab_Knife);
    c->Pick_Stabbing(knife);
    EXPECT_FLOAT_EQ(c->limitX1, 3);
    EXPECT_FLOAT_EQ(c->speed_Stabbing, 0.6f);
    EXPECT_FLOAT_EQ(c->speedAnim, 0.32f);
    EXPECT_EQ(welds(knife, c->LowerHandRight.get()), 0);
    EXPECT_FALSE(box(knife)->isTrigger());
    // Snapped onto the grip point at once.
    EXPECT_LT(engine::Vec2::distance(knife->transform().position(), c->pointStabb_1->transform().position()), 1e-3f);
    frames(1);
    EXPECT_EQ(welds(knife, c->LowerHandRight.get()), 1);
    EXPECT_EQ(c->joint1->connectedBody(), c->LowerHandRight.get());
    EXPECT_TRUE(box(knife)->isTrigger());
    EXPECT_FLOAT_EQ(knife->transform().localScale().x, 1);  // faces right
    // The log line is built from the side, the fighter kind and the item kind, and must appear
    // once, so neither the snap nor the weld may report a second take.
    EXPECT_EQ(count("take Left isAndroid_Xam isKnife"), 1);
}

TEST_F(WeaponsTest, AChainsawIsHiddenUntilItsWeldThenTaggedAndATrigger) {
    auto* c = standing(Kind::Bambo);
    engine::GameObject* saw = item(ItemKind::Stab_ChainSaw);
    c->Pick_Stabbing(saw);
    // A two-hand weapon disappears at the pick-up and comes back with its weld, unlike the knife,
    // which can be seen throughout.
    EXPECT_FALSE(saw->activeSelf());
    // Arm targets of the two-hand melee grip, facing right (the common ending's rest pose then
    // puts the arms down while no weapon was yet flagged).
    seconds(0.05);
    EXPECT_FALSE(saw->activeSelf());
    EXPECT_EQ(welds(saw, c->LowerHandRight.get()), 0);
    // Brings the total to 0.2 s after the pick-up. The weapon was still hidden at 0.05 s, so the
    // weld falls between these two moments.
    seconds(0.15);
    EXPECT_TRUE(saw->activeSelf());
    EXPECT_EQ(saw->tag(), game::tag::HeldMeleeLeft);
    EXPECT_TRUE(box(saw)->isTrigger());
    EXPECT_EQ(welds(saw, c->LowerHandRight.get()), 1);
    EXPECT_EQ(welds(saw, c->LowerHandLeft.get()), 1);
    // joint2 holds the left hand of a two-hand grip, while joint1 is the weld to the right.
    EXPECT_EQ(c->joint2->connectedBody(), c->LowerHandLeft.get());
}

TEST_F(WeaponsTest, TheChainSwordAndTheCerberusStaySolidAndTheCerberusBitesOnceWelded) {
    auto* c = standing();
    engine::GameObject* chain = item(ItemKind::Stab_ChainSword);
    c->Pick_Stabbing(chain);
    seconds(0.1);
    EXPECT_FALSE(box(chain)->isTrigger());

    // The second fighter stands ten units from the first and its weapon lies at 30, away from
    // both, so neither pick-up disturbs the other.
    auto* d = standing(Kind::Ragdoll, true, -30);
    engine::GameObject* cerberus = item(ItemKind::Stab_Cerberus, true, {30, 3});
    engine::Transform* heads = cerberus->transform().find(content::items::kCerberusHeads);
    ASSERT_NE(heads, nullptr);
    d->Pick_Stabbing(cerberus);
    // The heads are switched off at the pick-up and on again with the weld, so they cannot act
    // while the weapon is still loose.
    EXPECT_FALSE(heads->gameObject().activeSelf());
    seconds(0.1);
    EXPECT_FALSE(box(cerberus)->isTrigger());
    EXPECT_TRUE(heads->gameObject().activeSelf());
    // Its parts moved to the held layer with it, so the bite never pushes its own holder.
    EXPECT_EQ(heads->gameObject().layer(), game::layer::WeaponLeft);
}

TEST_F(WeaponsTest, AShieldArmKeepsItsTargetAtTheWeld) {
    auto* c = standing();
    c->isShield = true;
    engine::GameObject* sword = item(ItemKind::Stab_Sword);
    c->Pick_Stabbing(sword);
    // The targets are planted after the pick-up and before the frame that welds, so whatever
    // differs from 55 afterwards was written by the weld. The left lower arm is the one that keeps
    // it; the other three arm pieces go to 0.
    setArms(c, 55);
    frames(1);
    ASSERT_EQ(welds(sword, c->LowerHandRight.get()), 1);
    EXPECT_FLOAT_EQ(target(c, BodyPart::LowerHandLeft), 55);
    EXPECT_FLOAT_EQ(target(c, BodyPart::UpHandLeft), 0);
    EXPECT_FLOAT_EQ(target(c, BodyPart::UpHandRight), 0);
    EXPECT_FLOAT_EQ(target(c, BodyPart::LowerHandRight), 0);
}

TEST_F(WeaponsTest, AOneHandGunPutsAllEightLimbsToRestAtOnceEvenWhenMounted) {
    auto* c = standing();
    c->isPetMounts = true;
    setArms(c, 30);
    // Calls the grip directly, without Pick_Ranged, and reads the targets with no frame in
    // between. The planted 30 must therefore be replaced during the call itself, on the legs as
    // well as the arms, although isPetMounts is set.
    c->GrapRanged_Point(2, item(ItemKind::Rang_Pistol));
    for (BodyPart p : {BodyPart::UpHandLeft, BodyPart::UpHandRight, BodyPart::LowerHandLeft, BodyPart::LowerHandRight,
                       BodyPart::UpLegLeft, BodyPart::UpLegRight, BodyPart::LowerLegLeft, BodyPart::LowerLegRight})
        EXPECT_FLOAT_EQ(target(c, p), 0) << static_cast<int>(p);
}

TEST_F(WeaponsTest, TwoHandArmTargetsFollowTheFacing) {
    // Facing left negates all four targets of the same weapon class. Melee and ranged grips differ
    // in the left arm alone: 20 against 40 on both its pieces. A rifle facing left thus gives -40,
    // 40, -40, -10.
    struct Case {
        bool faceRight, melee;
        float upL, upR, lowL, lowR;
    };
    const Case cases[] = {
        {true, true, 20, -40, 20, 10},
        {false, true, -20, 40, -20, -10},
        {true, false, 40, -40, 40, 10},
        {false, false, -40, 40, -40, -10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.faceRight) + std::to_string(k.melee));
        auto* c = standing();
        // The facing is written directly, so no enemy has to be placed, and it must be set before
        // the grip reads it.
        c->isFaceR = k.faceRight;
        // The grip calls take different kinds of first argument: false selects the two-hand grip
        // for melee, and 1 does so for ranged items, where the pistol test passes 2.
        if (k.melee) c->GrapStabbing_Point(false, item(ItemKind::Stab_ChainSaw));
        else c->GrapRanged_Point(1, item(ItemKind::Rang_Rifle));
        EXPECT_FLOAT_EQ(target(c, BodyPart::UpHandLeft), k.upL);
        EXPECT_FLOAT_EQ(target(c, BodyPart::UpHandRight), k.upR);
        EXPECT_FLOAT_EQ(target(c, BodyPart::LowerHandLeft), k.lowL);
        EXPECT_FLOAT_EQ(target(c, BodyPart::LowerHandRight), k.lowR);
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(WeaponsTest, ItemsFacingLeftAreMirroredAtTheWeld) {
    struct Case {
        ItemKind kind;
        bool mirrored;
        bool outOfFist = false;  // a one-hand ranged item: drawn pointing out of the fist
    };
    // Axe, knife, sword, arbiter, stormbreaker, every one-hand ranged item (the thrown ones too)
    // and every two-hand item turn with the fighter; the rest keep their scale.
    const Case cases[] = {
        {ItemKind::Stab_Axe, true},           {ItemKind::Stab_Arbiter, true},      {ItemKind::Stab_Hammer, false},
        {ItemKind::Stab_ChainSaw, true},      {ItemKind::Rang_Pistol, true, true}, {ItemKind::Rang_Stone, true, true},
        {ItemKind::Rang_Javalin, true, true}, {ItemKind::Rang_Ninja, true, true},  {ItemKind::Rang_Rifle, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(game::itemKind(k.kind).handler));
        // Fighter and item swap the usual sides, with the fighter at 20 and the item at -20, so
        // they still lie far apart.
        auto* c = standing(Kind::Ragdoll, false, 20);  // a Right fighter faces left
        ASSERT_FALSE(c->isFaceR);
        engine::GameObject* it = item(k.kind, false, {-20, 3});
        // The manager component on the item decides which pick-up applies, so one table can mix
        // melee and ranged kinds.
        if (it->getComponent<game::StabbingManager>()) c->Pick_Stabbing(it);
        else c->Pick_Ranged(it);
        seconds(0.3);
        EXPECT_FLOAT_EQ(it->transform().localScale().x, k.mirrored ? -1 : 1);
        EXPECT_EQ(it->layer(), game::layer::WeaponRight);
        // The arbiter is turned by 180 degrees about x in addition to its mirrored scale.
        if (k.kind == ItemKind::Stab_Arbiter) { EXPECT_FLOAT_EQ(it->transform().localEulerAngles().x, 180); }
        if (k.outOfFist) {
            // As the grip point points: what it fires or throws leaves that way.
            engine::Vec2 drawn = it->transform().localToWorld().column0().normalized();
            engine::Vec2 fist = c->pointStabb_1->transform().localToWorld().column0().normalized();
            EXPECT_GT(engine::Vec2::dot(drawn, fist), 0.99f) << drawn.x << " " << drawn.y;
        }
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(WeaponsTest, AnItemGoneBeforeItsWeldEndsTheGrip) {
    auto* c = standing();
    engine::GameObject* rifle = item(ItemKind::Rang_Rifle);
    // A rifle is used because its two-hand weld comes late, which leaves time to destroy it while
    // the grip is still pending.
    c->Pick_Ranged(rifle);
    EXPECT_EQ(c->grippingItem(), rifle);
    engine::destroy(rifle);
    // Runs past the moment of the weld. The routine must notice that its item is gone, forget it
    // and create no joint.
    seconds(0.3);
    EXPECT_EQ(c->grippingItem(), nullptr);
    EXPECT_EQ(c->joint1.get(), nullptr);
    // A later stop of every routine has nothing to resume.
    c->FinishThrow();
    frames(2);
}

// ---------------------------------------------------------------- in a battle, and re-grips

TEST_F(WeaponsTest, APickUpDuringABattleWeldsAfterTheRestart) {
    // One kind for each path: one-hand melee, two-hand melee, two-hand gun and one-hand ranged.
    for (ItemKind kind : {ItemKind::Stab_Sword, ItemKind::Stab_ChainSaw, ItemKind::Rang_Machine, ItemKind::Rang_Bow}) {
        SCOPED_TRACE(std::string(game::itemKind(kind).handler));
        auto* c = standing();
        // Set after the fighter has settled, so the battle begins just before the pick-up, and
        // cleared again below before the next fighter is created.
        gm->isBattle = true;
        engine::GameObject* it = item(kind);
        if (it->getComponent<game::StabbingManager>()) c->Pick_Stabbing(it);
        else c->Pick_Ranged(it);
        seconds(0.3);
        EXPECT_TRUE(it->activeSelf());
        EXPECT_EQ(welds(it, c->LowerHandRight.get()), 1);
        EXPECT_EQ(it->getComponent<engine::Rigidbody2D>()->constraints(), engine::RigidbodyConstraints2D::None);
        gm->isBattle = false;
        engine::destroy(it);  // gripped under the fighter: first
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(WeaponsTest, AStopOfEveryRoutineMidGripStillWelds) {
    auto* c = standing();
    engine::GameObject* rifle = item(ItemKind::Rang_Rifle);
    c->Pick_Ranged(rifle);
    // Still inside the delay of a two-hand weld, so the stop that follows hits a grip in progress.
    seconds(0.05);
    c->Battle_L();  // stops every routine of the fighter
    seconds(0.3);
    // The rifle was hidden at the pick-up. If the stop had dropped the grip for good, it would
    // stay inactive and without welds.
    EXPECT_TRUE(rifle->activeSelf());
    EXPECT_EQ(welds(rifle, c->LowerHandRight.get()), 1);
    EXPECT_EQ(welds(rifle, c->LowerHandLeft.get()), 1);
}

// A gun taken while facing away from the enemy (it lay behind) turns with its holder when he
// turns to the enemy: it is gripped again, mirrored as he is, pointing out of his fist.
TEST_F(WeaponsTest, AGunTurnsWithItsHolder) {
    for (ItemKind kind : {ItemKind::Rang_Pistol, ItemKind::Rang_Javalin, ItemKind::Rang_Rifle}) {
        SCOPED_TRACE(std::string(game::itemKind(kind).handler));
        auto* c = standing();
        auto* behind = standing(Kind::Ragdoll, false, -40);
        // The enemy at -40 is to the left of the fighter at -20, so looking for the closest one
        // turns him left, away from the usual direction of his side.
        c->FindClosestEnemy();
        ASSERT_FALSE(c->isFaceR);
        engine::GameObject* gun = item(kind, true, {-22, 3});
        c->Pick_Ranged(gun);
        seconds(0.3);
        ASSERT_FLOAT_EQ(gun->transform().localScale().x, -1);
        // The old enemy has to go first: it stands 20 units away and the new one at 0 does too, so
        // with both present the nearest would not be settled.
        engine::destroy(&behind->gameObject());
        auto* ahead = standing(Kind::Ragdoll, false, 0);
        c->FindClosestEnemy();
        ASSERT_TRUE(c->isFaceR);
        // Turning starts a new grip, which needs its own time to weld before the scale and the
        // joints are read.
        seconds(0.3);
        EXPECT_FLOAT_EQ(gun->transform().localScale().x, 1);
        // Exactly one weld to the right arm must remain, so the joint of the first grip has to be
        // gone once the second is made.
        EXPECT_EQ(welds(gun, c->LowerHandRight.get()), 1);
        // The rifle is left out of the direction check, which applies to the one-hand items that
        // point out of the fist.
        if (kind != ItemKind::Rang_Rifle) {
            engine::Vec2 drawn = gun->transform().localToWorld().column0().normalized();
            engine::Vec2 fist = c->pointStabb_1->transform().localToWorld().column0().normalized();
            EXPECT_GT(engine::Vec2::dot(drawn, fist), 0.99f) << drawn.x << " " << drawn.y;
        }
        engine::destroy(gun);
        engine::destroy(&ahead->gameObject());
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(WeaponsTest, ARegripReplacesTheWeldsAndNeverStacksThem) {
    auto* c = standing();
    engine::GameObject* saw = item(ItemKind::Stab_ChainSaw);
    c->Pick_Stabbing(saw);
    seconds(0.3);
    ASSERT_EQ(welds(saw, c->LowerHandRight.get()), 1);
    // Two re-grips close together: the first one's routine gives way to the second.
    c->ResetFace_Weapon();
    frames(1);
    c->ResetFace_Weapon();
    seconds(0.3);
    // A joint left over from the first grip, or one made by the first of the two new ones, would
    // raise a count to 2.
    EXPECT_EQ(welds(saw, c->LowerHandRight.get()), 1);
    EXPECT_EQ(welds(saw, c->LowerHandLeft.get()), 1);
    EXPECT_TRUE(saw->activeSelf());
}

// ---------------------------------------------------------------- guards and lines

TEST_F(WeaponsTest, ShieldsAndHeldWeaponsGuardTheRangedPickUp) {
    auto* c = standing();
    c->isShield = true;
    engine::GameObject* pistol = item(ItemKind::Rang_Pistol);
    // With a shield the ranged pick-up is refused outright: no flag is set and no gun is stored.
    // The sword in the shield test above is still accepted, so this guard concerns ranged items.
    c->Pick_Ranged(pistol);
    EXPECT_FALSE(c->isRanger);
    EXPECT_FALSE(c->isWeapon);
    EXPECT_EQ(c->ranged.get(), nullptr);

    auto* d = standing(Kind::Ragdoll, true, -30);
    d->Pick_Stabbing(item(ItemKind::Stab_Sword, true, {30, 3}));
    float reach = d->limitX2;
    // The same pistol can be offered again because the refusal left it untouched. Here the sword
    // in hand stops the pick-up at a later point: isRanger does become true, but the gun is
    // neither stored nor marked as picked and the reach stays.
    d->Pick_Ranged(pistol);
    EXPECT_TRUE(d->isRanger);
    EXPECT_EQ(d->ranged.get(), nullptr);
    EXPECT_FLOAT_EQ(d->limitX2, reach);
    EXPECT_FALSE(pistol->getComponent<game::RangedManager>()->isPicked);
    // The one line is the sword's. The log was cleared when the second fighter was made, and the
    // refused pistol adds nothing.
    EXPECT_EQ(countPrefix("take "), 1);
}

TEST_F(WeaponsTest, AThrownWeaponUsedUpIsReportedSpentAndKeptForThePoses) {
    auto* c = standing();
    engine::GameObject* stone = item(ItemKind::Rang_Stone);
    stone->addComponent<FakeGun>();
    c->Pick_Ranged(stone);
    c->HaveR = true;
    c->FinishThrow();
    // The fighter counts as unarmed once the stone is spent, yet the reference to it stays, so
    // code that asks for a weapon must look at isWeapon and not at ranged.
    EXPECT_FALSE(c->isWeapon);
    EXPECT_EQ(c->ranged.get(), stone);
    EXPECT_EQ(count("spent Left isRagdoll_Xam isStone"), 1);
    // A throw finishes twice (each of its two attack calls schedules it): one line all the same.
    c->FinishThrow();
    EXPECT_EQ(count("spent Left isRagdoll_Xam isStone"), 1);
    EXPECT_EQ(c->ranged.get(), stone);
    // A pistol is not used up.
    auto* d = standing(Kind::Ragdoll, true, -30);
    d->Pick_Ranged(item(ItemKind::Rang_Pistol, true, {30, 3}));
    d->FinishThrow();
    EXPECT_TRUE(d->isWeapon);
    // The log was cleared when the second fighter was created, so the stone's line is gone and 0
    // speaks for the pistol alone.
    EXPECT_EQ(countPrefix("spent "), 0);
}

TEST_F(WeaponsTest, AFighterWalksToASwordAndTakesItByTouch) {
    auto* c = standing(Kind::Ragdoll, true, -10);
    // The sword lies three units ahead, and nothing here calls Pick_Stabbing: the walk has to
    // bring the fighter into contact with it.
    engine::GameObject* sword = item(ItemKind::Stab_Sword, true, {-7, 1});
    c->WaitStab_L();
    // Has to cover the walk, the touch and the weld, since the checks below ask for the finished
    // grip.
    seconds(5);
    EXPECT_EQ(count("take Left isRagdoll_Xam isSword"), 1);
    EXPECT_EQ(c->stabbing.get(), sword);
    EXPECT_EQ(sword->tag(), game::tag::HeldMeleeLeft);
    EXPECT_EQ(welds(sword, c->LowerHandRight.get()), 1);
}

// ---------------------------------------------------------------- the armour record's held weapons

TEST_F(WeaponsTest, TheArbiterAndTheWoodenWeaponReplaceTheItemInTheHand) {
    // The armour record refers to its weapons by template name, so both names are registered with
    // bare objects that can be recognised later among the arm's children.
    world.registerTemplate("HeldArbiter", [] { return engine::GameObject::create("HeldArbiter"); });
    world.registerTemplate("HeldWood", [] { return engine::GameObject::create("HeldWood"); });
    game::Armor record;
    record.stab_arbiter = engine::Template("HeldArbiter");
    record.stab_Woon = engine::Template("HeldWood");
    auto* c = standing();
    c->dataArmor = &record;
    float massBefore = c->LowerHandRight->mass();

    // The Ref turns false when its object is destroyed, which lets the test see, after a frame,
    // that the axe was removed and not just put aside.
    engine::Ref<engine::GameObject> a(item(ItemKind::Stab_Axe));
    c->Stab_Wood(a.get());
    frames(1);
    EXPECT_FALSE(a);
    EXPECT_FLOAT_EQ(c->LowerHandRight->mass(), massBefore);  // the wooden weapon leaves the arm as it was
    // The replacement is looked up under the right lower arm itself, whereas a picked-up item is a
    // child of the fighter.
    engine::Transform* wood = c->LowerHandRight->transform().find("HeldWood");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->gameObject().layer(), game::layer::WeaponLeft);
    EXPECT_FALSE(c->isWeapon);  // neither sets a flag

    c->Stab_Arbiter(item(ItemKind::Stab_Hammer));
    // Both right arm pieces get 0.4 here. Picking up the arbiter as an item gives them 0.9, so the
    // two routes to the same weapon tune the arm differently.
    EXPECT_FLOAT_EQ(c->UpHandRight->mass(), 0.4f);
    EXPECT_FLOAT_EQ(c->LowerHandRight->mass(), 0.4f);
    EXPECT_NE(c->LowerHandRight->transform().find("HeldArbiter"), nullptr);
}
