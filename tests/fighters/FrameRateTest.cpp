// Walking does not depend on the refresh rate: a fighter covers about the same ground in the same
// game time at 30, 60 or 189 frames a second.
#include <gtest/gtest.h>

#include <cmath>

#include "FighterFixture.h"

namespace {

class FrameRateTest : public FighterTest {
protected:
    // How far a Left fighter of `kind` walks toward a far enemy in `s` seconds at frames of `dt`.
    float walked(Kind kind, float dt, double s) {
        gm->isBattle = false;
        auto* left = place(kind, true, -20);
        auto* right = place(kind, false, 20);
        frames(1);
        float from = left->Body1->position().x;
        gm->Btn_Battle();
        world.advance(s, dt);
        float d = left->Body1->position().x - from;
        engine::destroy(&left->gameObject());
        engine::destroy(&right->gameObject());
        frames(1);
        return d;
    }
};

TEST_F(FrameRateTest, AFighterWalksAsFarAtAnyFrameRate) {
    for (Kind kind : {Kind::Ragdoll, Kind::Android, Kind::Bambo}) {
        SCOPED_TRACE(content::fighterKindName(kind));
        float at60 = walked(kind, 1.0f / 60, 6);
        ASSERT_GT(at60, 1);
        for (float dt : {1.0f / 30, 1.0f / 189}) {
            float d = walked(kind, dt, 6);
            // Ragdoll steps vary from run to run; a fighter that lags its poses hardly moves at all.
            EXPECT_GT(d, 0.5f * at60) << "frame " << dt;
            EXPECT_LT(d, 2.0f * at60) << "frame " << dt;
        }
    }
}

}  // namespace

namespace {

// One walk nudge is speed x 1/60 s, once per legWait, whatever the frame rate.
TEST_F(FrameRateTest, AWalkNudgeIsTheSameLengthAtAnyFrameRate) {
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 189}) {
        auto* go = engine::GameObject::create("Walker");
        auto* cc = go->addComponent<game::CharacterController>();
        frames(1);
        float from = go->transform().position().x;
        cc->startRoutine(cc->MoveStep_R(cc->legWait));
        world.advance(cc->legWait + 2.0 * dt, dt);  // the first nudge, one interval after the start
        EXPECT_NEAR(go->transform().position().x - from, cc->speed / 60, 1e-5f) << "frame " << dt;
        engine::destroy(go);
        frames(1);
    }
}

}  // namespace
