/*
 * Tests routines, delayed calls and the two clocks they can follow. A routine runs at once up to
 * its first wait and is then resumed by the world's frames, at most once in each, until it
 * returns, is stopped, or its owner is deactivated or destroyed. Delayed calls differ in that they
 * go on while the object is inactive. Game time follows the time scale and real time does not, so
 * the tests set the scale back to 1 before moving on.
 */
#include "CoreFixture.h"

#include <cmath>

using namespace engine;

namespace {
// Counts in whole steps from a start value; acts when the count reaches the limit.
struct Stepper : Component {
    double startedAt = -1, actedAt = -1;
    int resumesThisFrame = 0;
    // Counts before it waits, so a limit of 5 means four waits, and a limit of 1 acts at once
    // without any.
    Routine Count(int start, int limit, double w) {
        int count = start;
        startedAt = Time::time();
        for (;;) {
            ++count;
            if (count >= limit) {
                actedAt = Time::time();
                co_return;
            }
            co_await wait(w);
        }
    }
    int ticks = 0;
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
    Routine ZeroWaits() {
        for (;;) {
            ++ticks;
            co_await wait(0);
        }
    }
};
}  // namespace

TEST_F(CoreTest, RoutineActsAfterLimitMinusOneWaits) {
    struct Case {
        int limit;
        double w;
    };
    for (Case c : {Case{1, 0.1}, Case{2, 0.5}, Case{5, 0.1}, Case{4, 0.25}}) {
        auto* s = GameObject::create("s")->addComponent<Stepper>();
        frames(1);
        s->startRoutine(s->Count(0, c.limit, c.w));
        // The limit of 600 frames, 10 s, keeps a routine that never acts from hanging the test.
        for (int i = 0; i < 600 && s->actedAt < 0; ++i) frames(1);
        double expected = (c.limit - 1) * c.w;
        // A wait ends at the first frame that reaches its time, so each may run up to a frame late
        // and the slack grows with the number of waits. For limit 5 and 0.1 s the result is 0.4 s
        // plus at most five frames.
        EXPECT_NEAR(s->actedAt - s->startedAt, expected, c.limit * kFrame + 1e-6) << "limit " << c.limit;
        EXPECT_GE(s->actedAt - s->startedAt, expected - 1e-6) << "a wait never ends early";
    }
}

TEST_F(CoreTest, RoutineRunsToFirstWaitAtOnceAndResumesOncePerFrame) {
    auto* s = GameObject::create("s")->addComponent<Stepper>();
    s->startRoutine(s->ZeroWaits());
    EXPECT_EQ(s->ticks, 1) << "runs synchronously up to its first wait";
    frames(3);
    EXPECT_EQ(s->ticks, 4);
}

TEST_F(CoreTest, RoutinesStopWithOwnerStopAllAndDeactivation) {
    auto* a = GameObject::create("a")->addComponent<Stepper>();
    auto h = a->startRoutine(a->Forever());
    a->startRoutine(a->Forever());
    frames(2);
    // Each routine ticks once when started and once in each of the two frames, so two of them give
    // 2 + 4 = 6.
    EXPECT_EQ(a->ticks, 6);
    a->stopRoutine(h);
    frames(1);
    EXPECT_EQ(a->ticks, 7);
    a->stopAllRoutines();
    frames(2);
    EXPECT_EQ(a->ticks, 7);

    a->startRoutine(a->Forever());
    a->gameObject().setActive(false);
    a->gameObject().setActive(true);
    frames(2);
    // Only the tick made on starting is added. Activating the object again does not bring the
    // routine back.
    EXPECT_EQ(a->ticks, 8) << "deactivation ends routines";

    a->startRoutine(a->Forever());
    EXPECT_EQ(world.routineCount(), 1u);
    world.destroy(&a->gameObject());
    frames(1);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(CoreTest, DelayedCallsDeferRepeatSideBySideAndCancel) {
    struct Caller : Component {
        std::vector<std::string> calls;
    };
    GameObject* go = GameObject::create("c");
    auto* c = go->addComponent<Caller>();
    c->invoke("Now", 0, [c] { c->calls.push_back("Now"); });
    EXPECT_TRUE(c->calls.empty()) << "delay 0 never runs inside the scheduling call";
    EXPECT_TRUE(c->isInvoking("Now"));
    frames(1);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"Now"}));
    EXPECT_FALSE(c->isInvoking("Now"));

    c->calls.clear();
    // two repeats of one method run side by side
    c->invokeRepeating("Find", 0, 0.1f, [c] { c->calls.push_back("Find"); });
    c->invokeRepeating("Find", 0, 0.1f, [c] { c->calls.push_back("Find"); });
    world.advance(0.35);
    // Each repeat fires at 0, 0.1, 0.2 and 0.3 s within the 0.35 s, so the two together make 8
    // calls.
    EXPECT_EQ(std::count(c->calls.begin(), c->calls.end(), "Find"), 8);
    // calls keep running while inactive
    go->setActive(false);
    c->calls.clear();
    world.advance(0.2);
    EXPECT_GE(c->calls.size(), 2u);
    c->cancelInvoke();
    EXPECT_FALSE(c->isInvoking("Find"));
    c->calls.clear();
    world.advance(0.5);
    EXPECT_TRUE(c->calls.empty());

    // cancel by name leaves the others
    go->setActive(true);
    c->invoke("A", 0.1f, [c] { c->calls.push_back("A"); });
    c->invoke("B", 0.1f, [c] { c->calls.push_back("B"); });
    c->cancelInvoke("A");
    world.advance(0.2);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"B"}));

    // pending calls die with their component
    int late = 0;
    c->invoke("Late", 0.1f, [c, &late] {
        ++late;
        c->calls.push_back("Late");
    });
    world.destroy(go);
    world.advance(0.2);
    EXPECT_EQ(late, 0);
}

TEST_F(CoreTest, TimeScaleZeroPausesGameTimeNotRealTime) {
    world.setTimeScale(0);
    double t0 = world.time(), r0 = world.realtime();
    frames(10);
    EXPECT_DOUBLE_EQ(world.time(), t0);
    EXPECT_GT(world.realtime(), r0);
    struct Fixed : Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::create("f")->addComponent<Fixed>();
    frames(10);
    EXPECT_EQ(f->steps, 0);
    world.setTimeScale(1);
    world.advance(1.0);
    // One second holds 50 steps of 0.02 s; one step of slack allows for where the frames fall.
    EXPECT_NEAR(f->steps, 50, 1) << "fixed step is 0.02 s";

    // advancing while paused ends, by real time
    world.setTimeScale(0);
    double t1 = world.time(), r1 = world.realtime();
    // With game time standing still, advance must measure the 0.5 s in real time or it would never
    // finish.
    world.advance(0.5);
    EXPECT_DOUBLE_EQ(world.time(), t1);
    EXPECT_NEAR(world.realtime() - r1, 0.5, kFrame);
}

TEST_F(CoreTest, WaitsFollowGameTimeUnlessAskedForRealTime) {
    struct Waiter : Component {
        bool done = false;
        Routine Run(bool real) {
            co_await (real ? waitRealtime(0.2) : wait(0.2));
            done = true;
        }
    };
    struct Case {
        bool real;
        float scale;
        bool doneAfterHalfASecond;
    };
    // 30 frames are half a second of real time. At scale 0.25 that is only 0.125 s of game time,
    // short of the 0.2 s wait, while at scale 0 only the real-time wait can end.
    for (Case c : {Case{false, 1, true}, Case{false, 0, false}, Case{true, 0, true}, Case{false, 0.25f, false}}) {
        auto* w = GameObject::create("w")->addComponent<Waiter>();
        world.setTimeScale(c.scale);
        w->startRoutine(w->Run(c.real));
        frames(30);
        EXPECT_EQ(w->done, c.doneAfterHalfASecond) << "real " << c.real << " scale " << c.scale;
        world.setTimeScale(1);
        // Some waiters are still waiting here; destroying the owner ends their routines before the
        // next case.
        world.destroy(&w->gameObject());
    }
}
