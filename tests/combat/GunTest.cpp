/*
 * Fires guns and checks when their shots appear, which way they leave and what happens to flash,
 * hand sprite, sound and recoil. The fixture registers two probe projectiles that enter themselves
 * in a shared list when made, and gun() builds a held weapon that uses them. A test sets the gun's
 * fields, calls Battle() to start its timed calls, then runs the world and reads the list. Tests
 * that go through several cases clear the list and destroy the gun between them, or an old gun
 * would go on adding shots. Two tests use the real weapon kits instead.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "CombatFixture.h"
#include "combat/Gun2D.h"
#include "combat/Lifetime.h"
#include "content/combat/GunKit.h"
#include "content/combat/WeaponTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

using game::Gun2D;
using game::ItemTypeRanged;
using K = ItemTypeRanged;

// Guns built by hand or by the kit, held still in the air; every projectile they make is recorded
// with the game time it appeared and the velocity it was given.
class GunTest : public CombatTest {
protected:
    // The Ref goes empty once the probe's half second is over, so the object must be looked at
    // soon after its shot; the time stays valid.
    struct Shot {
        double at;
        engine::Ref<engine::GameObject> go;
    };
    std::vector<Shot> shots;

    void SetUp() override {
        CombatTest::SetUp();
        // One template for each side, so the name of a probe tells which of its two prefabs the
        // gun chose.
        for (const char* name : {"Probe_L", "Probe_R"})
            world.registerTemplate(name, [this, name] {
                auto* o = engine::GameObject::create(name);
                // Without gravity the velocity stays as the gun set it, however many frames pass
                // before a test reads it.
                o->addComponent<engine::Rigidbody2D>()->setGravityScale(0);
                o->addComponent<game::Lifetime>()->seconds = 0.5f;
                // Entered as the object is made, before the gun can have given it a velocity or
                // parent; tests read those from the object afterwards.
                shots.push_back({world.time(), o});
                return o;
            });
    }

    // The defaults give a pause of 0.5 s and a limit of 3, which means bursts of two shots. Side,
    // direction and mirroring are separate arguments because the tests must show which of them
    // matters.
    Gun2D* gun(K kind, bool left, int direction = 1, bool mirrored = false) {
        auto* o = engine::GameObject::create("Gun");
        o->setLayer(left ? game::layer::WeaponLeft : game::layer::WeaponRight);
        // High up and away from other objects, so the probes meet nothing that could change their
        // course.
        o->transform().setPosition({left ? -5.f : 5.f, 30});
        if (mirrored) o->transform().setLocalScale({-1, 1});
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->setGravityScale(0);
        o->addComponent<engine::BoxCollider2D>()->setSize({1, 0.3f});
        auto* rm = o->addComponent<game::RangedManager>();
        rm->itemTypeRanged = kind;
        rm->direction = direction;
        rm->isPicked = true;  // held: it does not remove itself
        auto* g = o->addComponent<Gun2D>();
        g->RangGun = rm;
        g->rb = body;
        // A child of the gun, half a unit along its barrel, so it turns and mirrors with the
        // weapon.
        auto* muzzle = engine::GameObject::create("Muzzle", &o->transform());
        muzzle->transform().setLocalPosition({0.5f, 0});
        g->bulletSpawnPoint = &muzzle->transform();
        g->bulletPrefab_L = engine::Template("Probe_L");
        g->bulletPrefab_R = engine::Template("Probe_R");
        g->time = 0.5f;
        g->limit = 3;
        return g;
    }
    // Shot times relative to `from`, rounded to 0.01 s.
    std::vector<double> times(double from = 0) const {
        std::vector<double> out;
        for (auto& s : shots) out.push_back(std::round((s.at - from) * 100) / 100);
        return out;
    }
};

// Battle's rows by what they fire: when, whether the shot stays on the muzzle (a stream) and
// whether it leaves turned across the barrel (a throw).
TEST_F(GunTest, EachKindAndFlagFiresItsRowsShots) {
    // One row per kind and flag setting. A row with an empty list must stay silent for the whole
    // window.
    struct Case {
        const char* name;
        K kind;
        bool stone, bow, onSideLayer;
        std::vector<double> expected;  // shot times after Battle, within 3.15 s
        bool stream = false, thrown = false;
    };
    // time 0.5 s, bursts of limit 3; the aimed rows need an enemy fighter to exist.
    const std::vector<double> every = {1.0, 1.5, 2.0, 2.5, 3.0};
    // The call that reaches the limit ends the burst without a shot. With limit 3: shots at 0.5
    // and 0.6, the end at 0.7, then the pause of 0.5 s leads to 1.2.
    const std::vector<double> bursts = {0.5, 0.6, 1.2, 1.3, 1.9, 2.0, 2.6, 2.7};
    const Case cases[] = {
        {"pistol", K::Piston, false, false, true, every},
        {"pistol off its side layer", K::Piston, false, false, false, {}},
        {"stone thrown", K::Stone, true, false, true, {1.0}, false, true},  // once, when the arm has risen
        {"stone shot", K::Stone, false, false, true, {1.0}},                // a thrown kind: once
        {"javelin", K::Javalin, true, false, true, {1.0}},                  // aimed, once
        {"star as a stone", K::Ninja, true, false, true, {}},
        {"star", K::Ninja, false, false, true, {1.0}},
        {"bow", K::Bow, false, true, true, {1.0, 2.5}},
        {"bow off its side layer", K::Bow, false, true, false, {}},
        {"machine gun", K::Machine, false, false, true, bursts},
        {"rifle", K::Rifle, false, false, true, bursts},
        {"flame", K::Flame, false, false, true, every, true},
        {"tesla", K::Tesla, false, false, true, every, true},
        {"magic staff", K::Magic, false, false, true, every},
        {"crossbow", K::Cross, false, false, true, every},
        {"sonic", K::Sonic, false, false, true, every},
    };
    // Each gun here is Left, so the target carries the Right fighter tag. It is a bare object with
    // no collider or fighter component: the tag is enough for aiming.
    auto* enemy = engine::GameObject::create("Enemy");
    enemy->setTag(std::string(game::tag::FighterRight));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        Gun2D* g = gun(c.kind, true);
        g->isStone = c.stone;
        g->isBow = c.bow;
        // Moves the gun off its side's weapon layer, where the pistol and bow rows expect no shot
        // at all.
        if (!c.onSideLayer) g->gameObject().setLayer(game::layer::Item);
        const engine::Transform* muzzle = g->bulletSpawnPoint.get();
        const double start = world.time();
        g->Battle();
        // Each shot looked at in the frame it appears.
        size_t seen = 0;
        // The window takes in the last expected shot at 3.0 s and closes before the next ones, at
        // 3.3 s for bursts and 3.5 s for the steady rows.
        while (world.time() - start < 3.15) {
            frames(1);
            // The index carries over between frames so that each shot is looked at once, while its
            // probe still exists. At the end of the window the early ones would be gone.
            for (; seen < shots.size(); ++seen) {
                const engine::GameObject* s = shots[seen].go.get();
                ASSERT_NE(s, nullptr);
                // A stream's shot hangs on the muzzle and moves with it; the others must be free
                // of it.
                EXPECT_EQ(s->transform().parent() == muzzle, c.stream);
                EXPECT_EQ(std::fabs(s->transform().rotation()) > 45, c.thrown);
            }
        }
        std::vector<double> t = times(start);
        ASSERT_EQ(t.size(), c.expected.size());
        // Shots fall on frames, not on exact times, hence the small tolerance.
        for (size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k], c.expected[k], 0.02);
        // Its timed calls end with it, and the extra frame lets the removal happen before the next
        // case starts.
        engine::destroy(&g->gameObject());
        frames(1);
    }
}

TEST_F(GunTest, ABurstOfLimitFiveIsFourShotsThenAPauseOfTime) {
    Gun2D* g = gun(K::Machine, true);
    // The fifth call ends the burst, so four shots come 0.1 s apart: 2.0 to 2.3, the end at 2.4,
    // then 2 s of pause up to 4.4.
    g->limit = 5;
    g->time = 2;
    g->Battle();
    seconds(4.85);
    std::vector<double> expected = {2.0, 2.1, 2.2, 2.3, 4.4, 4.5, 4.6, 4.7};
    // Taken from the world's own clock, which works because no frame runs before Battle() in this
    // test.
    std::vector<double> t = times();
    ASSERT_EQ(t.size(), expected.size());
    for (size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k], expected[k], 0.02);
}

TEST_F(GunTest, ALimitOfOneNeverFires) {
    Gun2D* g = gun(K::Rifle, true);
    // The first call of each burst already reaches the limit, so it ends the burst before a shot
    // is made.
    g->limit = 1;
    g->Battle();
    seconds(5);
    EXPECT_TRUE(shots.empty());
    // The timed call is still pending: the gun is silent but not stopped.
    EXPECT_TRUE(g->isInvoking("FireBurst")) << "it keeps ending bursts";
}

TEST_F(GunTest, AStopMidBurstLeavesTheCountSoTheNextBurstIsShorterAndSilent) {
    Gun2D* g = gun(K::Machine, true);
    // The clip lasts 3 s, far beyond the checks, so silence later on comes from the stop and not
    // from the clip running out.
    auto* audio = g->gameObject().addComponent<engine::AudioSource>(
        engine::AudioClip::create("tone", std::vector<float>(44100 * 3, 0.1f), 1, 44100));
    g->audio = audio;
    g->limit = 5;
    g->time = 1;
    g->Battle();
    // Shots fall at 1.0 and 1.1 s; the third is due at 1.2 s, so the stop lands between two calls.
    seconds(1.15);  // two shots of the burst
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(audio->isPlaying());
    g->StopAllAction();
    EXPECT_FALSE(audio->isPlaying());
    // Stopping cancels the calls and the sound but keeps the burst count, which the next Battle()
    // carries on from.
    EXPECT_EQ(g->numBullet, 2);
    shots.clear();
    const double restart = world.time();
    g->Battle();
    seconds(1.05);
    EXPECT_EQ(shots.size(), 1u) << "two of the burst's four already counted";
    EXPECT_FALSE(audio->isPlaying()) << "the sound starts with a burst's first call only";
    // At 1.25 s a full burst would have fired three times, at 1.0, 1.1 and 1.2. Here the count
    // starts at 2, so the call at 1.2 ends the burst after two shots.
    seconds(0.2);
    EXPECT_EQ(shots.size(), 2u);
    std::vector<double> t = times(restart);
    EXPECT_NEAR(t[0], 1.0, 0.02);
}

// A second Battle() adds its own repeating calls and does not replace the first, so a caller who
// wants the plain rate must call it once.
TEST_F(GunTest, TwoBattleCallsDoubleTheRate) {
    Gun2D* g = gun(K::Piston, true);
    g->Battle();
    g->Battle();
    seconds(2.1);
    EXPECT_EQ(shots.size(), 6u);  // 1.0, 1.5, 2.0 twice
}

// A shot leaves along the barrel as drawn, whichever side holds the gun and whichever way the
// holder walks: a grip mirrors the gun with its hand, and a turn may leave it mirrored and turned
// half round (drawn the right way up again, but its turned-only axis pointing back).
TEST_F(GunTest, ShotsLeaveAlongTheBarrelAsDrawn) {
    // The expected velocity has length 10 in each row and follows the drawn barrel. Mirrored and
    // turned 170 degrees, the barrel points along -(cos 170, sin 170), which gives (9.85, -1.74).
    struct Case {
        bool left;
        int d;
        bool mirrored;
        float turn;  // degrees
        engine::Vec2 v;
    };
    // Rows that differ in side and direction but share mirroring and turn expect the same
    // velocity, so neither value may steer the shot.
    const Case cases[] = {
        {true, 1, false, 0, {10, 0}},          {true, -1, true, 0, {-10, 0}},      {false, 1, true, 0, {-10, 0}},
        {false, -1, false, 0, {10, 0}},        {true, 1, true, 180, {10, 0}},      {false, 1, false, 180, {-10, 0}},
        {true, 1, true, 170, {9.85f, -1.74f}}, {false, 1, true, 30, {-8.66f, -5}},
    };
    for (const Case& c : cases) {
        shots.clear();
        Gun2D* g = gun(K::Piston, c.left, c.d, c.mirrored);
        g->transform().setRotation(c.turn);
        g->Battle();
        // Just past the first shot at 1.0 s: one probe exists and is still alive to be read.
        seconds(1.02);
        ASSERT_EQ(shots.size(), 1u);
        engine::GameObject* s = shots[0].go.get();
        ASSERT_TRUE(s);
        // The side picks the prefab, even where the shot flies the other way.
        EXPECT_EQ(s->name(), c.left ? "Probe_L" : "Probe_R");
        engine::Vec2 v = s->getComponent<engine::Rigidbody2D>()->velocity();
        const std::string label = std::string(c.left ? "Left" : "Right") + " d " + std::to_string(c.d) +
                                  (c.mirrored ? " mirrored" : "") + " turned " + std::to_string(c.turn);
        EXPECT_NEAR(v.x, c.v.x, 0.02f) << label;
        EXPECT_NEAR(v.y, c.v.y, 0.02f) << label;
        engine::destroy(&g->gameObject());
        frames(1);
    }
}

TEST_F(GunTest, RecoilPushesAGunFacingTheEnemyBack) {
    for (bool left : {true, false}) {
        auto* item = engine::GameObject::create("Item");
        item->setLayer(left ? game::layer::WeaponLeft : game::layer::WeaponRight);
        item->transform().setPosition({0, 40});
        if (!left) item->transform().setLocalScale({-1, 1});  // a Right gun faces -x
        // With no gravity and nothing to touch, any sideways speed of the item comes from the
        // recoil.
        item->addComponent<engine::Rigidbody2D>()->setGravityScale(0);
        item->addComponent<engine::BoxCollider2D>()->setSize({1, 0.3f});
        content::GunParts parts = content::addGun(*item, K::Shotgun, left);
        parts.gun->RangGun->direction = 1;
        parts.gun->Battle();
        seconds(1.05);
        const float vx = item->getComponent<engine::Rigidbody2D>()->velocity().x;
        // The push must go against the barrel: towards -x for the Left gun and towards +x for the
        // mirrored Right one.
        EXPECT_TRUE(left ? vx < -0.01f : vx > 0.01f) << (left ? "Left " : "Right ") << vx;
        engine::destroy(item);
        frames(1);
    }
}

TEST_F(GunTest, AnAimedShotNeedsAnEnemyFighter) {
    Gun2D* g = gun(K::Javalin, false);
    g->isStone = true;
    auto* hand = engine::GameObject::create("Hand", &g->transform())->addComponent<engine::SpriteRenderer>();
    g->ninja = hand;
    auto* own = engine::GameObject::create("OwnSide");
    own->setTag(std::string(game::tag::FighterRight));  // a Right gun aims at Left fighters only
    g->Battle();
    // Time enough for the throw to come due, and it hides the sprite although no shot leaves.
    seconds(2.6);
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(hand->enabled()) << "the javelin it hid stays hidden";
    auto* enemy = engine::GameObject::create("Enemy");
    enemy->setTag(std::string(game::tag::FighterLeft));
    // Battle() is not called again, so the shot shows that the waiting gun keeps looking for a
    // target. There is one shot only, as a javelin is thrown once.
    seconds(1.5);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(GunTest, CountersHideTheFlashAndShowTheHandSprite) {
    struct Case {
        K kind;
        bool stone;
        bool flash;
        double handBack;         // seconds after the shot; < 0: no hand sprite
        bool backInHand = true;  // a thrown stone is spent: its picture stays out of the hand
    };
    // The stone's 0.5 s is the moment its sprite would return, but the last flag expects it to
    // remain hidden. A negative time means the gun gets no hand sprite.
    const Case cases[] = {{K::Piston, false, true, -1},
                          {K::Machine, false, true, -1},
                          {K::Sonic, false, true, 0.3},
                          {K::Stone, true, false, 0.5, false}};
    auto* enemy = engine::GameObject::create("Enemy");
    enemy->setTag(std::string(game::tag::FighterRight));
    for (const Case& c : cases) {
        shots.clear();
        Gun2D* g = gun(c.kind, true);
        g->isStone = c.stone;
        // The long pause keeps a second shot away from the checks, which end at most 0.53 s after
        // the first.
        g->time = 5;
        g->limit = 2;  // a burst of one shot: the next call ends it without a flash
        auto* flash = engine::GameObject::create("Flash", &g->transform());
        // Starts inactive, so finding it active after the shot means the shot switched it on.
        flash->setActive(false);
        g->effect = flash;
        engine::SpriteRenderer* hand = nullptr;
        if (c.handBack > 0) {
            hand = engine::GameObject::create("Hand", &g->transform())->addComponent<engine::SpriteRenderer>();
            g->ninja = hand;
        }
        g->Battle();
        // Steps to the frame of the first shot, because the wait differs by kind. All later times
        // count from that shot, and the cap ends the loop if none comes.
        for (int k = 0; k < 600 && shots.empty(); ++k) frames(1);
        ASSERT_EQ(shots.size(), 1u);
        const double at = shots[0].at;
        EXPECT_EQ(flash->activeSelf(), c.flash) << static_cast<int>(c.kind);
        if (hand) { EXPECT_FALSE(hand->enabled()); }
        // Runs the world up to a moment after the shot. The moments must be asked for in rising
        // order, as time only moves forward.
        auto until = [&](double dt) { seconds(at + dt - world.time()); };
        // The flash lasts 0.1 s, checked on both sides: still lit at 0.08 s where the kind has
        // one, dark at 0.12 s.
        until(0.08);
        EXPECT_EQ(flash->activeSelf(), c.flash);
        until(0.12);
        EXPECT_FALSE(flash->activeSelf())
            << "hidden 0.1 s after the shot " << static_cast<int>(c.kind) << " " << world.time() - at;
        if (hand) {
            // The same bracket around the sprite's return, 0.03 s to each side.
            until(c.handBack - 0.03);
            EXPECT_FALSE(hand->enabled()) << static_cast<int>(c.kind);
            until(c.handBack + 0.03);
            EXPECT_EQ(hand->enabled(), c.backInHand) << static_cast<int>(c.kind);
        }
        engine::destroy(&g->gameObject());
        frames(1);
    }
}

TEST_F(GunTest, TheAttackSoundFollowsTheSoundSetting) {
    for (bool on : {true, false}) {
        game::GameSettings::SetSound(on);
        Gun2D* g = gun(K::Piston, true);
        auto* audio = g->gameObject().addComponent<engine::AudioSource>(
            engine::AudioClip::create("tone", std::vector<float>(44100, 0.1f), 1, 44100));
        g->audio = audio;
        g->Battle();
        // The first shot comes at 1.0 s and the clip lasts a second, so the sound is still running
        // at this check if it was started.
        seconds(1.05);
        EXPECT_EQ(audio->isPlaying(), on);
        engine::destroy(&g->gameObject());
        frames(1);
    }
}

TEST_F(GunTest, ADeadHoldersGunIsSilent) {
    Gun2D* g = gun(K::Machine, true);
    g->Battle();
    // One shot has fallen at 0.5 s and the next is due at 0.6 s, so the holder dies with a call
    // pending.
    seconds(0.55);
    ASSERT_EQ(shots.size(), 1u);
    // The holder dies without a stop: the routine still due stops everything and fires nothing.
    g->RangGun->isStop = true;
    seconds(3);
    EXPECT_EQ(shots.size(), 1u);
    // The pending call did not merely skip its shot, it also left nothing scheduled behind it.
    EXPECT_FALSE(g->isInvoking("FireBurst"));
    g->Battle();
    seconds(3);
    EXPECT_EQ(shots.size(), 1u) << "Battle starts nothing for a dead holder";
}

TEST_F(GunTest, AThrownWeaponIsThrownOnce) {
    auto* enemy = engine::GameObject::create("Enemy");
    enemy->setTag(std::string(game::tag::FighterRight));
    struct Case {
        K kind;
        bool stone;
    };
    // Three ways to be a thrown weapon: the stone and javelin with the stone flag, the star
    // without it.
    for (const Case& c : {Case{K::Stone, true}, Case{K::Javalin, true}, Case{K::Ninja, false}}) {
        shots.clear();
        Gun2D* g = gun(c.kind, true);
        g->isStone = c.stone;
        g->Battle();
        seconds(4);
        EXPECT_EQ(shots.size(), 1u) << static_cast<int>(c.kind);
        // The flag outlives the throw and blocks the second Battle() below, so four more seconds
        // add no shot.
        EXPECT_TRUE(g->isSpent);
        g->Battle();
        seconds(4);
        EXPECT_EQ(shots.size(), 1u) << static_cast<int>(c.kind);
        engine::destroy(&g->gameObject());
        frames(1);
    }
}

// 60 s of fire at the sky from every kind's kit, Left and Right: what misses is removed, so the
// projectiles alive stay a bounded number.
TEST_F(GunTest, MissesAreRemoved) {
    // One target for each side, since the aimed kinds would otherwise hold their fire and never
    // put a projectile in the air.
    auto* enemyL = engine::GameObject::create("EnemyOfRight");
    enemyL->setTag(std::string(game::tag::FighterLeft));
    auto* enemyR = engine::GameObject::create("EnemyOfLeft");
    enemyR->setTag(std::string(game::tag::FighterRight));
    std::vector<engine::Ref<engine::GameObject>> items;
    for (int i = 0; i < content::kRangedKindCount; ++i)
        for (bool left : {true, false}) {
            auto* item = engine::GameObject::create("Item");
            item->setLayer(left ? game::layer::WeaponLeft : game::layer::WeaponRight);
            item->transform().setPosition({(left ? -1.f : 1.f) * (2 + 3.f * i), 5});
            // Nearly straight up for both sides. The Right item is mirrored, so its angle has the
            // opposite sign to point the barrel at the sky as well.
            item->transform().setLocalEulerAngles({0, 0, left ? 80.f : -80.f});
            if (!left) item->transform().setLocalScale({-1, 1});
            auto* body = item->addComponent<engine::Rigidbody2D>();
            // A kinematic body ignores gravity and recoil, so the guns keep their place and angle
            // for the whole minute.
            body->setBodyType(engine::BodyType::Kinematic);
            content::GunParts parts = content::addGun(*item, static_cast<K>(i), left);
            parts.gun->RangGun->direction = 1;
            // Marks the gun as held; otherwise it would remove itself long before the 60 s are
            // over.
            parts.gun->RangGun->isPicked = true;
            parts.gun->Battle();
            items.push_back(item);
        }
    int most = 0;
    // Counts once a second and keeps the highest number. If misses piled up, the count would grow
    // with the minute and break the upper bound.
    for (int s = 0; s < 60; ++s) {
        seconds(1);
        int n = 0;
        world.forEachObject([&](engine::GameObject& o) {
            if (!o.isDestroyRequested() && o.name().rfind("Shot_", 0) == 0) ++n;
        });
        most = std::max(most, n);
    }
    // The lower bound guards the test itself: with guns that fired nothing, the upper bound would
    // hold without proving anything.
    EXPECT_GT(most, 10);
    EXPECT_LT(most, 250);
    for (auto& i : items) {
        ASSERT_TRUE(i) << "a held gun stays";
        engine::destroy(i.get());
    }
    // With the guns gone no new shots appear, and this wait must be long enough for the last ones
    // in flight to end.
    seconds(10);
    int left = 0;
    world.forEachObject([&](engine::GameObject& o) {
        if (!o.isDestroyRequested() && o.name().rfind("Shot_", 0) == 0) ++left;
    });
    EXPECT_EQ(left, 0) << "every projectile ends";
}
