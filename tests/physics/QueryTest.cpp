#include <cmath>
#include <functional>
#include <random>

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
        {"starts inside, pointing away", {5, 0}, {0, 0}, l9, near, 0},
        {"not a number", {std::nanf(""), 0}, {20, 0}, ~0u, nullptr, 0},
        {"zero length inside a box", {5, 0}, {5, 0}, ~0u, nullptr, 0},
        {"zero length", {0, 0}, {0, 0}, ~0u, nullptr, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RaycastHit2D hit = Physics2D::linecast(k.from, k.to, k.mask);
        EXPECT_EQ(hit.collider, k.hit);
        EXPECT_EQ(static_cast<bool>(hit), k.hit != nullptr);
        EXPECT_EQ(Physics2D::linecastHits(k.from, k.to, k.mask), k.hit != nullptr) << "the yes-or-no cast agrees";
        if (hit) { EXPECT_NEAR(hit.distance, k.distance, 0.02f); }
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

// The yes-or-no cast walks level and upright segments another way than slanted ones: both must
// answer as the nearest-hit cast and the point query do, over a crowd of turned boxes, circles
// and triggers on three layers, with bodies that have moved since they were made, and again once
// half of them have changed layers.
TEST_F(PhysicsTest, YesOrNoCastAgreesWithTheNearestHitAlongEveryDirection) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> spot(-10, 10), size(0.2f, 2), turn(0, 360);
    for (int n = 0; n < 60; ++n) {
        GameObject* go = box("piece", {spot(rng), spot(rng)}, {size(rng), size(rng)},
                             n % 3 ? BodyType::Dynamic : BodyType::Static, 9 + n % 3);
        go->transform().setRotation(turn(rng));
        if (n % 4 == 0) {
            World::BuildScope scope(world);
            go->addComponent<CircleCollider2D>()->setRadius(size(rng) / 2);
        }
        if (n % 7 == 0) go->getComponent<Collider2D>()->setTrigger(true);
    }
    frames(3);  // the dynamic ones fall a little: the tree's boxes are no longer where they began
    const unsigned masks[] = {~0u, 1u << 9, (1u << 10) | (1u << 11), 1u << 12};
    int hits = 0, misses = 0;
    for (int k = 0; k < 1200; ++k) {
        if (k == 600) {
            // Half the pieces move to other layers: the casts follow at once.
            int n = 0;
            for (Collider2D* c : world.findObjectsOfType<Collider2D>())
                if (n++ % 2) c->gameObject().setLayer(9 + (c->gameObject().layer() + 1) % 4);
        }
        Vec2 from{spot(rng), spot(rng)};
        float length = size(rng) * 4;
        Vec2 to = k % 3 == 0   ? Vec2{from.x + (k % 2 ? length : -length), from.y}
                  : k % 3 == 1 ? Vec2{from.x, from.y + (k % 2 ? length : -length)}
                               : Vec2{spot(rng), spot(rng)};
        unsigned mask = masks[k % 4];
        bool expected = Physics2D::linecast(from, to, mask) || Physics2D::overlapPoint(from, mask);
        ASSERT_EQ(Physics2D::linecastHits(from, to, mask), expected)
            << "case " << k << " from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
        (expected ? hits : misses)++;
    }
    EXPECT_GT(hits, 200);
    EXPECT_GT(misses, 200);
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

TEST_F(PhysicsTest, EveryColliderKindTakesItsOffsetAndSizeInScaledMirroredUnits) {
    // Each shape is set in local units with an offset of 0.5 to the right; the object is scaled
    // by 2, and mirrored in the second pass. `inside` and `outside` are local points.
    struct Case {
        const char* name;
        std::function<void(GameObject*)> make;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"box",
         [](GameObject* go) {
             go->addComponent<BoxCollider2D>()->setSize({1, 0.5f});
         },
         {0.9f, 0.2f},
         {-0.2f, 0}},
        {"circle",
         [](GameObject* go) { go->addComponent<CircleCollider2D>()->setRadius(0.25f); },
         {0.7f, 0},
         {0.2f, 0}},
        {"capsule: round ends",
         [](GameObject* go) {
             go->addComponent<CapsuleCollider2D>()->setSize({0.25f, 1});
         },
         {0.5f, 0.45f},
         {0.6f, 0.49f}},
        {"concave polygon",
         [](GameObject* go) {
             go->addComponent<PolygonCollider2D>()->setPoints(
                 {{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}});
         },
         {0.6f, 0.8f},
         {1.2f, 0.8f}},
    };
    float x = 0;
    for (float sx : {2.f, -2.f}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(sx);
            GameObject* go = GameObject::create(k.name);
            go->transform().setPosition({x, 0});
            go->transform().setLocalScale({sx, 2});
            k.make(go);
            go->getComponent<Collider2D>()->setOffset({0.5f, 0});
            auto world = [&](Vec2 local) { return Vec2{x + sx * local.x, 2 * local.y}; };
            EXPECT_EQ(Physics2D::overlapPoint(world(k.inside)), go->getComponent<Collider2D>());
            EXPECT_EQ(Physics2D::overlapPoint(world(k.outside)), nullptr);
            x += 10;
        }
        // An edge has no inside: a cast along the x axis meets it at its mirrored place.
        GameObject* go = GameObject::create("edge");
        go->transform().setPosition({x, 0});
        go->transform().setLocalScale({sx, 2});
        auto* edge = go->addComponent<EdgeCollider2D>();
        edge->setPoints({{0, -0.5f}, {0, 0.5f}});
        edge->setOffset({0.5f, 0});
        RaycastHit2D hit = Physics2D::linecast({x - 3, 0}, {x + 3, 0});
        EXPECT_EQ(hit.collider, edge);
        EXPECT_NEAR(hit.point.x, x + sx * 0.5f, 1e-3f);
        x += 10;
    }
}
