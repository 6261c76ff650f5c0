// The dragon: turning toward the nearest enemy, the fire its animation switches, what the flame
// burns, and a death in the middle of it.
#include "PetFixture.h"

#include "battle/BattleRun.h"

#include "combat/DragonDame.h"
#include "combat/PetNames.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "fighters/Blance.h"
#include "engine/render/SkeletonAnimation.h"

namespace {
using game::PetManager;
namespace names = game::pet_names;
}  // namespace

// One row is a dragon's side, where the enemy stands and the facing that must result. Both results
// are checked because the yaw turns the dragon while a carries the direction as a sign.
struct TurnCase {
    const char* name;
    bool left;      // the dragon's side
    float enemyDx;  // the enemy's distance point, from the dragon
    float expectY;
    int expectA;
};

class DragonTurn : public PetTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(DragonTurn, FacesTheNearestEnemy) {
    const TurnCase& c = GetParam();
    PetManager* d = dragon(c.left, c.left ? -10.f : 10.f);
    frames(1);
    // Distances count from the dragon's parent. For enemyDx 5 the far enemy stands at x - 15 and
    // for -5 at x + 15, so choosing it would flip the expected facing; for 0 it stands at x - 30.
    float x = d->parent->position().x;
    // A far enemy on the other side first: the nearest one decides.
    target(!c.left, {x - 3 * c.enemyDx - (c.enemyDx == 0 ? 30 : 0), 4});
    engine::GameObject* near = target(!c.left, {x, 4});
    // Move the distance point, not the body, so "level" is exact.
    near->transform().child(1)->setPosition({x + c.enemyDx, 4});
    // Called directly, not through its timer, so one search decides the result.
    d->FindEnemyGame();
    EXPECT_FLOAT_EQ(d->transform().localEulerAngles().y, c.expectY);
    EXPECT_EQ(d->a, c.expectA);
}

// The two sides are drawn facing opposite ways: yaw 0 looks right for a Left dragon and left for a
// Right one, and 180 turns it round. The sign in a does not depend on the side: 1 for an enemy to
// the right, -1 for one to the left. A level enemy counts as being to the left.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragonTurn,
    ::testing::Values(TurnCase{"LeftEnemyToItsLeft", true, -5, 180, -1}, TurnCase{"LeftEnemyLevel", true, 0, 180, -1},
                      TurnCase{"LeftEnemyToItsRight", true, 5, 0, 1}, TurnCase{"RightEnemyToItsLeft", false, -5, 0, -1},
                      TurnCase{"RightEnemyLevel", false, 0, 0, -1}, TurnCase{"RightEnemyToItsRight", false, 5, 180, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetTest, NoEnemyLeavesTheDragonAsItStands) {
    PetManager* d = dragon(false, 10);
    frames(1);
    // Yaw 180 and a = 1 are what a Right dragon gets for an enemy to its right. Starting from them
    // shows that a search without a result writes neither value back to a default.
    d->transform().setLocalEulerAngles({0, 180, 0});
    d->a = 1;
    d->FindEnemyGame();
    EXPECT_FLOAT_EQ(d->transform().localEulerAngles().y, 180);
    EXPECT_EQ(d->a, 1);
}

TEST_F(PetTest, TheFireStartShowsTheFlameAndPausesTurningTheEndHidesIt) {
    PetManager* d = dragon(false, 10);
    frames(1);
    d->Battle();
    // The search has to be running before the fire starts, or the check that the fire pauses it
    // would pass for the wrong reason.
    ASSERT_TRUE(d->isInvoking(names::kFindEnemyGame));
    d->OnEventDragon(names::kFireStart);
    EXPECT_TRUE(d->effect_Fire->activeSelf());
    EXPECT_FALSE(d->isInvoking(names::kFindEnemyGame));
    EXPECT_EQ(count("fire Right isDragon"), 1);
    EXPECT_EQ(d->IndexAudio, 10);
    // The end event both hides the flame and schedules the search again; without the second half
    // the dragon would keep its facing after its first breath.
    d->OnEventDragon(names::kFireEnd);
    EXPECT_FALSE(d->effect_Fire->activeSelf());
    EXPECT_TRUE(d->isInvoking(names::kFindEnemyGame));
}

// Battle() is not called here: the events come from the looping animation itself, which has to
// advance without a renderer.
TEST_F(PetTest, TheLoopBreathesFireEveryPassFromTheFirstFrameHeadless) {
    PetManager* d = dragon(false, 10);
    seconds(1.5);
    EXPECT_EQ(countPrefix("fire "), 0);
    // 1.7 s have passed in total, just after the fire event at 1.6 s; the check at 1.5 s came just
    // before it.
    seconds(0.2);  // 1.6 s into the loop
    EXPECT_EQ(count("fire Right isDragon"), 1);
    EXPECT_TRUE(d->effect_Fire->activeSelf());
    seconds(1.7);  // past 3.2 s
    EXPECT_FALSE(d->effect_Fire->activeSelf());
    // The total is now 1.5 + 0.2 + 1.7 + 4.1 = 7.5 s, late enough for the second pass to reach its
    // own 1.6 s mark and too early for a third fire.
    seconds(4.1);  // the next pass
    EXPECT_EQ(count("fire Right isDragon"), 2);
    EXPECT_EQ(d->animDragon->animationName(1), names::kDragonLoop);
}

TEST_F(PetTest, TheFlameBurnsAnEnemyHorseButNotOneOfItsOwnSide) {
    PetManager* d = dragon(false, 10);
    PetManager* enemyHorse = horse(true, -10);
    PetManager* ownHorse = horse(false, 30);
    frames(1);
    auto* dame = d->effect_Fire->getComponent<game::DragonDame>();
    ASSERT_TRUE(dame);
    int enemyBefore = enemyHorse->Healthy, ownBefore = ownHorse->Healthy;
    // The trigger message is sent by hand, so each horse gets exactly one and the loss can be
    // compared exactly, with no dependence on where the flame reaches.
    dame->onTriggerEnter(*enemyHorse->getComponent<engine::Collider2D>());
    dame->onTriggerEnter(*ownHorse->getComponent<engine::Collider2D>());
    // The expected loss is read from the component, so a change to the fire damage in the data
    // file does not break the test.
    EXPECT_EQ(enemyHorse->Healthy, enemyBefore - dame->damage);
    EXPECT_EQ(ownHorse->Healthy, ownBefore);
}

// The dragon carries its side's fighter tag, not a pet's: the flame still knows an enemy dragon.
TEST_F(PetTest, TheFlameBurnsAnEnemyDragonButNotOneOfItsOwnSide) {
    PetManager* d = dragon(false, 10);
    PetManager* enemy = dragon(true, -10);
    PetManager* own = dragon(false, 30);
    frames(1);
    auto* dame = d->effect_Fire->getComponent<game::DragonDame>();
    ASSERT_TRUE(dame);
    int enemyBefore = enemy->Healthy, ownBefore = own->Healthy;
    // Both dragons get the same hand-sent message, which leaves the side as the difference that
    // decides who burns.
    dame->onTriggerEnter(*enemy->getComponent<engine::Collider2D>());
    dame->onTriggerEnter(*own->getComponent<engine::Collider2D>());
    EXPECT_EQ(enemy->Healthy, enemyBefore - dame->damage);
    EXPECT_EQ(own->Healthy, ownBefore);
}

// Unlike pets, fighters burn whatever their side, so one is placed from each, both to the left of
// the Right dragon, where it faces.
TEST_F(PetTest, TheFlameBurnsFightersOfBothSides) {
    PetManager* d = dragon(false, 10);
    game::CharacterController* own = fighter(false, 1.5f);
    game::CharacterController* enemy = fighter(true, -1);
    frames(30);
    float ownHealth = 0, enemyHealth = 0;
    // A fighter has no single health value: each body piece carries its own Blance. The sum is
    // compared because the test does not fix which pieces the flame touches.
    for (auto& o : own->body) ownHealth += o->getComponent<game::Blance>()->healthy;
    for (auto& o : enemy->body) enemyHealth += o->getComponent<game::Blance>()->healthy;
    d->OnEventDragon(game::pet_names::kFireStart);
    // Here the contacts come from the physics, so a few frames have to run before the flame meets
    // the pieces.
    frames(3);
    float ownAfter = 0, enemyAfter = 0;
    for (auto& o : own->body) ownAfter += o->getComponent<game::Blance>()->healthy;
    for (auto& o : enemy->body) enemyAfter += o->getComponent<game::Blance>()->healthy;
    EXPECT_LT(ownAfter, ownHealth);
    EXPECT_LT(enemyAfter, enemyHealth);
}

TEST_F(PetTest, ADragonKilledMidFireTurnsItOffAndHearsNoMoreEvents) {
    PetManager* d = dragon(false, 10);
    frames(1);
    d->OnEventDragon(names::kFireStart);
    ASSERT_TRUE(d->effect_Fire->activeSelf());
    d->TakeDamage(d->Healthy + 1);
    // No frame has run since the hit, so the flame is switched off inside the death itself; left
    // on, it would go on burning until the body is removed.
    EXPECT_FALSE(d->effect_Fire->activeSelf());
    EXPECT_EQ(d->anim->animationName(1), names::kDeath);
    // The animation can still send events after the death. On a living dragon the start would show
    // the flame and log a fire, and the end would schedule the search again; a dead one must do
    // none of these.
    d->OnEventDragon(names::kFireStart);
    d->OnEventDragon(names::kFireEnd);
    EXPECT_FALSE(d->effect_Fire->activeSelf());
    EXPECT_FALSE(d->isInvoking(names::kFindEnemyGame));
    EXPECT_EQ(count("fire Right isDragon"), 1);
    seconds(3.1);
    EXPECT_EQ(count("destroyed Right isDragon"), 1);
    EXPECT_EQ(gc->value_Right, 0) << "the counted dragon left its side";
}

class DragonsApart : public ::testing::TestWithParam<float> {};

// Two lone dragons stand still and breathe fire at each other: within each other's flame one of
// them burns the other down and its side wins.
TEST_P(DragonsApart, WithinEachOthersFlameOneSideWins) {
    BattleRun run(2);
    // The gap is split around x = 0: for 6 the dragons stand at -3 and 3.
    run.place(game::ItemKind::Pet_Dragon, true, -GetParam() / 2);
    run.place(game::ItemKind::Pet_Dragon, false, GetParam() / 2);
    run.battle();
    // A negative result means that the limit passed without a win.
    EXPECT_GE(run.runUntilWin(90, 4), 0) << "no side won";
    EXPECT_EQ(run.wins(), 1);
    // At least one death is asked for, not exactly one, because both dragons are burning.
    EXPECT_GE(run.countPrefix("death "), 1);
}

// The gap is cut to a whole number for the name: 6.f printed as a float would bring in a decimal
// point, which GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Gaps, DragonsApart, ::testing::Values(6.f, 10.f, 14.f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "Apart"; });
