/*
 * Drives an Animator through hand-built clips and checks the values, events and states that come
 * out. Most tests call step directly with chosen time steps, so the results are exact to a small
 * tolerance; a few run world frames to cover enabling and object destruction. Keyed tracks write
 * into the fixture's value and bound events count into its map, which the assertions then read.
 * The first state added becomes the current one, which is why several tests never call play before
 * stepping.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {
struct AnimatorTest : RenderTest {
    // The base fixture is constructed before this initialiser runs, so the object is created in a
    // world that is already set up.
    Animator* anim = GameObject::create("Animated")->addComponent<Animator>();
    std::map<std::string, int> fired;
    float value = -1;

    void count(const std::string& name) {
        anim->bindEvent(name, [this, name] { ++fired[name]; });
    }
    void steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) anim->step(dt);
    }
};
}  // namespace

TEST_F(AnimatorTest, KeyedValuesAtGivenTimes) {
    AnimationClip clip(1, false);
    clip.key([this](float v) { value = v; }, {{0, 0}, {1, 0}, {0.5f, 10}});  // out of order on purpose
    anim->addState("walk", clip);
    EXPECT_EQ(anim->currentState(), "walk");

    struct Case {
        float dt, value;
    };
    // Each dt adds to the clip time: 0.25 gives 5, 0.5 gives the peak 10, 0.625 is a quarter of
    // the way down at 7.5, and 1 gives 0. The last step goes past the end, where a clip that
    // doesn't loop holds its final value.
    const Case cases[] = {{0.25f, 5}, {0.25f, 10}, {0.125f, 7.5f}, {0.375f, 0}, {1, 0}};
    float t = 0;
    for (const Case& c : cases) {
        anim->step(c.dt);
        t += c.dt;
        EXPECT_NEAR(value, c.value, 1e-4f) << "at " << t;
    }
    EXPECT_TRUE(anim->finished());

    anim->setSpeed(2);
    anim->rewind();
    // At speed 2 a step of 0.125 moves the clip to 0.25, half-way up to the key at 0.5, hence 5.
    anim->step(0.125f);
    EXPECT_NEAR(value, 5, 1e-4f) << "twice as fast";
    anim->setSpeed(0);
    anim->step(1);
    EXPECT_NEAR(value, 5, 1e-4f) << "paused";
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    AnimationClip loop(1, true);
    loop.event(0.5f, "hit").event(0, "begin");
    anim->addState("swing", loop);
    AnimationClip once(1, false);
    once.event(0, "start").event(1, "end");
    anim->addState("shot", once);
    for (auto* n : {"hit", "begin", "start", "end"}) count(n);

    steps(174);  // 2.9 s: passes start at 0, 1 and 2
    EXPECT_EQ(fired["begin"], 3);
    EXPECT_EQ(fired["hit"], 3);
    EXPECT_NEAR(anim->time(), 0.9f, 1e-3f);

    fired.clear();
    anim->rewind();
    // The step covers begin at 0, 1 and 2 and hit at 0.5, 1.5 and 2.5, so an event lying exactly
    // on the end of a step counts as reached.
    anim->step(2.5f);  // one long frame still counts every pass it covers
    EXPECT_EQ(fired["begin"], 3);
    EXPECT_EQ(fired["hit"], 3);

    fired.clear();
    anim->play("shot");
    // Three seconds on a one-second clip: the steps after its end must not fire the end event
    // again.
    steps(180);
    EXPECT_EQ(fired["start"], 1);
    EXPECT_EQ(fired["end"], 1) << "the last frame's event, once";
    EXPECT_EQ(fired["hit"], 0);
    anim->play("shot");  // playing again starts over
    steps(70);
    EXPECT_EQ(fired["start"], 2);
    EXPECT_EQ(fired["end"], 2);
}

TEST_F(AnimatorTest, AHandlerThatSwitchesStateEndsTheOldStatesEvents) {
    AnimationClip a(1, false);
    a.event(0.2f, "go").event(0.3f, "late");
    anim->addState("a", a);
    anim->addState("b", AnimationClip(1, true));
    count("late");
    anim->bindEvent("go", [this] { anim->play("b"); });
    // This one step spans both events, 0.2 and 0.3, so the switch made by the first handler has to
    // stop the second from firing.
    anim->step(0.5f);
    EXPECT_EQ(anim->currentState(), "b");
    EXPECT_EQ(fired["late"], 0);

    anim->play("missing");  // unknown: logged, nothing changes
    EXPECT_EQ(anim->currentState(), "b");
}

TEST_F(AnimatorTest, RunsInTheFrameOnlyWhileEnabledAndRestartsOnEnable) {
    AnimationClip idle(1, true);
    idle.key([this](float v) { value = v; }, {{0, 0}, {1, 60}});
    anim->addState("idle", idle);
    anim->addState("other", AnimationClip(1, true));
    frames(30);  // headless frames drive it
    // Half a second on a ramp of 60 a second gives 30; the tolerance allows for about one frame
    // more or less.
    EXPECT_NEAR(value, 30, 1.5f);

    anim->setEnabled(false);
    float held = value;
    frames(30);
    EXPECT_FLOAT_EQ(value, held);

    // Chosen while disabled, so that enabling has to drop it and go back to the first state added.
    anim->play("other");
    anim->setEnabled(true);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_NEAR(anim->time(), 0, 1e-6f);

    anim->play("other");
    anim->rebind();  // default pose at once
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(AnimatorTest, GuardedTrackStopsWhenItsTargetIsDestroyed) {
    struct Leg : Component {
        float target = 0;
    };
    auto* legObject = GameObject::create("Leg");
    auto* leg = legObject->addComponent<Leg>();
    AnimationClip walk(1, true);
    walk.key(*leg, [leg](float v) { leg->target = v; }, {{0, 0}, {1, 40}});
    anim->addState("walk", walk);
    anim->step(0.5f);
    EXPECT_NEAR(leg->target, 20, 1e-4f);
    world.destroy(legObject);
    // Lets the world finish the destruction, so the next step meets a track whose target is gone.
    frames(1);
    anim->step(0.25f);  // would write through a dangling pointer if unguarded
    SUCCEED();
}

TEST_F(AnimatorTest, SpriteFramesSwapTheRenderersSprite) {
    auto* r = anim->gameObject().addComponent<SpriteRenderer>();
    auto a = flatSprite(kRed), b = flatSprite(kBlue);
    AnimationClip clip(1, true);
    clip.frames(*r, {{0, a}, {0.5f, b}});
    anim->addState("blink", clip);
    anim->step(0.1f);
    EXPECT_EQ(r->sprite(), a);
    // Clip time reaches 0.6, past the second key; the next step brings it to 1.1, which wraps to
    // 0.1 and the first sprite.
    anim->step(0.5f);
    EXPECT_EQ(r->sprite(), b);
    anim->step(0.5f);
    EXPECT_EQ(r->sprite(), a) << "wrapped";
}

TEST_F(AnimatorTest, PlayingTheStateAlreadyPlayingGoesOn) {
    anim->addState("idle", AnimationClip(1, true));
    AnimationClip walk(1, true);
    walk.key([this](float v) { value = v; }, {{0, 0}, {1, 60}});
    walk.event(0, "step");
    anim->addState("walk", walk);
    count("step");

    for (int i = 0; i < 30; ++i) {
        anim->play("walk");  // as walking code does at every step
        anim->step(1.0f / 60.0f);
    }
    EXPECT_NEAR(anim->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(value, 30, 1e-2f);
    EXPECT_EQ(fired["step"], 1);

    // After a rewind, play on the same state still continues from the start, so the event at 0
    // fires a second time.
    anim->rewind();
    anim->play("walk");
    anim->step(0.1f);
    EXPECT_NEAR(anim->time(), 0.1f, 1e-4f) << "rewind starts it over";
    EXPECT_EQ(fired["step"], 2);

    anim->play("idle");
    anim->play("walk");
    EXPECT_NEAR(anim->time(), 0, 1e-6f) << "coming from another state starts at the beginning";
}
