/*
 * Runs small scenes through the stepped physics world and checks which contact and trigger
 * messages reach the components on either side, in what order, and what a handler may change while
 * messages are being delivered. The tests build boxes with the fixture's helpers, advance the
 * world with frames() and then read positions or the counts their components kept. Handlers run
 * inside frames(), so components and their settings have to be in place before the frame whose
 * contact they should hear. Gravity and the layer matrix are set through static Physics2D calls,
 * apart from any single object.
 */
#include <functional>

#include "PhysicsFixture.h"

using namespace engine;

// The ground's top is at 0.5 and the crate is 1 tall, so a landed crate rests with its centre near
// y = 1. A centre below -1 can therefore only mean that it passed through.
TEST_F(PhysicsTest, LayerMatrixKeepsTwoLayersApart) {
    struct Case {
        const char* name;
        bool separate;   // layers 8 and 9 do not collide
        int layerLater;  // the crate's layer after it landed (-1: unchanged)
        bool fallsThrough;
        bool ignorePair = false;  // the two colliders ignore each other
    };
    const Case cases[] = {
        {"same matrix", false, -1, false},
        {"layers apart", true, -1, true},
        {"moved onto a separate layer at run time", true, 9, true},
        {"moved onto a layer that collides", false, 3, false},
        {"the pair ignores each other", false, -1, true, true},
    };
    float x = -40;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Written in every pass, with true as well as false, so that a case never runs on the
        // setting of the one before it.
        Physics2D::setLayerCollision(8, 9, !k.separate);
        // Asked with the layers swapped, so the matrix has to answer the same for (9, 8) as for
        // (8, 9).
        EXPECT_EQ(Physics2D::layersCollide(9, 8), !k.separate);
        GameObject* ground = box("ground", {x, 0}, {4, 1}, BodyType::Static, 8);
        // A crate that changes layer later starts on layer 0, so that it lands first; the others
        // start on layer 9 and meet the matrix on their way down.
        GameObject* crate = box("crate", {x, 2}, {1, 1}, BodyType::Dynamic, k.layerLater >= 0 ? 0 : 9);
        if (k.ignorePair)
            Physics2D::ignoreCollision(ground->getComponent<Collider2D>(), crate->getComponent<Collider2D>());
        frames(60);
        if (k.layerLater >= 0) {
            EXPECT_GT(body(crate).position().y, 0.9f) << "rests while on a layer that collides";
            frames(60);  // long enough to fall asleep on the ground
            // The new layer must take effect on a contact that already exists and on a body at
            // rest: going from 0 to 9 with the layers apart, the crate has to drop, while going to
            // 3 must leave it lying.
            crate->setLayer(k.layerLater);
            frames(60);
        }
        EXPECT_EQ(body(crate).position().y < -1.f, k.fallsThrough);
        destroy(ground);
        destroy(crate);
        // Gives the next case a column of its own; the grounds are 4 wide and 20 apart.
        x += 20;
    }
}

// The zone covers y from 0 to 2 and the crate stands in it from 0 to 1, so the crate touches a
// trigger and the solid floor at once. Its log must keep the two kinds apart.
TEST_F(PhysicsTest, TriggerReportsEnterOnceAndAgainAfterBeingReenabled) {
    floor(0);
    GameObject* zone = box("zone", {0, 1}, {4, 2}, BodyType::Static);
    auto* zoneCollider = zone->getComponent<Collider2D>();
    zoneCollider->setTrigger(true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    GameObject* crate = box("crate", {0, 0.5f});
    auto* crateLog = crate->addComponent<ContactLog>();
    frames(100);  // the crate rests inside and falls asleep
    EXPECT_FALSE(body(crate).isAwake());
    // Still 1 after 100 frames: neither resting nor falling asleep may end the touch and begin it
    // again.
    EXPECT_EQ(zoneLog->triggerEnter, 1);
    EXPECT_EQ(crateLog->triggerEnter, 1);
    EXPECT_GT(crateLog->triggerStay, 0);
    EXPECT_EQ(crateLog->enter, 1) << "the floor, once";

    // Switching the collider off must end the touch within one step although nothing moved, and
    // switching it on again must count as a new touch for both sides.
    zoneCollider->setEnabled(false);
    frames(1);
    EXPECT_EQ(crateLog->triggerExit, 1);
    zoneCollider->setEnabled(true);
    frames(2);
    EXPECT_EQ(crateLog->triggerEnter, 2);
    EXPECT_EQ(zoneLog->triggerEnter, 2);

    // A solid collider turned into a trigger: the collision ends and the trigger begins.
    crate->getComponent<Collider2D>()->setTrigger(true);
    frames(2);
    EXPECT_EQ(crateLog->exit, 1);
    // The count stood at 2, so a third enter has to come from this change. The check is a lower
    // bound because the zone may report again too.
    EXPECT_GE(crateLog->triggerEnter, 3) << "the floor now reports as a trigger";
    EXPECT_EQ(crateLog->enter, 1);
}

// What a collision handler may do to the world while messages are being sent.
TEST_F(PhysicsTest, HandlersMayChangeTheWorldDuringDispatch) {
    struct Actor : Component {
        std::function<void(Actor&, const Collision2D&)> act;
        // Both actors point at the same counter in the test, so it adds up the enters of the two
        // sides. It must be set before the first contact, since the handler writes through it
        // unchecked.
        int* calls = nullptr;
        void onCollisionEnter(const Collision2D& c) override {
            // Counted before acting, since the action may destroy this very object.
            ++*calls;
            if (act) act(*this, c);
        }
        void onCollisionStay(const Collision2D& c) override {
            // Stays that follow the action must still name a collider, and never an object whose
            // destruction has been requested.
            ASSERT_NE(c.collider, nullptr);
            EXPECT_FALSE(c.gameObject->isDestroyRequested());
        }
    };
    struct Case {
        const char* name;
        std::function<void(Actor&, const Collision2D&)> act;
        // Receives null for an object that was destroyed, so a check that uses one asserts it
        // first.
        std::function<void(GameObject* a, GameObject* b, int calls)> check;
    };
    const Case cases[] = {
        {"destroy the other object", [](Actor&, const Collision2D& c) { destroy(c.gameObject); },
         [](GameObject*, GameObject*, int calls) { EXPECT_EQ(calls, 1) << "the destroyed side hears nothing"; }},
        {"destroy both",
         [](Actor& me, const Collision2D& c) {
             destroy(c.gameObject);
             destroy(&me.gameObject());
         },
         [](GameObject*, GameObject*, int calls) { EXPECT_EQ(calls, 1); }},
        {"reparent under the other",
         [](Actor& me, const Collision2D& c) { me.transform().setParent(&c.gameObject->transform()); },
         [](GameObject* a, GameObject* b, int) {
             ASSERT_NE(a, nullptr);
             ASSERT_NE(b, nullptr);
             // Both sides run the same action, so either of the two may end up as the child.
             EXPECT_TRUE(a->transform().parent() == &b->transform() || b->transform().parent() == &a->transform());
         }},
        {"weld to the other",
         [](Actor& me, const Collision2D& c) {
             // The second side to hear the contact finds the joint already made and leaves it.
             // Without this test both would add one, and the body would list two joints instead of
             // 1.
             if (me.getComponent<FixedJoint2D>() || c.gameObject->getComponent<FixedJoint2D>()) return;
             me.gameObject().addComponent<FixedJoint2D>()->setConnectedBody(c.rigidbody);
         },
         [](GameObject* a, GameObject*, int) {
             ASSERT_NE(a, nullptr);
             EXPECT_EQ(a->getComponent<Rigidbody2D>()->joints().size(), 1u);
         }},
        {"change layers", [](Actor& me, const Collision2D&) { me.gameObject().setLayer(7); },
         [](GameObject* a, GameObject* b, int) {
             ASSERT_NE(a, nullptr);
             EXPECT_EQ(a->layer(), 7);
             EXPECT_EQ(b->layer(), 7);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Physics2D::setGravity({0, 0});
        // Held by Ref, which reads as null once the object is destroyed, so the checks and the
        // clean-up below can test it. The facing sides start 2 apart and close at a combined speed
        // of 10.
        Ref<GameObject> a = box("a", {-1.5f, 0});
        Ref<GameObject> b = box("b", {1.5f, 0});
        auto* actA = a->addComponent<Actor>();
        auto* actB = b->addComponent<Actor>();
        int calls = 0;
        actA->act = actB->act = k.act;
        actA->calls = actB->calls = &calls;
        body(a.get()).setVelocity({5, 0});
        body(b.get()).setVelocity({-5, 0});
        frames(30);
        EXPECT_GE(calls, 1);
        k.check(a.get(), b.get(), calls);
        if (a) destroy(a.get());
        if (b) destroy(b.get());
        // Lets the destruction take effect before the next case puts boxes in the same places.
        frames(1);
    }
}

TEST_F(PhysicsTest, StepAndItsMessagesComeBeforeTheFramesUpdates) {
    struct Watcher : Component {
        bool messaged = false;  // a contact message since the last update
        int updatesAfterEnter = 0, mismatches = 0;
        void onCollisionEnter(const Collision2D&) override { messaged = true; }
        void update() override {
            // Clearing the flag below means an update counts at most once, however many enters
            // came before it. A total of 1 says that the landing's messages all fell before a
            // single update.
            if (messaged) ++updatesAfterEnter;
            messaged = false;
            auto* rb = getComponent<Rigidbody2D>();
            if (Vec2::distance(transform().position(), rb->position()) > 1e-5f) ++mismatches;
        }
    };
    floor(0);
    GameObject* crate = box("crate", {0, 1});
    auto* w = crate->addComponent<Watcher>();
    frames(60);
    EXPECT_EQ(w->updatesAfterEnter, 1) << "the landing is known to the update of its own frame";
    EXPECT_EQ(w->mismatches, 0) << "updates see the object where this frame's step left its body";
}

// Messages reach handlers a class inherits, and only the kind it handles.
TEST_F(PhysicsTest, InheritedHandlersHearTheirMessages) {
    struct Hits : Component {
        int enters = 0;
        void onCollisionEnter(const Collision2D&) override { ++enters; }
    };
    // Declares no handler of its own, so its messages must be found through the base class.
    struct LaterHits : Hits {};
    struct Touches : Component {
        int enters = 0;
        void onTriggerEnter(Collider2D&) override { ++enters; }
    };
    floor(0);
    GameObject* zone = box("zone", {0, 1}, {4, 2}, BodyType::Static);
    zone->getComponent<Collider2D>()->setTrigger(true);
    GameObject* crate = box("crate", {0, 0.5f});
    auto* hits = crate->addComponent<LaterHits>();
    auto* touches = crate->addComponent<Touches>();
    frames(10);
    // The crate has two touches, yet each component counts one: the floor must not reach the
    // trigger handler, nor the zone the collision handler.
    EXPECT_EQ(hits->enters, 1) << "the floor";
    EXPECT_EQ(touches->enters, 1) << "the zone";
}

// Stay messages are gathered only once some component of the world handles one; one added to a
// crate resting on the floor, and in a zone, hears both stays from its next step on.
TEST_F(PhysicsTest, AStayHandlerAddedLateHearsTouchesThatBeganBeforeIt) {
    // Handles enters only, so its presence must not switch on the gathering of stays.
    struct Enters : Component {
        int enters = 0;
        void onCollisionEnter(const Collision2D&) override { ++enters; }
    };
    floor(0);
    GameObject* zone = box("zone", {0, 1}, {4, 2}, BodyType::Static);
    zone->getComponent<Collider2D>()->setTrigger(true);
    GameObject* crate = box("crate", {0, 0.5f});
    auto* enters = crate->addComponent<Enters>();
    frames(10);
    EXPECT_FALSE(world.staysHeard()) << "nothing here handles a stay";
    EXPECT_EQ(enters->enters, 1);
    ContactLog* log;
    {
        // The braces close the scope before staysHeard() is read below.
        World::BuildScope scope(world);
        log = crate->addComponent<ContactLog>();
    }
    EXPECT_TRUE(world.staysHeard());
    frames(3);
    EXPECT_GE(log->stay, 2) << "the floor, every step";
    EXPECT_GE(log->triggerStay, 2) << "the zone, every step";
    EXPECT_EQ(log->enter, 0) << "those touches began before it";
    EXPECT_EQ(enters->enters, 1);
}

// A contact's two sides both hear it, the side whose collider asks to hear first before the other,
// whichever the step met first; then the first may destroy the second.
TEST_F(PhysicsTest, AColliderThatHearsFirstHearsAContactBeforeTheOtherSideDestroysIt) {
    struct Taker : Component {
        std::vector<std::string>* order = nullptr;
        void onCollisionEnter(const Collision2D& c) override {
            // Recorded before destroying, so the order shows each side that was reached, in turn.
            order->push_back(gameObject().name());
            // Only the piece's handler meets an object named "item", so only the piece destroys;
            // the item merely records.
            if (c.gameObject->name() == "item") destroy(c.gameObject);
        }
        void onTriggerEnter(Collider2D& other) override {
            order->push_back(gameObject().name());
            if (other.gameObject().name() == "item") destroy(&other.gameObject());
        }
    };
    struct Case {
        const char* name;
        bool itemMadeFirst;
        bool trigger;
    };
    for (const Case& k : {Case{"item made last", false, false}, Case{"item made first", true, false},
                          Case{"trigger, made last", false, true}, Case{"trigger, made first", true, true}}) {
        SCOPED_TRACE(k.name);
        Physics2D::setGravity({0, 0});
        std::vector<std::string> order;
        Ref<GameObject> item, piece;
        // Overlapping from the start: they meet in their first step.
        if (k.itemMadeFirst) item = box("item", {0, 0});
        piece = box("piece", {0.5f, 0});
        if (!k.itemMadeFirst) item = box("item", {0, 0});
        item->getComponent<Collider2D>()->setHearsContactsFirst(true);
        item->getComponent<Collider2D>()->setTrigger(k.trigger);
        for (GameObject* o : {item.get(), piece.get()}) o->addComponent<Taker>()->order = &order;
        frames(3);
        // Had the piece heard first, it would have destroyed the item before its turn and the list
        // would hold "piece" alone.
        EXPECT_EQ(order, (std::vector<std::string>{"item", "piece"}));
        EXPECT_FALSE(item);
        destroy(piece.get());
        frames(1);
    }
}

// A handler that moves its object onto a layer that the other's no longer touches ends what that
// contact, and every other contact of the step, still had to say to the two of them.
TEST_F(PhysicsTest, MessagesOfAPairThatNoLongerTouchesAreDroppedButItsExitStillComes) {
    struct Mover : Component {
        int enters = 0, exits = 0;
        // Below 0 the object stays on its layer; only the mover is given a target.
        int moveTo = -1;
        void onCollisionEnter(const Collision2D& c) override {
            ++enters;
            if (moveTo >= 0 && c.gameObject->layer() == 4) gameObject().setLayer(moveTo);
        }
        void onCollisionExit(const Collision2D&) override { ++exits; }
    };
    Physics2D::setGravity({0, 0});
    Physics2D::setLayerCollision(3, 4, false);  // 1 touches 4, 3 does not
    // Overlapping from the start: all three pairs meet in the first step.
    GameObject* mover = box("mover", {0, 0}, {1, 1}, BodyType::Dynamic, 1);
    GameObject* left = box("left", {-0.9f, 0}, {1, 1}, BodyType::Dynamic, 4);
    GameObject* right = box("right", {0.9f, 0}, {1, 1}, BodyType::Dynamic, 4);
    // Spans x from -0.2 to 0.2, clear of the side boxes that end at -0.4 and 0.4, so it overlaps
    // the mover alone.
    GameObject* plain = box("plain", {0, 0.9f}, {0.4f, 1}, BodyType::Dynamic, 0);  // touches every layer
    // Needed so that the mover changes layer before a side box hears of their contact.
    mover->getComponent<Collider2D>()->setHearsContactsFirst(true);
    auto* m = mover->addComponent<Mover>();
    m->moveTo = 3;
    auto* l = left->addComponent<Mover>();
    auto* r = right->addComponent<Mover>();
    auto* p = plain->addComponent<Mover>();
    frames(3);
    EXPECT_EQ(mover->layer(), 3);
    // The other layer-4 box is missing from the count: by its turn the mover is on layer 3, so
    // that message is dropped for both sides.
    EXPECT_EQ(m->enters, 2) << "the first layer-4 box and the plain one";
    EXPECT_EQ(l->enters + r->enters, 0) << "the move came before either heard its contact";
    EXPECT_EQ(p->enters, 1) << "a pair the new layer still touches hears on";
    frames(3);
    // Each side box gets an exit without ever having had an enter, so handlers cannot count on the
    // two being paired.
    EXPECT_EQ(l->exits + r->exits, 2) << "the pairs that parted say so";
}
