#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, HingeLimitHoldsOnceSwitchedOn) {
    // An arm pinned at its top end to a fixed post, hanging sideways at first.
    GameObject* post = box("post", {0, 5}, {0.2f, 0.2f}, BodyType::Kinematic);
    GameObject* arm = box("arm", {1, 5}, {2, 0.2f});
    auto* hinge = arm->addComponent<HingeJoint2D>();
    hinge->setConnectedBody(&body(post));
    hinge->setAnchor({-1, 0});
    hinge->setLimits(-20, 20);
    float lowest = 0;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        lowest = std::min(lowest, hinge->jointAngle());
    }
    ASSERT_TRUE(hinge->isBuilt());
    EXPECT_LT(lowest, -60.f) << "free, the arm swings down past the limit";

    hinge->setUseLimits(true);
    float worst = 0;
    for (int i = 0; i < 100; ++i) {
        frames(1);
        if (i > 20) worst = std::max(worst, std::fabs(hinge->jointAngle()));
    }
    EXPECT_LE(worst, 23.f) << "switched on late, the limit pulls the arm back and holds it";
    EXPECT_NEAR(body(arm).position().y, 5 - std::sin(20 * kDeg2Rad), 0.05f);
    EXPECT_EQ(body(arm).joints().size(), 1u);
    EXPECT_EQ(body(post).joints().size(), 1u);

    destroy(hinge);
    frames(1);
    EXPECT_TRUE(body(arm).joints().empty());
    frames(50);
    EXPECT_LT(body(arm).position().y, 0) << "without the joint the arm falls";
}

TEST_F(PhysicsTest, WheelMotorPositiveSpeedRollsTowardPlusX) {
    struct Case {
        float speed;
        bool mirrored;
        float direction;
    };
    const Case cases[] = {{720, false, 1}, {-720, false, -1}, {720, true, 1}, {-720, true, -1}};
    floor(0);
    float x = -30;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speed);
        SCOPED_TRACE(k.mirrored);
        GameObject* chassis = box("chassis", {x, 1.5f}, {2, 0.5f});
        body(chassis).setConstraints(RigidbodyConstraints2D::FreezeRotation);  // one wheel: keep it level
        if (k.mirrored) chassis->transform().setLocalScale({-1, 1});
        GameObject* wheelObj = GameObject::create("wheel");
        wheelObj->transform().setPosition({x, 0.5f});
        wheelObj->addComponent<CircleCollider2D>()->setRadius(0.5f);
        wheelObj->addComponent<Rigidbody2D>();
        auto* wheel = chassis->addComponent<WheelJoint2D>();
        wheel->setConnectedBody(&body(wheelObj));
        wheel->setAnchor({0, -1});
        wheel->setSuspension(4, 0.7f);
        wheel->setMotor(k.speed, 1000);
        wheel->setUseMotor(true);
        float start = body(chassis).position().x;
        frames(50);
        EXPECT_GT((body(chassis).position().x - start) * k.direction, 1.f);
        x += 20;
    }
}

TEST_F(PhysicsTest, MirroredTwoPieceBodyKeepsItsJoint) {
    Physics2D::setGravity({0, 0});
    // Pieces of local size 0.1 at scale 10, as a fighter's are. The lower piece hangs from the
    // upper one (held still) by a pin right of its centre line.
    GameObject* root = GameObject::create("fighter");
    GameObject* upper = box("upper", {0.3f, 1}, {0.1f, 0.1f}, BodyType::Kinematic, 0, &root->transform());
    GameObject* lower = box("lower", {0, 0}, {0.1f, 0.1f}, BodyType::Dynamic, 0, &root->transform());
    for (GameObject* p : {upper, lower}) p->transform().setLocalScale({10, 10});
    lower->getComponent<BoxCollider2D>()->setOffset({0.02f, 0});
    body(lower).setConstraints(RigidbodyConstraints2D::FreezeRotation);  // it can only slide to its pin
    auto* hinge = lower->addComponent<HingeJoint2D>();
    hinge->setAnchor({0.02f, 0.05f});
    hinge->setConnectedBody(&body(upper));
    frames(5);
    ASSERT_TRUE(hinge->isBuilt());
    auto anchorGap = [&] {
        Vec2 mine = lower->transform().transformPoint(hinge->anchor());
        Vec2 theirs = upper->transform().transformPoint(hinge->connectedAnchor());
        return Vec2::distance(mine, theirs);
    };
    EXPECT_LT(anchorGap(), 0.01f);
    EXPECT_NEAR(lower->transform().position().x, 0.f, 0.01f);

    for (GameObject* p : {upper, lower}) p->transform().setLocalScale({-10, 10});
    frames(100);
    ASSERT_TRUE(hinge->isBuilt());
    EXPECT_EQ(body(lower).joints().size(), 1u);
    EXPECT_EQ(body(upper).joints().size(), 1u);
    EXPECT_LT(anchorGap(), 0.02f) << "both anchors mirrored and still pinned together";
    // Mirrored anchors sit 0.6 further right on the held piece: the lower piece followed.
    EXPECT_NEAR(lower->transform().position().x, 0.6f, 0.03f);
    EXPECT_EQ(lower->transform().localScale().x, -10.f);
    // The collider mirrored with its object: its offset now lies left of the piece's origin.
    Vec2 p = lower->transform().position();
    EXPECT_EQ(Physics2D::overlapPoint(p + Vec2{-0.65f, 0}), lower->getComponent<Collider2D>());
    EXPECT_EQ(Physics2D::overlapPoint(p + Vec2{0.6f, 0}), nullptr);
}

TEST_F(PhysicsTest, JointMadeRightAfterAMoveHoldsTheNewPlacement) {
    // A held item is snapped onto its grip point and welded in the same callback.
    Physics2D::setGravity({0, 0});
    GameObject* hand = box("hand", {2, 0});
    GameObject* item = box("item", {0, 0});
    frames(2);
    item->transform().setRotation(90);
    item->transform().setPosition({2, 1});
    auto* weld = item->addComponent<FixedJoint2D>();
    weld->setConnectedBody(&body(hand));
    weld->setAutoConfigureConnectedAnchor(false);
    frames(30);
    ASSERT_TRUE(weld->isBuilt());
    EXPECT_NEAR(mathf::wrapAngle(body(item).rotation() - body(hand).rotation()), 90.f, 0.5f);
    EXPECT_NEAR(Vec2::distance(body(item).position(), {2, 1}), 0.f, 0.01f);
    EXPECT_NEAR(Vec2::distance(body(hand).position(), {2, 0}), 0.f, 0.01f);
}

TEST_F(PhysicsTest, ABodyWithoutCollidersTurnsAndLetsWhatItIsWeldedToTurn) {
    // A held item whose collider is switched off, welded to a forearm that is posed upward by a
    // turn toward its target every frame, as a fighter's pieces are.
    GameObject* post = box("shoulder", {0, 5}, {0.2f, 0.2f}, BodyType::Kinematic);
    GameObject* arm = box("arm", {0, 4}, {0.3f, 2});
    auto* hinge = arm->addComponent<HingeJoint2D>();
    hinge->setConnectedBody(&body(post));
    hinge->setAnchor({0, 1});
    GameObject* item = box("item", {0, 3});
    item->getComponent<Collider2D>()->setEnabled(false);
    auto* weld = item->addComponent<FixedJoint2D>();
    weld->setConnectedBody(&body(arm));
    for (int i = 0; i < 60; ++i) {
        Rigidbody2D& a = body(arm);
        a.moveRotation(a.rotation() + mathf::wrapAngle(90 - a.rotation()) * 0.25f);
        frames(1);
    }
    ASSERT_TRUE(weld->isBuilt());
    EXPECT_GT(body(arm).rotation(), 60.f) << "the arm rose";
    EXPECT_NEAR(mathf::wrapAngle(body(item).rotation() - body(arm).rotation()), 0.f, 2.f) << "the item went with it";

    // On its own it turns under a torque; frozen rotation still holds it.
    Physics2D::setGravity({0, 0});
    GameObject* loose = GameObject::create("loose");
    auto* rb = loose->addComponent<Rigidbody2D>();
    frames(1);
    for (int i = 0; i < 10; ++i) {
        rb->addTorque(5);
        frames(1);
    }
    EXPECT_GT(rb->angularVelocity(), 10.f);
    rb->setConstraints(RigidbodyConstraints2D::FreezeRotation);
    EXPECT_NEAR(rb->angularVelocity(), 0.f, 1e-3f);
}
