/*
 * Follows fighters from placement through the start of a battle to death and removal, by way of
 * the twelve handler lists in gm, the searches pending on each fighter and the event log. Outside
 * a battle, a placed fighter has a handler in each list after one frame, so the tests run a frame
 * before they read the lists or press the button. Btn_Battle then starts the fighters through the
 * start lists, and death or destruction takes a fighter's own handlers out again.
 */
#include "FighterFixture.h"

#include "engine/physics/HingeJoint2D.h"
#include "fighters/FighterNames.h"

using game::BodyPart;

class LifecycleTest : public FighterTest {
protected:
    // Entries in each of the twelve lists.
    std::vector<size_t> listSizes() const {
        std::vector<size_t> n;
        for (auto* l : {&gm->m_StartAction_L, &gm->m_StartAction_R, &gm->m_FindStab_L, &gm->m_FindStab_R,
                        &gm->m_FindGun_L, &gm->m_FindGun_R, &gm->m_FindPet_L, &gm->m_FindPet_R, &gm->m_FindArmor_L,
                        &gm->m_FindArmor_R, &gm->m_FindShile_L, &gm->m_FindShile_R})
            n.push_back(l->size());
        return n;
    }
    // Looks for either side's search, so the caller need not know which side the fighter is on.
    static bool searching(const game::CharacterController* c) {
        return c->isInvoking(game::names::kFindEnemyRayCastXanh) || c->isInvoking(game::names::kFindEnemyRayCastDo);
    }
};

TEST_F(LifecycleTest, EveryFighterJoinsAllTwelveListsOnce) {
    place(Kind::Ragdoll, true, -6);
    place(Kind::Bambo, false, 6);
    frames(1);
    // One Left and one Right fighter give 2 in all twelve lists, because each joins the other
    // side's lists as well as its own.
    EXPECT_EQ(listSizes(), std::vector<size_t>(12, 2));
}

TEST_F(LifecycleTest, PlacedDuringABattleJoinsAtOnce) {
    // Set before place(), so that the fighter finds a battle already running and must start
    // without Btn_Battle.
    gm->isBattle = true;
    auto* right = place(Kind::Ragdoll, false, 6);
    frames(1);
    EXPECT_TRUE(right->isAttack);
    EXPECT_TRUE(right->isInvoking(game::names::kFindEnemyRayCastDo));
    EXPECT_FLOAT_EQ(right->UpHandRight->mass(), 0.6f);  // bare hands swing light
    EXPECT_FLOAT_EQ(right->LowerHandRight->mass(), 0.6f);
    // Joining empties the side's start list and item lists, not the other side's.
    EXPECT_TRUE(gm->m_StartAction_R.empty());
    EXPECT_TRUE(gm->m_FindGun_R.empty());
    // The 1 left here is the Right fighter's own handler, which it added to the Left lists too.
    EXPECT_EQ(gm->m_StartAction_L.size(), 1u);
    EXPECT_EQ(gm->m_FindStab_L.size(), 1u);

    // The battle is still on, so this fighter starts at once as well, and its joining clears the
    // handler that the Right fighter had left in the Left lists.
    auto* left = place(Kind::Android, true, -6);
    frames(1);
    EXPECT_TRUE(left->isAttack);
    EXPECT_TRUE(left->isInvoking(game::names::kFindEnemyRayCastXanh));
    EXPECT_FALSE(left->isInvoking(game::names::kFindEnemyRayCastDo));
    EXPECT_TRUE(gm->m_StartAction_L.empty());
    EXPECT_TRUE(gm->m_FindStab_L.empty());
    EXPECT_TRUE(left->HaveR);  // turned toward the enemy on joining
    EXPECT_EQ(left->Body1->transform().localScale().x, 10);
}

TEST_F(LifecycleTest, TheBattleButtonStartsLeftBeforeRightEachOnItsOwnSide) {
    std::vector<game::CharacterController*> lefts = {place(Kind::Ragdoll, true, -8), place(Kind::Bambo, true, -5)};
    auto* right = place(Kind::Android, false, 6);
    // First in the Right list, ahead of every fighter's handler.
    bool leftsStarted = false, rightStarted = true;
    // The flags begin at the values that fail (false for the lefts, true for the right), so a
    // handler that is never called cannot pass the test. It has to be added before the frame below
    // to stand ahead of the fighters' own.
    gm->m_StartAction_R.add([&] {
        leftsStarted = lefts[0]->isAttack && lefts[1]->isAttack;
        rightStarted = right->isAttack;
    });
    frames(1);
    gm->Btn_Battle();
    EXPECT_TRUE(leftsStarted);
    EXPECT_FALSE(rightStarted);
    for (auto* c : lefts) {
        EXPECT_TRUE(c->isInvoking(game::names::kFindEnemyRayCastXanh));
        EXPECT_FALSE(c->isInvoking(game::names::kFindEnemyRayCastDo));
    }
    EXPECT_TRUE(right->isAttack);
    EXPECT_TRUE(right->isInvoking(game::names::kFindEnemyRayCastDo));
    EXPECT_FALSE(right->isInvoking(game::names::kFindEnemyRayCastXanh));
}

TEST_F(LifecycleTest, DyingTwiceDiesAndReportsOnce) {
    auto* c = place(Kind::Ragdoll, true, -6);
    place(Kind::Ragdoll, false, 6);
    frames(1);
    gm->Btn_Battle();
    // The Ref turns false once the fighter is destroyed, so it can be tested later, when the raw
    // pointer c may no longer be used.
    engine::Ref<game::CharacterController> ref(c);
    c->Die();
    c->Die();
    EXPECT_EQ(count("death Left isRagdoll_Xam"), 1);
    for (auto* rb : {c->Head.get(), c->Body2.get(), c->LowerLegRight.get()})
        EXPECT_TRUE(rb->getComponent<engine::HingeJoint2D>()->useLimits());
    // The two waits bracket the removal: the body is still there 3.9 s after Die() and gone by 4.1
    // s.
    seconds(3.9);
    EXPECT_TRUE(ref);
    seconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(count("destroyed Left isRagdoll_Xam"), 1);
    EXPECT_EQ(gc->value_Left, 0);
    EXPECT_EQ(gc->value_Right, 1);
}

TEST_F(LifecycleTest, ADeathBeforeTheBattleLeavesTheRestOfItsSideAbleToStart) {
    auto* dead = place(Kind::Ragdoll, true, -10);
    auto* alive = place(Kind::Android, true, -6);
    auto* enemy = place(Kind::Bambo, false, 6);
    frames(1);
    // Three fighters had joined, so each list held 3. Die() takes out one handler per list at
    // once, with no frame in between, and leaves 2.
    dead->Die();
    // Only the dead fighter's own handlers left the lists.
    EXPECT_EQ(listSizes(), std::vector<size_t>(12, 2));
    gm->Btn_Battle();
    EXPECT_TRUE(alive->isAttack);
    EXPECT_TRUE(enemy->isAttack);
    EXPECT_FALSE(dead->isAttack);
    EXPECT_FALSE(searching(dead));
}

TEST_F(LifecycleTest, ADestroyedFighterLeavesNoHandlerBehind) {
    auto* a = place(Kind::Ragdoll, true, -6);
    place(Kind::Ragdoll, false, 6);
    frames(1);
    // Destroyed without Die(), so the log gets a "destroyed" line but no "death" line, and the
    // side's count must still fall to 0.
    engine::destroy(&a->gameObject());
    frames(1);
    EXPECT_EQ(listSizes(), std::vector<size_t>(12, 1));
    EXPECT_EQ(count("destroyed Left isRagdoll_Xam"), 1);
    EXPECT_EQ(count("death Left isRagdoll_Xam"), 0);
    EXPECT_EQ(gc->value_Left, 0);
}

TEST_F(LifecycleTest, ADeadFighterNoLongerWalksAttacksOrRestarts) {
    auto* c = place(Kind::Bambo, true, -3);
    place(Kind::Ragdoll, false, 3);
    frames(1);
    gm->Btn_Battle();
    seconds(0.5);
    c->Die();
    // Counted after Die(), so that routines already running by then do not matter and only a new
    // one from the three calls below would change the number.
    size_t routines = world.routineCount();
    c->WalkToEnemy();
    c->FaceCharacter(true);
    c->ResetPlayer();
    EXPECT_EQ(world.routineCount(), routines);
    c->AttackMelee();
    c->SwingAttack_R();
    EXPECT_FALSE(c->isInvoking(game::names::kRecoverSwing_R));
    // Cleared by hand, so that a true value after the next call could come only from Battle_L().
    c->isAttack = false;
    c->Battle_L();
    EXPECT_FALSE(c->isAttack);
    float facing = c->Body1->transform().localScale().x;
    c->FindEnemyRayCastXanh();  // the repeated search still runs, acting on nothing
    EXPECT_EQ(c->Body1->transform().localScale().x, facing);
    EXPECT_TRUE(c->isInvoking(game::names::kFindEnemyRayCastXanh));
}

TEST_F(LifecycleTest, HitWindowClosesThreeSecondsAfterTheSound) {
    auto* c = place(Kind::Android, true, 0);
    frames(1);
    // This hit opens the window; the checks at 2.9 s and 3.1 s then bracket its three seconds.
    piece(c, BodyPart::Body1)->TakeDamage_Stab(1, 0);
    EXPECT_TRUE(c->isHit);
    seconds(2.9);
    EXPECT_TRUE(c->isHit);
    seconds(0.2);
    EXPECT_FALSE(c->isHit);
}

TEST_F(LifecycleTest, ABattleRestartInsideTheHitWindowStillClosesIt) {
    // A trap's hit just before the Battle button: the restart drops every pending call, and the
    // fighter must not stay silent for the rest of the battle.
    auto* c = place(Kind::Ragdoll, true, -14);
    place(Kind::Bambo, false, 14);  // too far to trade blows in the time
    frames(1);
    piece(c, BodyPart::Head)->TakeDamage_Stab(1, 0);
    seconds(1);
    // One second of the window has passed here. The close must happen within 3.1 s of the restart,
    // which may be as late as 4.1 s after the hit.
    gm->Btn_Battle();
    EXPECT_TRUE(c->isHit);
    seconds(3.1);
    EXPECT_FALSE(c->isHit);
}
