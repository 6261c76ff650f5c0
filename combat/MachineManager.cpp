/*
 * Runs a field machine from its first shot to its wreck, with one table row per kind setting its
 * shot, timing, drive and required fields. Battle starts a repeating shotCall, which measures to
 * the nearest enemy and either fires the kind's shot or starts DriveRoutine to roll closer. A
 * separate repeating search keeps Enemy filled, and both shooting and driving depend on it. Named
 * calls handle reloads, while counter routines hide flashes and reset animations. Damage and kill
 * zones both end in breakApart, which stops all of this and leaves a wreck for a while before
 * onDestroy takes the machine off its side's count.
 */
#include "combat/MachineManager.h"

#include <limits>

#include "combat/ArrowBallisa.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animator.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/HitAttacker.h"
#include "state/ItemIdentity.h"
#include "state/ItemKinds.h"

namespace game {

namespace {

// The first search comes before the earliest first shot (0.5 s), so a machine that starts in a
// running battle can already have its enemy by then.
constexpr float kFindFirst = 0.1f, kFindPeriod = 0.5f;
constexpr float kHwachaPeriod = 1;
// Four gaps make 0.8 s from a volley's first arrow to its reload, which fits inside the 1 s
// period. A longer gap could let the next volley begin before the rack is full again.
constexpr float kArrowGap = 0.2f;
constexpr float kReloadBolt = 1;
constexpr float kDriveCheck = 0.5f;
constexpr int kVolleys = 6;
constexpr float kToppingDrop = 1;
constexpr const char* kFindEnemy = "FindEnemy";

// What each kind's template must carry (the fields its steps use).
enum Field : unsigned {
    // One bit can stand for several fields: kPoints234 covers three launch points and kArows four
    // arrows, and one absent member reports the whole group.
    kBullet = 1u << 0,
    kPoint = 1u << 1,
    kPoints234 = 1u << 2,
    kPSpawn = 1u << 3,
    kWheelL = 1u << 4,
    kWheelR = 1u << 5,
    kArow = 1u << 6,
    kArows = 1u << 7,
    kAnim = 1u << 8,
    kAudio = 1u << 9,
    kPanzerClips = 1u << 10,
    kWheelPanzer = 1u << 11,
    kBulletTre = 1u << 12,
    kEffect = 1u << 13,
};

}  // namespace

// A new kind needs a row here and also a case in DestroyMachine, which switches on the type
// itself; a new Drive value needs one in writeMotor.
struct MachineManager::Kind {
    MachineType type;
    ItemKind item;         // names it in the event lines
    const char* shotName;  // the repeated call
    float firstDelay;
    bool periodIsTime;               // else every second (the hwacha, whose `time` is its pause)
    void (MachineManager::*fire)();  // the shot once an enemy is in reach
    Drive drive;
    unsigned fields;
};

const MachineManager::Kind* MachineManager::kindOf(MachineType t) {
    // Built once and kept for the program's life, so the returned row pointers stay valid.
    static const Kind kinds[] = {
        {MachineType::Ballista, ItemKind::MC_Ballisa, "ShootBallista", 1, true, &MachineManager::ShootBallista,
         Drive::Cart, kBullet | kPoint | kPSpawn | kWheelL | kWheelR | kArow | kAudio | kEffect},
        {MachineType::Hwacha, ItemKind::MC_Hwacha, "ShootHwacha", 1, false, &MachineManager::ShootHwacha, Drive::Hwacha,
         kBullet | kPoint | kPoints234 | kWheelL | kArows | kAudio | kEffect},
        {MachineType::Canon, ItemKind::MC_Canon, "ShootCanon", 1, true, &MachineManager::ShootCanon, Drive::Canon,
         kBullet | kPoint | kWheelL | kAudio | kEffect},
        {MachineType::Panzer, ItemKind::MC_Paner, "ShootPanzer", 1, true, &MachineManager::ShootPanzer, Drive::Panzer,
         kBullet | kPoint | kAnim | kAudio | kPanzerClips | kWheelPanzer | kEffect},
        {MachineType::Trebuchet, ItemKind::MC_Trebuechet, "ShootTrebuchet", 0.5f, true, &MachineManager::ShootTrebuchet,
         Drive::Cart, kBullet | kPoint | kAnim | kBulletTre | kWheelL | kWheelR | kAudio | kEffect},
    };
    for (const Kind& k : kinds)
        if (k.type == t) return &k;
    // A type without a row is no error: callers then schedule nothing, fire nothing and report no
    // missing fields.
    return nullptr;
}

// ---------------------------------------------------------------- life

void MachineManager::start() {
    // The machine may stand on either side, so it listens to both start lists. One that appears
    // after the battle has begun has missed those calls and starts itself.
    if (GameManager* gm = GameManager::Instance()) {
        gm->sideList(Side::Left, SideList::Start).add(*this, [this] { Battle(); });
        gm->sideList(Side::Right, SideList::Start).add(*this, [this] { Battle(); });
        if (gm->isBattle) Battle();
    }
    scheduleFindEnemy();
}

std::vector<std::string> MachineManager::missingFields() const {
    std::vector<std::string> out;
    const Kind* k = kindOf(itemTypeMachine);
    if (!k) return out;
    // Reports a field only if the kind's row asks for it: a canon without an arow passes, since
    // its row lacks kArow, while a ballista without one is listed.
    auto need = [&](unsigned f, bool present, std::string_view name) {
        if ((k->fields & f) && !present) out.emplace_back(name);
    };
    // Only the projectile of the machine's own side is required, and the side's suffix goes into
    // the reported name.
    need(kBullet, static_cast<bool>(bullet()), engine::str("bullet", sideInfo(side()).suffix));
    need(kPoint, static_cast<bool>(point), "point");
    need(kPoints234, point2 && point3 && point4, "point2..point4");
    need(kPSpawn, static_cast<bool>(pSpawn), "pSpawn");
    need(kWheelL, static_cast<bool>(wheelL), "wheelL");
    need(kWheelR, static_cast<bool>(wheelR), "wheelR");
    need(kArow, static_cast<bool>(arow), "arow");
    need(kArows, arow1 && arow2 && arow3 && arow4, "arow1..arow4");
    need(kAnim, static_cast<bool>(anim), "anim");
    need(kAudio, static_cast<bool>(audioShoot), "audioShoot");
    need(kPanzerClips, panzerMove && panzerShoot, "panzerMove/panzerShoot");
    need(kWheelPanzer, !wheel_Panzer.empty(), "wheel_Panzer");
    need(kBulletTre, static_cast<bool>(bulletTre), "bulletTre");
    need(kEffect, static_cast<bool>(Effect), "Effect");
    return out;
}

void MachineManager::onDestroy() {
    // When the whole world is being taken down, no loss is counted or announced.
    if (world().isTearingDown()) return;
    if (GameController* gc = GameController::Instance()) {
        if (isLeft) gc->minus_Left(&gameObject(), 1);
        else gc->minus_Right(&gameObject(), 1);
    }
    announce("destroyed");
}

void MachineManager::scheduleFindEnemy() {
    invokeRepeating(kFindEnemy, kFindFirst, kFindPeriod, [this] { FindEnemy(); });
}

void MachineManager::FindEnemy() {
    // Keeps the enemy it has while that reference holds, even if another comes nearer; shotCall
    // does its own search for the nearest.
    if (Enemy) return;
    Enemy = engine::Ref<engine::GameObject>(world().findWithTag(str));
}

// ---------------------------------------------------------------- battle

void MachineManager::Battle() {
    // Both start lists call it: only the first call of the machine's life acts, and a broken
    // machine never starts.
    if (isDie) return;
    if (++i > 1) return;
    scheduleShots();
}

void MachineManager::scheduleShots() {
    const Kind* k = kindOf(itemTypeMachine);
    if (!k) return;
    // The repeated call is shotCall and not the shot itself, so reach is judged anew each period.
    // The name matters for the hwacha, which schedules itself again under the same one.
    invokeRepeating(k->shotName, k->firstDelay, k->periodIsTime ? time : kHwachaPeriod, [this] { shotCall(); });
}

// The aim point is the child at index 1 of a fighter's object, so the order of a fighter's
// children must not change. Callers must handle null.
engine::Transform* MachineManager::aimPoint(engine::GameObject* o) { return o ? o->transform().child(1) : nullptr; }

bool MachineManager::hasEnemy() const { return aimPoint(Enemy.get()) != nullptr; }

void MachineManager::shotCall() {
    // Enemy only has to exist here; the list is filled again on each call, so fighters that came
    // or went since the last one are accounted for.
    if (isDie || !Enemy) return;
    const Kind* k = kindOf(itemTypeMachine);
    if (!k) return;
    enemyList.clear();
    for (engine::GameObject* o : world().findObjectsWithTag(str)) enemyList.emplace_back(o);
    if (enemyList.empty()) return;

    engine::Vec2 own = transform().position();
    float best = std::numeric_limits<float>::max();
    engine::Transform* nearest = nullptr;
    for (size_t n = 0; n < enemyList.size(); ++n) {
        engine::Transform* aim = aimPoint(enemyList[n].get());
        if (!aim) continue;  // nothing to measure to
        float d = engine::Vec2::distance(own, aim->position());
        if (d < best) {
            best = d;
            nearest = aim;
            // The index belongs to enemyList as filled in this call and means nothing after the
            // next refill.
            closestStabbIndex = static_cast<int>(n);
        }
    }
    // Fighters may exist without any of them having an aim point.
    if (!nearest) return;
    if (engine::Vec2::distance(own, nearest->position()) < farValue) {
        (this->*k->fire)();
        return;
    }
    // Having to drive breaks off the count, so the hwacha gets its full six volleys once it is in
    // reach again.
    if (itemTypeMachine == MachineType::Hwacha) numberHawcha = 0;
    startRoutine(DriveRoutine(k->drive));
}

// ---------------------------------------------------------------- shots

engine::GameObject* MachineManager::launch(engine::GameObject* from, float launchSpeed) {
    // The template follows the machine's side, and an empty one means no shot and no event line.
    const engine::Template& t = bullet();
    if (!from || !t) return nullptr;
    engine::Transform& p = from->transform();
    engine::GameObject* shot = world().instantiate(t, p.position(), p.rotation());
    if (!shot) return nullptr;
    hits::rememberLauncher(shot, gameObject());
    // The sign comes from the side: where towardEnemy is positive the shot flies against the
    // launch point's right axis, where negative along it. A launch point's rotation has to be set
    // up with this in mind.
    if (auto* rb = shot->getComponent<engine::Rigidbody2D>())
        rb->setVelocity(p.right() * (-towardEnemy(side()) * launchSpeed));
    announce("fire");
    return shot;
}

void MachineManager::ShootBallista() {
    if (engine::GameObject* a = arow.get()) a->setActive(false);
    engine::Transform* aim = aimPoint(Enemy.get());
    // The bolt needs an aim point to fly to, so unlike the other shots it is not made when Enemy
    // has none.
    if (point && aim && static_cast<bool>(bullet())) {
        engine::Transform& p = point->transform();
        engine::GameObject* bolt = world().instantiate(bullet(), p.position(), p.rotation());
        if (bolt) {
            hits::rememberLauncher(bolt, gameObject());
            // It flies by its own script from the launch reference to the enemy's aim point.
            if (auto* flight = bolt->getComponent<ArrowBallisa>()) {
                flight->player = pSpawn;
                flight->target = engine::Ref<engine::GameObject>(&aim->gameObject());
            }
            announce("fire");
        }
    }
    // The sound and the reload stand outside the check: the loaded arrow was hidden above and has
    // to come back even if no bolt was made.
    AudioShoot();
    invoke("ReloadBallista", kReloadBolt, [this] { ReloadBallista(); });
}

void MachineManager::ReloadBallista() {
    if (engine::GameObject* a = arow.get()) a->setActive(true);
}

void MachineManager::ShootHwacha() {
    // Calls 1 to 6 fire. Call 7 fires nothing, clears the count and restarts the repetition after
    // a pause of `time` seconds.
    if (++numberHawcha > kVolleys) {
        numberHawcha = 0;
        cancelInvoke();
        invokeRepeating("ShootHwacha", time, kHwachaPeriod, [this] { shotCall(); });
        // cancelInvoke above also dropped the enemy search, so it has to be scheduled again or a
        // lost enemy would never be replaced.
        scheduleFindEnemy();
        return;
    }
    // Rolled once per volley as a whole number from 30 to 39 and kept in `speed`, so the three
    // arrows that follow fly as fast as the first.
    speed = static_cast<float>(engine::Random::range(30, 40));
    launch(point.get(), speed);
    if (engine::GameObject* a = arow1.get()) a->setActive(false);
    AudioShoot();
    // Each arrow schedules the next: they leave at 0, 0.2, 0.4 and 0.6 s, and the rack is refilled
    // at 0.8 s.
    invoke("ShootArrow2", kArrowGap, [this] { ShootArrow2(); });
}

void MachineManager::ShootArrow2() {
    if (engine::GameObject* a = arow2.get()) a->setActive(false);
    launch(point2.get(), speed);
    invoke("ShootArrow3", kArrowGap, [this] { ShootArrow3(); });
}

void MachineManager::ShootArrow3() {
    if (engine::GameObject* a = arow3.get()) a->setActive(false);
    launch(point3.get(), speed);
    invoke("ShootArrow4", kArrowGap, [this] { ShootArrow4(); });
}

void MachineManager::ShootArrow4() {
    if (engine::GameObject* a = arow4.get()) a->setActive(false);
    launch(point4.get(), speed);
    invoke("ReloadHwacha", kArrowGap, [this] { ReloadHwacha(); });
}

void MachineManager::ReloadHwacha() {
    for (auto* a : {&arow1, &arow2, &arow3, &arow4})
        if (engine::GameObject* o = a->get()) o->setActive(true);
}

void MachineManager::ShootCanon() {
    if (engine::GameObject* e = effect.get()) e->setActive(true);
    // Whole numbers from 30 to 49, so the range varies from shot to shot.
    speed = static_cast<float>(engine::Random::range(30, 50));
    launch(point.get(), speed);
    AudioShoot();
    if (effect) HideEffect(0);
}

void MachineManager::ShootPanzer() {
    if (engine::Animator* a = anim.get()) {
        // stopShotAnim switched the animator off after the last shot, so it has to be enabled
        // before it can play.
        a->setEnabled(true);
        a->rebind();
        a->play(kShotState);
    }
    StopShotAnim(0);
    if (engine::GameObject* e = effect.get()) e->setActive(true);
    launch(point.get(), speed);
    AudioPanShoot();
    if (effect) HideEffect(0);
}

void MachineManager::ShootTrebuchet() {
    if (engine::Animator* a = anim.get()) {
        a->setEnabled(true);
        a->rebind();
        a->play(kThrowState);
    }
    // No stone is launched here; ActionAnim does that. This method only starts the swing, the
    // sound and the counter that puts the stone back.
    AudioShoot();
    ReloadStone(0);
}

void MachineManager::ActionAnim() {
    // A wreck throws nothing, even if its arm was mid-swing.
    if (isDie) return;
    // Hides the stone lying on the arm as the flying one is made; reloadStone shows it again.
    if (engine::GameObject* s = bulletTre.get()) s->setActive(false);
    launch(point.get(), speed);
}

// ---------------------------------------------------------------- driving and counters

void MachineManager::writeMotor(Drive drive, JointMotor2D motor) {
    auto write = [&](engine::WheelJoint2D* j) {
        if (!j) return;
        // The motor stays in use even when the speed written is 0, so stopping means a motor set
        // to stand still, not a wheel left free.
        j->setUseMotor(true);
        j->setMotor(motor.motorSpeed, motor.maxMotorTorque);
    };
    switch (drive) {
    case Drive::Cart:
        write(wheelL.get());
        write(wheelR.get());
        break;
    case Drive::Canon:
    // These two are driven by wheelL alone, and DestroyMachine likewise switches off only that
    // joint for them.
    case Drive::Hwacha: write(wheelL.get()); break;
    case Drive::Panzer:
        for (auto& w : wheel_Panzer) write(w.get());
        break;
    }
}

engine::Routine MachineManager::DriveRoutine(Drive drive) {
    if (drive == Drive::Panzer) AudioPanMove();
    jointMotor = {towardEnemy(side()) * driveSpeed, driveTorque};
    writeMotor(drive, jointMotor);
    engine::Vec2 own = transform().position();
    // Measured before the loop because distCheckGun is a member and may still hold the short
    // distance of an earlier drive, which would end the loop at once.
    if (engine::Transform* aim = aimPoint(Enemy.get())) distCheckGun = engine::Vec2::distance(own, aim->position());
    while (distCheckGun > farValue) {
        engine::Transform* aim = aimPoint(Enemy.get());
        if (!aim) {
            // The enemy went: everything timed stops, and the wheels keep turning as they were set.
            stopAllRoutines();
            co_return;
        }
        distCheckGun = engine::Vec2::distance(transform().position(), aim->position());
        // The wheels stop in the same pass that finds the enemy in reach; the loop itself ends
        // after one more wait. Drives that overlap share distCheckGun, so a short distance read by
        // one can end the others too.
        if (distCheckGun <= farValue) {
            jointMotor.motorSpeed = 0;
            writeMotor(drive, jointMotor);
        }
        co_await engine::wait(kDriveCheck);
    }
}

engine::Routine MachineManager::Counter(int c, float waitSeconds, int limit, void (MachineManager::*action)()) {
    for (;;) {
        if (c >= limit) co_return;
        // Acts on the step that reaches the limit, which is (limit - 1) waits after a start from
        // 0. One more wait follows, and then the check above ends the routine.
        if (++c == limit) (this->*action)();
        co_await engine::wait(static_cast<double>(waitSeconds));
    }
}

// From 0 with a limit of 3 and steps of 0.5 s, the animator goes off 1 s after the shot;
// ReloadStone has the same timing.
void MachineManager::StopShotAnim(int c) { startRoutine(Counter(c, 0.5f, 3, &MachineManager::stopShotAnim)); }
// From 0 with a limit of 2, the flash is hidden 0.1 s after it was lit.
void MachineManager::HideEffect(int c) { startRoutine(Counter(c, 0.1f, 2, &MachineManager::hideEffect)); }
void MachineManager::ReloadStone(int c) { startRoutine(Counter(c, 0.5f, 3, &MachineManager::reloadStone)); }

void MachineManager::stopShotAnim() {
    if (engine::Animator* a = anim.get()) a->setEnabled(false);
}

void MachineManager::hideEffect() {
    if (engine::GameObject* e = effect.get()) e->setActive(false);
}

void MachineManager::reloadStone() {
    if (engine::GameObject* s = bulletTre.get()) s->setActive(true);
    if (engine::Animator* a = anim.get()) a->setEnabled(false);
}

// ---------------------------------------------------------------- sounds

void MachineManager::AudioShoot() {
    engine::AudioSource* a = audioShoot.get();
    if (!a || !GameSettings::IsSoundOn()) return;
    a->play();
}

void MachineManager::AudioPanShoot() {
    engine::AudioSource* a = audioShoot.get();
    if (!a || !GameSettings::IsSoundOn()) return;
    // The panzer's two sounds share one source, so each sets its clip first; otherwise play would
    // repeat whichever was set last.
    a->setClip(panzerShoot);
    a->play();
}

void MachineManager::AudioPanMove() {
    engine::AudioSource* a = audioShoot.get();
    if (!a || !GameSettings::IsSoundOn()) return;
    a->setClip(panzerMove);
    a->play();
}

// ---------------------------------------------------------------- damage

void MachineManager::TakeDamage(int damage) {
    if (isDie) return;
    Healthy -= static_cast<float>(damage);
    // Reported before the break, with the health already lowered, so a fatal hit is recorded ahead
    // of the death line.
    if (hits::enabled()) hits::landed({side(), kindName(), "-", transform().position()}, damage, Healthy);
    // Exactly 0 still stands: a machine with 10 left survives a hit of 10 and breaks on the next
    // point of damage.
    if (Healthy < 0) breakApart();
}

void MachineManager::breakApart() {
    if (isDie) return;
    DestroyMachine();
    // Set after DestroyMachine, which announces the death only while isDie is still false; the
    // other order would lose that line.
    isDie = true;
}

void MachineManager::DestroyMachine() {
    // Comes first, so that no pending reload can show an arrow or a stone again on the wreck.
    cancelInvoke();
    stopAllRoutines();
    auto off = [](engine::Ref<engine::WheelJoint2D>& j) {
        if (engine::WheelJoint2D* w = j.get()) w->setEnabled(false);
    };
    switch (itemTypeMachine) {
    case MachineType::Ballista:
        off(wheelL);
        off(wheelR);
        if (engine::GameObject* a = arow.get()) a->setActive(false);
        break;
    case MachineType::Hwacha:
    case MachineType::Canon: off(wheelL); break;
    case MachineType::Panzer:
        for (auto& w : wheel_Panzer) off(w);
        break;
    case MachineType::Trebuchet:
        off(wheelL);
        off(wheelR);
        break;
    default: break;
    }
    // Nothing of the shot stays lit or swinging on a wreck.
    if (engine::Animator* a = anim.get()) a->setEnabled(false);
    // The counter that would have hidden the flash was stopped above, so it is hidden directly.
    hideEffect();
    Spawn_Topping(Effect);
    // The wreck stays for kDestroyDelay, and onDestroy lowers the side's count only when it goes.
    engine::destroy(&gameObject(), kDestroyDelay);
    if (!isDie) announce("death");
}

void MachineManager::Spawn_Topping(const engine::Template& t) {
    if (!t) return;
    engine::Vec2 at = transform().position() + engine::Vec2{0, -kToppingDrop};
    engine::GameObject* o = world().instantiate(t, at);
    if (!o) return;
    o->transform().setParent(&transform(), true);
    // Set after the parenting because a local scale is relative to the parent.
    o->transform().setLocalScale({1, 1});
}

// A kill zone breaks a machine at once: its drive is fixed by side, so a machine that rolls off the
// field's end would otherwise hold the battle open for good.
void MachineManager::onCollisionEnter(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->tag() == tag::Kill) breakApart();
}

void MachineManager::onTriggerEnter(engine::Collider2D& other) {
    // Covers kill zones that are triggers; touching several zones is harmless because breakApart
    // acts once.
    if (other.gameObject().tag() == tag::KillTrigger) breakApart();
}

// ---------------------------------------------------------------- event lines

std::string_view MachineManager::kindName() const {
    const Kind* k = kindOf(itemTypeMachine);
    // A type without a row still gets a name, so event lines and hit records can be written for
    // it.
    return k ? itemKind(k->item).flagName : std::string_view("machine");
}

std::string MachineManager::label() const { return engine::str(sideInfo(side()).word, " ", kindName()); }

void MachineManager::announce(const char* what) const { engine::events::emit(engine::str(what, " ", label())); }

}  // namespace game
