// A pet's health: 0 is still alive, below 0 it dies once, and it goes 3 s later.
#include "PetFixture.h"

#include "combat/PetNames.h"
#include <fstream>
#include <sstream>

#include "content/GameData.h"
#include "content/pets/PetValues.h"
#include "engine/render/SkeletonAnimation.h"
#include "state/Side.h"

namespace {
using game::PetManager;
}

// Setting Healthy to a round 100 makes the boundary exact: 100 - 100 leaves 0 and isDie stays
// false, then one more point gives -1 and the death.
TEST_F(PetTest, HealthAtZeroLivesOneMorePointKills) {
    PetManager* h = horse(true, -10);
    frames(1);
    h->Healthy = 100;
    h->TakeDamage(100);
    EXPECT_FALSE(h->isDie);
    // The log is checked as well as the flag, so a death reported too early at exactly 0 would
    // fail here even with isDie still false.
    EXPECT_EQ(countPrefix("death "), 0);
    h->TakeDamage(1);
    EXPECT_TRUE(h->isDie);
    EXPECT_EQ(count("death Left isHorse"), 1);
}

TEST_F(PetTest, TwoLethalHitsInOneFrameKillOnceAndRemoveOnce) {
    PetManager* d = dragon(true, -10);
    frames(1);
    d->TakeDamage(d->Healthy + 5);
    d->TakeDamage(d->Healthy + 5);
    // 3.2 s runs past the 3 s removal delay with a small margin, so a second removal queued in the
    // same frame would have happened by now and would show in the counts.
    seconds(3.2);
    EXPECT_EQ(count("death Left isDragon"), 1);
    EXPECT_EQ(count("destroyed Left isDragon"), 1);
    // dragon() added this pet to its side with a value of 1, so one removal brings the total back
    // to 0 and a repeated one would leave a different number.
    EXPECT_EQ(gc->value_Left, 0);
}

// These kinds are built from a bare object instead of a template, so the pet has neither skeleton
// nor collider. The kind, side and health are set before the first frame runs.
TEST_F(PetTest, TheUnplacedKindsOnlyTakeDamageAndDie) {
    for (game::PetType kind : {game::PetType::Camel, game::PetType::Wolf, game::PetType::Elephants,
                               game::PetType::Saber, game::PetType::Eagle}) {
        auto* go = engine::GameObject::create("pet");
        auto* pm = go->addComponent<PetManager>();
        pm->itemTypePet = kind;
        pm->isLeft = false;
        pm->Healthy = 10;
        frames(1);
        // Battle() starts the enemy search for a dragon and the ride step for a taken horse; for
        // these kinds it must schedule neither.
        pm->Battle();
        EXPECT_FALSE(pm->isInvoking(game::pet_names::kFindEnemyGame));
        EXPECT_FALSE(pm->isInvoking(game::pet_names::kActionHorse));
        // 11 points on a health of 10 give -1, the first value that kills.
        pm->TakeDamage(11);  // no animation player: the death skips only that step
        EXPECT_TRUE(pm->isDie);
    }
    // The last of the five dies just before this wait and the others die earlier, so one wait of
    // 3.1 s covers the 3 s delay of them all.
    seconds(3.1);
    for (const char* k : {"isCamel", "isWolf", "isElephants", "isSaber", "isEagle"}) {
        EXPECT_EQ(count(std::string("death Right ") + k), 1) << k;
        EXPECT_EQ(count(std::string("destroyed Right ") + k), 1) << k;
    }
}

// Both sides' start lists fire, and a pet's part must bear being run by each of them: the living
// dragon still ends up with its search scheduled.
TEST_F(PetTest, ABattleStartRunsThePetsPartTwiceAndADeadPetNone) {
    PetManager* d = dragon(true, -10);
    PetManager* dead = dragon(true, -40);
    frames(1);
    // No time passes between this death and the checks, so the dead dragon is still in the world,
    // waiting out its 3 s, when the start lists fire.
    dead->TakeDamage(dead->Healthy + 1);
    gm->isBattle = true;
    gm->sideList(game::Side::Left, game::SideList::Start).fire();
    gm->sideList(game::Side::Right, game::SideList::Start).fire();
    EXPECT_TRUE(d->isInvoking(game::pet_names::kFindEnemyGame));
    EXPECT_FALSE(dead->isInvoking(game::pet_names::kFindEnemyGame));
}

// ---------------------------------------------------------------- skeleton use

TEST_F(PetTest, InitAnimRebuildsClearsAndStartsTrackOneFromTheSetUpPose) {
    PetManager* h = horse(true, -10);
    frames(1);
    engine::SkeletonAnimation* s = h->anim.get();
    // Track 0 is filled on purpose: InitAnim has to clear it, and an empty track would prove
    // nothing.
    s->setAnimation(0, game::pet_names::kDeath, false);
    h->PlayAnim(s, game::pet_names::kHorseMove, true);
    frames(20);
    // The body bone must have left its set-up position first; otherwise the equality after
    // InitAnim would hold even if nothing were reset.
    ASSERT_NE(s->bone("body")->localPosition().y, s->skeletonData()->bones[0].position.y);
    h->InitAnim(s, game::pet_names::kHorseFirst);
    EXPECT_EQ(s->animationName(0), "");
    EXPECT_EQ(s->animationName(1), game::pet_names::kHorseFirst);
    EXPECT_FLOAT_EQ(s->trackTime(1), 0);
    EXPECT_EQ(s->bone("body")->localPosition().y, s->skeletonData()->bones[0].position.y);
    EXPECT_EQ(s->bone("legFrontNear")->localRotation(), 0);
    // The saddle is looked up again after the rebuild, so parent2 has to refer to the bone the
    // skeleton has now, or a rider would be seated on a stale one.
    EXPECT_EQ(h->parent2.get(), s->bone("saddle")) << "the seat survives a rebuild";
}

TEST_F(PetTest, PlayAnimReplacesTrackOne) {
    PetManager* h = horse(true, -10);
    frames(30);
    engine::SkeletonAnimation* s = h->anim.get();
    // 30 frames have run by now, so a track time of 0 shows that the new clip starts afresh and
    // does not take over the old one's time.
    h->PlayAnim(s, game::pet_names::kHorseOutOfRange, true);
    EXPECT_EQ(s->animationName(1), game::pet_names::kHorseOutOfRange);
    EXPECT_FLOAT_EQ(s->trackTime(1), 0);
    frames(30);
    h->PlayAnim(s, game::pet_names::kDeath, false);
    EXPECT_EQ(s->animationName(1), game::pet_names::kDeath);
    // The wait is longer than the clip, so the track time has to stop at 1 and not run on to 3.
    seconds(3);
    EXPECT_FLOAT_EQ(s->trackTime(1), 1) << "a clip played once holds its last pose";
}

// ---------------------------------------------------------------- values

TEST(PetValues, BadValuesKeepTheirDefaultsAndAreReported) {
    // The parser appends its messages to this list and still returns a usable set of values, so
    // one bad entry does not cost the good ones beside it.
    std::vector<std::string> errors;
    auto v = content::pets::parsePetValues(R"({"horse": {"healthy": -1, "speedMove": 2, "reach": 20},
                                                "dragon": {"healthy": 500, "fireDamage": "hot"}})",
                                           "pets.json", errors);
    EXPECT_EQ(v.horse.healthy, content::pets::HorseValues{}.healthy);
    EXPECT_FLOAT_EQ(v.horse.speedMove, 2);
    // 20 is a well-formed number, but it fails against a rule: the ride step accepts enemies up to
    // 30 away, and a shorter cast could not see them all.
    EXPECT_EQ(v.horse.reach, content::pets::HorseValues{}.reach) << "a cast shorter than the ride range";
    EXPECT_EQ(v.dragon.healthy, 500);
    EXPECT_EQ(v.dragon.fireDamage, content::pets::DragonValues{}.fireDamage);
    // Three of the four are wrong values; fireForce is not in the text at all, and a missing entry
    // counts as an error too.
    EXPECT_EQ(errors.size(), 4u);  // horse.healthy, horse.reach, dragon.fireDamage, dragon.fireForce
    // Cleared so that the next count belongs to the broken text alone. Text that does not parse
    // gives one error, not one for each value it fails to supply.
    errors.clear();
    content::pets::parsePetValues("[", "pets.json", errors);
    EXPECT_EQ(errors.size(), 1u);
}

// The real data file goes through the same parser as the made-up text above, so an edit that
// breaks one of its rules fails here, with the first message printed.
TEST(PetValues, TheShippedFileIsSound) {
    std::vector<std::string> errors;
    std::ifstream in(content::dataFolder() + "/pets.json");
    std::stringstream text;
    text << in.rdbuf();
    content::pets::parsePetValues(text.str(), "pets.json", errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
}
