// The world box around a collider, read where its object stands now.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

// Polygons carry the physics skin around their corners.
constexpr float kSkin = 0.011f;

TEST_F(PhysicsTest, WorldBoundsFollowTheObjectBeforeItsBodyDoes) {
    engine::GameObject* go = box("b", {1, 2}, {2, 1});
    go->transform().setRotation(90);
    go->transform().setLocalScale({2, 1});
    engine::Vec2 lo, hi;
    ASSERT_TRUE(go->getComponent<engine::BoxCollider2D>()->worldBounds(lo, hi));
    // 4 x 1 after the scale, turned upright: 1 wide, 4 tall, centred on (1, 2).
    EXPECT_NEAR(lo.x, 0.5f, kSkin);
    EXPECT_NEAR(hi.x, 1.5f, kSkin);
    EXPECT_NEAR(lo.y, 0.0f, kSkin);
    EXPECT_NEAR(hi.y, 4.0f, kSkin);
    // Moved by code, not yet stepped: the box is where the object is.
    go->transform().setPosition({1, -3});
    ASSERT_TRUE(go->getComponent<engine::BoxCollider2D>()->worldBounds(lo, hi));
    EXPECT_NEAR(lo.y, -5.0f, kSkin);
}
