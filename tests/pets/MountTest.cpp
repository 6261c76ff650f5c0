// Taking a pet: the horse seats and lifts its rider, other pets only mark the taker; who may take
// what; the rider's fall when its horse dies.
#include "PetFixture.h"

#include "engine/core/Transform.h"
#include "fighters/FighterNames.h"

namespace {

using game::CharacterController;
using game::PetManager;
namespace RC = engine::RigidbodyConstraints2D;

// The pieces that hold a rider still while it sits: both lower legs, both upper legs and Body3.
// The mount must freeze all five and the horse's death must release the same five, so both tests
// read this list.
std::vector<engine::Rigidbody2D*> frozenPieces(CharacterController* c) {
    return {c->LowerLegLeft.get(), c->LowerLegRight.get(), c->UpLegLeft.get(), c->UpLegRight.get(), c->Body3.get()};
}

}  // namespace

struct MountCase {
    const char* name;
    bool inBattle;
};

class MountOnHorse : public PetTest, public ::testing::WithParamInterface<MountCase> {};

// The mount runs as a routine of 80 steps, one a frame. The rider sits on the saddle from the
// first, rises over steps 76 to 80 and is frozen on the last.
TEST_P(MountOnHorse, SeatsLiftsOnTheLastFiveStepsAndFreezesOnTheEightieth) {
    PetManager* h = horse(true, -10);
    CharacterController* c = fighter(true, -30);  // beyond its pet search: it stays where it is
    frames(60);                                   // both settle on the floor
    // Only the flag is set and no start list fires, so the two cases differ in nothing but
    // isBattle, which must not change the mount.
    if (GetParam().inBattle) gm->isBattle = true;

    // The first step runs inside this call, so the seat can be checked before another frame
    // passes.
    c->Pick_PetMounst(&h->gameObject());
    ASSERT_TRUE(isUnder(&c->transform(), h->parent2.get())) << "seated on the saddle";
    EXPECT_TRUE(c->isPetMounts);
    EXPECT_TRUE(h->isPicked);
    EXPECT_EQ(h->gameObject().layer(), game::layer::WeaponLeft);
    EXPECT_EQ(count("take Left isRagdoll_Xam isHorse"), 1);
    // Mounted before the restart: no enemy search and no walk sound for a rider.
    EXPECT_FALSE(c->isInvoking(game::names::kFindEnemyRayCastXanh));
    EXPECT_FALSE(c->isInvoking(game::names::kOnActionSound));

    // Taken after the rider has been seated, so the later differences measure the lift alone and
    // not the jump to the saddle.
    float y0 = c->transform().position().y;
    frames(74);  // steps 2 to 75
    EXPECT_NEAR(c->transform().position().y, y0, 1e-4f) << "no lift before step 76";
    EXPECT_FALSE(c->Body3->isKinematic());
    frames(5);  // steps 76 to 80
    // The five steps together raise the rider by 0.5, which is 0.1 a step on average.
    EXPECT_NEAR(c->transform().position().y - y0, 0.5f, 1e-3f);
    for (engine::Rigidbody2D* rb : frozenPieces(c)) {
        EXPECT_TRUE(rb->isKinematic());
        EXPECT_EQ(rb->constraints(), RC::FreezePosition);
    }
    EXPECT_TRUE(c->isFaceR);
    // Had the routine gone on past step 80, ten more frames would have lifted the rider further.
    frames(10);
    EXPECT_NEAR(c->transform().position().y - y0, 0.5f, 1e-3f) << "the routine has ended";
}

INSTANTIATE_TEST_SUITE_P(BeforeAndInABattle, MountOnHorse,
                         ::testing::Values(MountCase{"before", false}, MountCase{"inBattle", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is picked by hand here: the fighter has to find the horse 10 units away, walk to it and
// take it on contact.
TEST_F(PetTest, ALeftFighterWalksToItsHorseAndTakesItByTouch) {
    PetManager* h = horse(true, -6);
    CharacterController* c = fighter(true, -16);
    seconds(12);
    EXPECT_EQ(count("seek Left isRagdoll_Xam isHorse"), 1);
    EXPECT_EQ(count("take Left isRagdoll_Xam isHorse"), 1);
    EXPECT_TRUE(c->isPetMounts);
    // The tag changes from a free pet's to a held one's.
    EXPECT_EQ(h->gameObject().tag(), game::tag::HeldPetLeft);
    EXPECT_TRUE(isUnder(&c->transform(), h->parent2.get()));
}

// The same walk on the Right side, 8 units long: the search finds the horse and logs the seek, but
// the touch must leave tag, flags and parent as they were.
TEST_F(PetTest, ARightFighterWalksThroughARightHorseAndNeverTakesIt) {
    PetManager* h = horse(false, 6);
    CharacterController* c = fighter(false, 14);
    seconds(10);
    EXPECT_EQ(count("seek Right isRagdoll_Xam isHorse"), 1);
    EXPECT_EQ(countPrefix("take "), 0);
    EXPECT_FALSE(c->isPetMounts);
    EXPECT_FALSE(h->isPicked);
    EXPECT_EQ(h->gameObject().tag(), game::tag::PetRight);
    EXPECT_EQ(c->transform().parent(), nullptr);
}

TEST_F(PetTest, ACamelMarksItsTakerMountedWithoutSeatingIt) {
    auto* camel = engine::GameObject::create("camel_L");
    // No template is used here, so the pet tag that marks it as a Left pet has to be set by hand.
    camel->setTag(std::string(game::tag::PetLeft));
    auto* pm = camel->addComponent<PetManager>();
    pm->itemTypePet = game::PetType::Camel;
    pm->isLeft = true;
    CharacterController* c = fighter(true, -10);
    frames(2);
    c->Pick_PetMounst(camel);
    EXPECT_TRUE(c->isPetMounts);
    EXPECT_TRUE(pm->isPicked);
    EXPECT_EQ(c->petMounts.get(), camel);
    EXPECT_EQ(c->transform().parent(), nullptr);
    // 90 frames outlast the 80 steps of a horse's mount, so a routine started by mistake would
    // have frozen Body3 by now.
    frames(90);
    EXPECT_FALSE(c->Body3->isKinematic());
    // From then on every item search returns at once.
    EXPECT_FALSE(c->isInvoking("FindWeapon"));
}

// Both stand at x = -8, so they touch from the start. The dragon carries a fighter's tag and not a
// pet's, so the touch must not count as taking a pet.
TEST_F(PetTest, AFighterTouchingItsOwnDragonTakesNothing) {
    PetManager* d = dragon(true, -8);
    CharacterController* c = fighter(true, -8);
    seconds(3);
    EXPECT_FALSE(c->isPetMounts);
    EXPECT_FALSE(d->isPicked);
    EXPECT_EQ(countPrefix("take "), 0);
}

// ---------------------------------------------------------------- horse death

struct HorseDeathCase {
    const char* name;
    bool inBattle;
};

class HorseDeath : public PetTest, public ::testing::WithParamInterface<HorseDeathCase> {};

TEST_P(HorseDeath, DropsItsRiderWhereItSitsToFightOnFoot) {
    PetManager* h = horse(true, -10);
    CharacterController* c = fighter(true, -30);
    target(false, {10, 4});
    frames(60);
    if (GetParam().inBattle) {
        gm->isBattle = true;
        // The fighter joins the battle before it mounts, so its enemy search has been started,
        // stopped by the mount and must come back after the fall.
        c->Battle_L();
    }
    // The Ref tests false once its object is destroyed, which the raw pointer c cannot show; it is
    // read after the horse has gone.
    engine::Ref<CharacterController> rider(c);
    c->Pick_PetMounst(&h->gameObject());
    // More than the 80 steps of the mount, so the rider is fully lifted and frozen before the
    // horse dies.
    frames(90);
    ASSERT_TRUE(c->Body3->isKinematic());
    engine::Vec2 seat = c->transform().position();

    h->TakeDamage(h->Healthy + 1);
    EXPECT_EQ(count("death Left isHorse"), 1);
    // No frame has run since the hit, so the release belongs to the death itself. The rider must
    // be unparented at once, or it would be destroyed with the horse 3 s later.
    EXPECT_EQ(c->transform().parent(), nullptr);
    // Leaving the saddle keeps the world position: the rider starts to fall from its seat and does
    // not jump elsewhere.
    EXPECT_NEAR(c->transform().position().x, seat.x, 1e-4f);
    EXPECT_NEAR(c->transform().position().y, seat.y, 1e-4f);
    for (engine::Rigidbody2D* rb : frozenPieces(c)) {
        EXPECT_FALSE(rb->isKinematic());
        EXPECT_EQ(rb->constraints(), RC::None);
    }
    EXPECT_FALSE(c->isPetMounts);
    EXPECT_FALSE(c->petMounts);
    EXPECT_EQ(c->isInvoking(game::names::kFindEnemyRayCastXanh), GetParam().inBattle) << "on foot in a battle";

    // 2.9 s and then 0.2 s more bracket the removal delay of 3 s.
    seconds(2.9);
    EXPECT_EQ(count("destroyed Left isHorse"), 0);
    seconds(0.2);
    EXPECT_EQ(count("destroyed Left isHorse"), 1);
    ASSERT_TRUE(rider) << "the rider did not go with its horse";
    EXPECT_EQ(count("destroyed Left isRagdoll_Xam"), 0);
    // horse() does not add its pet to a side, unlike dragon(), so the 1 left here is the rider's
    // own.
    EXPECT_EQ(gc->value_Left, 1) << "the uncounted horse took nothing off its side";
}

INSTANTIATE_TEST_SUITE_P(BeforeAndInABattle, HorseDeath,
                         ::testing::Values(HorseDeathCase{"before", false}, HorseDeathCase{"inBattle", true}),
                         [](const auto& info) { return std::string(info.param.name); });
