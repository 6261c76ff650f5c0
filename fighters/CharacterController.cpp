/*
 * Runs a fighter from set-up to removal: joining the side lists, starting its battle loop, facing,
 * re-gripping its weapon, walk sounds and death. init() subscribes handlers to the lists of both
 * sides, runs the item handlers once and stores the two walks; battleStart() later stops whatever
 * runs and schedules the search and walk afresh. Each update tests whether an enemy is within
 * reach and hands over to the melee or ranged attack. A turn in FaceCharacter() mirrors the body,
 * grips the weapon again and starts a stored walk. Die() silences the handlers and delays the
 * destruction, and onDestroy() then takes the fighter off its side's count.
 */
#include "fighters/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "fighters/Blance.h"
#include "fighters/FighterConstants.h"
#include "fighters/FighterNames.h"
#include "fighters/interfaces/IGunFire.h"
#include "fighters/interfaces/IRangedWeapon.h"
#include "fighters/interfaces/IStabbingWeapon.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/ItemKinds.h"
#include "state/SoundFront.h"

namespace game {

using namespace fighter;

namespace {
// What the fighter adds to each of a side's lists: the handler for the Left list and the Right one.
struct SideHandlers {
    SideList list;
    void (CharacterController::*left)();
    void (CharacterController::*right)();
};
// Member pointers, not bound calls, so one constant table serves every fighter. init() walks it
// twice: once to subscribe, once to run the item handlers directly.
constexpr SideHandlers kSideHandlers[] = {
    {SideList::Start, &CharacterController::Battle_L, &CharacterController::Battle_R},
    {SideList::Stab, &CharacterController::WaitStab_L, &CharacterController::WaitStab_R},
    {SideList::Gun, &CharacterController::WaitGun_L, &CharacterController::WaitGun_R},
    {SideList::Pet, &CharacterController::WaitPet_L, &CharacterController::WaitPet_R},
    {SideList::Armor, &CharacterController::WaitArmor_L, &CharacterController::WaitArmor_R},
    {SideList::Shield, &CharacterController::WaitShiled_L, &CharacterController::WaitShiled_R},
};
}  // namespace

CharacterController::CharacterController() = default;

void CharacterController::start() { init(); }

void CharacterController::update() { reachTest(); }

// ---------------------------------------------------------------- set-up

void CharacterController::init() {
    isHit = false;
    for (auto& o : body)
        if (o)
            if (auto* rb = o->getComponent<engine::Rigidbody2D>()) rb->setGravityScale(kStandGravity);

    GameManager* gm = GameManager::Instance();
    // isBattle is still false on the first run and is set just below, so a repeated init() while
    // it stays true does not add the handlers a second time.
    if (!isBattle && gm) {
        // Bound to this component: a destroyed fighter's handlers are skipped, and dropped at its end.
        for (const SideHandlers& h : kSideHandlers) {
            gm->sideList(Side::Left, h.list).add(*this, [this, fn = h.left] { (this->*fn)(); });
            gm->sideList(Side::Right, h.list).add(*this, [this, fn = h.right] { (this->*fn)(); });
        }
    }
    isWeapon = false;
    isBattle = true;

    if (!isPlayer_Left) setBodyScale(-kFaceScale);
    isFaceR = isPlayer_Left;
    standStill();

    // Runs each item handler once now instead of waiting for its list. Start is left out because
    // its handler would launch the battle loop before the walks below are stored.
    for (const SideHandlers& h : kSideHandlers) {
        if (h.list == SideList::Start) continue;
        (this->*h.left)();
        (this->*h.right)();
    }

    // Must be filled in before a battle can start: startStored() returns without a walk while
    // `set` is false.
    Move_L = StoredRoutine{true, true, legWait, {}};
    Move_R = StoredRoutine{true, false, legWait, {}};

    // A fighter set up while a battle is already on starts its own loop here instead of waiting
    // for the Start list.
    if (gm && gm->isBattle) {
        if (isPlayer_Left) Battle_L();
        else Battle_R();
    }
}

void CharacterController::unsubscribe() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Both sides are covered because init() adds handlers to both, whichever side the fighter is
    // on.
    for (Side s : {Side::Left, Side::Right})
        for (SideList list : kSideLists) gm->sideList(s, list).removeOwner(*this);
}

// ---------------------------------------------------------------- battle loop

void CharacterController::Battle_L() { battleStart(true); }
void CharacterController::Battle_R() { battleStart(false); }

void CharacterController::battleStart(bool leftList) {
    // The handler for the other side's list reaches this fighter too. For a Left fighter, Battle_R
    // passes leftList = false, so `mine` is false: the Right side's find lists are cleared and the
    // fighter itself carries on undisturbed.
    bool mine = leftList == isPlayer_Left;
    GameManager* gm = GameManager::Instance();
    if (mine) {
        if (gm) gm->sideList(sideOf(leftList), SideList::Start).clear();
        isBattle = true;
    }
    if (gm)
        for (SideList list : kFindLists) gm->sideList(sideOf(leftList), list).clear();
    if (!mine || isDie) return;

    ResetAllBody();
    // Stopping and cancelling must come before the scheduling below, or the new search, walk and
    // sound calls would be dropped with the old ones.
    stopEveryRoutine();
    cancelInvoke();
    // The restart also dropped the call that closes an open hit-sound window: open it anew, or
    // the fighter would stay silent for good.
    if (isHit) HitSoundOn();

    ScheduleAdvance();
    FindClosestEnemy();
    isAttack = true;
    // A fighter with a pet gets neither the enemy search nor the walk sound.
    if (!isPetMounts) {
        if (isPlayer_Left)
            invokeRepeating(names::kFindEnemyRayCastXanh, 0, kSearchPeriod, [this] { FindEnemyRayCastXanh(); });
        else invokeRepeating(names::kFindEnemyRayCastDo, 0, kSearchPeriod, [this] { FindEnemyRayCastDo(); });
        invoke(names::kOnActionSound, kWalkSoundDelay, [this] { OnActionSound(); });
    }
    // The angle's sign follows the side, so the shield is raised toward the opposing half for Left
    // and Right alike.
    if (isShield) setTarget(LowerHandLeft, towardEnemy(side()) * kShieldArm);
    if (!isStabbing && !isWeapon) {
        setMass(UpHandRight, kBareHandMass);
        setMass(LowerHandRight, kBareHandMass);
    }
}

void CharacterController::reachTest() {
    if (!isAttack || isDie) return;
    // Bare hands count as melee. With isWeapon true and isStabbing false the test uses limitX2 and
    // fires; with both false, or with a melee weapon, it uses limitX1 and swings.
    bool gun = !isStabbing && isWeapon;
    float reach = gun ? limitX2 : limitX1;
    // A miss leaves isAttack as it is, so the test is repeated on the next update.
    if (!castLine(reach)) return;
    if (gun) AttackRanged();
    else AttackMelee();
}

// ---------------------------------------------------------------- facing and poses

void CharacterController::FaceCharacter(bool faceLeft) {
    // A dead fighter must not turn, since turning would start another walk and another grip.
    if (isDie) return;
    if (faceLeft) {
        setBodyScale(-kFaceScale);
        playWalk(false, speedAnim);
        isFaceR = false;
        ResetFace_Weapon();
        startStored(Move_L);
    } else {
        setBodyScale(kFaceScale);
        // The walk toward +x plays slightly faster than the one toward -x. An Android after
        // ChangeSpeed(0) has speedAnim 0.32, so it plays at 0.32 to the left and 0.34 to the
        // right.
        playWalk(true, speedAnim + 0.02f);
        isFaceR = true;
        ResetFace_Weapon();
        startStored(Move_R);
    }
}

// Lets go of the held item and grips it again after a turn, so that the weld is made for the new
// facing.
void CharacterController::ResetFace_Weapon() {
    auto dropHandJoints = [this](engine::GameObject& item) {
        // The welds sit on the item, not on the arm, so they are found through the item. Joints
        // that tie it to something other than this fighter's two lower arms are kept.
        for (auto* j : item.getComponents<engine::FixedJoint2D>()) {
            engine::Rigidbody2D* c = j->connectedBody();
            if (c && (c == LowerHandLeft.get() || c == LowerHandRight.get())) engine::destroy(j);
        }
    };
    if (isStabbing) {
        setTarget(UpHandLeft, 0);
        setTarget(UpHandRight, 0);
        // The shield arm keeps its raised angle through a turn.
        if (!isShield) setTarget(LowerHandLeft, 0);
        setTarget(LowerHandRight, 0);
        engine::GameObject* item = stabbing.get();
        if (!item) return;
        dropHandJoints(*item);
        auto* sm = item->getComponent<IStabbingWeapon>();
        // An item without the interface is treated as Point_2, for which no grip is started here.
        // ChainSaw passes oneHand = false, the remaining kinds true.
        ItemTypeStabbing kind = sm ? sm->stabbingKind() : ItemTypeStabbing::Point_2;
        if (kind == ItemTypeStabbing::ChainSaw) GrapStabbing_Point(false, item);
        else if (kind != ItemTypeStabbing::Point_2) GrapStabbing_Point(true, item);
    } else if (engine::GameObject* item = ranged.get()) {
        dropHandJoints(*item);
        auto* rm = item->getComponent<IRangedWeapon>();
        if (!rm) return;
        switch (rm->rangedKind()) {
        case ItemTypeRanged::Bow:
        case ItemTypeRanged::Javalin:
        case ItemTypeRanged::Ninja:
        case ItemTypeRanged::Piston:
        case ItemTypeRanged::Stone: GrapRanged_Point(2, item); break;
        default: GrapRanged_Point(1, item); break;
        }
    }
}

// A larger amount means a slower walk animation, counted from a base for each kind: a Bambo with
// 0.05 gets 0.38 - 0.05 = 0.33. The result is stored only, and takes effect at the next
// playWalk().
void CharacterController::ChangeSpeed(float amount) {
    if (isAndroid) speedAnim = 0.32f - amount;
    else if (isBambo) speedAnim = 0.38f - amount;
    else if (isRagdoll) speedAnim = 0.35f - amount;
}

// Turns the fighter toward the opposing half: a Left one to +x, a Right one to -x. Going through
// FaceCharacter(), it also re-grips the weapon and starts one more walk.
void CharacterController::ResetPlayer() { FaceCharacter(!isPlayer_Left); }

void CharacterController::ResetAllBody() {
    // Arms are straightened only when no weapon is held, and legs only when there is no pet, so
    // the poses that those need survive a battle restart.
    if (!isWeapon) {
        if (!isShield) setTarget(LowerHandLeft, 0);
        setTarget(UpHandLeft, 0);
        setTarget(UpHandRight, 0);
        setTarget(LowerHandRight, 0);
    }
    if (!isPetMounts) {
        setTarget(UpLegLeft, 0);
        setTarget(UpLegRight, 0);
        setTarget(LowerLegRight, 0);
        setTarget(LowerLegLeft, 0);
    }
}

// ---------------------------------------------------------------- sounds

namespace {
FighterKind walkKind(const CharacterController& c) {
    if (c.isRagdoll) return FighterKind::Ragdoll;
    if (c.isBambo) return FighterKind::Bambo;
    if (c.isAndroid) return FighterKind::Android;
    return FighterKind::None;
}
}  // namespace

void CharacterController::OnActionSound() {
    if (isDie) return;
    if (ISoundFront* s = soundFront()) s->fighterWalk(walkKind(*this), true);
}

void CharacterController::OffActionSound() {
    // Has no isDie test, unlike OnActionSound(): onDestroy() calls it for fighters that have
    // already died, and their walk sound must still be switched off.
    if (ISoundFront* s = soundFront()) s->fighterWalk(walkKind(*this), false);
}

void CharacterController::AudioManagerStab() {
    engine::GameObject* item = stabbing.get();
    if (!item) return;
    auto* sm = item->getComponent<IStabbingWeapon>();
    if (sm && sm->stabbingKind() != ItemTypeStabbing::Point_2) sm->StabbAudioAtk();
}

void CharacterController::HitSoundOn() {
    // Only schedules the reset; isHit itself is set by the caller. Because it is a named invoke,
    // cancelInvoke() drops it, which stopEveryRoutine() does not.
    invoke(names::kWaitHit, kHitWindow, [this] { WaitHit(); });
}

void CharacterController::WaitHit() { isHit = false; }

// ---------------------------------------------------------------- death

void CharacterController::Die() {
    // Later calls end here, so the delayed destroy and the death event happen once.
    if (isDie) return;
    // Hinge limits keep the falling body's joints within their angle range. Pieces that are
    // missing or have no hinge are passed over.
    for (auto* piece : {&Head, &UpHandLeft, &LowerHandLeft, &LowerHandRight, &UpHandRight, &Body1, &Body2, &Body3,
                        &UpLegLeft, &LowerLegLeft, &LowerLegRight, &UpLegRight})
        if (engine::Rigidbody2D* rb = piece->get())
            if (auto* hinge = rb->getComponent<engine::HingeJoint2D>()) hinge->setUseLimits(true);
    stopEveryRoutine();
    if (engine::GameObject* gun = ranged.get()) {
        if (auto* rm = gun->getComponent<IRangedWeapon>()) rm->holderDied();
        if (auto* g = gun->getComponent<IGunFire>()) g->StopAllAction();
    }
    // Only this fighter's own handlers go: the rest of its side still starts and still fetches items.
    unsubscribe();
    // The body stays for kDestroyDelay. The side's count drops in onDestroy(), so until then the
    // dead fighter is still counted.
    engine::destroy(&gameObject(), kDestroyDelay);
    isDie = true;
    engine::events::emit(engine::str("death ", sideInfo(side()).word, " ", kindName()));
}

void CharacterController::Die_Hand() { Die(); }

void CharacterController::onDestroy() {
    unsubscribe();
    // When the whole world is being torn down, the sound, the count and the event are skipped; the
    // handlers have been removed by then.
    if (world().isTearingDown()) return;
    OffActionSound();
    if (GameController* gc = GameController::Instance()) {
        if (isPlayer_Left) gc->minus_Left(&gameObject(), 1);
        else gc->minus_Right(&gameObject(), 1);
    }
    engine::events::emit(engine::str("destroyed ", sideInfo(side()).word, " ", kindName()));
}

void CharacterController::Break_UpHand_L() {}
void CharacterController::Break_UpHand_R() {}
void CharacterController::Break_LowHand_L() {}
void CharacterController::Break_LowHand_R() {}
void CharacterController::Break_UpLeg_L() {}
void CharacterController::Break_UpLeg_R() {}
void CharacterController::Break_LowLeg_L() {}
void CharacterController::Break_LowLeg_R() {}

// ---------------------------------------------------------------- helpers

std::string_view CharacterController::kindName() const {
    // Exactly one kind flag is expected to be set, so the order of the tests does not matter; with
    // none set the name is "unknown".
    if (isRagdoll) return itemKind(ItemKind::Ragdoll_Xam).flagName;
    if (isAndroid) return itemKind(ItemKind::Android_Xam).flagName;
    if (isBambo) return itemKind(ItemKind::Bambo_Xam).flagName;
    return "unknown";
}

Blance* CharacterController::blanceOf(const engine::Ref<engine::Rigidbody2D>& piece) const {
    engine::Rigidbody2D* rb = piece.get();
    return rb ? rb->getComponent<Blance>() : nullptr;
}

void CharacterController::setTarget(const engine::Ref<engine::Rigidbody2D>& piece, float angle) {
    // Sets only the angle to aim for and ignores a missing piece, so callers can pose limbs
    // without checking them first.
    if (Blance* b = blanceOf(piece)) b->targetRotation = angle;
}

void CharacterController::setMass(const engine::Ref<engine::Rigidbody2D>& piece, float mass) {
    if (engine::Rigidbody2D* rb = piece.get()) rb->setMass(mass);
}

void CharacterController::setBodyScale(float x) {
    // Only x carries the sign that mirrors the piece; y stays at kFaceScale, so the body never
    // turns upside down.
    for (auto& o : body)
        if (o) o->transform().setLocalScale({x, kFaceScale});
}

void CharacterController::setGravity(float scale) {
    for (auto& o : body)
        if (o)
            if (auto* rb = o->getComponent<engine::Rigidbody2D>()) rb->setGravityScale(scale);
}

void CharacterController::standStill() {
    engine::Animator* a = anim.get();
    if (!a) return;
    a->rewind();
    a->play(names::kIdleState);
    // Speed 0 freezes the idle state at its first frame until playWalk() sets a speed again.
    a->setSpeed(0);
}

void CharacterController::playWalk(bool towardPlusX, float animSpeed) {
    engine::Animator* a = anim.get();
    if (!a) return;
    a->play(towardPlusX ? names::kWalkRightState : names::kWalkLeftState);
    a->setSpeed(animSpeed);
}

void CharacterController::startStored(StoredRoutine& r) {
    if (!r.set) return;
    auto step = bySide(sideOf(r.left), &CharacterController::MoveStep_L, &CharacterController::MoveStep_R);
    // The handle is kept with the stored walk, so that running copies can be found through Move_L
    // or Move_R.
    r.running.push_back(startRoutine((this->*step)(r.seconds)));
}

void CharacterController::stopEveryRoutine() {
    stopAllRoutines();
    Move_L.running.clear();
    Move_R.running.clear();
    // Has to come last: it may start the interrupted grip again, and stopAllRoutines() would end
    // that new routine as well.
    resumeGrip();
}

}  // namespace game
