// Enemy search, walking and attacks of a fighter.
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "fighters/FighterConstants.h"
#include "fighters/FighterNames.h"
#include "fighters/interfaces/IGunFire.h"
#include "fighters/interfaces/IRangedWeapon.h"
#include "fighters/interfaces/IStabbingWeapon.h"
#include "state/Side.h"
#include "state/ItemIdentity.h"

namespace game {

namespace {

using namespace fighter;

// [low, high) of each target; the enemy on the right, mirrored for the left.
struct Range {
    int low, high;
};
struct Pose {
    Range upRight, lowRight, upLeft, lowLeft;
};
constexpr Pose kMeleeRight{{40, 160}, {60, 160}, {30, 70}, {110, 120}};
constexpr Pose kMeleeLeft{{-160, -40}, {-160, -60}, {-80, -30}, {-100, -60}};
constexpr Pose kBareRight{{90, 110}, {110, 120}, {30, 70}, {110, 120}};
constexpr Pose kBareLeft{{-110, -90}, {-120, -110}, {-70, -30}, {-120, -110}};
constexpr Range kKickUpRight{80, 90}, kKickLowRight{60, 70};
constexpr Range kKickUpLeft{-90, -80}, kKickLowLeft{-70, -60};

// The upper bound is left out: kKickUpRight gives 80 to 89 degrees, and its mirror kKickUpLeft
// gives -90 to -81.
int roll(Range r) { return engine::Random::range(r.low, r.high); }

// The kinds that FinishThrow uses up. Any other ranged kind stays in the hand after an attack.
bool isThrown(ItemTypeRanged k) {
    return k == ItemTypeRanged::Javalin || k == ItemTypeRanged::Ninja || k == ItemTypeRanged::Stone;
}

}  // namespace

// ---------------------------------------------------------------- casts

bool CharacterController::castLine(float length) const {
    // Without a Body3 the answer is "nobody there", which enemySearch handles like an empty line:
    // the fighter stands still and looks for the closest enemy.
    engine::Rigidbody2D* origin = Body3.get();
    if (!origin) return false;
    engine::Vec2 from = origin->position();
    // `i` turns the line around: positive points it toward the enemy half, negative behind the
    // fighter. The line is level, so only x changes.
    float dx = towardEnemy(side()) * length * i;
    engine::Vec2 to{from.x + dx, from.y};
    // Only whether an enemy piece is on the line matters, not which one is nearest.
    return engine::Physics2D::linecastHits(from, to, bySide(opposite(side()), layer_L, layer_R));
}

// ---------------------------------------------------------------- search

void CharacterController::FindEnemyRayCastXanh() {
    if (isPlayer_Left) enemySearch();
}

void CharacterController::FindEnemyRayCastDo() {
    if (!isPlayer_Left) enemySearch();
}

// Runs repeatedly and acts on changes. While the line is empty the fighter stands, picks the
// closest enemy and sets isDected; the first hit after that starts the walk and the gun, then
// clears isDected so that later hits change nothing.
void CharacterController::enemySearch() {
    // A dead body keeps its repeated search until it is removed, but acts on nothing.
    if (isDie) return;
    // castLine multiplies by towardEnemy again, so the side cancels out and the line follows the
    // flag. With towardEnemy at -1 and HaveR set, i is -1 and dx is -1 * length * -1 = +length, to
    // the right. With neither flag set, i keeps its last value.
    if (HaveR) i = static_cast<float>(towardEnemy(side()));
    else if (HaveL) i = static_cast<float>(-towardEnemy(side()));

    if (!castLine(kSearchLengthFactor * limitX1)) {
        ResetAllBody();
        // Must come before TurnToEnemy, which reads the HaveL and HaveR set here. The next search
        // casts its line by the same flags.
        FindClosestEnemy();
        if (engine::GameObject* gun = ranged.get()) {
            if (auto* g = gun->getComponent<IGunFire>()) g->StopAllAction();
        } else if (!stabbing) {
            TurnToEnemy();
        }
        // The walking loops end by themselves only on death, so they are stopped here before the
        // fighter is made to stand.
        stopEveryRoutine();
        OffActionSound();
        standStill();
        isDected = true;
        return;
    }
    // Each WalkToEnemy starts another endless step loop. Without this test every search that hits
    // would add one, and the fighter would move faster and faster.
    if (!isDected) return;
    WalkToEnemy();
    if (engine::GameObject* gun = ranged.get()) {
        TurnToEnemy();
        if (auto* g = gun->getComponent<IGunFire>()) g->Battle();
    }
    if (stabbing) TurnToEnemy();
    isDected = false;
}

// Rebuilds the list of enemies, stores the index of the closest one and turns the fighter to it.
// With no Body1 or no measurable enemy, the index, the facing and the Have flags stay as they
// were.
void CharacterController::FindClosestEnemy() {
    const Side enemy = opposite(side());
    std::string_view enemyTag = sideInfo(enemy).fighterTag;
    auto& list = bySide(enemy, playerL, playerR);
    list.clear();
    for (engine::GameObject* o : world().findObjectsWithTag(enemyTag)) list.emplace_back(o);

    engine::Rigidbody2D* own = Body1.get();
    if (!own) return;
    engine::Vec2 from = own->position();
    float best = std::numeric_limits<float>::max();
    int index = -1;
    engine::Transform* closest = nullptr;
    for (size_t k = 0; k < list.size(); ++k) {
        engine::GameObject* o = list[k].get();
        // Distance is measured to the enemy's child 1, not to its root. An enemy without it is
        // skipped but keeps its place in the list, so the stored index still fits the list.
        engine::Transform* ref = o ? o->transform().child(1) : nullptr;
        if (!ref) continue;
        float d = engine::Vec2::distance(from, ref->position());
        // The strict comparison lets the earlier entry win when two enemies are equally far.
        if (d < best) {
            best = d;
            index = static_cast<int>(k);
            closest = ref;
        }
    }
    if (!closest) return;
    bySide(side(), closestStabbIndex2, closestStabbIndex3) = index;
    const bool wasFacingRight = isFaceR;
    // An enemy at exactly the same x counts as being on the left. One of HaveL and HaveR is set
    // and the other cleared, so they never both hold after this.
    if (closest->position().x <= from.x) {
        setBodyScale(-kFaceScale);
        isFaceR = false;
        HaveL = true;
        HaveR = false;
    } else {
        setBodyScale(kFaceScale);
        isFaceR = true;
        HaveL = false;
        HaveR = true;
    }
    // A held gun turns with its holder: left in the grip it had, it would point back over his
    // shoulder (the battle-start turn does this to a gun taken while facing away).
    if (isFaceR != wasFacingRight && isWeapon && !isStabbing && ranged) ResetFace_Weapon();
}

// ---------------------------------------------------------------- walking

void CharacterController::ScheduleAdvance() {
    // The fighter may die during the delay; WalkToEnemy checks for that itself.
    invoke(names::kWalkToEnemy, 0.1f, [this] { WalkToEnemy(); });
}

void CharacterController::WalkToEnemy() {
    if (isDie) return;
    setGravity(kWalkGravity);
    // Set after the general gravity, so the lower legs end up with kFootGravity whatever
    // setGravity gave them.
    if (auto* rb = LowerLegLeft.get()) rb->setGravityScale(kFootGravity);
    if (auto* rb = LowerLegRight.get()) rb->setGravityScale(kFootGravity);

    engine::GameObject* gun = ranged.get();
    IRangedWeapon* rm = gun ? gun->getComponent<IRangedWeapon>() : nullptr;
    // Both answers are taken before the block below changes isFaceR and i, so the walk follows the
    // state this call found.
    bool towardMinusX = heading() < 0;
    bool away = enemyBehind();  // walking away from the opposing half
    if (away) {
        isFaceR = !isPlayer_Left;
        i = -1;
    }
    if (rm) rm->setDirection(away ? -1 : 1);
    if (towardMinusX) {
        playWalk(false, speedAnim + 0.02f);
        startRoutine(MoveStep_L(legWait));
    } else {
        playWalk(true, speedAnim);
        startRoutine(MoveStep_R(legWait));
    }
    // Arms AttackRanged, which clears the flag once it has fired.
    if (gun) isAttack = true;
}

engine::Routine CharacterController::MoveStep_L(float seconds) {
    for (;;) {
        co_await engine::wait(static_cast<double>(seconds));
        if (isDie) co_return;
        // Each step has a fixed length, not one scaled by the time really waited: at speed 6 and
        // 60 nominal frames a second it is 6 / 60 = 0.1 units. A longer `seconds` therefore means
        // a slower walk.
        transform().translate({-speed * engine::Time::kNominalFrame, 0});
    }
}

engine::Routine CharacterController::MoveStep_R(float seconds) {
    for (;;) {
        co_await engine::wait(static_cast<double>(seconds));
        // Checked after the wait, as the fighter can die while the routine sleeps.
        if (isDie) co_return;
        transform().translate({speed * engine::Time::kNominalFrame, 0});
    }
}

// Turns a fighter back toward the opposing half, unless the closest enemy is known to be behind
// him: a left-side fighter facing left stays so while HaveL is set. The weapon's grip is reset
// even when no turn was needed.
void CharacterController::TurnToEnemy() {
    if (isPlayer_Left && !isFaceR && !HaveL) {
        setBodyScale(kFaceScale);
        isFaceR = true;
    }
    if (!isPlayer_Left && isFaceR && !HaveR) {
        setBodyScale(-kFaceScale);
        isFaceR = false;
    }
    if (isWeapon) ResetFace_Weapon();
}

// Turns the fighter around whatever the enemy's place, and leaves HaveL and HaveR alone. The
// raised shield arm and the gun are mirrored at once; the grip follows after kFlipDelay.
void CharacterController::FlipFacing() {
    engine::GameObject* gun = ranged.get();
    if (isFaceR) {
        setBodyScale(-kFaceScale);
        if (isShield) setTarget(LowerHandLeft, -90);
        if (gun) gun->transform().setLocalScale({-1, 1});
        isFaceR = false;
    } else {
        setBodyScale(kFaceScale);
        isFaceR = true;
        if (isShield) setTarget(LowerHandLeft, 90);
        if (gun) gun->transform().setLocalScale({1, 1});
    }
    invoke(names::kResetFace_Weapon, kFlipDelay, [this] { ResetFace_Weapon(); });
}

// ---------------------------------------------------------------- melee

void CharacterController::AttackMelee() {
    if (!isDie && (isStabbing || !isWeapon)) {
        // Has to precede the swing, which sets new arm targets that a later reset would undo.
        ResetAllBody();
        bool leftSwing = heading() < 0;
        if (leftSwing) SwingAttack_L();
        else SwingAttack_R();
    }
    isAttack = false;
}

void CharacterController::SwingAttack_L() { swing(false); }
void CharacterController::SwingAttack_R() { swing(true); }

// One blow of the melee cycle: swing, recover, AttackMelee, swing again. The recovery is scheduled
// even when nobody is in reach, so the cycle goes on until death or until AttackMelee finds a
// ranged weapon in hand.
void CharacterController::swing(bool enemyRightFirst) {
    if (isDie) return;
    bool hit = castLine(limitX1);
    // +1 enemy on the right, -1 on the left, 0 not known.
    int enemyAt = 0;
    if (enemyRightFirst) enemyAt = HaveR ? 1 : HaveL ? -1 : 0;
    else enemyAt = HaveL ? -1 : HaveR ? 1 : 0;

    // Each joint gets its own roll, so two swings in the same pose seldom look alike.
    auto pose = [this](const Pose& p) {
        int ur = roll(p.upRight), lr = roll(p.lowRight);
        setTarget(UpHandRight, static_cast<float>(ur));
        setTarget(LowerHandRight, static_cast<float>(lr));
        int ul = roll(p.upLeft), ll = roll(p.lowLeft);
        setTarget(UpHandLeft, static_cast<float>(ul));
        setTarget(LowerHandLeft, static_cast<float>(ll));
    };
    auto hop = [this] {
        engine::Rigidbody2D* torso = Body2.get();
        if (torso) torso->addForce(transform().up() * kHopForce);
    };

    if (isStabbing) {
        engine::GameObject* item = stabbing.get();
        auto* sm = item ? item->getComponent<IStabbingWeapon>() : nullptr;
        // Point_2 strikes without a pose, a hop or the stab sound; only the recovery follows.
        bool posable = sm && sm->stabbingKind() != ItemTypeStabbing::Point_2;
        if (posable && enemyAt != 0 && hit) {
            pose(enemyAt > 0 ? kMeleeRight : kMeleeLeft);
            if (!isPetMounts && engine::Random::range(0, 5) == kHopRoll) hop();
            AudioManagerStab();
        }
    } else {
        if (enemyAt != 0 && hit) {
            pose(enemyAt > 0 ? kBareRight : kBareLeft);
            if (!isPetMounts) {
                // One roll from 0 to 4 decides both, so a single swing may hop or kick but never
                // does both.
                int r = engine::Random::range(0, 5);
                if (r == kHopRoll) {
                    hop();
                } else if (r == kKickRoll) {
                    int up = roll(enemyAt > 0 ? kKickUpRight : kKickUpLeft);
                    int low = roll(enemyAt > 0 ? kKickLowRight : kKickLowLeft);
                    setTarget(UpLegRight, static_cast<float>(up));
                    setTarget(LowerLegRight, static_cast<float>(low));
                    // The heavier legs and the stopped animator last until recover puts them back.
                    setMass(UpLegRight, kKickMass);
                    setMass(LowerLegRight, kKickMass);
                    if (auto* a = anim.get()) a->setEnabled(false);
                }
            }
        }
        engine::GameObject* gun = ranged.get();
        auto* rm = gun ? gun->getComponent<IRangedWeapon>() : nullptr;
        // Reached from FinishThrow with the thrown weapon still held. The arms swing here even if
        // no enemy is within limitX1, since a throw goes further than a blow.
        if (rm && isThrown(rm->rangedKind())) {
            if (HaveR) pose(kBareRight);
            else if (HaveL) pose(kBareLeft);
        }
    }
    if (enemyRightFirst) invoke(names::kRecoverSwing_R, speed_Stabbing2, [this] { RecoverSwing_R(); });
    else invoke(names::kRecoverSwing_L, speed_Stabbing2, [this] { RecoverSwing_L(); });
}

void CharacterController::RecoverSwing_L() { recover(-kRecoverArm, names::kAttackMelee); }
void CharacterController::RecoverSwing_R() { recover(kRecoverArm, names::kAttackMelee); }

void CharacterController::recover(float armAngle, const char* next) {
    if (isDie) return;
    // All four leg masses are restored without asking whether there was a kick; for unkicked legs
    // this changes nothing.
    setMass(UpLegRight, kUpLegMass);
    setMass(LowerLegRight, kLowLegMass);
    setMass(UpLegLeft, kUpLegMass);
    setMass(LowerLegLeft, kLowLegMass);
    if (auto* a = anim.get()) {
        // An animator starts over in its default (idle) state when enabled again: a fighter kicked
        // while walking would stand and only creep toward its enemy on the nudges.
        std::string state = a->currentState();
        a->setEnabled(true);
        if (!state.empty()) a->play(state);
    }
    setTarget(UpHandRight, armAngle);
    setTarget(LowerHandRight, armAngle);
    setTarget(UpHandLeft, armAngle);
    setTarget(LowerHandLeft, armAngle);
    // Closes the cycle. The time between two swings is both delays together: with speed_Stabbing2
    // at 0.2 and speed_Stabbing at 0.5 it is 0.7 seconds.
    invoke(next, speed_Stabbing, [this] { AttackMelee(); });
}

// ---------------------------------------------------------------- ranged

void CharacterController::AttackRanged() {
    if (isDie) return;
    if (isStabbing || !isWeapon) {
        isAttack = false;
        return;
    }
    ResetAllBody();
    engine::GameObject* gun = ranged.get();
    if (!gun) return;  // stays armed: tried again next frame
    if (auto* rm = gun->getComponent<IRangedWeapon>()) {
        // Zero means that this kind has no arm pose of its own and keeps what ResetAllBody left.
        float angle = 0;
        switch (rm->rangedKind()) {
        case ItemTypeRanged::Piston:
        case ItemTypeRanged::Bow: angle = 90; break;
        case ItemTypeRanged::Javalin:
        case ItemTypeRanged::Ninja:
        case ItemTypeRanged::Stone: angle = 120; break;
        default: break;
        }
        if (angle != 0) {
            // The angles above are for an enemy on the right; heading left turns 120 into -120.
            if (heading() < 0) angle = -angle;
            setTarget(UpHandRight, angle);
            setTarget(LowerHandRight, angle);
        }
    }
    if (auto* g = gun->getComponent<IGunFire>()) g->Battle();
    // Scheduled for every ranged kind; FinishThrow itself sorts out those that are not thrown.
    invoke(names::kFinishThrow, kThrowDelay, [this] { FinishThrow(); });
    isAttack = false;
}

void CharacterController::FinishThrow() {
    if (isDie) return;
    // Comes before the test of the kind, so the walk is halted for weapons that are not thrown as
    // well.
    stopEveryRoutine();
    // Fetched again, because the weapon may have gone during the delay.
    engine::GameObject* gun = ranged.get();
    auto* rm = gun ? gun->getComponent<IRangedWeapon>() : nullptr;
    if (!rm || !isThrown(rm->rangedKind())) return;
    if (!HaveL && !HaveR) ResetPlayer();
    if (heading() < 0) SwingAttack_L();
    else SwingAttack_R();
    // Every throw runs this twice: the weapon is used up (and reported) on the first run only.
    const bool wasArmed = isWeapon;
    // From here on the fighter counts as bare-handed, so the recovery scheduled by the swing leads
    // into AttackMelee's fist fight.
    isWeapon = false;
    if (!wasArmed) return;
    auto id = identifyItem(*gun);
    engine::events::emit(engine::str("spent ", sideInfo(side()).word, " ", kindName(), " ",
                                     id ? std::string(id->flagName) : gun->name()));
}

}  // namespace game
