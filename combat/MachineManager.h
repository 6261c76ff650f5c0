#pragma once
// A siege machine: looks for an enemy from its first frame, and once the battle runs tests at its
// kind's period whether the nearest enemy is in reach. In reach it fires its kind's shot; out of
// reach it drives its wheels toward its enemy. It breaks apart when its health runs out below 0 and
// is gone 3 s later, taking itself off its side's count.
//
// One table of kinds (shot routine, first delay, period, driven wheels, fields used) drives the
// five machines through one code path; the trap, mine and dragon values join battles but never shoot.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "state/ItemTypes.h"
#include "state/Side.h"
#include "state/TemplateParts.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class WheelJoint2D;
}  // namespace engine

namespace game {

// The motor setting written to the wheel joints (speed in degrees per second).
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 0;
};

class MachineManager : public engine::Component, public IMachineDamage, public ITemplateParts {
public:
    // Names the animator's states and events go by.
    static constexpr const char* kShotState = "Shot";    // the panzer's recoil
    static constexpr const char* kThrowState = "Throw";  // the trebuchet's throw
    static constexpr const char* kIdleState = "Idle";    // rest pose, the animators' default
    static constexpr const char* kActionAnim = "ActionAnim";
    static constexpr float kDestroyDelay = 3;

    // --- template data ---
    MachineType itemTypeMachine = MachineType::Ballista;
    bool isStop = false;  // kept with the template; the machine never reads it
    engine::Template bullet_L, bullet_R;
    bool isLeft = true;
    Side side() const { return sideOf(isLeft); }
    engine::Ref<engine::GameObject> point;                   // launch point of the first (or only) projectile
    engine::Ref<engine::GameObject> point2, point3, point4;  // the hwacha's arrows 2 to 4
    engine::Ref<engine::GameObject> pSpawn;                  // the ballista bolt's launch reference
    int Damage = 0;                                          // kept with the template; the machine never reads it
    engine::Ref<engine::WheelJoint2D> wheelL, wheelR;
    float time = 3;                        // shot period; the hwacha's pause after six volleys
    engine::Ref<engine::GameObject> arow;  // the ballista's loaded bolt
    std::string str;                       // tag of what this machine attacks
    int numberHawcha = 0;
    float speed = 0;                         // launch speed
    engine::Ref<engine::GameObject> effect;  // muzzle flash (optional)
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> Enemy;
    float farValue = 20;
    float Healthy = 100;
    std::vector<engine::Ref<engine::GameObject>> enemyList;
    int closestStabbIndex = -1;
    int i = 0;  // Battle calls
    engine::Ref<engine::AudioSource> audioShoot;
    std::shared_ptr<engine::AudioClip> panzerMove, panzerShoot;
    engine::Ref<engine::GameObject> arow1, arow2, arow3, arow4;
    JointMotor2D jointMotor;
    std::vector<engine::Ref<engine::WheelJoint2D>> wheel_Panzer;
    float distCheckGun = 0;
    engine::Ref<engine::GameObject> bulletTre;  // the stone in the trebuchet's cup
    bool isDie = false;
    engine::Template Effect;  // what is left when it breaks apart
    // The drive's motor: +driveSpeed for a Left machine, -driveSpeed for a Right one (degrees per
    // second; positive rolls toward +x), at most driveTorque.
    float driveSpeed = 100, driveTorque = 10000;

    // The start lists' handler: the first call of the machine's life schedules its shots.
    void Battle();
    void TakeDamage(int damage) override;
    void DestroyMachine();
    // A copy of `t` one unit below the machine, made its child, at local scale 1.
    void Spawn_Topping(const engine::Template& t);
    // The trebuchet's release (its throw animation's event).
    void ActionAnim();
    void AudioShoot();
    void AudioPanShoot();
    void AudioPanMove();

    void start() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Fields its kind uses that the template left empty ("point", ...).
    std::vector<std::string> missingFields() const override;

private:
    enum class Drive { Cart, Canon, Hwacha, Panzer };
    struct Kind;
    static const Kind* kindOf(MachineType t);

    void FindEnemy();
    void shotCall();
    void ShootBallista();
    void ReloadBallista();
    void ShootHwacha();
    void ShootArrow2();
    void ShootArrow3();
    void ShootArrow4();
    void ReloadHwacha();
    void ShootCanon();
    void ShootPanzer();
    void ShootTrebuchet();

    engine::Routine DriveRoutine(Drive drive);
    // Counts from `c` in steps of `wait` seconds; at `limit` the action runs.
    engine::Routine Counter(int c, float wait, int limit, void (MachineManager::*action)());
    void StopShotAnim(int c);
    void HideEffect(int c);
    void ReloadStone(int c);
    void stopShotAnim();
    void hideEffect();
    void reloadStone();

    void scheduleShots();
    void scheduleFindEnemy();
    // Creates the side's projectile at `from` and sends it along from's right axis.
    engine::GameObject* launch(engine::GameObject* from, float launchSpeed);
    // The projectile template of the machine's own side.
    const engine::Template& bullet() const { return bySide(side(), bullet_L, bullet_R); }
    void writeMotor(Drive drive, JointMotor2D motor);
    // The aim point (child 1) of an enemy that is still there, else null.
    static engine::Transform* aimPoint(engine::GameObject* o);
    bool hasEnemy() const;
    void announce(const char* what) const;
    std::string_view kindName() const;
    std::string label() const;
    void breakApart();
};

}  // namespace game
