/*
 * Checks what the engine does when it is misused. The death tests install the aborting handler and
 * expect the process to stop with a message for that misuse; their statements run in a child
 * process, so the handler set there never reaches the parent. The recovery tests install the
 * logging handler in this process, misuse the engine, put the default back with a null handler,
 * and only then check that the refused call changed nothing.
 */
#include <cmath>
#include <limits>

#include "CoreFixture.h"

#include "engine/core/Assert.h"
#include "engine/core/Layers.h"

using namespace engine;

namespace {
// Its routine never ends by itself. With restartOnDestroy set, the destruction step tries to start
// it, which is the misuse one of the death tests needs.
struct Idle : Component {
    int ticks = 0;
    bool restartOnDestroy = false;
    void onDestroy() override {
        if (restartOnDestroy) startRoutine(Tick());  // its owner is going: nothing could run it
    }
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
};

// Each death test replaces the handler with the aborting one, so Release builds fire too.
void abortOnMisuse() { assertion::setHandler(assertion::abortHandler); }
}  // namespace

using AssertDeathTest = CoreTest;

TEST_F(AssertDeathTest, MisuseAborts) {
    // The threadsafe style runs the test binary afresh for each death check instead of only
    // forking, so the child does not depend on threads the parent may have running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            abortOnMisuse();
            auto* go = GameObject::create("Gone");
            Ref<GameObject> ref(go);
            world.destroy(go);
            (void)ref->name();
        },
        "dead handle dereferenced");
    EXPECT_DEATH(
        {
            abortOnMisuse();
            world.destroy(&GameObject::create("Alone")->transform());
        },
        "a transform cannot be destroyed on its own");
    EXPECT_DEATH(
        {
            abortOnMisuse();
            auto* idle = GameObject::create("Owner")->addComponent<Idle>();
            idle->restartOnDestroy = true;
            world.destroy(&idle->gameObject());
        },
        "routine started on a destroyed owner");
    // Indices count from zero, so kCount itself is the first one past the end and must already be
    // refused; -1 below covers the other side.
    EXPECT_DEATH(
        {
            abortOnMisuse();
            Layers::define(Layers::kCount, "Beyond");
        },
        "layer index out of range");
    EXPECT_DEATH(
        {
            abortOnMisuse();
            GameObject::create("Low")->setLayer(-1);
        },
        "layer index out of range");
    const float nan = std::nanf("");
    struct Placement {
        const char* name;
        void (*set)(Transform&, float);
        const char* message;
    };
    // The bad value goes into x for one position setter and into y for the other, so a check that
    // looked at a single coordinate would not pass both. The lambdas capture nothing, which lets
    // them convert to plain function pointers.
    const Placement placements[] = {
        {"position",
         [](Transform& t, float v) {
             t.setPosition({v, 0});
         },
         "non-finite position"},
        {"local position",
         [](Transform& t, float v) {
             t.setLocalPosition({0, v});
         },
         "non-finite position"},
        {"position and rotation", [](Transform& t, float v) { t.setLocalPositionAndRotation({}, v); },
         "non-finite position or rotation"},
        {"rotation", [](Transform& t, float v) { t.setRotation(v); }, "non-finite rotation"},
        {"local rotation", [](Transform& t, float v) { t.setLocalRotation(v); }, "non-finite rotation"},
        {"local euler angles",
         [](Transform& t, float v) {
             t.setLocalEulerAngles({0, 0, v});
         },
         "non-finite rotation"},
        {"scale",
         [](Transform& t, float v) {
             t.setLocalScale({1, v});
         },
         "non-finite scale"},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        EXPECT_DEATH(
            {
                abortOnMisuse();
                p.set(GameObject::create("Placed")->transform(), nan);
            },
            p.message);
    }
}

TEST_F(CoreTest, RefusedPlacementKeepsTheObjectWhereItWas) {
    assertion::setHandler(assertion::logOnceHandler);
    auto* go = GameObject::create("Kept");
    go->transform().setPosition({1, 2});
    go->transform().setRotation(30);
    // Captured so that the expected complaints do not clutter the test output; the text itself is
    // not checked here.
    testing::internal::CaptureStderr();
    go->transform().setPosition({std::nanf(""), 0});
    go->transform().setRotation(std::numeric_limits<float>::infinity());
    go->setLayer(40);
    (void)testing::internal::GetCapturedStderr();
    assertion::setHandler(nullptr);
    EXPECT_EQ(go->transform().position(), Vec2(1, 2));
    EXPECT_NEAR(go->transform().rotation(), 30, 1e-4f);
    EXPECT_EQ(go->layer(), 0);
}

TEST_F(CoreTest, MisuseInReleaseIsLoggedOnceAndRecovered) {
    assertion::setHandler(assertion::logOnceHandler);
    auto* go = GameObject::create("Kept");
    testing::internal::CaptureStderr();
    // Three identical requests, of which only the first may leave a line in the log.
    for (int i = 0; i < 3; ++i) world.destroy(&go->transform());
    std::string err = testing::internal::GetCapturedStderr();
    assertion::setHandler(nullptr);

    // A frame passes so that a destruction that had merely been put off would show up here.
    frames(1);
    EXPECT_EQ(world.find("Kept"), go) << "the request is refused, the object stays";
    size_t first = err.find("a transform cannot be destroyed on its own");
    ASSERT_NE(first, std::string::npos);
    // Searching on from one character past the first match finds only a second copy of the
    // message.
    EXPECT_EQ(err.find("a transform cannot be destroyed on its own", first + 1), std::string::npos) << err;
}

TEST(Assert, DefaultHandlerFollowsTheBuild) {
    assertion::setHandler(nullptr);
    EXPECT_EQ(assertion::handler(), assertion::defaultHandler());
    EXPECT_EQ(assertion::defaultHandler(),
              assertion::abortsByDefault() ? assertion::abortHandler : assertion::logOnceHandler);
#ifndef NDEBUG
    EXPECT_TRUE(assertion::abortsByDefault()) << "Debug builds stop at the first misuse";
#endif
}
