/*
 * Checks how the physics setters treat arguments they must not accept, under two assertion
 * handlers. A table pairs each bad call with the message it must fail with, and the death test
 * runs every row with the aborting handler in a child process. The second test installs the
 * logging handler instead, makes several bad calls on a resting body and checks that its values
 * and its rest are unchanged.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/Assert.h"

using namespace engine;

namespace {
// NaN makes every ordered comparison false, so a check written as "reject if below 0" would let it
// through; the rows using it need a real finiteness test.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Infinity is above 0, so a sign check alone does not stop it either.
constexpr float kInf = std::numeric_limits<float>::infinity();

// A call with an argument no caller may pass, and the check it must fail.
struct Misuse {
    const char* name;
    // Receives a box that already has a Rigidbody2D and a BoxCollider2D; rows about other
    // colliders or joints add the component themselves.
    std::function<void(GameObject&)> call;
    // EXPECT_DEATH takes this as a regular expression and searches the child's error output for
    // it, so part of the message is enough, but characters special to a pattern would need
    // escaping.
    const char* message;
};

// A new check in a setter gets its row here. Rows may share a message, as both damping setters do,
// so the name is what tells a failing row apart.
const Misuse kMisuses[] = {
    {"NaN velocity",
     [](GameObject& go) {
         go.getComponent<Rigidbody2D>()->setVelocity({kNaN, 0});
     },
     "non-finite velocity"},
    {"infinite angular velocity", [](GameObject& go) { go.getComponent<Rigidbody2D>()->setAngularVelocity(kInf); },
     "non-finite angular velocity"},
    {"zero mass", [](GameObject& go) { go.getComponent<Rigidbody2D>()->setMass(0); }, "mass must be finite"},
    {"NaN gravity scale", [](GameObject& go) { go.getComponent<Rigidbody2D>()->setGravityScale(kNaN); },
     "non-finite gravity scale"},
    {"negative linear damping", [](GameObject& go) { go.getComponent<Rigidbody2D>()->setLinearDamping(-1); },
     "damping must be finite and not negative"},
    {"negative angular damping", [](GameObject& go) { go.getComponent<Rigidbody2D>()->setAngularDamping(-0.5f); },
     "damping must be finite and not negative"},
    {"NaN move target",
     [](GameObject& go) {
         go.getComponent<Rigidbody2D>()->movePosition({0, kNaN});
     },
     "non-finite position to move to"},
    {"NaN turn target", [](GameObject& go) { go.getComponent<Rigidbody2D>()->moveRotation(kNaN); },
     "non-finite rotation to move to"},
    {"infinite force",
     [](GameObject& go) {
         go.getComponent<Rigidbody2D>()->addForce({kInf, 0});
     },
     "non-finite force"},
    {"NaN torque", [](GameObject& go) { go.getComponent<Rigidbody2D>()->addTorque(kNaN); }, "non-finite torque"},
    {"zero box width",
     [](GameObject& go) {
         go.getComponent<BoxCollider2D>()->setSize({0, 1});
     },
     "box size must be finite and above 0"},
    {"NaN box height",
     [](GameObject& go) {
         go.getComponent<BoxCollider2D>()->setSize({1, kNaN});
     },
     "box size must be finite and above 0"},
    {"negative circle radius", [](GameObject& go) { go.addComponent<CircleCollider2D>()->setRadius(-1); },
     "circle radius must be finite and above 0"},
    {"zero capsule size",
     [](GameObject& go) {
         go.addComponent<CapsuleCollider2D>()->setSize({0, 0});
     },
     "capsule size must be finite and above 0"},
    {"NaN collider offset",
     [](GameObject& go) {
         go.getComponent<BoxCollider2D>()->setOffset({kNaN, 0});
     },
     "non-finite collider offset"},
    {"NaN edge point",
     [](GameObject& go) {
         go.addComponent<EdgeCollider2D>()->setPoints({{0, 0}, {kNaN, 1}});
     },
     "non-finite collider point"},
    {"NaN joint anchor",
     [](GameObject& go) {
         go.addComponent<HingeJoint2D>()->setAnchor({kNaN, 0});
     },
     "non-finite joint anchor"},
    {"infinite connected anchor",
     [](GameObject& go) {
         go.addComponent<FixedJoint2D>()->setConnectedAnchor({0, -kInf});
     },
     "non-finite joint anchor"},
    {"NaN hinge limit", [](GameObject& go) { go.addComponent<HingeJoint2D>()->setLimits(kNaN, 10); },
     "non-finite hinge limits"},
    {"NaN hinge motor", [](GameObject& go) { go.addComponent<HingeJoint2D>()->setMotor(kNaN, 10); },
     "non-finite motor"},
    {"infinite wheel torque", [](GameObject& go) { go.addComponent<WheelJoint2D>()->setMotor(10, kInf); },
     "non-finite motor"},
    {"NaN suspension", [](GameObject& go) { go.addComponent<WheelJoint2D>()->setSuspension(kNaN, 0.7f); },
     "non-finite suspension"},
    {"NaN gravity",
     [](GameObject&) {
         // Gravity and the layer matrix belong to no object, so these rows ignore the one they are
         // given.
         Physics2D::setGravity({0, kNaN});
     },
     "non-finite gravity"},
    {"layer pair out of range", [](GameObject&) { Physics2D::setLayerCollision(0, 32, false); },
     "layer index out of range"},
};
}  // namespace

using PhysicsMisuseDeathTest = PhysicsTest;

TEST_F(PhysicsMisuseDeathTest, BadArgumentsAbort) {
    // In this style the child starts the test program anew and runs up to the death statement,
    // rather than going on from a bare fork, which matters when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Misuse& m : kMisuses) {
        SCOPED_TRACE(m.name);
        // The block runs in the child only, so neither the aborting handler nor the box is left
        // behind in this process, and each row starts from a fresh body.
        EXPECT_DEATH(
            {
                assertion::setHandler(assertion::abortHandler);
                GameObject* go = box("Body", {0, 2});
                frames(1);
                m.call(*go);
            },
            m.message);
    }
}

// In Release a misuse is logged and refused: the body keeps what it had.
TEST_F(PhysicsTest, RefusedMisuseKeepsTheBodyAsItWas) {
    // This handler returns, so execution goes on into the setter, which then has to refuse the
    // value by itself.
    assertion::setHandler(assertion::logOnceHandler);
    floor();
    GameObject* go = box("Body", {0, 0.5f});
    Rigidbody2D& rb = body(go);
    rb.setMass(2);
    rb.setLinearDamping(0.5f);
    frames(30);  // at rest on the floor
    // Begun after the set-up, so the text holds only what the bad calls and the frames after them
    // write.
    testing::internal::CaptureStderr();
    rb.setVelocity({kNaN, 0});
    rb.setMass(-1);
    rb.setLinearDamping(-3);
    rb.setAngularDamping(kNaN);
    rb.addForce({kInf, 0});
    go->getComponent<BoxCollider2D>()->setSize({-1, 1});
    // Steps the world so that a bad value that had slipped in would spread to velocity and
    // position, where the checks below can see it.
    frames(5);
    std::string err = testing::internal::GetCapturedStderr();
    // The handler is shared by the whole process, so the logging one must not stay on for later
    // tests.
    assertion::setHandler(nullptr);

    EXPECT_EQ(rb.mass(), 2);
    EXPECT_EQ(rb.linearDamping(), 0.5f);
    // Not set by this test: 0.05 is the value the body had from the start, and the NaN must not
    // replace it.
    EXPECT_EQ(rb.angularDamping(), 0.05f);
    EXPECT_EQ(go->getComponent<BoxCollider2D>()->size(), Vec2(1, 1));
    Vec2 v = rb.velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    // The box is 1 tall, so resting on the floor puts its centre at 0.5; a size or force that got
    // through would shift it.
    EXPECT_NEAR(rb.position().y, 0.5f, 0.05f) << "still resting where it was";
    EXPECT_NE(err.find("non-finite velocity"), std::string::npos) << err;
}
