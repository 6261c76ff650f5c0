/*
 * Plays a small two-bone skeleton and checks the poses and events that come out. The fixture
 * builds it, sets it up and records the events it raises; the tests then put clips on numbered
 * tracks and pass time, mostly by stepping the animation directly and once through whole world
 * frames. Expected angles are the set-up rotation of the leg, 10, plus what the clip's keys give
 * at that time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/SkeletonAnimation.h"

using namespace engine;

namespace {
// Returns fresh data on each call, so a test can spoil its copy without touching the skeleton in
// use.
std::shared_ptr<SkeletonData> horse() {
    auto d = std::make_shared<SkeletonData>();
    auto tex = Texture2D::create(4, 4, kRed);
    // An empty parent name hangs the bone on the skeleton's own transform; the leg names the body
    // and hangs on that.
    d->bones = {
        {"body", "", {0, 1}, 0, {1, 1}, nullptr, 0},
        {"leg", "body", {0.5f, -0.5f}, 10, {1, 1}, Sprite::create(tex), 2},
    };
    // The leg turns from 0 to 90 over one second, so a quarter of a second in it has added 22.5.
    // The event sits half-way.
    SkeletonClip run{"run", 1, {{"leg", {{0, 0}, {1, 90}}, {}, {}}}, {{0.5f, "step"}}};
    SkeletonClip hop{"hop", 1, {{"body", {}, {}, {{0, 0}, {1, 2}}}}, {}};
    // Both keys hold -20, so the leg stands at 10 - 20 = -10 throughout. The event sits exactly on
    // the clip's end, where an off-by-one in the time check would lose it or fire it twice.
    SkeletonClip kick{"kick", 0.5f, {{"leg", {{0, -20}, {0.5f, -20}}, {}, {}}}, {{0.5f, "kicked"}}};
    d->animations = {run, hop, kick};
    return d;
}

struct SkeletonTest : RenderTest {
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string> heard;
    void SetUp() override {
        skel = GameObject::create("Horse")->addComponent<SkeletonAnimation>();
        ASSERT_TRUE(skel->setSkeletonData(horse()));
        skel->initialize(true);
        // Listens only after the set-up, so heard starts empty and holds just what playing raises.
        skel->events.add([this](const std::string& e) { heard.push_back(e); });
    }
    float legAngle() { return skel->bone("leg")->localRotation(); }
    void steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) skel->step(dt);
    }
};
}  // namespace

TEST_F(SkeletonTest, BuildsBonesInTheSetUpPoseAndReusesThem) {
    Transform* body = skel->bone("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->parent(), &skel->transform());
    Transform* leg = skel->bone("leg");
    ASSERT_TRUE(leg);
    EXPECT_EQ(leg->parent(), body);
    EXPECT_EQ(leg->localPosition(), (Vec2{0.5f, -0.5f}));
    EXPECT_FLOAT_EQ(leg->localRotation(), 10);
    ASSERT_TRUE(leg->gameObject().getComponent<SpriteRenderer>());
    EXPECT_EQ(leg->gameObject().getComponent<SpriteRenderer>()->sortingOrder(), 2);

    // Tests and game code may hold bone pointers, so a second set-up has to give back the same
    // objects and add no second body.
    skel->initialize(true);
    EXPECT_EQ(skel->bone("leg"), leg) << "re-initialising keeps the bone objects";
    EXPECT_EQ(skel->transform().childCount(), 1);
}

TEST_F(SkeletonTest, LoopingTrackWrapsAndFiresItsEventEveryPass) {
    ASSERT_TRUE(skel->setAnimation(1, "run", true));
    EXPECT_EQ(skel->animationName(1), "run");
    EXPECT_EQ(skel->animationName(0), "");
    // Still short of the event at 0.5 s, in the middle of the straight run between the two keys.
    skel->step(0.25f);
    EXPECT_NEAR(legAngle(), 10 + 22.5f, 1e-3f) << "keys add to the set-up rotation";
    steps(159);  // to 2.9 s
    // The event times passed by 2.9 s are 0.5, 1.5 and 2.5. The track time is 2.9 less two whole
    // passes, 0.9, and 90 x 0.9 = 81.
    EXPECT_EQ(heard, (std::vector<std::string>{"step", "step", "step"}));
    EXPECT_NEAR(skel->trackTime(1), 0.9f, 1e-3f);
    EXPECT_NEAR(legAngle(), 10 + 81, 0.1f);
}

TEST_F(SkeletonTest, OneShotHoldsItsLastPoseAndFiresOnce) {
    skel->setAnimation(1, "kick", false);
    // Two seconds, four times the clip's length, so an event that fired again while the pose is
    // held would be heard.
    steps(120);
    EXPECT_EQ(heard, (std::vector<std::string>{"kicked"}));
    EXPECT_NEAR(legAngle(), -10, 1e-3f);
    EXPECT_NEAR(skel->trackTime(1), 0.5f, 1e-6f);

    skel->setAnimation(1, "kick", false);  // setting it again starts it over
    // 40 steps are about 0.67 s, enough to reach the end at 0.5 s a second time.
    steps(40);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SkeletonTest, HigherTracksOverrideWhatTheyKeyAndTheRestCombines) {
    skel->setAnimation(0, "run", true);
    skel->setAnimation(1, "kick", true);
    skel->setAnimation(2, "hop", true);
    // Run alone would put the leg at 10 + 45 = 55. Kick's two keys are equal, so it makes no
    // difference whether its loop has wrapped at 0.5 s. Hop is on the highest track but keys only
    // the body, so it leaves the leg to kick.
    skel->step(0.5f);
    EXPECT_NEAR(legAngle(), -10, 1e-3f) << "kick (track 1) wins over run (track 0)";
    // The body's set-up height 1 plus half of hop's rise of 2.
    EXPECT_NEAR(skel->bone("body")->localPosition().y, 2, 1e-3f);

    skel->clearTracks();
    steps(10);
    EXPECT_NEAR(legAngle(), -10, 1e-3f) << "clearing leaves the pose";
    skel->setToSetupPose();
    EXPECT_FLOAT_EQ(legAngle(), 10);
    EXPECT_FLOAT_EQ(skel->bone("body")->localPosition().y, 1);
    EXPECT_EQ(skel->animationName(1), "");
}

TEST_F(SkeletonTest, RunsInHeadlessFramesAndRefusesBadInput) {
    skel->setAnimation(1, "run", true);
    frames(45);  // 0.75 s
    EXPECT_EQ(heard.size(), 1u);
    // The leg turns 90 / 60 = 1.5 degrees a frame, so the tolerance allows for one frame more or
    // less.
    EXPECT_NEAR(legAngle(), 10 + 67.5f, 1.5f);

    EXPECT_FALSE(skel->setAnimation(1, "gallop", true));
    EXPECT_FALSE(skel->setAnimation(-1, "run", true));
    // The refused calls leave the track playing what it played before.
    EXPECT_EQ(skel->animationName(1), "run");

    auto bad = horse();
    // No bone is called tail, so the parent cannot be found; validate answers with a message, and
    // with an empty string when all is well.
    bad->bones[1].parent = "tail";
    EXPECT_NE(bad->validate(), "");
    EXPECT_FALSE(skel->setSkeletonData(bad));
    auto badTimeline = horse();
    // The bones are sound here; only a timeline names a bone that does not exist.
    badTimeline->animations[0].timelines[0].bone = "wing";
    EXPECT_FALSE(skel->setSkeletonData(badTimeline));
    EXPECT_TRUE(skel->bone("leg")) << "the old skeleton stays";
}
