#pragma once
// The brain of one ragdoll fighter: joins the battle lists, mirrors a Right fighter, looks for the
// closest enemy, walks to it, swings, kicks and fires, and dies. It moves its limbs only through
// the target angles of its body pieces (Blance).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "fighters/FetchGroup.h"

namespace engine {
class Animator;
class FixedJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

struct Armor;
class Blance;

class CharacterController : public engine::Component {
public:
    CharacterController();

    // --- template data and state (names as the rest of the game reads them) ---
    const Armor* dataArmor = nullptr;
    std::vector<engine::Ref<engine::GameObject>> body;  // every body-piece object
    engine::Ref<engine::Rigidbody2D> Head, Body1, Body2, Body3;
    engine::Ref<engine::Rigidbody2D> UpHandLeft, LowerHandLeft, UpHandRight, LowerHandRight;
    engine::Ref<engine::Rigidbody2D> UpLegLeft, LowerLegLeft, UpLegRight, LowerLegRight;
    float speed = 2;       // one walk nudge is speed x the nominal frame time (1/60 s)
    float legWait = 0.5f;  // seconds between walk nudges
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::FixedJoint2D> joint1, joint2, joint_Pet;
    engine::Ref<engine::GameObject> ranged, stabbing, petMounts;
    engine::Ref<engine::GameObject> pointStabb_1, pointRanged_Type1;
    bool isWeapon = false;
    bool isFaceR = false;
    bool isStabbing = false;
    bool isRanger = false;
    bool isArmor = false;
    bool isShield = false;
    bool isPetMounts = false;
    bool isPlayer_Left = true;

    // A walk-nudge routine kept to be started later; every start runs one more copy beside the others.
    struct StoredRoutine {
        bool set = false;
        bool left = false;
        float seconds = 0;
        std::vector<engine::RoutineHandle> running;
    };
    StoredRoutine Move_L, Move_R;

    bool isAndroid = false;
    bool isRagdoll = false;
    bool isBambo = false;
    bool isHit = false;
    bool isHealAll = false;
    std::vector<engine::Ref<engine::GameObject>> listStabbing;
    int closestStabbIndex = 0;
    float distCheck = 0;
    std::vector<engine::Ref<engine::GameObject>> listGun;
    int closestGunIndex = 0;
    float distCheckGun = 0;
    std::vector<engine::Ref<engine::GameObject>> listArmor;
    int closestArmorIndex = 0;
    float distCheckArmor = 0;
    std::vector<engine::Ref<engine::GameObject>> listShiled;
    int closestShiledIndex = 0;
    float distCheckShiled = 0;
    std::vector<engine::Ref<engine::GameObject>> listPet;
    int closestPetIndex = 0;
    float distCheckPet = 0;
    bool isBack = false;
    bool isBattle = false;
    unsigned layer_L = 0;  // cast mask of the Left side's body pieces
    unsigned layer_R = 0;
    float limitX1 = 0;  // melee reach; 200 times it is the length of the enemy search
    float limitX2 = 0;  // firing range
    float i = 1;        // +1 toward the opposing half, -1 away from it
    bool isDected = false;
    float speed_Stabbing = 1;
    float speed_Stabbing2 = 1;
    std::vector<engine::Ref<engine::GameObject>> playerR;
    int closestStabbIndex2 = 0;
    bool HaveL = false;
    std::vector<engine::Ref<engine::GameObject>> playerL;
    int closestStabbIndex3 = 0;
    bool HaveR = false;
    bool isAttack = false;
    float speedAnim = 0;
    int LayerIgnoreRaycast = 0;
    bool isDie = false;
    bool breakHand = false;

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

    // The kind as the event lines and the selection flags name it ("isRagdoll_Xam", ...).
    std::string_view kindName() const;
    // The Blance of one of the twelve pieces (null when the piece is missing).
    Blance* blanceOf(const engine::Ref<engine::Rigidbody2D>& piece) const;

    // --- engine steps ---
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
};

}  // namespace game
