/*
 * Lets fighters stand and walk under the physics, then judges them by the positions and angles of
 * their pieces. Each kind is placed, simulated for five seconds, measured and destroyed, with one
 * more frame run before the next kind, so that no round meets bodies from the one before.
 */
#include "FighterFixture.h"

using game::BodyPart;

class StandWalkTest : public FighterTest {};

TEST_F(StandWalkTest, EveryKindStandsUprightOnItsOwn) {
    for (Kind kind : {Kind::Ragdoll, Kind::Android, Kind::Bambo}) {
        auto* c = place(kind, true, 0);
        seconds(5);
        // A rotation can run past a full turn, so it is wrapped before the comparison: 361 degrees
        // counts as 1.
        for (auto* rb : {c->Head.get(), c->Body1.get(), c->Body2.get(), c->Body3.get()})
            EXPECT_NEAR(engine::mathf::wrapAngle(rb->rotation()), 0, 5) << content::fighterKindName(kind);
        float head = c->Head->position().y, pelvis = c->Body3->position().y;
        float foot = std::min(c->LowerLegLeft->position().y, c->LowerLegRight->position().y);
        EXPECT_GT(head, pelvis + 2) << content::fighterKindName(kind);
        EXPECT_GT(pelvis, foot + 2) << content::fighterKindName(kind);
        EXPECT_LT(foot, 2.5f) << content::fighterKindName(kind);  // on the floor, not floating
        EXPECT_NEAR(c->Body1->position().x, 0, 0.5f) << content::fighterKindName(kind);
        engine::destroy(&c->gameObject());
        frames(1);
    }
}

TEST_F(StandWalkTest, OnTheBattleButtonBothSidesWalkToEachOther) {
    for (Kind kind : {Kind::Ragdoll, Kind::Android, Kind::Bambo}) {
        // If the round before left the battle on, new fighters would start as soon as they were
        // placed, ahead of the button.
        gm->isBattle = false;
        auto* left = place(kind, true, -12);
        auto* right = place(kind, false, 12);
        frames(1);
        gm->Btn_Battle();
        seconds(5);
        float l = left->Body1->position().x, r = right->Body1->position().x;
        // From 12 units out, each must have come more than 3 units nearer without passing the
        // other.
        EXPECT_GT(l, -9) << content::fighterKindName(kind);
        EXPECT_LT(r, 9) << content::fighterKindName(kind);
        EXPECT_LT(l, r) << content::fighterKindName(kind);
        for (auto* c : {left, right})
            EXPECT_NEAR(engine::mathf::wrapAngle(c->Body2->rotation()), 0, 20) << content::fighterKindName(kind);
        engine::destroy(&left->gameObject());
        engine::destroy(&right->gameObject());
        frames(1);
    }
}
