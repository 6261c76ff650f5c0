/*
 * Puts fighters into a headless world and checks what they do about an enemy: which way they turn,
 * when they walk, how swings, kicks and shots pose the body, and how an attack recovers and
 * repeats. Many tests set the side flags HaveL and HaveR and the direction i by hand, place an
 * obstacle within reach and call the attack directly. A swing writes target rotations to the body
 * pieces and schedules its recovery by name, and the recovery schedules the next AttackMelee. The
 * tests therefore read piece targets, pending calls and the world's routine count, and clear
 * pending calls between rounds so that one round cannot pass on another's leftovers.
 */
#include "FighterFixture.h"

#include "combat/Gun2D.h"
#include "combat/RangedManager.h"
#include "combat/StabbingManager.h"
#include "engine/render/Animator.h"
#include "fighters/FighterNames.h"

using game::BodyPart;

class CombatTest : public FighterTest {
protected:
    // An enemy stand-in: tagged like a Right fighter, its child 1 at `at`.
    engine::GameObject* fakeEnemy(engine::Vec2 at) {
        auto* o = engine::GameObject::create("FakeEnemy");
        o->setTag(std::string(game::tag::FighterRight));
        o->transform().setPosition({at.x, 50});
        engine::GameObject::create("Child0", &o->transform());
        // Created second so that it takes child index 1, and positioned after parenting, so the
        // root's height of 50 does not shift it.
        engine::GameObject::create("Child1", &o->transform())->transform().setPosition(at);
        return o;
    }
    // Something on the Right fighters' layer that the reach cast can hit.
    engine::GameObject* obstacle(engine::Vec2 at) {
        auto* o = engine::GameObject::create("EnemyPiece");
        o->setLayer(game::layer::PlayerRight);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
        return o;
    }
    // piece() returns null for a part that has no Blance in c->body, and the result is
    // dereferenced here, so ask for existing parts.
    float target(game::CharacterController* c, BodyPart p) { return piece(c, p)->targetRotation; }
    // The range is half open, like an integer random range: for {90, 110} a target of 90 passes
    // and 110 fails, and for {-110, -90} it is -110 that passes and -90 that fails.
    static bool in(float v, int lo, int hi) { return v >= static_cast<float>(lo) && v < static_cast<float>(hi); }
};

TEST_F(CombatTest, ClosestEnemyDecidesTheFacing) {
    struct Case {
        std::vector<float> dx;  // enemies' reference x relative to Body1, in finding order
        bool onLeft;
        int index;
    };
    // The nearest enemy decides, by distance and not by order. For {5, -2, -2} the distances are
    // 5, 2 and 2, so index 1 wins as the first of the tie and the fighter turns left; for {-4, 8,
    // 1} the last one is nearest, giving index 2 and right.
    const Case cases[] = {
        {{0}, true, 0},                                                  // level counts as left
        {{-1}, true, 0},        {{1.5f}, false, 0}, {{2, 2}, false, 0},  // a tie keeps the first found
        {{5, -2, -2}, true, 1}, {{3, -1}, true, 1}, {{-4, 8, 1}, false, 2},
    };
    auto* c = place(Kind::Ragdoll, true, 0);
    frames(1);
    for (const Case& k : cases) {
        // Read again for each case, because the body may have moved in the frame that ended the
        // case before.
        engine::Vec2 b1 = c->Body1->position();
        std::vector<engine::GameObject*> made;
        for (float dx : k.dx) made.push_back(fakeEnemy({b1.x + dx, b1.y}));
        c->FindClosestEnemy();
        EXPECT_EQ(c->HaveL, k.onLeft) << k.dx.size() << " first " << k.dx[0];
        EXPECT_EQ(c->HaveR, !k.onLeft);
        EXPECT_EQ(c->isFaceR, !k.onLeft);
        EXPECT_EQ(c->closestStabbIndex2, k.index);
        // The facing is carried by the sign of the x scale of every body piece, with the size 10
        // unchanged.
        for (auto& o : c->body) EXPECT_EQ(o->transform().localScale().x, k.onLeft ? -10.f : 10.f);
        // The expected indexes count this case's enemies alone, so the old ones must be gone
        // before the next search; the frame after the destroy sees to that.
        for (auto* o : made) engine::destroy(o);
        frames(1);
    }
    // No enemy at all: facing and sides stay as they were.
    c->FindClosestEnemy();
    // The last case, {-4, 8, 1}, left the fighter facing right, and this is the state that must
    // survive an empty search.
    EXPECT_TRUE(c->HaveR);
    EXPECT_FALSE(c->HaveL);
}

TEST_F(CombatTest, WithNoEnemyInLineTheFighterStandsIdle) {
    auto* c = place(Kind::Android, true, 0);
    frames(1);
    c->Battle_L();
    seconds(1);
    // True stands for nothing found in line: the test with an enemy ahead expects false right
    // after the battle starts.
    EXPECT_TRUE(c->isDected);
    EXPECT_EQ(world.routineCount(), 0u);
    EXPECT_EQ(c->anim->currentState(), game::names::kIdleState);
    EXPECT_EQ(c->anim->speed(), 0);
    EXPECT_FALSE(c->HaveL);
    EXPECT_FALSE(c->HaveR);
    EXPECT_EQ(c->i, 1);
}

TEST_F(CombatTest, AnEnemyInLineFromTheStartIsWalkedToByTheAdvanceOnly) {
    auto* left = place(Kind::Ragdoll, true, -8);
    auto* right = place(Kind::Bambo, false, 8);
    frames(1);
    gm->Btn_Battle();
    // The button itself starts no walk; the routines appear within the next 0.15 s.
    EXPECT_EQ(world.routineCount(), 0u);
    EXPECT_FALSE(left->isDected);
    seconds(0.15);
    EXPECT_EQ(world.routineCount(), 2u);  // one walk each
    EXPECT_EQ(left->anim->currentState(), game::names::kWalkRightState);
    EXPECT_EQ(right->anim->currentState(), game::names::kWalkLeftState);
    // A walk started again by a repeated search would add to the routine count and push it past
    // two.
    seconds(0.6);  // searches that see the enemy start no second walk
    EXPECT_EQ(world.routineCount(), 2u);
}

TEST_F(CombatTest, EveryWalkAddsItsOwnNudges) {
    auto* c = place(Kind::Bambo, true, 0);
    frames(1);
    c->WalkToEnemy();
    // A second call does not replace the first routine, so both keep nudging the fighter.
    c->WalkToEnemy();
    EXPECT_EQ(world.routineCount(), 2u);
    // Turning right starts a walk of its own, which makes the third routine and pushes the same
    // way as the other two.
    c->FaceCharacter(false);
    EXPECT_EQ(world.routineCount(), 3u);
    float x = c->transform().position().x;
    seconds(1.05);  // two nudge intervals of 0.5 s, three routines
    // Each nudge is speed / 60 long, so two nudges from three routines give 6 * speed / 60. The
    // extra 0.05 s keeps the second nudge, due at 1.0 s, off the edge of the measured time.
    EXPECT_NEAR(c->transform().position().x - x, 6 * c->speed / 60, 1e-3);
}

TEST_F(CombatTest, BareHandedSwingsPoseWithinTheirRanges) {
    struct Case {
        bool enemyRight;
        int upR[2], lowR[2], upL[2], lowL[2], kickUp[2], kickLow[2];
    };
    // The second row mirrors the first with signs turned and bounds swapped, so {30, 70} becomes
    // {-70, -30}.
    const Case cases[] = {
        {true, {90, 110}, {110, 120}, {30, 70}, {110, 120}, {80, 90}, {60, 70}},
        {false, {-110, -90}, {-120, -110}, {-70, -30}, {-120, -110}, {-90, -80}, {-70, -60}},
    };
    for (const Case& k : cases) {
        auto* c = place(Kind::Ragdoll, true, 0);
        frames(1);
        engine::Vec2 pelvis = c->Body3->position();
        // At pelvis height and two units toward the enemy side, where the reach cast meets it;
        // without a hit a swing would leave the arms at 0.
        auto* o = obstacle({pelvis.x + (k.enemyRight ? 2.f : -2.f), pelvis.y});
        frames(1);
        // These three fields stand in for the enemy search and must agree: the flag of one side,
        // the other cleared, and the sign of i pointing the same way.
        c->HaveR = k.enemyRight;
        c->HaveL = !k.enemyRight;
        c->i = k.enemyRight ? 1.f : -1.f;
        int kicks = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            // A fixed seed per round makes the rolled angles and the choice to kick repeatable,
            // while forty seeds spread over the ranges.
            engine::Random::seed(seed);
            // Clears the leg targets of an earlier kick, which would otherwise be taken for a new
            // one below.
            c->ResetAllBody();
            if (k.enemyRight) c->SwingAttack_R();
            else c->SwingAttack_L();
            EXPECT_TRUE(in(target(c, BodyPart::UpHandRight), k.upR[0], k.upR[1]));
            EXPECT_TRUE(in(target(c, BodyPart::LowerHandRight), k.lowR[0], k.lowR[1]));
            EXPECT_TRUE(in(target(c, BodyPart::UpHandLeft), k.upL[0], k.upL[1]));
            EXPECT_TRUE(in(target(c, BodyPart::LowerHandLeft), k.lowL[0], k.lowL[1]));
            EXPECT_TRUE(c->isInvoking(k.enemyRight ? game::names::kRecoverSwing_R : game::names::kRecoverSwing_L));
            // No kick range contains 0, so a non-zero upper leg target is enough to tell a kick
            // from a plain swing.
            if (target(c, BodyPart::UpLegRight) != 0) {
                ++kicks;
                EXPECT_TRUE(in(target(c, BodyPart::UpLegRight), k.kickUp[0], k.kickUp[1]));
                EXPECT_TRUE(in(target(c, BodyPart::LowerLegRight), k.kickLow[0], k.kickLow[1]));
                // A kicking leg is made light, 0.6 instead of 8 and 6, and the animator is
                // switched off for the kick.
                EXPECT_FLOAT_EQ(c->UpLegRight->mass(), 0.6f);
                EXPECT_FLOAT_EQ(c->LowerLegRight->mass(), 0.6f);
                EXPECT_FALSE(c->anim->enabled());
                // The recovery gives the legs their weight and the walk back.
                if (k.enemyRight) c->RecoverSwing_R();
                else c->RecoverSwing_L();
                EXPECT_FLOAT_EQ(c->UpLegRight->mass(), 8);
                EXPECT_FLOAT_EQ(c->LowerLegRight->mass(), 6);
                EXPECT_FLOAT_EQ(c->UpLegLeft->mass(), 8);
                EXPECT_TRUE(c->anim->enabled());
                EXPECT_FLOAT_EQ(target(c, BodyPart::LowerHandLeft), k.enemyRight ? 10.f : -10.f);
                EXPECT_TRUE(c->isInvoking(game::names::kAttackMelee));
            }
            // Drops the pending recovery, so that the isInvoking check of the next round can pass
            // only through that round's own swing.
            c->cancelInvoke();
        }
        // Kicks are occasional: between 3 and 19 of the 40 seeds must give one, which catches both
        // a kick that never comes and one that comes too often.
        EXPECT_GT(kicks, 2);
        EXPECT_LT(kicks, 20);
        engine::destroy(&c->gameObject());
        engine::destroy(o);
        frames(1);
    }
}

// A kick switches the animator off; switched on again it would stand idle, and a fighter knocked
// out of reach by the blow only crept back on its nudges (a battle with a horse stalled ~100 s).
TEST_F(CombatTest, AKickKeepsTheWalkOrTheStandItInterrupted) {
    for (bool walking : {true, false}) {
        auto* c = place(Kind::Ragdoll, true, 0);
        frames(1);
        engine::Vec2 pelvis = c->Body3->position();
        auto* o = obstacle({pelvis.x + 2, pelvis.y});
        frames(1);
        c->HaveR = true;
        c->HaveL = false;
        c->i = 1;
        if (walking) c->WalkToEnemy();
        // State and speed are both kept, because a restored state with the wrong speed would still
        // leave the fighter standing or walking wrongly.
        const std::string before = c->anim->currentState();
        const float speed = c->anim->speed();
        EXPECT_EQ(before, walking ? game::names::kWalkRightState : game::names::kIdleState);
        bool kicked = false;
        // Whether a swing kicks is random, so seeds are tried until the animator goes off, the
        // sign of a kick.
        for (int seed = 1; seed <= 60 && !kicked; ++seed) {
            engine::Random::seed(seed);
            c->SwingAttack_R();
            kicked = !c->anim->enabled();
            if (!kicked) c->cancelInvoke();
        }
        // Without a kick the checks below would compare an animator that was never interrupted and
        // prove nothing.
        ASSERT_TRUE(kicked);
        c->RecoverSwing_R();
        EXPECT_TRUE(c->anim->enabled());
        EXPECT_EQ(c->anim->currentState(), before) << "walking " << walking;
        EXPECT_EQ(c->anim->speed(), speed);
        c->cancelInvoke();
        c->stopAllRoutines();
        engine::destroy(&c->gameObject());
        engine::destroy(o);
        frames(1);
    }
}

TEST_F(CombatTest, ASwingOutOfReachPosesNothingYetTheChainGoesOn) {
    auto* c = place(Kind::Android, true, 0);
    frames(1);
    // No obstacle is placed, so the reach cast has nothing to hit.
    c->HaveR = true;
    c->AttackMelee();
    EXPECT_FALSE(c->isAttack);
    for (BodyPart p : {BodyPart::UpHandRight, BodyPart::LowerHandRight, BodyPart::UpHandLeft, BodyPart::LowerHandLeft})
        EXPECT_EQ(target(c, p), 0);
    EXPECT_TRUE(c->isInvoking(game::names::kRecoverSwing_R));
    // speed_Stabbing2 is the delay before the recovery; 0.05 s more lets it run.
    seconds(c->speed_Stabbing2 + 0.05);
    // The arms were at 0 after the missed swing, so the 10 can come only from the recovery, which
    // also queued the next attack.
    EXPECT_EQ(target(c, BodyPart::UpHandRight), 10);
    EXPECT_TRUE(c->isInvoking(game::names::kAttackMelee));
}

TEST_F(CombatTest, TheReachTestFiresOnceUntilRearmed) {
    auto* c = place(Kind::Ragdoll, true, 0);
    frames(1);
    engine::Vec2 pelvis = c->Body3->position();
    obstacle({pelvis.x + 2, pelvis.y});
    frames(1);
    c->HaveR = true;
    // Arms the test that runs with the frames; the first hit clears the flag again, so one arming
    // gives one attack.
    c->isAttack = true;
    frames(1);
    EXPECT_FALSE(c->isAttack);
    EXPECT_TRUE(c->isInvoking(game::names::kRecoverSwing_R));
}

TEST_F(CombatTest, AFighterOnAPetNeitherSearchesNorHopsNorKicks) {
    for (bool mounted : {false, true}) {
        auto* c = place(Kind::Ragdoll, true, 0);
        seconds(1);  // standing still on the floor
        engine::Vec2 pelvis = c->Body3->position();
        auto* o = obstacle({pelvis.x + 2, pelvis.y});
        // Set after the second of standing, so both rounds start from the same settled pose and
        // differ in this flag alone.
        c->isPetMounts = mounted;
        c->Battle_L();
        EXPECT_EQ(c->isInvoking(game::names::kFindEnemyRayCastXanh), !mounted) << mounted;
        EXPECT_EQ(c->isInvoking(game::names::kOnActionSound), !mounted) << mounted;
        // The battle start may have left calls and routines behind, and these would mix with the
        // swings counted below.
        c->cancelInvoke();
        c->stopAllRoutines();
        c->HaveR = true;
        c->HaveL = false;
        c->i = 1;
        int hops = 0, kicks = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            engine::Random::seed(seed);
            float vy = c->Body2->velocity().y;
            c->SwingAttack_R();
            frames(1);
            // A hop shows as an upward gain of more than 3 in one frame. Comparing with the speed
            // before the swing keeps a fighter that is still falling or rising from an earlier hop
            // from being misread.
            hops += c->Body2->velocity().y - vy > 3;
            kicks += target(c, BodyPart::UpLegRight) != 0;
            c->RecoverSwing_R();
            c->cancelInvoke();
            c->ResetAllBody();
            frames(10);
        }
        if (mounted) {
            EXPECT_EQ(hops, 0);
            EXPECT_EQ(kicks, 0);
        } else {
            EXPECT_GT(hops, 0);
            EXPECT_GT(kicks, 0);
        }
        engine::destroy(&c->gameObject());
        engine::destroy(o);
        frames(1);
    }
}

TEST_F(CombatTest, MeleeWeaponsSwingByTheirTableAPointedStickPosesNothing) {
    struct Case {
        game::ItemTypeStabbing kind;
        bool enemyRight;
        bool posed;
        int upR[2], lowR[2], upL[2], lowL[2];
    };
    using game::ItemTypeStabbing;
    // For the pointed stick the range {0, 1} admits a target of 0, the untouched value, so the
    // same checks serve the row that poses nothing.
    const Case cases[] = {
        {ItemTypeStabbing::Sword, true, true, {40, 160}, {60, 160}, {30, 70}, {110, 120}},
        {ItemTypeStabbing::Axe, false, true, {-160, -40}, {-160, -60}, {-80, -30}, {-100, -60}},
        {ItemTypeStabbing::Point_2, true, false, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
    };
    for (const Case& k : cases) {
        auto* c = place(Kind::Android, true, 0);
        frames(1);
        engine::Vec2 pelvis = c->Body3->position();
        auto* o = obstacle({pelvis.x + (k.enemyRight ? 2.f : -2.f), pelvis.y});
        auto* weapon = engine::GameObject::create("Weapon");
        weapon->addComponent<game::StabbingManager>()->itemTypeStabbing = k.kind;
        c->stabbing = weapon;
        // Both flags are needed for a melee weapon; the gun test below sets isWeapon without
        // isStabbing.
        c->isStabbing = c->isWeapon = true;
        c->HaveR = k.enemyRight;
        c->HaveL = !k.enemyRight;
        c->i = k.enemyRight ? 1.f : -1.f;
        frames(1);
        for (int seed = 1; seed <= 10; ++seed) {
            engine::Random::seed(seed);
            c->AttackMelee();
            const char* what = k.kind == ItemTypeStabbing::Point_2 ? "Point_2" : k.enemyRight ? "right" : "left";
            EXPECT_TRUE(in(target(c, BodyPart::UpHandRight), k.upR[0], k.upR[1])) << what;
            EXPECT_TRUE(in(target(c, BodyPart::LowerHandRight), k.lowR[0], k.lowR[1])) << what;
            EXPECT_TRUE(in(target(c, BodyPart::UpHandLeft), k.upL[0], k.upL[1])) << what;
            EXPECT_TRUE(in(target(c, BodyPart::LowerHandLeft), k.lowL[0], k.lowL[1])) << what;
            EXPECT_EQ(target(c, BodyPart::UpLegRight), 0) << what;  // no kicks with a weapon
            // The chain goes on whatever was posed.
            EXPECT_TRUE(c->isInvoking(k.enemyRight ? game::names::kRecoverSwing_R : game::names::kRecoverSwing_L));
            c->cancelInvoke();
            // Sets the arms back to 0 by hand, so that a later seed that posed nothing would fail
            // instead of passing on the old angles.
            for (BodyPart p :
                 {BodyPart::UpHandRight, BodyPart::LowerHandRight, BodyPart::UpHandLeft, BodyPart::LowerHandLeft})
                piece(c, p)->targetRotation = 0;
        }
        engine::destroy(&c->gameObject());
        engine::destroy(o);
        engine::destroy(weapon);
        frames(1);
    }
}

TEST_F(CombatTest, ARangedAttackAimsFiresAndStopsTheWalkAThrownOneGoesOnBareHanded) {
    struct Case {
        game::ItemTypeRanged kind;
        bool enemyRight;
        float aim;  // target of both right-arm pieces (0: not aimed)
        bool thrown;
    };
    using game::ItemTypeRanged;
    // One-handed shots level the arm at 90 and throws raise it to 120, negative toward the left.
    // The rifle's 0 means that the right arm keeps its untouched target.
    const Case cases[] = {
        {ItemTypeRanged::Piston, true, 90, false},    {ItemTypeRanged::Bow, false, -90, false},
        {ItemTypeRanged::Rifle, true, 0, false},      {ItemTypeRanged::Stone, true, 120, true},
        {ItemTypeRanged::Javalin, false, -120, true},
    };
    for (const Case& k : cases) {
        auto* c = place(Kind::Ragdoll, true, 0);
        frames(1);
        engine::Vec2 pelvis = c->Body3->position();
        auto* o = obstacle({pelvis.x + (k.enemyRight ? 2.f : -2.f), pelvis.y});
        auto* gun = engine::GameObject::create("Gun");
        auto* rm = gun->addComponent<game::RangedManager>();
        rm->itemTypeRanged = k.kind;
        gun->addComponent<game::Gun2D>();
        c->ranged = gun;
        c->isWeapon = true;
        c->limitX2 = 3;
        c->HaveR = k.enemyRight;
        c->HaveL = !k.enemyRight;
        c->i = k.enemyRight ? 1.f : -1.f;
        c->WalkToEnemy();  // arms the reach test of a gun holder
        EXPECT_TRUE(c->isAttack);
        // Starting the walk also turns the weapon's direction toward the enemy, before any shot.
        EXPECT_EQ(rm->direction, k.enemyRight ? 1 : -1);
        EXPECT_EQ(world.routineCount(), 1u);
        // The armed reach test meets the obstacle in this frame: it disarms itself, aims the arm
        // and schedules kFinishThrow.
        frames(1);
        EXPECT_FALSE(c->isAttack);
        EXPECT_EQ(target(c, BodyPart::UpHandRight), k.aim);
        EXPECT_EQ(target(c, BodyPart::LowerHandRight), k.aim);
        EXPECT_TRUE(c->isInvoking(game::names::kFinishThrow));
        seconds(1.05);
        EXPECT_EQ(world.routineCount(), 0u);  // the walk stopped a second after firing
        // A thrown weapon has left the hand, so the fighter counts as unarmed and the melee chain
        // takes over; a gun holder stays armed and has no recovery pending.
        EXPECT_EQ(c->isWeapon, !k.thrown);
        EXPECT_EQ(c->isInvoking(game::names::kRecoverSwing_R) || c->isInvoking(game::names::kRecoverSwing_L), k.thrown);
        if (k.thrown) {
            // The throwing pose of a bare-handed swing toward the enemy.
            float up = target(c, BodyPart::UpHandRight);
            EXPECT_TRUE(k.enemyRight ? in(up, 90, 110) : in(up, -110, -90)) << up;
        }
        engine::destroy(&c->gameObject());
        engine::destroy(o);
        engine::destroy(gun);
        frames(1);
    }
}
