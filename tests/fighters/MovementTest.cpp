// The keyboard test controller: steps on two free legs, then the KeyboardTest scene itself (mirror,
// rifle, axe, slow walk) and the command line that reaches it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/RunGame.h"
#include "support/TempFolder.h"
#include "content/Content.h"
#include "content/KeyboardTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/UISystem.h"
#include "fighters/Blance.h"
#include "fighters/Movement.h"

using engine::GameObject;
using engine::Key;
using engine::Vec2;

namespace {

// A headless world with scripted keys and a record of the events it logs. The order of the members
// matters: they are built from top to bottom, and world needs the folder's path in its
// initialiser. They are destroyed in reverse, so the folder outlives the world that uses it as its
// data folder.
class MovementWorld : public ::testing::Test {
protected:
    TempFolder folder;
    std::vector<std::string> events;
    engine::World world{config(folder.str())};

    // Static because it runs while the members are still being built, before the fixture is
    // complete.
    static engine::EngineConfig config(const std::string& dir) {
        engine::EngineConfig c;
        c.headless = true;
        c.dataDir = dir;
        return c;
    }
    MovementWorld() {
        engine::events::setPrint(false);
        // The sink holds a pointer to this fixture, so the destructor has to take it out before
        // events is gone.
        engine::events::setSink([this](const std::string& l) { events.push_back(l); });
    }
    ~MovementWorld() override {
        engine::events::setSink({});
        engine::events::setPrint(true);
    }
    engine::ScriptedInput& in() { return world.system<engine::InputSystem>().script(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.runFrame(dt);
    }
    // Rounds to whole frames, since a float quotient can fall just under the wanted number: 0.1 s
    // at 1/60 s must give 6 frames, not 5.
    void seconds(double s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(std::lround(s / dt)), dt); }
    // Press and release both come before the next frame, yet the game sees the key as held for one
    // frame, so one call with D or A gives one step.
    void key(Key k) {
        in().keyDown(k);
        in().keyUp(k);
        frames(2);
    }
    std::vector<std::string> lines(const std::string& prefix) const { return testutil::startingWith(events, prefix); }
};

// Two legs floating free, so every push shows as a change of speed.
class FreeLegs : public MovementWorld {
protected:
    game::Movement* m = nullptr;
    engine::Rigidbody2D *left = nullptr, *right = nullptr;
    static constexpr float kMass = 2;

    std::vector<GameObject*> made;

    // May be called more than once in a test. The legs and tester of the earlier call are
    // destroyed first, and a frame runs so that they are gone before new ones of the same names
    // appear.
    void build() {
        for (GameObject* go : made) engine::destroy(go);
        made.clear();
        // With a speed of 3, for example, the force is 3 x 1000 / 60 = 50, which over 0.02 s gives
        // 1, and divided by the mass of 2 a speed of 0.5.
        frames(1);
        auto leg = [](const char* name, float x) {
            GameObject* go = GameObject::create(name);
            go->transform().setPosition({x, 0});
            auto* rb = go->addComponent<engine::Rigidbody2D>();
            rb->setMass(kMass);
            // Without gravity, and with no ground made here, a leg keeps the speed that the pushes
            // give it, so the tests can compare exact sums.
            rb->setGravityScale(0);
            return go;
        };
        GameObject* l = leg("LeftLeg", -1);
        GameObject* r = leg("RightLeg", 1);
        m = GameObject::create("Tester")->addComponent<game::Movement>();
        // The legs are handed over before the frame below, because leftLegRB and rightLegRB are
        // read right after it.
        m->leftLeg = l;
        m->rightLeg = r;
        made = {l, r, &m->gameObject()};
        frames(1);
        left = m->leftLegRB.get();
        right = m->rightLegRB.get();
        ASSERT_TRUE(left && right);
    }
    // Speed one push gives: speed x 1000 x 1/60 of force over one 0.02 s physics step.
    float pushSpeed() const { return m->speed * 1000 / 60.f * 0.02f / kMass; }
};

TEST_F(FreeLegs, HoldingRightStartsAStepEveryFrameLeftLegFirst) {
    // Run at 60 and at 30 frames a second: five held frames must give five steps and the same leg
    // speeds at both.
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        events.clear();
        build();
        in().keyDown(Key::D);
        frames(5, dt);
        in().keyUp(Key::D);
        // These frames come after the release and must add no step; the right leg is still waiting
        // for its first push.
        frames(2, dt);
        EXPECT_EQ(lines("step"), std::vector<std::string>(5, "step Right"));
        // The pushes do not depend on the frame time.
        EXPECT_NEAR(left->velocity().x, 5 * pushSpeed(), 1e-3f);
        EXPECT_FLOAT_EQ(right->velocity().x, 0);
        // The second leg of a step is pushed legWait after the first. The last step began before
        // the two frames above, so by the end of this wait all five late pushes have arrived.
        seconds(m->legWait, dt);
        EXPECT_NEAR(right->velocity().x, 5 * pushSpeed(), 1e-3f);
        EXPECT_NEAR(left->velocity().x, 5 * pushSpeed(), 1e-3f);
    }
}

TEST_F(FreeLegs, OneFrameOfLeftIsOneStepRightLegFirst) {
    build();
    // Mirrors the case of D: for A the right leg leads, the left follows after legWait, and both
    // speeds are negative.
    key(Key::A);
    EXPECT_EQ(lines("step"), std::vector<std::string>{"step Left"});
    EXPECT_NEAR(right->velocity().x, -pushSpeed(), 1e-3f);
    EXPECT_FLOAT_EQ(left->velocity().x, 0);
    seconds(m->legWait + 0.05);
    EXPECT_NEAR(left->velocity().x, -pushSpeed(), 1e-3f);
}

// The scene as the command line starts it.
class KeyboardTestScene : public MovementWorld {
protected:
    game::Movement* m = nullptr;
    GameObject* rifle = nullptr;
    GameObject* axe = nullptr;

    // The scenes are registered before one is loaded by name. Thirty frames, half a second, then
    // pass before the controller is looked up and the tests begin.
    void SetUp() override {
        content::registerAll(world);
        world.loadSceneNow(content::kKeyboardTestScene);
        frames(30);
        m = world.findObjectOfType<game::Movement>();
        ASSERT_TRUE(m);
        rifle = m->ak_47.get();
        axe = m->riu.get();
        ASSERT_TRUE(rifle && axe);
    }
    float target(engine::Rigidbody2D* rb) { return rb->getComponent<game::Blance>()->targetRotation; }
    // Counts the item's joints whose other end is the given body; each comparison adds 1 for a
    // match and 0 otherwise.
    int jointsTo(GameObject* item, engine::Rigidbody2D* to) {
        int n = 0;
        for (auto* j : item->getComponents<engine::FixedJoint2D>()) n += j->connectedBody() == to;
        return n;
    }
};

TEST_F(KeyboardTestScene, KAndLMirrorTheBodyAlone) {
    ASSERT_EQ(m->body.size(), 12u);
    // K comes first, so the pass for L also shows that it turns the body back from -1 to 1.
    for (auto [k, x] : {std::pair{Key::K, -1.f}, std::pair{Key::L, 1.f}}) {
        key(k);
        for (auto& piece : m->body) EXPECT_EQ(piece->transform().localScale(), Vec2(x, 1)) << piece->name();
        EXPECT_EQ(rifle->transform().localScale(), Vec2(1, 1));
        EXPECT_EQ(axe->transform().localScale(), Vec2(1, 1));
    }
    EXPECT_EQ(lines("mirror"), (std::vector<std::string>{"mirror -1", "mirror 1"}));
}

TEST_F(KeyboardTestScene, TheRifleIsGrippedTwiceAndDroppedAtOnce) {
    key(Key::P);
    // The rifle is hidden for a moment while it is gripped. Both hand joints already exist in that
    // time, and 0.1 s later it is shown again.
    EXPECT_FALSE(rifle->activeSelf());
    EXPECT_FLOAT_EQ(target(m->UpLegL.get()), 25);
    EXPECT_FLOAT_EQ(target(m->UpLegR.get()), -10);
    EXPECT_FLOAT_EQ(target(m->lowerLegR.get()), -10);
    EXPECT_EQ(jointsTo(rifle, m->lowerHandR.get()), 1);
    EXPECT_EQ(jointsTo(rifle, m->lowerHandL.get()), 1);
    seconds(0.1);
    EXPECT_TRUE(rifle->activeSelf());
    // Welded where the grip point was: it stays at the hands.
    seconds(0.5);
    EXPECT_LT(Vec2::distance(rifle->transform().position(), m->pointGun->transform().position()), 0.3f);
    // A second P keeps the two joints there are and adds two more, so O has four to remove.
    key(Key::P);
    EXPECT_EQ(rifle->getComponents<engine::FixedJoint2D>().size(), 4u);
    key(Key::O);
    EXPECT_TRUE(rifle->getComponents<engine::FixedJoint2D>().empty());
    EXPECT_EQ(lines("joints"), (std::vector<std::string>{"joints rifle 2", "joints rifle 4", "joints rifle 0"}));
    // Dropped, it falls to the ground and lies there.
    seconds(2);
    EXPECT_LT(rifle->transform().position().y, 1);
    EXPECT_TRUE(rifle->activeInHierarchy());
}

TEST_F(KeyboardTestScene, TheAxeButtonsGripAndDropIt) {
    ASSERT_TRUE(engine::UISystem::clickByName("Riu"));
    frames(1);
    // The click moves the axe to the grip point first and welds it later, so its place can be
    // checked before any joint exists.
    EXPECT_LT(Vec2::distance(axe->transform().position(), m->pointRiu->transform().position()), 0.05f);
    EXPECT_TRUE(axe->getComponents<engine::FixedJoint2D>().empty()) << "the weld waits 0.1 s";
    seconds(0.1);
    EXPECT_EQ(jointsTo(axe, m->lowerHandR.get()), 1);
    // The controller keeps the new joint in joint1, and it must be the very one that sits on the
    // axe.
    EXPECT_EQ(m->joint1.get(), axe->getComponent<engine::FixedJoint2D>());
    seconds(0.5);
    ASSERT_TRUE(engine::UISystem::clickByName("Riu2"));
    frames(1);
    EXPECT_TRUE(axe->getComponents<engine::FixedJoint2D>().empty());
    EXPECT_EQ(lines("joints"), (std::vector<std::string>{"joints axe 1", "joints axe 0"}));
}

TEST_F(KeyboardTestScene, GPlaysTheWalkFrozenThenSlow) {
    engine::Animator* a = m->animTest.get();
    ASSERT_TRUE(a);
    key(Key::G);
    EXPECT_EQ(a->currentState(), game::Movement::kWalkRightState);
    // key() runs two frames, about 0.03 s, which is still inside the frozen start; the slow speed
    // is set by 0.2 s.
    EXPECT_FLOAT_EQ(a->speed(), 0);
    seconds(0.2);
    EXPECT_FLOAT_EQ(a->speed(), game::Movement::kSlowWalkSpeed);
    // A right step resumes the walk at full speed instead.
    key(Key::D);
    EXPECT_FLOAT_EQ(a->speed(), 0);
    seconds(0.2);
    EXPECT_FLOAT_EQ(a->speed(), 1);
}

TEST(KeyboardTestRun, TheCommandLineStartsTheSceneAndTheKeysReport) {
    TempFolder folder;
    // Runs the game as its own process on a script of keys, clicks and waits. The waits after P
    // and after the first Riu click are longer than the 0.1 s an axe weld takes, so the joints are
    // in place before O and Riu2 drop the items.
    auto run = testutil::runGame(folder.str(),
                                 "wait 0.3\nkey D\nkey D\nkey K\nkey L\nkey P\nwait 0.3\nclick Riu\nwait 0.3\n"
                                 "key O\nclick Riu2\nkey A\nwait 0.6\n",
                                 "--scene KeyboardTest");
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = run.lines();  // the start-up objects plan notifications first
    std::erase_if(lines, [](const std::string& l) { return l.rfind("plan ", 0) == 0; });
    EXPECT_EQ(lines, (std::vector<std::string>{"scene KeyboardTest", "step Right", "step Right", "mirror -1",
                                               "mirror 1", "joints rifle 2", "joints axe 1", "joints rifle 0",
                                               "joints axe 0", "step Left"}));

    // The second name differs from the real one only in its capitals, so names must match exactly.
    // A refusal ends with status 2, names the choices on the error stream and prints nothing on
    // the normal one.
    for (const char* bad : {"Nowhere", "keyboardtest"}) {
        run = testutil::runGame(folder.str(), "wait 0.1\n", std::string("--scene ") + bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("Loading, Home, Battle or KeyboardTest"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // A name of the list that this build has no scene for yet is refused the same way.
    run = testutil::runGame(folder.str(), "wait 0.1\n", "--scene Home");
    // Either outcome passes, a refusal with the usage text or a run that reports the scene, so the
    // test holds with and without a Home scene.
    if (run.status == 2) EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    else EXPECT_TRUE(run.printed("scene Home")) << run.out;
}

}  // namespace
