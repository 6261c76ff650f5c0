#include "combat/Gun2D.h"

#include <cmath>

#include "combat/CombatNames.h"
#include "combat/RangedManager.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "state/GameSettings.h"
#include "state/HitAttacker.h"

namespace game {

namespace {

// Timed counters: step W and limit L (the action comes (L - 1) x W after a start from 0).
constexpr float kEffectStep = 0.1f;
constexpr int kEffectLimit = 2;
constexpr float kNinjaShotStep = 0.1f;
constexpr int kNinjaShotLimit = 4;
constexpr float kNinjaThrowStep = 0.5f;
constexpr int kNinjaThrowLimit = 2;

// Fixed timings of Battle's rows.
constexpr float kFirstShot = 1.0f;
constexpr float kAimedPeriod = 1.5f;
// The stone leaves once its arm has risen to the throw (as the javelin and the star do): at a
// tenth of a second the arm still hangs and the stone went into the ground.
constexpr float kStoneFirst = 1.0f;
constexpr float kBurstStep = 0.1f;
constexpr float kStreamLife = 2.0f;
constexpr float kThrowTurn = 90.0f;

// The right axis as drawn: a mirrored object's points the other way. A held gun keeps whatever
// mirror its grip gave it (a turn need not grip again), so only this axis follows its barrel.
engine::Vec2 drawnRight(const engine::Transform& t) {
    const engine::Vec2 r = t.localToWorld().column0();
    const float n = std::sqrt(r.x * r.x + r.y * r.y);
    return n > 0 ? r * (1 / n) : engine::Vec2{1, 0};
}

}  // namespace

void Gun2D::repeat(const char* name, void (Gun2D::*routine)(), float delay, float period) {
    // Every routine goes by its method's name, so cancelling the gun's calls stops them all.
    invokeRepeating(name, delay, period, [this, routine] { (this->*routine)(); });
}

std::vector<std::string> Gun2D::missingFields() const {
    std::vector<std::string> out;
    if (!RangGun) out.emplace_back("RangGun");
    if (!bulletSpawnPoint) out.emplace_back("bulletSpawnPoint");
    if (!bulletPrefab_L) out.emplace_back("bulletPrefab_L");
    if (!bulletPrefab_R) out.emplace_back("bulletPrefab_R");
    if (!rb) out.emplace_back("rb");
    return out;
}

void Gun2D::Battle() {
    RangedManager* rg = RangGun.get();
    if (!rg) return;
    // A dead holder's gun stays silent; a thrown weapon is thrown once.
    if (rg->isStop || isSpent) return;
    if (isBow) {
        repeat(combat::kFireAimed, &Gun2D::FireAimed, kFirstShot, kAimedPeriod);
        return;
    }
    if (!side()) return;
    const ItemTypeRanged kind = rg->itemTypeRanged;
    if (isStone) {
        if (kind == ItemTypeRanged::Stone) repeat(combat::kFireThrow, &Gun2D::FireThrow, kStoneFirst, time);
        if (kind == ItemTypeRanged::Javalin) repeat(combat::kFireAimed, &Gun2D::FireAimed, kFirstShot, kAimedPeriod);
        return;
    }
    switch (kind) {
    case ItemTypeRanged::Machine:
    case ItemTypeRanged::Rifle: repeat(combat::kFireBurst, &Gun2D::FireBurst, time, kBurstStep); break;
    case ItemTypeRanged::Flame:
    case ItemTypeRanged::Tesla: repeat(combat::kFireStream, &Gun2D::FireStream, kFirstShot, time); break;
    default: repeat(combat::kFireShot, &Gun2D::FireShot, kFirstShot, time); break;  // the magic staff among them
    }
}

void Gun2D::StopAllAction() {
    stopAllRoutines();
    cancelInvoke();
    RangedAudioAtkOff();
    showEffect(false);
}

void Gun2D::RangedAudioAtk() {
    engine::AudioSource* a = audio.get();
    if (!a || !GameSettings::IsSoundOn()) return;
    a->play();
}

void Gun2D::RangedAudioAtkOff() {
    if (engine::AudioSource* a = audio.get()) a->stop();
}

bool Gun2D::stopGuard(bool soundOff) {
    RangedManager* rg = RangGun.get();
    if (rg && !rg->isStop) return false;
    if (soundOff) RangedAudioAtkOff();
    cancelInvoke();
    stopAllRoutines();
    return true;
}

std::optional<Side> Gun2D::side() const { return sideHolding(gameObject().layer()); }

bool Gun2D::thrownKind() const {
    const RangedManager* rg = RangGun.get();
    if (!rg) return false;
    switch (rg->itemTypeRanged) {
    case ItemTypeRanged::Stone:
    case ItemTypeRanged::Javalin:
    case ItemTypeRanged::Ninja: return true;
    default: return false;
    }
}

engine::GameObject* Gun2D::spawn(std::optional<Side> s, engine::Vec3 euler) {
    if (!s) return nullptr;
    engine::Transform* muzzle = bulletSpawnPoint.get();
    const engine::Template& t = bySide(*s, bulletPrefab_L, bulletPrefab_R);
    if (!muzzle || !t) return nullptr;
    engine::GameObject* shot = world().instantiate(t, muzzle->position(), euler);
    hits::rememberLauncher(shot, gameObject());
    return shot;
}

void Gun2D::launch(engine::GameObject* shot) {
    auto* body = shot->getComponent<engine::Rigidbody2D>();
    if (!body) return;
    // Along the barrel as drawn, whichever way the holder faces. Where the grip's mirror matches
    // the facing this is the turned axis times the side's speed and the direction, as before.
    body->setVelocity(drawnRight(*bulletSpawnPoint) * bulletSpeed);
}

void Gun2D::recoil() {
    engine::Rigidbody2D* body = rb.get();
    if (!body) return;
    // The template's force is negative on the Left, positive on the Right: back against the barrel.
    // A gun on neither side keeps the template's sign.
    const std::optional<Side> s = side();
    const float back = static_cast<float>(s ? towardEnemy(*s) : 1) * static_cast<float>(force);
    body->addForce(drawnRight(transform()) * back);
}

void Gun2D::showEffect(bool on) {
    if (engine::GameObject* e = effect.get()) e->setActive(on);
}

void Gun2D::showNinja(bool on) {
    if (engine::SpriteRenderer* n = ninja.get()) n->setEnabled(on);
}

void Gun2D::spend() {
    isSpent = true;
    cancelInvoke();
}

// ------------------------------------------------------------------ fire routines

void Gun2D::FireBurst() {
    if (stopGuard(true)) return;
    if (numBullet++ == 0) RangedAudioAtk();
    if (numBullet >= limit) {
        RangedAudioAtkOff();
        cancelInvoke();
        repeat(combat::kFireBurst, &Gun2D::FireBurst, time, kBurstStep);
        numBullet = 0;
        return;
    }
    recoil();
    showEffect(true);
    const std::optional<Side> s = side();
    if (engine::GameObject* shot = spawn(s, bulletSpawnPoint ? bulletSpawnPoint->eulerAngles() : engine::Vec3{}))
        launch(shot);
    if (gameObject().activeInHierarchy()) EffectOffBurst(0);
}

void Gun2D::FireShot() {
    if (stopGuard(false)) return;
    recoil();
    showEffect(true);
    showNinja(false);
    const std::optional<Side> s = side();
    if (engine::GameObject* shot = spawn(s, bulletSpawnPoint ? bulletSpawnPoint->eulerAngles() : engine::Vec3{})) {
        launch(shot);
        RangedAudioAtk();
        if (thrownKind()) spend();
    }
    if (!gameObject().activeInHierarchy()) return;
    EffectOffShot(0);
    if (ninja) NinjaOnShot(0);
}

void Gun2D::FireAimed() {
    if (stopGuard(false)) return;
    const bool javelin = RangGun->itemTypeRanged == ItemTypeRanged::Javalin;
    if (javelin) showNinja(false);
    const std::optional<Side> s = side();
    if (!s) return;
    // An aimed shot needs a fighter of the other side to exist.
    if (!world().findWithTag(sideInfo(opposite(*s)).fighterTag)) return;
    engine::GameObject* shot = spawn(s, bulletSpawnPoint ? bulletSpawnPoint->eulerAngles() : engine::Vec3{});
    if (!shot) return;
    launch(shot);
    RangedAudioAtk();
    if (thrownKind()) spend();
    if (javelin && gameObject().activeInHierarchy()) NinjaOnThrow(0);
}

void Gun2D::FireThrow() {
    if (stopGuard(false)) return;
    showNinja(false);
    const std::optional<Side> s = side();
    const float d = static_cast<float>(RangGun->direction);
    const float z = s ? -towardEnemy(*s) * kThrowTurn * d : 0;  // no side throws nothing
    if (engine::GameObject* shot = spawn(s, {0, 0, z})) {
        if (RangGun->itemTypeRanged != ItemTypeRanged::Javalin) launch(shot);
        RangedAudioAtk();
        if (thrownKind()) spend();
    }
    if (gameObject().activeInHierarchy()) NinjaOnThrow(0);
}

void Gun2D::FireStream() {
    if (stopGuard(false)) return;
    const std::optional<Side> s = side();
    engine::GameObject* shot = spawn(s, bulletSpawnPoint ? bulletSpawnPoint->eulerAngles() : engine::Vec3{});
    if (!shot) return;
    shot->transform().setParent(bulletSpawnPoint.get(), true);
    if (s == Side::Right) shot->transform().setLocalScale({1, 1});
    world().destroy(shot, kStreamLife);
}

// ------------------------------------------------------------------ timed counters

engine::Routine Gun2D::counter(float c, float step, int lim, void (Gun2D::*action)()) {
    const float l = static_cast<float>(lim);
    for (;;) {
        if (c >= l) co_return;
        c += 1;
        if (c >= l) (this->*action)();
        co_await engine::wait(static_cast<double>(step));
    }
}

void Gun2D::EffectOffBurst(float from) { startRoutine(counter(from, kEffectStep, kEffectLimit, &Gun2D::hideEffect)); }
void Gun2D::EffectOffShot(float from) { startRoutine(counter(from, kEffectStep, kEffectLimit, &Gun2D::hideEffect)); }
void Gun2D::NinjaOnShot(float from) {
    startRoutine(counter(from, kNinjaShotStep, kNinjaShotLimit, &Gun2D::unhideNinja));
}
void Gun2D::NinjaOnThrow(float from) {
    startRoutine(counter(from, kNinjaThrowStep, kNinjaThrowLimit, &Gun2D::unhideNinja));
}

}  // namespace game
