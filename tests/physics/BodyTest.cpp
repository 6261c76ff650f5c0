/*
 * Checks that a rigid body and its game object keep the same pose, whichever of the two is moved,
 * and that mass, constraints, direct moves, gravity and forces act with the expected numbers. The
 * tests place boxes, set the body's state, run frames and read the result back; one frame is one
 * fixed step of 0.02 s. Gravity is a global setting: tests that measure something else switch it
 * off, and the gravity test expects the default of -9.81 when it begins. Cases that share a world
 * stand 10 units apart, so their boxes do not touch.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, FallingBodyLandsOnAnEdgeAndItsObjectFollows) {
    floor(0);
    GameObject* crate = box("crate", {0, 5});
    auto* log = crate->addComponent<ContactLog>();
    // 150 frames are 3 s. The fall of 4.5 units, from 5 to the resting height of 0.5, takes a
    // little under 1 s, which leaves the rest for the crate to settle.
    frames(150);
    Rigidbody2D& rb = body(crate);
    EXPECT_NEAR(rb.position().y, 0.5f, 0.03f) << "rests on the floor, half its height up";
    EXPECT_NEAR(rb.velocity().y, 0.f, 0.05f);
    EXPECT_NEAR(crate->transform().position().x, rb.position().x, 1e-4f);
    EXPECT_NEAR(crate->transform().position().y, rb.position().y, 1e-4f);
    // It lands on the joint of two floor segments: still one collider pair, one message.
    EXPECT_EQ(log->enter, 1);
    // An exit here would mean that the crate had bounced or lost contact while resting.
    EXPECT_EQ(log->exit, 0);
    ASSERT_FALSE(log->lastEnter.contacts.empty());
    EXPECT_GT(log->lastEnter.contacts[0].normal.y, 0.9f) << "normal points from the floor toward the crate";
    // The relative velocity is the other body's minus the crate's own: 0 minus a downward speed of
    // about 9.4 points up.
    EXPECT_GT(log->lastEnter.relativeVelocity.y, 1.f) << "the floor approaches the falling crate";
    EXPECT_EQ(log->lastEnter.rigidbody, nullptr) << "the floor is static";
}

TEST_F(PhysicsTest, BodyFollowsWhenGameCodeMovesItsObjectOrAParent) {
    // Without gravity, a change in the body's position can come only from the transforms moved
    // below.
    Physics2D::setGravity({0, 0});
    GameObject* root = GameObject::create("root");
    GameObject* piece = box("piece", {1, 0}, {1, 1}, BodyType::Dynamic, 0, &root->transform());
    frames(1);
    root->transform().setPosition({10, 2});
    frames(1);
    // The piece sits at (1, 0) under its parent, so a parent at (10, 2) puts it at (11, 2).
    EXPECT_NEAR(body(piece).position().x, 11.f, 1e-4f);
    EXPECT_NEAR(body(piece).position().y, 2.f, 1e-4f);
    root->transform().setRotation(90);
    frames(1);
    // A quarter turn of the parent swings the offset from (1, 0) to (0, 1), so the piece moves to
    // (10, 3) and turns with it.
    EXPECT_NEAR(body(piece).position().x, 10.f, 1e-3f);
    EXPECT_NEAR(body(piece).position().y, 3.f, 1e-3f);
    EXPECT_NEAR(mathf::wrapAngle(body(piece).rotation()), 90.f, 1e-2f);
    // The body moves again: the object under the turned parent follows it.
    body(piece).setVelocity({0, 5});
    frames(1);
    EXPECT_NEAR(piece->transform().position().y, body(piece).position().y, 1e-4f);
    EXPECT_NEAR(piece->transform().rotation(), 90.f, 1e-2f);
    // Under a mirrored parent the object still turns the way its body does.
    root->transform().setLocalScale({-1, 1});
    frames(1);
    body(piece).setVelocity({0, 0});
    body(piece).setAngularVelocity(100);
    // 100 degrees a second over 10 steps of 0.02 s adds 20 degrees, which takes the body from
    // about 90 past 100. A mirrored parent reverses the sense of local rotation, so copying the
    // angle without allowing for that would turn the object the other way.
    frames(10);
    EXPECT_GT(body(piece).rotation(), 100.f);
    // The difference is wrapped because the two angles may be a full turn apart and still mean the
    // same pose.
    EXPECT_NEAR(mathf::wrapAngle(piece->transform().rotation() - body(piece).rotation()), 0.f, 0.05f);
    EXPECT_NEAR(Vec2::distance(piece->transform().position(), body(piece).position()), 0.f, 1e-3f);
}

TEST_F(PhysicsTest, MoveRotationTurnsTheBodyInOneStepWithoutKeepingASpin) {
    Physics2D::setGravity({0, 0});
    GameObject* go = box("piece", {0, 0});
    Rigidbody2D& rb = body(go);
    frames(1);
    // Reaching 30 degrees in one step takes a speed of 30 / 0.02 = 1500 degrees a second. Left on
    // the body, it would add 90 degrees over the three frames that follow.
    rb.moveRotation(30);
    frames(1);
    EXPECT_NEAR(rb.rotation(), 30.f, 0.01f);
    EXPECT_NEAR(go->transform().rotation(), 30.f, 0.01f);
    EXPECT_NEAR(rb.angularVelocity(), 0.f, 1e-3f) << "the move's speed lasts for its step only";
    frames(3);
    EXPECT_NEAR(rb.rotation(), 30.f, 0.01f);
    // Gravity is back on for the position move, which must still land on its target. One step of
    // free fall would leave a speed of about -0.196, so the check for 0 shows that the step's pull
    // is not kept either.
    Physics2D::setGravity({0, -9.81f});
    rb.movePosition({1.5f, 1});
    frames(1);
    EXPECT_NEAR(rb.position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(rb.position().y, 1.f, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 0.f, 1e-3f);
}

TEST_F(PhysicsTest, AuthoredMassSurvivesColliderChanges) {
    Physics2D::setGravity({0, 0});
    // An impulse of 2 on a body of mass 2 gives a speed of 1, whatever its colliders are.
    GameObject* go = GameObject::create("body");
    Rigidbody2D* rb = go->addComponent<Rigidbody2D>();
    rb->setMass(2);
    // The velocity is zeroed first so that each call measures one impulse alone. No frame is
    // needed in between, since an impulse changes the velocity at once.
    auto speedAfterImpulse = [&] {
        rb->setVelocity({0, 0});
        rb->addForce({2, 0}, ForceMode2D::Impulse);
        return rb->velocity().x;
    };
    EXPECT_NEAR(speedAfterImpulse(), 1.f, 1e-5f) << "no collider";
    // Box2D can work out a body's mass from its shapes, and each change from here on is a chance
    // for that to replace the mass set above. A 3 x 3 box of density 1 would weigh 9 and give a
    // speed of about 0.22 in place of 1.
    auto* c = go->addComponent<BoxCollider2D>();
    c->setSize({3, 3});
    EXPECT_NEAR(speedAfterImpulse(), 1.f, 1e-5f) << "collider added";
    c->setSize({0.2f, 5});
    EXPECT_NEAR(speedAfterImpulse(), 1.f, 1e-5f) << "collider resized";
    go->addComponent<CircleCollider2D>()->setRadius(2);
    EXPECT_NEAR(speedAfterImpulse(), 1.f, 1e-5f) << "second collider";
    c->setEnabled(false);
    EXPECT_NEAR(speedAfterImpulse(), 1.f, 1e-5f) << "collider switched off";
    go->transform().setLocalScale({-4, 4});
    // The new scale reaches the colliders through a frame, so one has to run before the speed is
    // measured.
    frames(1);
    EXPECT_NEAR(speedAfterImpulse(), 1.f, 1e-5f) << "object scaled and mirrored";
}

TEST_F(PhysicsTest, ConstraintsFreezeTheChosenAxes) {
    Physics2D::setGravity({0, 0});
    struct Case {
        unsigned constraints;
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePositionY, true, false, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
        {RigidbodyConstraints2D::FreezeAll, false, false, false},
    };
    float x = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.constraints);
        GameObject* go = box("b", {x, 0});
        // x already points to the next case from here on, which is why the check below subtracts
        // the 10 again.
        x += 10;
        Rigidbody2D& rb = body(go);
        rb.setConstraints(k.constraints);
        // Velocity, spin, force and torque are all applied after the constraint is set, so a
        // frozen axis has to hold against each of them.
        rb.setVelocity({3, 4});
        rb.setAngularVelocity(90);
        rb.addForce({50, 50});
        rb.addTorque(20);
        // In 0.2 s the starting velocities alone give about 0.6 in x, 0.8 in y and 18 degrees,
        // well above the limits of 0.1 and 1 that count as movement.
        frames(10);
        EXPECT_EQ(std::fabs(rb.position().x - (x - 10)) > 0.1f, k.xMoves);
        EXPECT_EQ(std::fabs(rb.position().y) > 0.1f, k.yMoves);
        EXPECT_EQ(std::fabs(rb.rotation()) > 1.f, k.turns);
    }
}

TEST_F(PhysicsTest, MovesLandOnTheirTargetWhateverTheBodyTypeAndDamping) {
    // Box2D damps and pulls only dynamic bodies: a move must not overshoot on a kinematic one.
    struct Case {
        BodyType type;
        float damping;
    };
    const Case cases[] = {
        {BodyType::Dynamic, 0}, {BodyType::Dynamic, 10}, {BodyType::Kinematic, 0}, {BodyType::Kinematic, 10}};
    float x = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        SCOPED_TRACE(k.damping);
        GameObject* go = box("piece", {x, 0}, {1, 1}, k.type);
        Rigidbody2D& rb = body(go);
        // Damping of 10 scales a dynamic body's speed by about 1 / (1 + 0.02 x 10) = 0.83 in a
        // step, so a move of 1.5 that did not allow for it would stop near 1.25. Gravity is left
        // on, so a dynamic body's move has to cancel that pull as well.
        rb.setLinearDamping(k.damping);
        rb.setAngularDamping(k.damping);
        frames(1);
        // Both moves are asked for before the same step, and neither may replace the other.
        rb.moveRotation(45);
        rb.movePosition({x + 1.5f, 0.5f});
        frames(1);
        EXPECT_NEAR(rb.rotation(), 45.f, 0.01f);
        EXPECT_NEAR(rb.position().x, x + 1.5f, 1e-3f);
        EXPECT_NEAR(rb.position().y, 0.5f, 1e-3f);
        x += 10;
    }
}

TEST_F(PhysicsTest, GravityScalesPerBodyAndAForceActsForOneStep) {
    const float dt = PhysicsSystem::kFixedStep, g = 9.81f;
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -g}));
    struct Case {
        BodyType type;
        float gravityScale;
        float fall;  // speed gained per step
    };
    // The gain is gravity scale x 9.81 x 0.02: about 0.196 a step at scale 1 and 1.177 at scale 6.
    // A kinematic body gains nothing whatever its scale.
    const Case cases[] = {{BodyType::Dynamic, 1, g * dt},
                          {BodyType::Dynamic, 6, 6 * g * dt},
                          {BodyType::Dynamic, 0, 0},
                          {BodyType::Kinematic, 1, 0}};
    float x = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.gravityScale);
        SCOPED_TRACE(static_cast<int>(k.type));
        GameObject* go = box("b", {x, 0}, {1, 1}, k.type);
        x += 10;
        Rigidbody2D& rb = body(go);
        rb.setGravityScale(k.gravityScale);
        frames(1);
        EXPECT_NEAR(rb.velocity().y, -k.fall, 1e-4f);
        // A second step must add the same amount again, which shows that the gain builds up evenly
        // and is not applied once.
        frames(1);
        EXPECT_NEAR(rb.velocity().y, -2 * k.fall, 1e-4f);
    }

    // A force of 100 on mass 2 for one step of 0.02 s: 1 unit per second, and no more after.
    Physics2D::setGravity({0, 0});
    // Placed at -20, clear of the boxes above, which stand at x = 0 to 30.
    GameObject* go = box("pushed", {-20, 0});
    Rigidbody2D& rb = body(go);
    rb.setMass(2);
    frames(1);
    rb.addForce({100, 0});
    frames(1);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-4f);
    frames(3);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-4f) << "the force was spent in its step";
}
