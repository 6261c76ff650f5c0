#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, LinecastHonoursTheMaskAndAZeroLengthCastHitsNothing) {
    // Unit boxes centred at x = 5 (layer 9) and x = 10 (layer 10), and a trigger at x = 15.
    Collider2D* near = box("near", {5, 0}, {1, 1}, BodyType::Static, 9)->getComponent<Collider2D>();
    Collider2D* far = box("far", {10, 0}, {1, 1}, BodyType::Static, 10)->getComponent<Collider2D>();
    Collider2D* zone = box("zone", {15, 0}, {1, 1}, BodyType::Static, 11)->getComponent<Collider2D>();
    zone->setTrigger(true);
    struct Case {
        const char* name;
        Vec2 from, to;
        unsigned mask;
        Collider2D* hit;
        float distance;
    };
    const unsigned l9 = 1u << 9, l10 = 1u << 10, l11 = 1u << 11;
    const Case cases[] = {
        {"every layer: the nearest", {0, 0}, {20, 0}, ~0u, near, 4.5f},
        {"mask skips the nearer box", {0, 0}, {20, 0}, l10, far, 9.5f},
        {"backwards", {20, 0}, {0, 0}, l9 | l10, far, 9.5f},
        {"triggers are hit", {0, 0}, {20, 0}, l11, zone, 14.5f},
        {"too short", {0, 0}, {4, 0}, ~0u, nullptr, 0},
        {"empty mask", {0, 0}, {20, 0}, 0u, nullptr, 0},
        {"passes above", {0, 1}, {20, 1}, ~0u, nullptr, 0},
        {"starts inside", {5, 0}, {20, 0}, l9, near, 0},
        {"zero length inside a box", {5, 0}, {5, 0}, ~0u, nullptr, 0},
        {"zero length", {0, 0}, {0, 0}, ~0u, nullptr, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RaycastHit2D hit = Physics2D::linecast(k.from, k.to, k.mask);
        EXPECT_EQ(hit.collider, k.hit);
        EXPECT_EQ(static_cast<bool>(hit), k.hit != nullptr);
        if (hit) {
            EXPECT_NEAR(hit.distance, k.distance, 0.02f);
        }
    }
    RaycastHit2D ray = Physics2D::raycast({0, 0}, {3, 0}, 100, l10);
    EXPECT_EQ(ray.collider, far);
    EXPECT_NEAR(ray.point.x, 9.5f, 0.02f);
    EXPECT_NEAR(ray.normal.x, -1.f, 1e-3f);
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 0, ~0u));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 0}, 100, ~0u));

    // Circles between the two boxes, whose near faces are 2 away from the centre.
    EXPECT_EQ(Physics2D::overlapCircle({7.5f, 0}, 2.1f), (std::vector<Collider2D*>{near, far}));
    EXPECT_EQ(Physics2D::overlapCircle({7.5f, 0}, 2.1f, l10), (std::vector<Collider2D*>{far}));
    EXPECT_TRUE(Physics2D::overlapCircle({7.5f, 0}, 1.9f).empty());
    EXPECT_EQ(Physics2D::overlapPoint({5.2f, 0.3f}), near);
    EXPECT_EQ(Physics2D::overlapPoint({5.2f, 0.3f}, l10), nullptr);
}

TEST_F(PhysicsTest, PointerPressAndReleaseReachThePressedObject) {
    const int touchLayer = 21;
    Physics2D::setPointerLayers(1u << touchLayer);
    GameObject* left = box("left", {-5, 0}, {10, 10}, BodyType::Static, touchLayer);
    GameObject* right = box("right", {5, 0}, {10, 10}, BodyType::Static, touchLayer);
    GameObject* crate = box("crate", {-5, 0}, {1, 1}, BodyType::Kinematic, 0);  // not a pointer layer
    auto* l = left->addComponent<ContactLog>();
    auto* r = right->addComponent<ContactLog>();
    auto* c = crate->addComponent<ContactLog>();

    Physics2D::pointerDown({-5, 0});
    EXPECT_EQ(l->pointerDown, 1);
    EXPECT_EQ(c->pointerDown, 0) << "the crate's layer takes no presses";
    Physics2D::pointerUp({5, 0});  // dragged onto the other half
    EXPECT_EQ(l->pointerUp, 1);
    EXPECT_EQ(r->pointerUp, 0);

    Physics2D::pointerDown({5, 0});
    destroy(right);
    Physics2D::pointerUp({5, 0});  // the pressed object is gone: nothing to tell
    EXPECT_EQ(l->pointerUp, 1);
    Physics2D::pointerDown({40, 0});
    Physics2D::pointerUp({-5, 0});  // a press over nothing releases nothing
    EXPECT_EQ(l->pointerUp, 1);
}
