/*
 * Compares a transform's world position and axes with values worked out by hand or read
 * beforehand, within small tolerances, after changes of parent, scale or turn. The objects are
 * built in the fixture's world and read back through the same transform calls. A last test needs
 * no world: it checks the integer and float ranges of the shared random generator, which it seeds
 * first.
 */
#include "CoreFixture.h"

#include "engine/core/Random.h"

using namespace engine;

namespace {
void expectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
}
}  // namespace

TEST_F(CoreTest, ParentingKeepsWorldPlacementEvenUnderAMirroredParent) {
    struct Case {
        Vec2 parentScale;
        float parentRot;
        float childRot;
    };
    // The third parent is mirrored, ten times larger and turned 45 degrees, so the child's local
    // values must absorb all of that for its world placement to stay.
    for (Case c : {Case{{1, 1}, 0, 30}, Case{{-1, 1}, 0, 30}, Case{{-10, 10}, 45, -20}, Case{{2, 2}, 90, 10}}) {
        GameObject* p = GameObject::create("p");
        p->transform().setPosition({5, 1});
        p->transform().setLocalScale(c.parentScale);
        p->transform().setLocalRotation(c.parentRot);
        GameObject* ch = GameObject::create("c");
        ch->transform().setPosition({2, 3});
        ch->transform().setRotation(c.childRot);
        Vec2 right = ch->transform().right(), up = ch->transform().up();
        ch->transform().setParent(&p->transform(), true);
        expectNear(ch->transform().position(), {2, 3}, "position kept");
        expectNear(ch->transform().right(), right, "right kept");
        expectNear(ch->transform().up(), up, "up kept");
        // The angles are compared modulo a full turn, so 340 and -20 count as equal.
        EXPECT_NEAR(mathf::wrapAngle(ch->transform().rotation() - c.childRot), 0, 1e-3);
        EXPECT_EQ(p->transform().child(0), &ch->transform());
        ch->transform().setParent(nullptr, true);
        expectNear(ch->transform().position(), {2, 3}, "kept when unparented");
    }
}

TEST_F(CoreTest, NegativeScaleAndHalfTurnsReadAsMirrors) {
    GameObject* go = GameObject::create("m");
    go->transform().setLocalScale({-10, 10});
    EXPECT_TRUE(go->transform().isMirrored());
    expectNear(go->transform().right(), {-1, 0}, "mirrored right");
    EXPECT_NEAR(go->transform().rotation(), 0, 1e-5);

    struct Case {
        Vec3 euler;
        Vec2 right, up;
    };
    // In the third case the z turn comes first: right goes to (0,-1) and up to (1,0). The half
    // turn about x then flips y, giving (0,1) and (1,0).
    for (Case c : {Case{{0, 180, 0}, {-1, 0}, {0, 1}}, Case{{180, 0, 0}, {1, 0}, {0, -1}},
                   Case{{180, 0, -90}, {0, 1}, {1, 0}}, Case{{0, 0, 90}, {0, 1}, {-1, 0}}}) {
        GameObject* e = GameObject::create("e");
        e->transform().setEulerAngles(c.euler);
        expectNear(e->transform().right(), c.right, "right");
        expectNear(e->transform().up(), c.up, "up");
        Vec3 back = e->transform().eulerAngles();
        EXPECT_NEAR(back.x, c.euler.x, 1e-4);
        EXPECT_NEAR(back.y, c.euler.y, 1e-4);
        EXPECT_NEAR(mathf::wrapAngle(back.z - c.euler.z), 0, 1e-3);
    }
}

TEST_F(CoreTest, ChildFollowsParentAndChangeStampRises) {
    GameObject* p = GameObject::create("p");
    GameObject* c = GameObject::create("c", &p->transform());
    c->transform().setLocalPosition({1, 0});
    uint64_t before = c->transform().changeStamp();
    p->transform().setLocalRotation(90);
    // Nothing was written to the child here, yet its stamp must rise because its world placement
    // moved.
    EXPECT_GT(c->transform().changeStamp(), before);
    expectNear(c->transform().position(), {0, 1}, "rotated with parent");
    p->transform().setLocalScale({-1, 1});
    // The child's (1,0) is mirrored to (-1,0), then turned 90 degrees to (0,-1). Turning first
    // would leave it at (0,1).
    expectNear(c->transform().position(), {0, -1}, "the mirror acts before the parent's turn");
    EXPECT_EQ(c->transform().parent(), &p->transform());
}

TEST(RandomTest, RangesRespectTheirEnds) {
    Random::seed(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper end is exclusive for integers, so 4 is the largest draw, while a float draw
        // may equal either end.
        int v = Random::range(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 5);
        sawMin |= v == 2;
        sawMax |= v == 4;
        float f = Random::range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(Random::range(3, 3), 3);
    Random::seed(99);
    int a = Random::range(0, 1000000);
    Random::seed(99);
    EXPECT_EQ(Random::range(0, 1000000), a);
}
