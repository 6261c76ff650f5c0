/*
 * Checks what projectiles deal, how long they live, what they leave behind and how they stick to
 * what they hit. Two ways of contact are used: touch hands a projectile a contact directly, while
 * the flight tests step frames until the shot arrives by itself. Damage is read from recording
 * components on the target, and lifetimes from a Ref that turns false once the object is gone.
 * Random results are repeated often enough to check their range or their share. The bolt tests
 * share a launcher that must run one frame before the height can be fixed.
 */
#include <cmath>

#include "CombatFixture.h"
#include "combat/ArrowBallisa.h"
#include "combat/ArrowBullet.h"
#include "combat/ArrowHawa.h"
#include "combat/BulletMagic.h"
#include "combat/Bullet_Ak47.h"
#include "combat/MoveJavan.h"
#include "combat/StoneObj.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/RangedReach.h"

using game::Bullet_Ak47;

class ProjectileTest : public CombatTest {
protected:
    // A bullet stand-in with the flags given, in the air, not moving.
    Bullet_Ak47* bullet(bool flame = false, bool machine = false, int force = 5000) {
        engine::World::BuildScope scope(world);  // flags set before it is enabled, as a template's are
        auto* o = engine::GameObject::create("Bullet");
        o->setLayer(game::layer::BulletLeft);
        o->transform().setPosition({0, 20});
        o->addComponent<engine::Rigidbody2D>()->setGravityScale(0);
        o->addComponent<engine::CircleCollider2D>()->setRadius(0.1f);
        auto* b = o->addComponent<Bullet_Ak47>();
        b->damage_Min = 10;
        b->damage_Max = 20;
        b->force = force;
        b->isFlame = flame;
        b->isMachine = machine;
        return b;
    }
    // Stands at (30, 30), far from the bullets at (0, 20), so the only contacts are those a test
    // makes with touch.
    engine::GameObject* plain(const char* name = "Wall") {
        auto* o = engine::GameObject::create(name);
        o->transform().setPosition({30, 30});
        return o;
    }
};

TEST_F(ProjectileTest, EveryRollLiesInItsRangeForBodiesMachinesAndPets) {
    // One object carries all three recorders, so a single contact must reach the body, the machine
    // and the pet interface alike.
    auto* target = plain("Target");
    auto* p = target->addComponent<RecordingPiece>();
    auto* m = target->addComponent<RecordingMachine>();
    auto* pet = target->addComponent<RecordingPet>();
    std::set<int> seen;
    for (int k = 0; k < 300; ++k) {
        auto* b = bullet(false, true);
        touch(*b, *target);
        // A machine-gun round outlives its contact, so each one is removed here before the next is
        // made.
        engine::destroy(&b->gameObject());
    }
    ASSERT_EQ(p->hits.size(), 300u);
    ASSERT_EQ(m->hits.size(), 300u);
    ASSERT_EQ(pet->hits.size(), 300u);
    for (size_t k = 0; k < 300; ++k) {
        for (int d : {p->hits[k].damage, m->hits[k], pet->hits[k]}) {
            EXPECT_GE(d, 10);
            // The upper bound is left out of the roll: with 10 and 20 set, 19 is the highest
            // damage.
            EXPECT_LT(d, 20);
            seen.insert(d);
        }
    }
    // With 300 contacts and ten equally likely values, the chance of missing any of them is far
    // below one in a billion.
    EXPECT_EQ(seen.size(), 10u) << "every value 10 to 19 comes up";
}

TEST_F(ProjectileTest, HalfTheBodyHitsPassTheFullForce) {
    auto* target = plain("Target");
    auto* p = target->addComponent<RecordingPiece>();
    for (int k = 0; k < 400; ++k) touch(*bullet(), *target);
    int full = 0;
    for (const Hit& h : p->hits) {
        EXPECT_TRUE(h.force == 5000 || h.force == 0) << h.force;
        full += h.force == 5000;
    }
    // 400 even tosses give 200 on average with a standard deviation of 10, so these limits lie
    // five deviations away on either side. A share far from one half fails, while ordinary luck
    // does not.
    EXPECT_GT(full, 150);
    EXPECT_LT(full, 250);
}

// The bullet itself keeps the reduced force. From 5000 the first armoured contact leaves 2000 and
// the second leaves -1000. Each hit then passes either that remainder or 0, by the same toss as on
// an unarmoured body.
TEST_F(ProjectileTest, ArmourTakes3000OffEveryHitAndItAddsUp) {
    auto* target = plain("Target");
    auto* p = target->addComponent<RecordingPiece>();
    p->armoured = true;
    std::set<int> first, second;
    for (int k = 0; k < 60; ++k) {
        p->hits.clear();
        auto* ordinary = bullet();
        touch(*ordinary, *target);
        first.insert(p->hits.back().force);
        // A machine-gun round is used for the double contact because it lives on after its first
        // hit. In the list, hits[0] belongs to the ordinary bullet, and hits[1] and hits[2] to
        // this round.
        auto* round = bullet(false, true);
        touch(*round, *target);
        touch(*round, *target);
        second.insert(p->hits.back().force);
        EXPECT_TRUE(p->hits[1].force == 2000 || p->hits[1].force == 0);
    }
    EXPECT_EQ(first, (std::set<int>{0, 2000}));
    // No 2000 may turn up here. It would if a first hit that passed 0 had left the force at 5000,
    // so the set also shows that the armour's share comes off whichever way the toss falls.
    EXPECT_EQ(second, (std::set<int>{-1000, 0})) << "unclamped below zero";
}

TEST_F(ProjectileTest, APieceWithoutAFighterCountsAsUnarmoured) {
    // A body piece that cannot tell its fighter, and one whose armour test says none.
    struct BarePiece : engine::Component, game::IBodyDamage {
        std::vector<int> forces;
        void TakeDamage(int, int f) override { forces.push_back(f); }
        void TakeDamage_Stab(int, int) override {}
        void TakeDamage_Armor(int) override {}
        void TakeDamage_Shield(int) override {}
    };
    auto* target = plain("Target");
    auto* p = target->addComponent<BarePiece>();
    for (int k = 0; k < 40; ++k) touch(*bullet(), *target);
    // A force of 2000 would mean that armour had been taken off for a piece that reports none.
    for (int f : p->forces) EXPECT_TRUE(f == 5000 || f == 0) << f;
}

TEST_F(ProjectileTest, LifetimesByFlags) {
    struct Case {
        // "hits" says whether the bullet gets a contact. goneBy counts seconds from that contact,
        // or from the first frame if there is none, and 0 stands for the end of the contact's
        // frame.
        bool flame, machine, hits;
        double goneBy;  // < 0: still there after 20 s
    };
    // An untouched plain bullet lasts 4 s. The machine flag alone sets no limit until a contact,
    // which then gives the round 3 s, with or without the flame flag. A flame without the machine
    // flag is not removed by a contact at all.
    const Case cases[] = {
        {false, false, false, 4.0}, {false, false, true, 0.0}, {false, true, false, -1}, {false, true, true, 3.0},
        {true, false, false, -1},   {true, false, true, -1},   {true, true, true, 3.0},
    };
    for (const Case& c : cases) {
        auto* b = bullet(c.flame, c.machine);
        engine::Ref<engine::GameObject> ref(&b->gameObject());
        // Lets the bullet live through its first frame before any contact, as a fired one would.
        frames(1);
        if (c.hits) touch(*b, *plain());
        if (c.goneBy == 0) {
            frames(1);
            EXPECT_FALSE(ref) << "a plain bullet goes at the end of the frame of its contact";
        } else if (c.goneBy > 0) {
            // Brackets the moment from both sides: for 4.0 the bullet must still be there at about
            // 3.9 s and be gone at about 4.1 s.
            seconds(c.goneBy - 0.1);
            EXPECT_TRUE(ref) << c.flame << c.machine << c.hits;
            seconds(0.2);
            EXPECT_FALSE(ref) << c.flame << c.machine << c.hits;
        } else {
            seconds(20);
            EXPECT_TRUE(ref) << "only the template's lifetime removes it: " << c.flame << c.machine;
            // These bullets would outlast their case, so they are removed by hand, and the frame
            // below lets the removal take effect.
            if (ref) engine::destroy(ref.get());
        }
        frames(1);
    }
}

TEST_F(ProjectileTest, MagicTurnsIntoATriggerAndLingers) {
    // As a machine-gun round it would linger anyway; the magic flag makes it pass through meanwhile.
    auto* b = bullet(false, true);
    b->isMagic = true;
    engine::Ref<engine::GameObject> ref(&b->gameObject());
    auto* target = plain("Target");
    target->addComponent<RecordingPiece>();
    touch(*b, *target);
    ASSERT_TRUE(ref);
    // No frame has passed since the touch, so the switch to a trigger has to happen inside the
    // contact itself.
    EXPECT_TRUE(b->getComponent<engine::CircleCollider2D>()->isTrigger());
    seconds(2.9);
    EXPECT_TRUE(ref);
    seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(ProjectileTest, EffectsAppearWhereTheyAreDueAndRemoveThemselves) {
    auto* b = bullet(false, true);
    b->isRocket = true;
    b->effect = engine::Template(content::kSparkEffect);
    b->effectRock = engine::Template(content::kBlastEffect);
    auto* tagged = plain("Tagged");
    // The target has the tag and also takes machine damage, so one contact of a rocket brings out
    // both the spark and the blast.
    tagged->setTag(std::string(game::tag::HitEffect));
    tagged->addComponent<RecordingMachine>();
    touch(*b, *tagged, {3, 4});
    EXPECT_EQ(alive(content::kSparkEffect), 1);
    EXPECT_EQ(alive(content::kBlastEffect), 1) << "the machine's blast";
    frames(1);
    seconds(1.1);
    EXPECT_EQ(alive(content::kSparkEffect), 0);
    EXPECT_EQ(alive(content::kBlastEffect), 0);

    // A rocket without its blast: the hit still counts, the blast is skipped.
    auto* bare = bullet();
    bare->isRocket = true;
    auto* target = plain("Target");
    auto* p = target->addComponent<RecordingPiece>();
    touch(*bare, *target);
    EXPECT_EQ(p->hits.size(), 1u);
}

TEST_F(ProjectileTest, MagicOrbLeavesItsBurstOnABodyPieceOnly) {
    auto* orb = engine::instantiate(content::projectileTemplateName(game::ItemTypeRanged::Magic, true), {0, 20});
    ASSERT_TRUE(orb);
    auto* target = plain("Target");
    target->addComponent<RecordingPiece>();
    touch(*orb->getComponent<game::BulletMagic>(), *target);
    EXPECT_EQ(alive(content::kMagicBurstEffect), 1);
    frames(1);
    // The orb is gone a frame after its contact while its burst plays on, so the burst cannot
    // depend on the orb.
    EXPECT_EQ(alive("Shot_Magic"), 0);
    seconds(2);
    EXPECT_EQ(alive(content::kMagicBurstEffect), 0) << "the burst ends by its own lifetime";

    auto* orb2 = engine::instantiate(content::projectileTemplateName(game::ItemTypeRanged::Magic, true), {0, 20});
    touch(*orb2->getComponent<game::BulletMagic>(), *plain());
    // This zero means something only because the first orb's burst was seen to be gone before the
    // second orb was made.
    EXPECT_EQ(alive(content::kMagicBurstEffect), 0);
}

TEST_F(ProjectileTest, AStoneCountsOnlyTheOtherSidesFighters) {
    struct Case {
        bool stoneLeft, pieceLeft, onGround;
        bool counted;
    };
    // A hit counts when stone and piece are of different sides and the piece is not on the ground
    // layer. The third row has opposite sides like the second, and only the layer turns it down.
    const Case cases[] = {{true, true, false, false},
                          {true, false, false, true},
                          {true, false, true, false},
                          {false, false, false, false},
                          {false, true, false, true}};
    for (const Case& c : cases) {
        auto* s =
            engine::instantiate(content::projectileTemplateName(game::ItemTypeRanged::Stone, c.stoneLeft), {0, 20});
        ASSERT_TRUE(s);
        engine::Ref<engine::GameObject> ref(s);
        // Without gravity the stone hangs in the air and meets nothing but the piece handed to it.
        s->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
        frames(1);
        RecordingPiece* p = piece(c.pieceLeft, {40, 40});
        // Replaces the piece's fighter layer, though it stays a body piece with its recorder. The
        // stone must therefore go by the layer, not by the component alone.
        if (c.onGround) p->gameObject().setLayer(game::layer::Ground);
        touch(*s->getComponent<game::StoneObj>(), p->gameObject());
        EXPECT_EQ(p->hits.size(), c.counted ? 1u : 0u);
        seconds(1.1);
        EXPECT_EQ(static_cast<bool>(ref), !c.counted) << "a counted hit removes it 1 s later";
        // Together with the 1.1 s above this makes 4.1 s since the stone's first frame, just past
        // its limit of 4 s.
        seconds(3);
        EXPECT_FALSE(ref) << "4 s after its first frame at the latest";
        engine::destroy(&p->gameObject());
    }
}

TEST_F(ProjectileTest, AnArrowInTheGroundStaysUntilItsThreeSecondRemoval) {
    ground();
    auto* a = engine::instantiate(content::projectileTemplateName(game::ItemTypeRanged::Bow, true), {0, 3});
    engine::Ref<engine::GameObject> ref(a);
    // Flies steeply down: a velocity of (2, -12) points about 80 degrees below the horizontal. The
    // check for less than -45 degrees thus leaves room for the last turn before the ground.
    a->getComponent<engine::Rigidbody2D>()->setVelocity({2, -12});
    auto* arrow = a->getComponent<game::ArrowBullet>();
    for (int k = 0; k < 120 && !arrow->isHit; ++k) frames(1);
    ASSERT_TRUE(arrow->isHit);
    const engine::Vec2 at = a->transform().position();
    EXPECT_LT(a->transform().rotation(), -45) << "it turned along its flight, nose down";
    EXPECT_TRUE(a->getComponent<engine::Rigidbody2D>()->isKinematic());
    // 2.8 s and then 0.4 s more put the removal between 2.8 and 3.2 s after the hit.
    seconds(2.8);
    ASSERT_TRUE(ref);
    EXPECT_LT(engine::Vec2::distance(a->transform().position(), at), 0.05f) << "it stays where it stuck";
    seconds(0.4);
    EXPECT_FALSE(ref);
}

TEST_F(ProjectileTest, JavelinAndArrowsStickIntoAPieceAndFollowIt) {
    struct Case {
        const char* what;
        game::ItemTypeRanged kind;  // Cross for the hwacha stand-in
        bool hawa;
    };
    const Case cases[] = {{"javelin", game::ItemTypeRanged::Javalin, false},
                          {"arrow", game::ItemTypeRanged::Bow, false},
                          {"hwacha arrow", game::ItemTypeRanged::Cross, true}};
    for (const Case& c : cases) {
        RecordingPiece* p = piece(false, {5, 10}, true);
        auto* shot = engine::instantiate(content::projectileTemplateName(c.kind, true), {0, 10});
        ASSERT_TRUE(shot) << c.what;
        if (c.hawa) {
            // The hwacha's arrow in place of the bow's.
            engine::destroy(shot->getComponent<game::ArrowBullet>());
            shot->addComponent<game::ArrowHawa>();
        }
        auto* body = shot->getComponent<engine::Rigidbody2D>();
        body->setGravityScale(0);
        // The shot starts 5 units to the left of the piece, so at 15 units a second it arrives
        // after about a third of a second.
        body->setVelocity({15, 0});
        // Waits for the change of parent, the one sign of sticking that all three kinds share.
        // isHit is checked for the javelin only.
        for (int k = 0; k < 60 && shot->transform().parent() != &p->transform(); ++k) frames(1);
        ASSERT_EQ(shot->transform().parent(), &p->transform()) << c.what;
        EXPECT_TRUE(body->isKinematic()) << c.what;
        EXPECT_TRUE(shot->getComponent<engine::BoxCollider2D>()->isTrigger()) << c.what;
        if (c.kind == game::ItemTypeRanged::Javalin) {
            EXPECT_EQ(p->hits.size(), 1u);
            EXPECT_TRUE(shot->getComponent<game::MoveJavan>()->isHit);
        }
        // Taken after the shot has stuck and as a difference of world positions, so it stays the
        // same only if both move together.
        const engine::Vec2 offset = shot->transform().position() - p->transform().position();
        p->getComponent<engine::Rigidbody2D>()->setVelocity({0, 6});
        frames(20);
        const engine::Vec2 now = shot->transform().position() - p->transform().position();
        EXPECT_LT(engine::Vec2::distance(now, offset), 0.05f) << c.what << " moves with the piece";
        // The piece has to climb more than 1.5 units from y = 10. Otherwise an unchanged offset
        // would only show that nothing moved.
        EXPECT_GT(p->transform().position().y, 11.5f);
        engine::destroy(&p->gameObject());
        frames(1);
    }
}

class BoltTest : public ProjectileTest {
protected:
    engine::GameObject *from = nullptr, *to = nullptr;
    game::ArrowBallisa* bolt = nullptr;

    // Builds a bolt between two bare objects without any template. The body is kinematic, so
    // gravity does not bend its path, and the curve comes from the bolt's own code.
    void launch(engine::Vec2 a, engine::Vec2 b, float height) {
        from = engine::GameObject::create("LaunchPoint");
        from->transform().setPosition(a);
        to = engine::GameObject::create("Target");
        to->transform().setPosition(b);
        auto* o = engine::GameObject::create("Bolt");
        o->transform().setPosition(a);
        o->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Kinematic);
        o->addComponent<engine::BoxCollider2D>()->setSize({1, 0.1f});
        bolt = o->addComponent<game::ArrowBallisa>();
        bolt->player = from;
        bolt->target = to;
        frames(1);  // its first frame rolls the height
        EXPECT_GE(bolt->launchHeight, 2);
        EXPECT_LE(bolt->launchHeight, 24);
        // Has to follow the first frame, since the height rolled there would overwrite a value set
        // earlier. The roll is checked against 2 to 24 and then replaced, so each test knows its
        // curve.
        bolt->launchHeight = height;
    }
};

TEST_F(BoltTest, PeaksAtTheMiddleAndLandsOnTheTarget) {
    launch({0, 0}, {10, 0}, 8);
    float peak = -1, peakX = 0;
    for (int k = 0; k < 120; ++k) {
        frames(1);
        engine::Vec2 p = bolt->transform().position();
        // Keeps the highest position seen at the end of a frame. The true peak may fall between
        // two frames, hence the slack of 0.05 in height and 0.2 in x below.
        if (p.y > peak) peak = p.y, peakX = p.x;
    }
    EXPECT_NEAR(peak, 8, 0.05f);
    EXPECT_NEAR(peakX, 5, 0.2f);
    // 120 frames are more than the flight needs, so this also shows that the bolt stops at its
    // target instead of flying past.
    EXPECT_LT(engine::Vec2::distance(bolt->transform().position(), {10, 0}), 1e-3f);
}

TEST_F(BoltTest, ATargetStraightAboveGivesAFinitePath) {
    // Both ends have x = 2, so there is no horizontal way to divide by when working out the
    // progress along the path.
    launch({2, 0}, {2, 6}, 8);
    for (int k = 0; k < 30; ++k) {
        frames(1);
        engine::Vec2 p = bolt->transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        ASSERT_TRUE(std::isfinite(bolt->transform().rotation()));
    }
    // The target is 6 units higher, yet the distance is 0: it measures the horizontal gap only.
    EXPECT_EQ(bolt->distance(), 0);
    EXPECT_LT(engine::Vec2::distance(bolt->transform().position(), {2, 6}), 1e-3f);
}

TEST_F(BoltTest, FliesOnWhenItsLaunchPointGoesAndGoesWhenItsTargetDoes) {
    launch({0, 0}, {10, 0}, 4);
    frames(20);
    // The bolt is under way by now and must finish its curve without reading the launch point
    // again.
    engine::destroy(from);
    for (int k = 0; k < 60; ++k) frames(1);
    EXPECT_LT(engine::Vec2::distance(bolt->transform().position(), {10, 0}), 1e-3f) << "lands all the same";
    // Taken while the bolt still exists, because the plain bolt pointer must not be used once the
    // bolt is gone.
    engine::Ref<engine::GameObject> ref(&bolt->gameObject());
    engine::destroy(to);
    frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(BoltTest, SticksIntoABodyPieceOnly) {
    launch({0, 0}, {10, 0}, 4);
    // The contact with a wall comes first, to show that it does not use up the bolt: the body
    // piece touched next still catches it.
    touch(*bolt, *plain());
    EXPECT_FALSE(bolt->stuck());
    RecordingPiece* p = piece(false, {20, 0});
    touch(*bolt, p->gameObject());
    EXPECT_TRUE(bolt->stuck());
    EXPECT_EQ(bolt->transform().parent(), &p->transform());
    EXPECT_TRUE(bolt->getComponent<engine::BoxCollider2D>()->isTrigger());
    EXPECT_TRUE(p->hits.empty()) << "the bolt deals no damage itself";
}

TEST_F(ProjectileTest, TheTeslaArcTurnsLiveByItsAnimation) {
    for (bool left : {true, false}) {
        auto* arc = engine::instantiate(content::projectileTemplateName(game::ItemTypeRanged::Tesla, left), {0, 20});
        ASSERT_TRUE(arc);
        auto* b = arc->getComponent<Bullet_Ak47>();
        ASSERT_TRUE(b->edgeCollider);
        // Read before any frame has run, so this is the state the template starts in. The
        // animation then has 0.3 s to switch the edge on.
        EXPECT_FALSE(b->edgeCollider->enabled());
        seconds(0.3);
        EXPECT_TRUE(b->edgeCollider->enabled());
        EXPECT_TRUE(b->isFlame);
        engine::destroy(arc);
    }
}

// A flame or an arc reaches from the muzzle as far as its holder stands off to fire it, and its
// picture is as long.
TEST_F(ProjectileTest, AStreamReachesAsFarAsItsHolderStandsOff) {
    for (auto kind : {game::ItemTypeRanged::Flame, game::ItemTypeRanged::Tesla})
        for (bool left : {true, false}) {
            const float reach = game::rangedReach(kind);
            // Rules out a tiny or zero reach, with which the comparisons below could pass for a
            // stream that hardly extends at all.
            ASSERT_GE(reach, 15.f);
            auto* stream = engine::instantiate(content::projectileTemplateName(kind, left), {0, 20});
            ASSERT_TRUE(stream);
            seconds(0.3);  // the arc's edge turns live
            // The arc's live shape is the edge held by its Bullet_Ak47, so that one is measured.
            // For the flame, the collider on the object is the shape.
            engine::Collider2D* shape = kind == game::ItemTypeRanged::Tesla
                                            ? stream->getComponent<Bullet_Ak47>()->edgeCollider.get()
                                            : stream->getComponent<engine::Collider2D>();
            ASSERT_TRUE(shape);
            engine::Vec2 lo, hi;
            ASSERT_TRUE(shape->worldBounds(lo, hi));
            // The stream is created at x = 0, so its left bound is the muzzle and its right bound
            // is the reach itself. Both sides' templates must extend towards positive x here.
            EXPECT_NEAR(lo.x, 0, 0.05f) << static_cast<int>(kind);
            EXPECT_NEAR(hi.x, reach, 0.05f) << static_cast<int>(kind);
            EXPECT_NEAR(stream->getComponent<engine::SpriteRenderer>()->sprite()->worldSize().x, reach, 0.1f);
            engine::destroy(stream);
        }
}
