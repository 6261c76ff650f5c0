/*
 * Runs siege machines in a headless world and checks when they shoot, whether they fire or drive,
 * how they break and what is left afterwards. The usual path is to lay the floor, place machines
 * and tagged enemies, run two frames, start the battle and advance game time. Results come from
 * the event lines, which the fixture stores next to their times, and from the machine's own
 * fields, motors and child objects. The waits in a test add up, so changing one moves the moment
 * that every later check in it looks at.
 */
#include <cmath>

#include "MachineFixture.h"
#include "combat/ArrowBallisa.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "engine/physics/Collision2D.h"

namespace {
constexpr double kTol = 1.5 / 60;  // a frame and a half
// An empty joint gives NaN, which equals nothing, so a check on a lost wheel fails instead of
// dereferencing it.
float motorOf(const engine::Ref<engine::WheelJoint2D>& j) { return j ? j->motorSpeed() : NAN; }
}  // namespace

// ---------------------------------------------------------------- timing

TEST_F(MachineTest, TheBallistaShootsFirstAfterASecondThenEveryPeriodThoughBattleCallsTwice) {
    floor();
    auto* m = machine(MT::Ballista, true, 0);
    enemy(false, {10, 3});
    frames(2);
    double t0 = world.time();
    battle();
    // Both start calls land inside battle(), before another frame runs, so i is already 2 here. A
    // machine that joins a running battle by itself reads 1.
    EXPECT_EQ(m->i, 2);
    // Shots are due at 1, 1 + time, 1 + 2 * time and 1 + 3 * time, and the extra 0.1 s lets the
    // fourth one show. If each of the two start calls ran its own firing series, there would be
    // eight lines instead of four.
    seconds(1 + 3 * m->time + 0.1);
    auto t = timesOf("fire Left isBallista");
    ASSERT_EQ(t.size(), 4u);
    for (size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k] - t0, 1 + k * m->time, kTol) << k;
}

TEST_F(MachineTest, TheTrebuchetThrowsAtHalfASecondAndTheStoneLeavesAtTheRelease) {
    floor();
    auto* m = machine(MT::Trebuchet, false, 0);
    enemy(true, {-10, 3});
    frames(2);
    double t0 = world.time();
    battle();
    // Just short of the throw at 0.5 s: the stone still lies on the arm and the animator is off.
    seconds(0.45);
    EXPECT_FALSE(m->anim->enabled());
    ASSERT_TRUE(m->bulletTre->activeSelf());
    seconds(0.1);
    EXPECT_TRUE(m->anim->enabled());
    EXPECT_EQ(m->anim->currentState(), game::MachineManager::kThrowState);
    // Now 1.05 s after the start. The throw state began at 0.5 s, but the fire line must come
    // later than 0.55 s, because the stone leaves on the animation's release and not when the
    // throw starts.
    seconds(0.5);
    auto t = timesOf("fire Right isTrebuche");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_GT(t[0] - t0, 0.55);
    EXPECT_LT(t[0] - t0, 1.5);
    EXPECT_FALSE(m->bulletTre->activeSelf());
    seconds(0.6);  // reloaded 1 s after the throw began, animator off
    EXPECT_TRUE(m->bulletTre->activeSelf());
    EXPECT_FALSE(m->anim->enabled());
}

// A volley is four arrows 0.2 s apart, and volleys start one second apart. Six of them start at 1
// to 6 s, then the seventh waits until 7 + time. The arow objects are the loaded arrows on the
// machine, and each goes dark as its shot leaves.
TEST_F(MachineTest, TheHwachaFiresSixVolleysOfFourThenPausesForItsTime) {
    floor();
    auto* m = machine(MT::Hwacha, true, 0);
    enemy(false, {10, 3});
    frames(2);
    double t0 = world.time();
    battle();
    // At 1.1 s arrow 1 has left (1.0) and arrow 2 has not (1.2). The next wait ends at 1.7, just
    // after arrow 4 left at 1.6.
    seconds(1.1);
    EXPECT_FALSE(m->arow1->activeSelf());
    EXPECT_TRUE(m->arow2->activeSelf());
    seconds(0.6);
    EXPECT_FALSE(m->arow4->activeSelf());
    seconds(0.2);  // 1.9: reloaded at 1.8
    for (auto* a : {&m->arow1, &m->arow2, &m->arow3, &m->arow4}) EXPECT_TRUE((*a)->activeSelf());
    seconds(7 + m->time - 1.9 - 0.1);  // just before the volley after the pause
    auto t = timesOf("fire Left isHwacha");
    ASSERT_EQ(t.size(), 24u);
    for (int v = 0; v < 6; ++v)
        for (int a = 0; a < 4; ++a) EXPECT_NEAR(t[v * 4 + a] - t0, 1 + v + 0.2 * a, kTol) << v << " " << a;
    // This ends 0.1 s after the seventh volley starts, so only its first arrow is out and the
    // total is 25. The volley count has begun again at 1.
    seconds(0.2);
    t = timesOf("fire Left isHwacha");
    ASSERT_EQ(t.size(), 25u);
    EXPECT_NEAR(t[24] - t0, 7 + m->time, kTol);
    EXPECT_EQ(m->numberHawcha, 1);
}

TEST_F(MachineTest, AMachinePlacedMidBattleJoinsAtOnce) {
    floor();
    enemy(true, {-10, 3});
    // Only the flag is set and the start lists are not fired, so the machine has to notice the
    // running battle without being called. That is why i ends at 1.
    gm->isBattle = true;
    auto* m = machine(MT::Canon, false, 0);
    frames(1);
    double t0 = world.time();
    EXPECT_EQ(m->i, 1);
    seconds(1.1);
    auto t = timesOf("fire Right isCanon");
    ASSERT_EQ(t.size(), 1u);
    // The tolerance is wider than kTol because t0 is read after the frame in which the machine
    // joined, so its one-second wait may have begun before t0.
    EXPECT_NEAR(t[0] - t0, 1, 2.5 / 60);
}

// ---------------------------------------------------------------- range and drive

TEST_F(MachineTest, ANearEnemyInReachFiresAtTheFarEnemyAndOutOfReachItDrivesUntilTheEnemyIsInReach) {
    registerStandInShots();
    content::machines::registerMachines(world);  // the real bolt, to see its target
    floor();
    auto* m = machine(MT::Ballista, true, 0);
    // The far enemy starts 14 beyond farValue and the near one only 8 away. The near one makes the
    // shot possible, yet Enemy and the bolt's target both belong to the far one.
    engine::GameObject* far = enemy(false, {m->farValue + 14, 3});
    engine::GameObject* near = enemy(false, {8, 3});
    seconds(0.15);  // FindEnemy's first call
    EXPECT_EQ(m->Enemy.get(), far);
    battle();
    seconds(1.05);
    ASSERT_EQ(count("fire Left isBallista"), 1);
    EXPECT_EQ(m->closestStabbIndex, 1);
    auto bolts = world.findObjectsOfType<game::ArrowBallisa>();
    ASSERT_EQ(bolts.size(), 1u);
    // Child 1 is the aim point that enemy() creates second, after Child0.
    EXPECT_EQ(bolts[0]->target.get(), &far->transform().child(1)->gameObject());
    EXPECT_EQ(bolts[0]->player.get(), m->pSpawn.get());
    EXPECT_FLOAT_EQ(motorOf(m->wheelL), 0);

    // Both out of reach: the next call drives toward +x at +100 until the far one is in reach.
    near->transform().setPosition({m->farValue + 12, 3});
    // One period reaches the next firing call. Both enemies are now beyond farValue, so that call
    // starts the motors and the shot count stays at 1.
    seconds(m->time);
    EXPECT_EQ(count("fire Left isBallista"), 1);
    EXPECT_FLOAT_EQ(motorOf(m->wheelL), 100);
    EXPECT_FLOAT_EQ(motorOf(m->wheelR), 100);
    EXPECT_EQ(m->wheelL->maxMotorTorque(), 10000);
    // Polls every half second for at most 20 s, so a machine that never stops fails the next check
    // instead of hanging the run.
    for (int k = 0; k < 40 && motorOf(m->wheelL) != 0; ++k) seconds(0.5);
    EXPECT_FLOAT_EQ(motorOf(m->wheelL), 0);
    EXPECT_GT(m->transform().position().x, 5);
    EXPECT_LE(m->distCheckGun, m->farValue);
    // One more period is enough for the next call, which finds an enemy in reach and fires from
    // the new position.
    seconds(m->time);
    EXPECT_GE(count("fire Left isBallista"), 2);  // and it fires again from there
}

TEST_F(MachineTest, LeftRollsAndShootsTowardPlusXAndRightTheMirror) {
    floor();
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "Left" : "Right");
        // Multiplying by dir turns both sides into one case. Left stands at -40 with its enemy at
        // -30, Right at 40 with its enemy at 30, so a positive product means movement toward the
        // enemy.
        float dir = left ? 1.f : -1.f;
        auto* m = machine(MT::Canon, left, -dir * 40);
        auto* e = enemy(!left, {-dir * 40 + dir * 10, 3});
        frames(2);
        // Battle() is called directly because battle() would leave isBattle set, and the machine
        // of the second pass would then join by itself.
        m->Battle();
        seconds(1.05);
        auto s = shots();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_GT(dir * s[0]->getComponent<engine::Rigidbody2D>()->velocity().x, 20);
        EXPECT_EQ(s[0]->layer(), left ? game::layer::BulletLeft : game::layer::BulletRight);
        // The shot must go before the second pass, which again expects shots() to hold exactly
        // one.
        engine::destroy(s[0]);
        e->transform().setPosition({-dir * 40 + dir * (m->farValue + 20), 3});
        float x0 = m->transform().position().x;
        seconds(m->time + 2);
        EXPECT_FLOAT_EQ(motorOf(m->wheelL), dir * 100);
        EXPECT_GT(dir * (m->transform().position().x - x0), 1);
        engine::destroy(&m->gameObject());
        engine::destroy(e);
        frames(1);
    }
}

// Timeline from the battle start: the call at 0.5 s finds both enemies too far and drives, the
// call at 3.5 s throws because the near one is then in reach, and the reload would come at 4.5 s.
// The drive from the first call is still running when the far enemy disappears.
TEST_F(MachineTest, EnemyGoneMidDriveStopsTheReloadAndLeavesTheWheelsTurning) {
    floor();
    auto* m = machine(MT::Trebuchet, true, 0);
    engine::GameObject* far = enemy(false, {60, 3});
    engine::GameObject* near = enemy(false, {50, 3});
    frames(2);
    battle();
    seconds(0.6);  // call 1 out of reach: driving
    EXPECT_FLOAT_EQ(motorOf(m->wheelL), 100);
    // Placed relative to the machine's present position, since it has been rolling since the first
    // call.
    near->transform().setPosition({m->transform().position().x + 10, 3});
    seconds(3.5 - 0.6 + 0.35);  // call 2 threw; the stone is away, its reload pending
    ASSERT_EQ(count("fire Left isTrebuche"), 1);
    EXPECT_FALSE(m->bulletTre->activeSelf());
    engine::destroy(far);
    // This runs to 5.05 s, past the 4.5 s at which the stone would have come back. It stays off,
    // and the wheels keep the speed they were last given.
    seconds(1.2);
    EXPECT_FALSE(m->bulletTre->activeSelf()) << "the reload was stopped with the drive";
    EXPECT_FLOAT_EQ(motorOf(m->wheelL), 100);
    EXPECT_FLOAT_EQ(motorOf(m->wheelR), 100);
}

TEST_F(MachineTest, WithNoTaggedEnemyItNeitherFiresNorDrivesAndTheHwachaCountResetsOutOfReach) {
    floor();
    auto* hw = machine(MT::Hwacha, false, 20);
    frames(2);
    battle();
    seconds(5);
    EXPECT_EQ(countPrefix("fire "), 0);
    EXPECT_FLOAT_EQ(motorOf(hw->wheelL), 0);
    EXPECT_FALSE(hw->Enemy);
    // An enemy within reach, then gone out of it: the count starts over.
    engine::GameObject* e = enemy(true, {10, 3});
    seconds(2.5);
    EXPECT_GE(hw->numberHawcha, 1);
    // From x = 20 this is 80 away, out of reach. Within a second the next call clears the volley
    // count and drives toward -x, the forward direction for Right.
    e->transform().setPosition({-60, 3});
    seconds(1);
    EXPECT_EQ(hw->numberHawcha, 0);
    EXPECT_FLOAT_EQ(motorOf(hw->wheelL), -100);
}

// ---------------------------------------------------------------- damage

TEST_F(MachineTest, HealthyZeroStillWorksAndBelowZeroItBreaksOnce) {
    floor();
    auto* m = machine(MT::Ballista, true, 0);
    frames(2);
    m->Healthy = 10;
    // Breaking needs health below zero: 10 - 10 = 0 leaves the machine working, and one more point
    // makes it -1 and breaks it.
    m->TakeDamage(10);
    EXPECT_FALSE(m->isDie);
    EXPECT_EQ(m->Healthy, 0);
    m->TakeDamage(1);
    EXPECT_TRUE(m->isDie);
    EXPECT_EQ(count("death Left isBallista"), 1);

    auto* other = machine(MT::Panzer, false, 20);
    frames(1);
    EXPECT_EQ(gc->value_Right, 1);
    // The second hit finds a machine that is already broken, so there must be one death line and
    // the side's count must drop only once.
    other->TakeDamage(100000);  // two lethal hits in one step
    other->TakeDamage(100000);
    EXPECT_EQ(count("death Right isPanzer"), 1);
    for (auto& j : other->wheel_Panzer) EXPECT_FALSE(j->enabled());
    // The wreck stays for 3 s: nothing is reported at 2.9 and one destroyed line exists at 3.1.
    // The ballista broke earlier, so it is gone by then too.
    seconds(2.9);
    EXPECT_EQ(count("destroyed Right isPanzer"), 0);
    seconds(0.2);
    EXPECT_EQ(count("destroyed Right isPanzer"), 1);
    EXPECT_EQ(count("destroyed Left isBallista"), 1);
    EXPECT_EQ(gc->value_Right, 0);
    EXPECT_EQ(gc->value_Left, 0);
}

TEST_F(MachineTest, BareHandsOfTheOtherSideHurtThirtyAndOwnSideNeverTouches) {
    floor();
    auto* m = machine(MT::Canon, true, 0);
    auto* foe = world.instantiate(content::fighterTemplateName(content::FighterKindId::Ragdoll, false), {30, 0.02f});
    frames(2);
    float before = m->Healthy;
    // The contact is built by hand and passed straight to the hand's handler. The fighter stands
    // at x = 30 and never reaches the machine, so the loss of 30 comes from this one call.
    engine::Collision2D c;
    c.gameObject = &m->gameObject();
    c.collider = m->getComponent<engine::BoxCollider2D>();
    foe->transform().child(2)->gameObject().getComponent<game::Blance>()->onCollisionEnter(c);
    EXPECT_EQ(m->Healthy, before - 30);
    EXPECT_FALSE(game::layersTouch(game::layer::PlayerLeft, game::layer::MachineLeft));
    EXPECT_TRUE(game::layersTouch(game::layer::PlayerRight, game::layer::MachineLeft));
    EXPECT_TRUE(game::layersTouch(game::layer::MachineRight, game::layer::MachineLeft));
}

// ---------------------------------------------------------------- broken mid-fire

TEST_F(MachineTest, BrokenMidFireNothingMoreLeavesAndNothingStaysLit) {
    floor();
    auto* hw = machine(MT::Hwacha, true, -20);
    auto* tr = machine(MT::Trebuchet, true, -30);
    auto* cn = machine(MT::Canon, false, 20);
    enemy(false, {-10, 3});
    enemy(true, {10, 3});
    frames(2);
    battle();
    // The throw began at 0.5 s and the stone is still on the arm. Breaking the trebuchet now turns
    // its animator off, so the release does not come.
    seconds(0.6);  // the trebuchet's arm swings
    ASSERT_TRUE(tr->anim->enabled());
    tr->TakeDamage(100000);
    EXPECT_FALSE(tr->anim->enabled());
    // At 1.05 s the hwacha has fired only the first arrow of its volley and the canon's effect is
    // still lit. Breaking both must cancel the arrow due at 1.2 s and switch the effect off at
    // once.
    seconds(0.45);  // arrow 1 of the hwacha and the canon's shot are out
    EXPECT_EQ(count("fire Left isHwacha"), 1);
    EXPECT_EQ(count("fire Right isCanon"), 1);
    ASSERT_TRUE(cn->effect->activeSelf());
    hw->TakeDamage(100000);
    cn->TakeDamage(100000);
    EXPECT_FALSE(cn->effect->activeSelf());
    tr->ActionAnim();  // a late event of the throw throws nothing
    seconds(2);
    EXPECT_EQ(count("fire Left isHwacha"), 1);
    EXPECT_EQ(count("fire Left isTrebuche"), 0);
    EXPECT_EQ(count("fire Right isCanon"), 1);
}

class MachineRealShotTest : public MachineTest {
    // SetUp asks this after the object is fully built, so the override takes effect and the real
    // projectiles stay registered.
    bool standInShots() const override { return false; }
};

TEST_F(MachineRealShotTest, ABoltInFlightWhenItsBallistaGoesLandsOrLeavesWithoutNaN) {
    floor();
    auto* m = machine(MT::Ballista, true, 0);
    enemy(false, {20, 3});
    frames(2);
    battle();
    seconds(1.05);
    auto bolts = world.findObjectsOfType<game::ArrowBallisa>();
    ASSERT_EQ(bolts.size(), 1u);
    engine::Ref<game::ArrowBallisa> bolt(bolts[0]);
    m->TakeDamage(100000);
    // Outlasts the 3 s the wreck remains, so the spawn point the bolt holds as its player is gone
    // while the bolt may still exist.
    seconds(3.1);
    for (int k = 0; k < 300 && bolt; ++k) {
        frames(1);
        // The bolt can be destroyed during the frame just run, after the loop condition was
        // checked, so the reference is tested again before use.
        if (!bolt) break;
        engine::Vec2 p = bolt->transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    if (bolt) { EXPECT_NEAR(bolt->transform().position().x, 20, 0.5f); }
}

// ---------------------------------------------------------------- lists, teardown, sound, bad data

TEST_F(MachineTest, BrokenBeforeBattleNeverShootsAndAGoneMachinesHandlerIsSkipped) {
    floor();
    auto* gone = machine(MT::Ballista, true, -20);
    auto* broken = machine(MT::Canon, true, -30);
    auto* live = machine(MT::Canon, false, 20);
    enemy(false, {-5, 3});
    enemy(true, {5, 3});
    frames(2);
    // The ballista is hit 3.1 s before the battle and is already removed, while the canon is hit
    // 1.1 s before and is still a wreck. Both were on the field before the start lists fired, so
    // battle() must cope with each case.
    gone->TakeDamage(100000);
    seconds(2);
    broken->TakeDamage(100000);
    seconds(1.1);  // the first is gone, the second is a wreck still on the field
    ASSERT_TRUE(broken != nullptr && world.findObjectsOfType<game::MachineManager>().size() == 2);
    battle();
    seconds(1.1);
    EXPECT_EQ(count("fire Left isBallista"), 0);
    EXPECT_EQ(count("fire Left isCanon"), 0);
    EXPECT_EQ(count("fire Right isCanon"), 1);
    EXPECT_EQ(live->i, 2);
}

// Its own world (the battle state is one per run): left while the panzer drives, nothing is said.
TEST(MachineTeardown, TheSceneLeftMidDriveEndsQuietly) {
    // Declared before the world, so the folder outlives the world that uses it as its data folder.
    TempFolder folder;
    std::vector<std::string> lines;
    engine::events::setPrint(false);
    engine::log::setVerbose(false);
    {
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = folder.str();
        engine::World w(cfg);
        content::applyLayers(w);
        content::machines::registerMachines(w);
        engine::GameObject::create("GameManager")->addComponent<game::GameManager>();
        auto* c = engine::GameObject::create("GameController")->addComponent<game::GameController>();
        auto* g = engine::GameObject::create("Ground");
        g->setLayer(game::layer::Ground);
        g->transform().setPosition({0, -1});
        g->addComponent<engine::BoxCollider2D>()->setSize({200, 2});
        auto* go = w.instantiate(content::machines::machineTemplateName(game::MachineType::Panzer, true), {0, 2.2f});
        c->Addpeople_Left(go, 1);
        auto* e = engine::GameObject::create("Target");
        e->setTag("Player_R");
        e->transform().setPosition({80, 3});
        engine::GameObject::create("a", &e->transform());
        engine::GameObject::create("b", &e->transform());
        w.advance(0.2);
        go->getComponent<game::MachineManager>()->Battle();
        w.advance(2);
        ASSERT_FLOAT_EQ(go->getComponent<game::MachineManager>()->wheel_Panzer[0]->motorSpeed(), 100);
        // The sink is attached as the last step before the world goes out of scope, so lines holds
        // only what the teardown itself reports.
        engine::events::setSink([&](const std::string& l) { lines.push_back(l); });
    }
    // The sink refers to the local lines, so it must be removed before this function returns.
    engine::events::setSink({});
    engine::events::setPrint(true);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(MachineTest, WithoutTheBattleStateAMachineStillLivesAndGoes) {
    floor();
    engine::destroy(&gm->gameObject());
    engine::destroy(&gc->gameObject());
    frames(1);
    // Passing false skips the side count, which would go through the GameController just
    // destroyed. Battle() is called directly for the same reason, as battle() uses the
    // GameManager.
    auto* m = machine(MT::Hwacha, true, 0, false);
    enemy(false, {10, 3});
    frames(2);
    m->Battle();
    seconds(1.5);
    m->TakeDamage(100000);
    seconds(3.1);
    EXPECT_EQ(count("destroyed Left isHwacha"), 1);
}

TEST_F(MachineTest, WithSoundOffThePanzersClipIsUnchanged) {
    floor();
    auto* m = machine(MT::Panzer, true, 0);
    frames(2);
    auto before = m->audioShoot->clip();
    // With sound off, neither call may swap the clip or start playback. Turning it on again is
    // needed for the second half and leaves the setting on afterwards.
    game::GameSettings::SetSound(false);
    m->AudioPanShoot();
    m->AudioPanMove();
    EXPECT_EQ(m->audioShoot->clip(), before);
    EXPECT_FALSE(m->audioShoot->isPlaying());
    game::GameSettings::SetSound(true);
    m->AudioPanShoot();
    EXPECT_EQ(m->audioShoot->clip(), m->panzerShoot);
    EXPECT_TRUE(m->audioShoot->isPlaying());
    m->AudioPanMove();
    EXPECT_EQ(m->audioShoot->clip(), m->panzerMove);
}

TEST_F(MachineTest, AMissingFieldIsNamedAndItsStepSkipped) {
    floor();
    auto* m = machine(MT::Hwacha, true, 0);
    // The points and the arrows are reported as groups, so one empty member is enough to name the
    // whole group, while a wheel is reported by itself.
    m->point3 = {};
    m->arow1 = {};
    m->wheelL = {};
    auto missing = m->missingFields();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "point2..point4"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "arow1..arow4"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "wheelL"), missing.end());
    auto* e = enemy(false, {10, 3});
    frames(2);
    battle();
    // Volleys start at 1 and 2 s and the last arrow is due at 2.6. Arrow 3 has no launch point and
    // is skipped, while arrow 1 still fires without its loaded arrow object, which gives 3 + 3 =
    // 6.
    seconds(2.7);
    EXPECT_EQ(count("fire Left isHwacha"), 6);  // arrows 1, 2, 4 of two volleys
    e->transform().setPosition({60, 3});
    seconds(1);  // a drive without its wheel
    EXPECT_FALSE(m->isDie);
}
