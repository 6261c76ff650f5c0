#pragma once
// The brain of one ragdoll fighter: joins the battle lists, mirrors a Right fighter, looks for the
// closest enemy, walks to it, swings, kicks and fires, and dies. It moves its limbs only through
// the target angles of its body pieces (Blance).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "fighters/FetchGroup.h"
#include "state/Side.h"
#include "state/TemplateParts.h"

namespace engine {
struct Template;
class Animator;
class FixedJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

struct Armor;
class Blance;

class CharacterController : public engine::Component, public ITemplateParts {
public:
    CharacterController();

    // The fields keep the names the rest of the game reads them by; the template builder
    // (content/fighters) fills the body pieces, grip points, side, kind and tuning.

    // --- body pieces, grip points and welds ---
    std::vector<engine::Ref<engine::GameObject>> body;  // the twelve piece objects: facing scale and gravity go to each
    // The twelve pieces by role; the torso top down: Body1 the chest (the hinges' root), Body2, Body3 the hips.
    engine::Ref<engine::Rigidbody2D> Head, Body1, Body2, Body3;
    engine::Ref<engine::Rigidbody2D> UpHandLeft, LowerHandLeft, UpHandRight, LowerHandRight;  // arms
    engine::Ref<engine::Rigidbody2D> UpLegLeft, LowerLegLeft, UpLegRight, LowerLegRight;      // legs
    engine::Ref<engine::GameObject> pointStabb_1;       // one-hand grip point, at the right fist
    engine::Ref<engine::GameObject> pointRanged_Type1;  // two-hand grip point, a little above the fist
    engine::Ref<engine::FixedJoint2D> joint1;           // weld of the held item to the right lower arm
    engine::Ref<engine::FixedJoint2D> joint2;           // the second weld of a two-hand item, left lower arm
    engine::Ref<engine::FixedJoint2D> joint_Pet;        // never set: a rider is parented to the seat instead
    int LayerIgnoreRaycast = 0;  // the side's held-item layer, as last given to a held item or mount

    // --- side, kind and facing ---
    bool isPlayer_Left = true;                           // on the Left side (else the Right)
    Side side() const { return sideOf(isPlayer_Left); }  // the same flag as a Side
    bool isRagdoll = false;                              // the fighter kind: exactly one of the three is set
    bool isAndroid = false;
    bool isBambo = false;
    bool isFaceR = false;  // facing +x (the pieces' x scale is positive)
    float i = 1;           // +1 toward the opposing half, -1 away from it

    // --- walking ---
    float speed = 2;                     // one walk nudge is speed x the nominal frame time (1/60 s)
    float legWait = 0.5f;                // seconds between walk nudges
    float speedAnim = 0;                 // walk animation speed: by kind, then by the weapon or armour taken
    engine::Ref<engine::Animator> anim;  // idle and walk states; switched off for a kick
    // A walk-nudge routine kept to be started later; every start runs one more copy beside the others.
    struct StoredRoutine {
        bool set = false;
        bool left = false;
        float seconds = 0;
        std::vector<engine::RoutineHandle> running;
    };
    StoredRoutine Move_L, Move_R;  // nudges toward -x / +x, started on each facing change
    bool isBack = false;           // never read or set

    // --- battle loop and enemy search ---
    bool isBattle = false;  // in its battle loop; cleared when it sets off to an item
    bool isAttack = false;  // the next reach test may attack: set by a battle start or a walk with a gun
    unsigned layer_L = 0;   // cast mask of the Left side's combatants (pieces, machines, dragon)
    unsigned layer_R = 0;   // the same for the Right side
    bool isDected = false;  // the search line lost the enemy and the fighter stopped: the next sighting walks again
    std::vector<engine::Ref<engine::GameObject>> playerR;  // a Left fighter's enemies at its last closest-enemy look
    int closestStabbIndex2 = 0;                            // the nearest of them in playerR (read by tests only)
    std::vector<engine::Ref<engine::GameObject>> playerL;  // a Right fighter's enemies
    int closestStabbIndex3 = 0;                            // the nearest of them in playerL (never read)
    bool HaveL = false;  // the closest enemy stands to the fighter's left (level counts as left)
    bool HaveR = false;  // ... to its right; neither before the first enemy is found

    // --- held weapon: melee ---
    bool isWeapon = false;  // holds a weapon of either kind: both weapon searches stop; a spent throw clears it
    engine::Ref<engine::GameObject> stabbing;  // the held melee weapon
    bool isStabbing = false;                   // the held weapon is melee (never cleared)
    float limitX1 = 0;                         // melee reach; 200 times it is the length of the enemy search
    float speed_Stabbing = 1;                  // seconds from a swing's recovery to the next swing
    float speed_Stabbing2 = 1;                 // seconds a swing's pose is held before the recovery

    // --- held weapon: ranged ---
    engine::Ref<engine::GameObject> ranged;  // the held ranged weapon (a thrown one stays after it is spent)
    bool isRanger = false;                   // reached for a ranged item (a held weapon refuses it): no shield search
    float limitX2 = 0;                       // firing range

    // --- item search: one set per FetchGroup, read through the group table in CharacterItems.cpp ---
    // Each holds the own side's items of the group at the last search, the index of the nearest
    // within the group's radius (-1: none, so no check looks at an unrelated item) and the distance
    // to the last item measured (not the nearest).
    std::vector<engine::Ref<engine::GameObject>> listStabbing;  // Stab: melee items
    int closestStabbIndex = 0;
    float distCheck = 0;
    std::vector<engine::Ref<engine::GameObject>> listGun;  // Gun: ranged items
    int closestGunIndex = 0;
    float distCheckGun = 0;
    std::vector<engine::Ref<engine::GameObject>> listPet;  // Pet: pets and mounts
    int closestPetIndex = 0;
    float distCheckPet = 0;
    std::vector<engine::Ref<engine::GameObject>> listArmor;  // Armor: armour sets
    int closestArmorIndex = 0;
    float distCheckArmor = 0;
    std::vector<engine::Ref<engine::GameObject>> listShiled;  // Shield: shields
    int closestShiledIndex = 0;
    float distCheckShiled = 0;
    bool breakHand = false;  // takes no more weapons, shields or pets on contact (nothing sets it today)

    // --- armour, shield and mount ---
    const Armor* dataArmor = nullptr;           // the side's armour record: worn pieces, held shields, held weapons
    bool isArmor = false;                       // wears a set
    bool isShield = false;                      // holds a shield: its arm stays raised
    bool isPetMounts = false;                   // took a pet (rides it if a horse): no enemy search, legs left alone
    engine::Ref<engine::GameObject> petMounts;  // the pet taken; empty once off it
    engine::RoutineHandle rideUp;               // the ride-up onto the horse while it runs

    // --- life and death ---
    bool isDie = false;      // dead: every routine and handler returns at once until the body goes
    bool isHit = false;      // a hit sound played in the last few seconds: the next one waits
    bool isHealAll = false;  // bleeding out: every piece counts the shared health down

    // --- life cycle and battle loop ---
    void init();
    void Battle_L();
    void Battle_R();
    void FaceCharacter(bool faceLeft);
    void ResetFace_Weapon();
    void ChangeSpeed(float amount);
    void OnActionSound();
    void OffActionSound();
    void AudioManagerStab();
    void HitSoundOn();
    void WaitHit();
    void ResetPlayer();
    void ResetAllBody();
    void Die();
    void Die_Hand();
    void Break_UpHand_L();
    void Break_UpHand_R();
    void Break_LowHand_L();
    void Break_LowHand_R();
    void Break_UpLeg_L();
    void Break_UpLeg_R();
    void Break_LowLeg_L();
    void Break_LowLeg_R();

    // --- enemy search, walking and attacks ---
    void FindEnemyRayCastXanh();
    void FindEnemyRayCastDo();
    void FindClosestEnemy();
    void ScheduleAdvance();
    void WalkToEnemy();
    void TurnToEnemy();
    engine::Routine MoveStep_L(float seconds);
    engine::Routine MoveStep_R(float seconds);
    void AttackMelee();
    void SwingAttack_L();
    void SwingAttack_R();
    void RecoverSwing_L();
    void RecoverSwing_R();
    void AttackRanged();
    void FinishThrow();
    void FlipFacing();

    // --- items: side handlers, searches and checks, pick-ups ---
    void WaitStab_L();
    void WaitStab_R();
    void WaitGun_L();
    void WaitGun_R();
    void WaitPet_L();
    void WaitPet_R();
    void WaitArmor_L();
    void WaitArmor_R();
    void WaitShiled_L();
    void WaitShiled_R();
    void Pick_Stabbing(engine::GameObject* item);
    void Pick_Ranged(engine::GameObject* item);
    void Pick_Shield(engine::GameObject* item);
    void Pick_Armor(engine::GameObject* item);
    void Pick_PetMounst(engine::GameObject* item);
    void GrapStabbing_Point(bool oneHand, engine::GameObject* item);
    void GrapRanged_Point(int grip, engine::GameObject* item);
    // The searches and checks the side handlers schedule (one of each per group).
    void FindWeapon();
    void FindGun();
    void FindArmor();
    void FindShiled();
    void FindPet();
    void CheckWeapon_Stabb();
    void CheckWeapon_Gun();
    void CheckArmor();
    void CheckShiled();
    void CheckWeapon_Pet();
    // How every pick-up ends, once the item is equipped: marks it taken, stops the walk (or
    // restarts the battle loop) and looks for the next items.
    void finishPickUp(FetchGroup group, engine::GameObject* item);

    // --- armour and shields (CharacterArmor.cpp) ---
    // The seven set operations and six shield operations, by the names the item tables give them;
    // each takes the item lying on the field and replaces it with the worn pieces or held shield.
    void Military_Leather(engine::GameObject* item);
    void Armor_Iron(engine::GameObject* item);
    void Armor_Letaher(engine::GameObject* item);
    void Armor_Samurai(engine::GameObject* item);
    void Armor_Roman(engine::GameObject* item);
    void Armor_Persiden(engine::GameObject* item);
    void Armor_Star(engine::GameObject* item);
    void Shield_Iron(engine::GameObject* item);
    void Shield_Magic(engine::GameObject* item);
    void Shield_Police(engine::GameObject* item);
    void Shield_Power(engine::GameObject* item);
    void Shield_Roman(engine::GameObject* item);
    void Shield_Wooden(engine::GameObject* item);
    // A copy of `piece`'s armour template at `position` with the piece's rotation, mirrored with the
    // fighter's facing and kept on the piece; null (and an error) when the template is empty.
    engine::GameObject* Spawn_BodyArmor(const engine::Template& armor, engine::Vec3 position,
                                        engine::GameObject* piece);
    // The held shield on the shield hand, on the side's held layer; null when it cannot be made.
    engine::GameObject* Spawn_Shield(const engine::Template& shield, engine::Vec3 position, engine::GameObject* hand);
    // --- mounts: a pet taken, the ride-up onto a horse, and the fall when it dies ---
    void MomustPet(engine::GameObject* pet);
    void RideUp_Pet(float vaTimer);
    engine::Routine RideUpPetRoutine(float vaTimer);
    // The horse under the rider died: off it where it sits, on foot from then on.
    void DropFromPet();

    // The kind as the event lines and the selection flags name it ("isRagdoll_Xam", ...).
    std::string_view kindName() const;
    // The Blance of one of the twelve pieces (null when the piece is missing).
    Blance* blanceOf(const engine::Ref<engine::Rigidbody2D>& piece) const;

    // --- engine steps ---
    // Its armour record, every template of it named and registered.
    std::vector<std::string> missingFields() const override;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void startStored(StoredRoutine& r);
    // Every timed routine of the fighter, stored walks included.
    void stopEveryRoutine();
    void battleStart(bool leftList);
    void enemySearch();
    void reachTest();
    void swing(bool enemyRightFirst);
    // Whether an enemy is seen toward `dir` (+1 the +x half, -1 the -x half).
    bool enemyToward(int dir) const { return dir > 0 ? HaveR : HaveL; }
    // An enemy seen behind the fighter, on its own side of the field.
    bool enemyBehind() const { return enemyToward(-towardEnemy(side())); }
    // The fighter's way: back toward an enemy behind it, else on toward the opposing half.
    int heading() const { return enemyBehind() ? -towardEnemy(side()) : towardEnemy(side()); }
    void recover(float armAngle, const char* next);
    void setTarget(const engine::Ref<engine::Rigidbody2D>& piece, float angle);
    void setMass(const engine::Ref<engine::Rigidbody2D>& piece, float mass);
    void setBodyScale(float x);
    void setGravity(float scale);
    void standStill();
    void playWalk(bool towardPlusX, float animSpeed);
    void unsubscribe();
    bool castLine(float length) const;
    void waitFor(FetchGroup group, bool leftHandler);
    void searchItems(FetchGroup group);
    void checkTarget(FetchGroup group);
    void stopWalking();

    // --- weapons: grips and their timed routines (fighters/CharacterWeapons.cpp) ---
public:
    // Each grip routine snaps the item onto its grip point for two ticks, then welds it
    // (`isPoint1`: weld at the end; callers pass 0 and true / 1).
    engine::Routine GrapStabbing_OneHand(float vaTimer, bool isPoint1, engine::GameObject* col);
    engine::Routine GrapStabbing_TwoHand(float vaTimer, bool isPoint1, engine::GameObject* col);
    engine::Routine GrapRanged_OneHand(float vaTimer, int isPoint1, engine::GameObject* col);
    engine::Routine GrapRanged_TwoHand(float vaTimer, int isPoint1, engine::GameObject* col);
    // The held wooden weapon and the arbiter of the armour record, in place of the item.
    void Stab_Arbiter(engine::GameObject* item);
    void Stab_Wood(engine::GameObject* item);
    engine::GameObject* Spawn_Stabb(const engine::Template& t, engine::Vec3 position, engine::GameObject* parent,
                                    engine::Vec3 rotation);
    // The grip that runs now, for tests: its item (null when none is in flight).
    engine::GameObject* grippingItem() const { return gripping_ ? gripItem_.get() : nullptr; }

    enum class GripKind { StabOneHand, StabTwoHand, RangedOneHand, RangedTwoHand };

private:
    engine::Routine gripRoutine(GripKind kind, float vaTimer, bool weld, engine::Ref<engine::GameObject> col);
    void startGrip(GripKind kind, engine::GameObject* item);
    // A stop of every routine must not leave a weapon unwelded (frozen, or hidden): the grip in
    // flight starts again.
    void resumeGrip();
    void weldGrip(GripKind kind, engine::GameObject& item);
    void onSideLayer(engine::GameObject& item);
    void drawOverArms(engine::GameObject& item);
    engine::FixedJoint2D* weldTo(engine::GameObject& item, engine::Rigidbody2D* hand);
    void scaleByFacing(engine::GameObject& item);
    void reportTake(engine::GameObject& item);

    // The grip in flight (or the last one): its kind, item and routine; `gripping_` until its weld.
    GripKind gripKind_ = GripKind::StabOneHand;
    engine::Ref<engine::GameObject> gripItem_;
    engine::RoutineHandle gripHandle_{};
    bool gripping_ = false;
};

}  // namespace game
