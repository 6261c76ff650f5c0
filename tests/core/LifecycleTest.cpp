/*
 * Pins down how objects and components live and die in a world: when waking, enabling, starting
 * and destroying happen, in which order, and what other code may still touch meanwhile. Most tests
 * attach recorders or small probe components, run a few frames and compare the log or the handles.
 * A rule behind many of them is that destruction asked for inside a callback waits until that
 * callback returns, whereas outside one it has happened by the time the call comes back.
 * Templates, scenes, actions and systems are tested against the same rules.
 */
#include "CoreFixture.h"

#include <algorithm>
#include <random>
#include <string>

using namespace engine;

TEST_F(CoreTest, StepsRunInOrderAndStartComesAtFirstActiveFrame) {
    GameObject* go = GameObject::create("a");
    // Deactivated before the component is added, so its waking is held back until the first
    // activation.
    go->setActive(false);
    auto* r = go->addComponent<Recorder>(&log, "a");
    frames(2);
    EXPECT_TRUE(log.empty()) << "an inactive object is not woken";
    go->setActive(true);
    // Both steps run inside setActive itself; only the start step waits for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
    EXPECT_EQ(r->updates, 0);
    frames(1);
    EXPECT_EQ(log.back(), "a:start");
    EXPECT_EQ(r->updates, 1);
    // on-enable only on an inactive-to-active change
    go->setActive(true);
    // One real off-and-on change brings the enable count to two, while start stays at one because
    // it runs once in a component's life.
    go->setActive(false);
    go->setActive(true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:enable"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:start"), 1);
    world.destroy(go);
    EXPECT_EQ(log.back(), "a:destroy");
    // Destroying an active object disables it first, so the disable line comes just before the
    // destroy line.
    EXPECT_EQ(log[log.size() - 2], "a:disable");
}

TEST_F(CoreTest, TemplateBuilderSetsFieldsBeforeCreationStep) {
    struct Probe : Component {
        int value = 0, seenAtAwake = -1;
        void awake() override { seenAtAwake = value; }
    };
    world.registerTemplate("probe", [] {
        GameObject* go = GameObject::create("probe");
        // The value is set after addComponent returns, so awake sees 7 only because waking is held
        // back until the builder is done. Had it run inside addComponent, it would have seen 0.
        go->addComponent<Probe>()->value = 7;
        return go;
    });
    GameObject* go = world.instantiate("probe", {3, 4}, 90.f);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->getComponent<Probe>()->seenAtAwake, 7);
    EXPECT_FLOAT_EQ(go->transform().position().x, 3);
    EXPECT_NEAR(go->transform().rotation(), 90.f, 1e-4);
    EXPECT_EQ(world.instantiate("missing", {0, 0}), nullptr);
}

TEST_F(CoreTest, AnInspectedTemplateIsBuiltButNeverRuns) {
    world.registerTemplate("watched", [this] {
        GameObject* go = GameObject::create("watched");
        go->addComponent<Recorder>(&log, "root");
        GameObject::create("child", &go->transform())->addComponent<Recorder>(&log, "child");
        return go;
    });
    const size_t before = world.objectCount();
    std::vector<std::string> seen;
    // Builds the template, hands the root to the function and discards the result, so both
    // recorders are found yet the log stays empty and the object count returns to what it was.
    EXPECT_TRUE(world.inspectTemplate("watched", [&](GameObject& go) {
        for (Recorder* r : go.getComponentsInChildren<Recorder>(true)) seen.push_back(r->id);
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "child"}));
    frames(2);
    EXPECT_TRUE(log.empty()) << log.front();  // no awake, enable, start, disable or destroy
    EXPECT_EQ(world.objectCount(), before);
    // For an unknown name the function must not be called at all, hence the failure inside it.
    EXPECT_FALSE(world.inspectTemplate("missing", [](GameObject&) { FAIL(); }));
    EXPECT_EQ(world.templateNames(), (std::vector<std::string>{"watched"}));
}

TEST_F(CoreTest, DestroyTakesEffectAfterTheCurrentCallback) {
    // Asks for the destruction in update and looks again in lateUpdate of the same frame, so one
    // frame shows both sides: the object is usable until update returns and gone by the next
    // phase.
    struct Killer : Component {
        Ref<GameObject> victim;
        bool usableAfterRequest = false, goneAfterCallback = false;
        void update() override {
            if (!victim) return;
            GameObject* v = victim.get();
            world().destroy(v);
            world().destroy(v);  // a second request is harmless
            usableAfterRequest = victim && v->name() == "victim";
        }
        void lateUpdate() override { goneAfterCallback = !victim; }
    };
    GameObject* victim = GameObject::create("victim");
    GameObject* child = GameObject::create("child", &victim->transform());
    Ref<GameObject> childRef(child);
    auto* k = GameObject::create("killer")->addComponent<Killer>();
    k->victim = victim;
    frames(1);
    EXPECT_TRUE(k->usableAfterRequest);
    EXPECT_TRUE(k->goneAfterCallback);
    EXPECT_FALSE(childRef) << "children go with their parent";
}

TEST_F(CoreTest, DestroyWithDelayUsesGameTime) {
    struct Rec {
        double delay;
        int framesAlive;  // at 60 fps
    };
    // At 60 frames a second, 0.5 s is 30 frames and 1.0 s is 60; one frame of slack absorbs
    // rounding in the summed time.
    for (Rec c : {Rec{0.5, 30}, Rec{1.0, 60}}) {
        GameObject* go = GameObject::create("timed");
        Ref<GameObject> ref(go);
        world.destroy(go, static_cast<float>(c.delay));
        int alive = 0;
        // The cap ends the loop if the object never goes, so a failure shows as a wrong count and
        // not as a hang.
        while (ref && alive < 1000) {
            frames(1);
            if (ref) ++alive;
        }
        EXPECT_NEAR(alive, c.framesAlive, 1) << c.delay;
    }
    // time scale 0 holds it
    GameObject* go = GameObject::create("paused");
    Ref<GameObject> ref(go);
    world.destroy(go, 0.1f);
    world.setTimeScale(0);
    // Half a second of real time goes by, five times the delay, but no game time. The 10 frames
    // after resuming add about 0.17 s, enough for the 0.1 s.
    frames(30);
    EXPECT_TRUE(ref);
    world.setTimeScale(1);
    frames(10);
    EXPECT_FALSE(ref);
}

// Hundreds of timed destructions asked for in a jumbled order: each object goes in the first frame
// whose time reaches its own, those due in one frame in the order they were asked for, and an
// object destroyed early leaves its entry harmless.
TEST_F(CoreTest, ManyTimedDestroysGoWhenDueInTheOrderAsked) {
    struct Pending {
        Ref<GameObject> ref;
        double at;
        int asked;
    };
    std::vector<Pending> pending;
    // A fixed seed gives the same jumbled delays on each run with the same library.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> delay(0.01f, 1.5f);
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::create("t" + std::to_string(i));
        go->addComponent<Recorder>(&log, std::to_string(i));
        // Every tenth object, 30 in all, gets exactly 0.5 s, so many fall due in one frame and the
        // order among them can be checked.
        float d = i % 10 == 0 ? 0.5f : delay(rng);  // some share one time
        world.destroy(go, d);
        pending.push_back({Ref<GameObject>(go), world.time() + d, i});
    }
    // Its timed entry is still waiting when the object is gone, and must do nothing when it falls
    // due.
    world.destroy(pending[7].ref.get());  // gone before its time
    frames(1);
    // Drops the waking lines, the early destruction of object 7 and any that fell due in the first
    // frame, so that the loop starts with a clean log.
    log.clear();
    // 120 frames are 2 s, past the longest delay of 1.5 s, so every object comes due within the
    // loop.
    for (int f = 0; f < 120; ++f) {
        frames(1);
        std::vector<int> order;
        for (const std::string& line : log)
            if (line.ends_with(":destroy")) order.push_back(std::stoi(line));
        // The id in the log is the number in which the object was asked for, and stoi stops at the
        // colon, so "12:destroy" gives 12. Ascending numbers within a frame therefore mean the
        // asking order was kept.
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "frame " << f;
        log.clear();
        for (const Pending& p : pending)
            EXPECT_EQ(static_cast<bool>(p.ref), p.asked != 7 && p.at > world.time() + 1e-6)
                << "object " << p.asked << " due at " << p.at << ", now " << world.time();
    }
}

TEST_F(CoreTest, HandlesReadNoneAfterDestroy) {
    GameObject* go = GameObject::create("x");
    auto* r = go->addComponent<Recorder>(nullptr, "x");
    Ref<GameObject> g(go);
    Ref<Recorder> c(r);
    // A handle to the base class made from one to the derived class follows the same component, so
    // both must read none together.
    Ref<Component> base(c);
    EXPECT_TRUE(g && c && base);
    // Destroying a component leaves its owner alive, so only the two component handles go empty.
    world.destroy(r);
    EXPECT_TRUE(g);
    EXPECT_FALSE(c);
    EXPECT_FALSE(base);
    EXPECT_EQ(go->getComponent<Recorder>(), nullptr);
    world.destroy(go);
    EXPECT_FALSE(g);
    EXPECT_EQ(g.get(), nullptr);
}

TEST_F(CoreTest, FindByTypeAndTagSkipInactiveAndKeepCreationOrder) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 4; ++i) {
        std::string name = "t";
        name += std::to_string(i);
        GameObject* go = GameObject::create(name);
        // Objects 0 and 2 get Player_L, 1 and 3 get Player_R. With 2 inactive, the left search
        // finds only 0 and the right one finds 1 and then 3.
        go->setTag(i % 2 ? "Player_R" : "Player_L");
        made.push_back(go);
    }
    made[2]->setActive(false);
    auto left = world.findObjectsWithTag("Player_L");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], made[0]);
    auto right = world.findObjectsWithTag("Player_R");
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0], made[1]);
    EXPECT_EQ(right[1], made[3]);
    made[0]->addComponent<Recorder>(nullptr, "0");
    made[1]->addComponent<Recorder>(nullptr, "1");
    EXPECT_EQ(world.findObjectOfType<Recorder>(), made[0]->getComponent<Recorder>());
    // With the oldest match gone, the search moves on to the next one in creation order.
    world.destroy(made[0]);
    EXPECT_EQ(world.findObjectOfType<Recorder>(), made[1]->getComponent<Recorder>());
}

TEST_F(CoreTest, SceneLoadRunsDestructionStepsAndKeepsPersistentObjects) {
    int builds = 0;
    bool tearDownSeen = false;
    struct TeardownProbe : Component {
        bool* seen;
        explicit TeardownProbe(bool* s) : seen(s) {}
        // Writes to a flag owned by the test, because the probe itself no longer exists when the
        // result is read.
        void onDestroy() override { *seen = world().isTearingDown(); }
    };
    world.registerScene("A", [&] {
        GameObject::create("inA")->addComponent<Recorder>(&log, "inA");
        GameObject::create("probe")->addComponent<TeardownProbe>(&tearDownSeen);
    });
    world.registerScene("B", [&] { ++builds; });
    world.loadSceneNow("A");
    GameObject* keeper = GameObject::create("keeper");
    keeper->addComponent<Recorder>(&log, "keeper");
    // The keeper is made while A is the active scene, so without this mark it would be destroyed
    // along with A.
    world.dontDestroyOnLoad(keeper);
    Ref<GameObject> keep(keeper);
    world.loadScene("B");
    world.loadScene("B");  // twice in one frame loads once
    // loadScene only notes the request; the switch happens within the next runFrame, unlike
    // loadSceneNow above.
    EXPECT_EQ(world.activeScene(), "A") << "applied after the frame";
    frames(1);
    EXPECT_EQ(world.activeScene(), "B");
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(keep);
    EXPECT_NE(std::find(log.begin(), log.end(), "inA:destroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "keeper:destroy"), log.end());
    EXPECT_TRUE(tearDownSeen);
    EXPECT_FALSE(world.isTearingDown());
}

TEST_F(CoreTest, ActionFiresOverASnapshotAndSkipsDeadOwners) {
    Action<int> list;
    std::vector<std::string> calls;
    GameObject* go = GameObject::create("owner");
    auto* owner = go->addComponent<Recorder>(nullptr, "o");
    list.add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        // Adds a listener while the list is being fired. The first firing works on the listeners
        // it began with, so "late" is not called until the second, which in turn adds another one
        // that does not run yet.
        list.add([&](int) { calls.push_back("late"); });  // joins the next firing only
    });
    list.add(*owner, [&](int) { calls.push_back("owned"); });
    list.fire(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "owned"}));
    calls.clear();
    world.destroy(go);
    list.fire(2);
    EXPECT_EQ(calls[0], "first2");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "owned"), 0);
    // Exactly one: the listener added in the first firing runs, the one added during this firing
    // does not.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late"), 1);

    Action<> two;
    GameObject* a = GameObject::create("a");
    auto* ca = a->addComponent<Recorder>(nullptr, "a");
    int n = 0;
    two.add(*ca, [&] { ++n; });
    two.add(*ca, [&] { ++n; });
    two.add([&] { n += 10; });
    // Removes both entries of that owner at once. Only the listener without an owner is left, so n
    // ends at 10 and not 11 or 12.
    two.removeOwner(*ca);
    two.fire();
    EXPECT_EQ(n, 10);
    EXPECT_EQ(two.size(), 1u);
}

TEST_F(CoreTest, ASystemCreatedInsideAHookJoinsTheNextPhase) {
    struct Late : System {
        explicit Late(World&) {}
        int frames = 0;
        void preFrame() override { ++frames; }
    };
    struct Maker : System {
        World& w;
        explicit Maker(World& world) : w(world) {}
        void preFrame() override {
            // Asked for in each frame, but only the first request creates the system; later ones
            // get the same one back.
            for (int i = 0; i < 1; ++i) w.system<Late>();
        }
    };
    world.system<Maker>();
    frames(3);
    ASSERT_NE(world.findSystem<Late>(), nullptr);
    // Created during the pre-frame phase of frame 1, it misses that phase and counts frames 2 and
    // 3.
    EXPECT_EQ(world.findSystem<Late>()->frames, 2);
}

TEST_F(CoreTest, EnabledFlagGatesStepsAndItsStepsRunAsCallbacks) {
    GameObject* go = GameObject::create("e");
    auto* r = go->addComponent<Recorder>(&log, "e");
    r->setEnabled(false);
    frames(2);
    // The object is active, so adding the component wakes and enables it at once and the flag then
    // disables it. As it was never enabled during a frame, start has not run and waits for the
    // next enabling.
    EXPECT_EQ(log, (std::vector<std::string>{"e:awake", "e:enable", "e:disable"}));
    EXPECT_FALSE(r->started());
    EXPECT_EQ(r->updates, 0);
    r->setEnabled(true);
    EXPECT_EQ(log.back(), "e:enable");
    frames(1);
    EXPECT_EQ(log.back(), "e:start");
    EXPECT_EQ(r->updates, 1);

    // A destroy asked for inside on-disable waits until that step returns.
    struct SelfDestroy : Component {
        // Points to a variable of the test, which outlives the component and can be read after it
        // is gone.
        bool* usable = nullptr;
        void onDisable() override {
            world().destroy(&gameObject());
            *usable = gameObject().name() == "s";
        }
    };
    bool usable = false;
    auto* s = GameObject::create("s")->addComponent<SelfDestroy>();
    s->usable = &usable;
    Ref<SelfDestroy> ref(s);
    s->setEnabled(false);
    EXPECT_TRUE(usable);
    EXPECT_FALSE(ref) << "gone once the step returned";
}

TEST_F(CoreTest, ActivatedInsideABuilderIsWokenWhenTheBuildEnds) {
    GameObject* pooled = GameObject::create("pooled");
    pooled->setActive(false);
    auto* r = pooled->addComponent<Recorder>(&log, "p");
    world.registerTemplate("activator", [pooled] {
        // Activation inside a builder is put off like the waking of the new objects: awake and
        // enable run once the build ends, before instantiate returns.
        pooled->setActive(true);
        return GameObject::create("activator");
    });
    world.instantiate("activator", {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable"}));
    frames(1);
    EXPECT_TRUE(r->started());
    EXPECT_EQ(r->updates, 1);
}

TEST_F(CoreTest, WhatDestructionStepsAttachToADyingObjectGoesWithIt) {
    // on-destroy moves an outsider under the dying object, and a dying piece under a live one.
    struct Shuffler : Component {
        Ref<GameObject> outsider, keeper;
        void onDestroy() override {
            if (outsider) outsider->transform().setParent(&transform());
            // The child at index 0 is the piece, as it was attached before the outsider. It moves
            // under the keeper although it is already marked to go.
            if (keeper && transform().childCount() > 0) transform().child(0)->setParent(&keeper->transform());
        }
    };
    GameObject* dying = GameObject::create("dying");
    GameObject* piece = GameObject::create("piece", &dying->transform());
    GameObject* outsider = GameObject::create("outsider");
    GameObject* keeper = GameObject::create("keeper");
    auto* s = dying->addComponent<Shuffler>();
    s->outsider = outsider;
    s->keeper = keeper;
    Ref<GameObject> pieceRef(piece), outsiderRef(outsider), keeperRef(keeper);
    world.destroy(dying);
    EXPECT_FALSE(outsiderRef) << "attached while dying, so it goes too";
    EXPECT_FALSE(pieceRef) << "a dying piece stays dying wherever it is moved";
    ASSERT_TRUE(keeperRef);
    // The keeper must not be left with a link to the piece that was moved under it and then
    // destroyed.
    EXPECT_EQ(keeper->transform().childCount(), 0);
    frames(1);
}

TEST_F(CoreTest, ObjectsMadeWhileASceneIsTornDownDoNotReachTheNextScene) {
    struct Spawner : Component {
        // Runs while scene A is being taken down, so the new object appears after the destruction
        // has begun and must still be swept away before B is in place.
        void onDestroy() override { GameObject::create("leftover"); }
    };
    world.registerScene("A", [] { GameObject::create("a")->addComponent<Spawner>(); });
    world.registerScene("B", [] {});
    world.loadSceneNow("A");
    world.loadScene("B");
    frames(1);
    EXPECT_EQ(world.activeScene(), "B");
    EXPECT_EQ(world.find("leftover"), nullptr);
}

TEST_F(CoreTest, AnObjectThatDestroysItselfWhenWokenGoesOnceActivationEnds) {
    // As a second copy of a one-per-game object does.
    struct Duplicate : Component {
        // The request comes during waking, so the object stays whole until the activation that
        // woke it has finished.
        void awake() override { world().destroy(&gameObject()); }
    };
    world.registerTemplate("dup", [] {
        GameObject* go = GameObject::create("dup");
        go->addComponent<Duplicate>();
        GameObject::create("child", &go->transform());
        return go;
    });
    EXPECT_EQ(world.instantiate("dup", {0, 0}), nullptr) << "none rather than a freed object";
    EXPECT_EQ(world.objectCount(), 0u);
    enum class Way { SetActive, Reparent };
    // Both ways turn an object active that was built under an inactive holder: activating the
    // holder, or moving the object out from under it to the top level.
    for (Way way : {Way::SetActive, Way::Reparent}) {
        GameObject* holder = GameObject::create("holder");
        holder->setActive(false);
        GameObject* go = GameObject::create("dup", &holder->transform());
        go->addComponent<Duplicate>();
        // Added after the component that asks for the destruction, so the object still has a
        // further component on it when the request is made.
        go->addComponent<Recorder>(&log, "later");
        GameObject* child = GameObject::create("child", &go->transform());
        Ref<GameObject> ref(go), childRef(child);
        if (way == Way::SetActive) holder->setActive(true);
        else go->transform().setParent(nullptr);
        EXPECT_FALSE(ref);
        EXPECT_FALSE(childRef);
    }
}
