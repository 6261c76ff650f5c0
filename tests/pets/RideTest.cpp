// The horse's ride step: a look-ahead cast of i x a units; an enemy hit farther than 10 and nearer
// than 30 adds one more mover, anything else stops them all.
#include "PetFixture.h"

#include "combat/PetNames.h"
#include "engine/core/Transform.h"
#include "engine/render/SkeletonAnimation.h"
#include "state/Side.h"

namespace {

using game::PetManager;

}  // namespace

// A settled Left horse, marked as taken without a rider, so that single ride steps can be called
// by hand. Tests set a themselves to stand in for an enemy search; it scales both the cast and the
// movers.
class RideTest : public PetTest {
protected:
    PetManager* h = nullptr;
    engine::Vec2 origin;

    void SetUp() override {
        PetTest::SetUp();
        h = horse(true, -20);
        frames(60);
        h->isPicked = true;
        // The cast starts at the horse's first child, not at its centre, so target distances are
        // measured from there. It is read after the horse has settled.
        origin = h->transform().child(0)->position();
    }
    // A Right target whose near face is `d` ahead of the cast's start.
    void enemyAt(float d) { target(false, {origin.x + d + 0.5f, 4}); }
};

// The enemy at 20 is within range, so the zero length of i x a is what keeps the horse still. The
// step runs the search in its place, which sets a to 1 for the next one.
TEST_F(RideTest, BeforeAnySearchTheCastHasNoLengthAndTheHorseStands) {
    enemyAt(20);
    float x = h->transform().position().x;
    h->Action_Horse();
    EXPECT_EQ(h->moverCount(), 0);
    EXPECT_EQ(h->a, 1) << "the step searched instead";
    seconds(1);
    EXPECT_FLOAT_EQ(h->transform().position().x, x);
}

TEST_F(RideTest, NoReachNeverMoves) {
    enemyAt(20);
    h->a = 1;
    // With i at 0 the cast has no length even though a already points at the enemy.
    h->i = 0;
    h->Action_Horse();
    EXPECT_EQ(h->moverCount(), 0);
}

TEST_F(RideTest, EachStepThatSeesTheEnemyInRangeAddsAMover) {
    enemyAt(20);
    h->a = 1;
    float x = h->transform().position().x;
    h->Action_Horse();
    EXPECT_EQ(h->moverCount(), 1);
    EXPECT_EQ(h->anim->animationName(1), game::pet_names::kHorseMove);
    // One mover carries the horse speedMove units in a second and two carry it twice that. The
    // second step needs the enemy to be still farther than 10, so from 20 this holds while
    // speedMove stays below 10.
    seconds(1);
    EXPECT_NEAR(h->transform().position().x - x, h->speedMove, 0.1f);
    h->Action_Horse();
    EXPECT_EQ(h->moverCount(), 2) << "movers stack";
    x = h->transform().position().x;
    seconds(1);
    EXPECT_NEAR(h->transform().position().x - x, 2 * h->speedMove, 0.1f);
}

struct StopCase {
    const char* name;
    float distance;  // negative: nothing to hit
    const char* animation;
};

class RideStops : public RideTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RideStops, AnyOtherStepStopsEveryMover) {
    h->a = 1;
    // The target is 1 wide, so a centre at 20.5 puts its near face at 20, inside the range. Both
    // steps run before any frame, so they see the same distance.
    target(false, {origin.x + 20.5f, 4});
    h->Action_Horse();
    h->Action_Horse();
    ASSERT_EQ(h->moverCount(), 2);
    for (engine::GameObject* o : world.findObjectsWithTag(game::tag::FighterRight)) engine::destroy(o);
    h->a = 0;  // the movers hold still while the scene changes
    frames(1);
    // enemyAt() measures from origin, so it is read again in case the horse has shifted since
    // SetUp.
    origin = h->transform().child(0)->position();
    if (GetParam().distance >= 0) enemyAt(GetParam().distance);
    frames(1);
    h->a = 1;
    h->Action_Horse();
    EXPECT_EQ(h->moverCount(), 0);
    EXPECT_EQ(h->anim->animationName(1), GetParam().animation);
    float x = h->transform().position().x;
    seconds(0.5);
    EXPECT_FLOAT_EQ(h->transform().position().x, x);
}

// 9.95 and 30.05 lie just outside the two limits. A hit at the wrong distance and a cast that hits
// nothing both stop the movers but play different animations.
INSTANTIATE_TEST_SUITE_P(Cases, RideStops,
                         ::testing::Values(StopCase{"within10", 9.95f, game::pet_names::kHorseOutOfRange},
                                           StopCase{"beyond30", 30.05f, game::pet_names::kHorseOutOfRange},
                                           StopCase{"nothing", -1, game::pet_names::kHorseNothingHit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetTest, ATakenHorseRidesFromTheBattleStartAndAnUntakenOneNever) {
    PetManager* taken = horse(true, -20);
    PetManager* idle = horse(true, -40);
    target(false, {10, 4});
    frames(60);
    // Set before the start lists fire, because that is when a horse decides whether to ride. The
    // other horse gets the same flag later and must stay where it is.
    taken->isPicked = true;
    float takenX = taken->transform().position().x, idleX = idle->transform().position().x;
    gm->isBattle = true;
    gm->sideList(game::Side::Left, game::SideList::Start).fire();
    gm->sideList(game::Side::Right, game::SideList::Start).fire();
    seconds(4.5);
    EXPECT_GT(taken->transform().position().x, takenX + 1);
    EXPECT_FLOAT_EQ(idle->transform().position().x, idleX);
    idle->isPicked = true;  // taken later: still no ride loop
    seconds(4);
    EXPECT_FLOAT_EQ(idle->transform().position().x, idleX);
}
