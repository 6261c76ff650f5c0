#pragma once
// Every pet: the dragon turns toward the nearest enemy and breathes fire as its animation says,
// the horse carries its rider toward the enemy, the other kinds only take damage and die. A pet
// dies when its health falls below 0 and leaves its side's count when its object goes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "fighters/interfaces/IFieldItem.h"
#include "fighters/interfaces/IPetDamage.h"
#include "fighters/interfaces/IPetMount.h"
#include "state/PetType.h"
#include "state/Side.h"

namespace engine {
class AudioSource;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace game {

class PetManager : public engine::Component, public IPetDamage, public IFieldItem, public IPetMount {
public:
    // The horse's cast finds the enemy in range when it is farther than this and nearer than kFar.
    static constexpr float kNear = 10;
    static constexpr float kFar = 30;
    static constexpr float kSearchDelay = 0.1f;
    static constexpr float kSearchPeriod = 2;
    static constexpr float kMoverWait = 0.01f;
    static constexpr float kDestroyDelay = 3;

    // --- template data and state (names as the rest of the game reads them) ---
    PetType itemTypePet = PetType::Dragon;
    bool isPicked = false;                        // taken by a fighter; never cleared
    engine::Ref<engine::SkeletonAnimation> anim;  // ride states and every kind's death
    bool isLeft = false;
    Side side() const { return sideOf(isLeft); }
    float speedMove = 0;  // units a second of one mover
    engine::Ref<engine::SkeletonAnimation> animDragon;
    std::string eventNameDragon;   // starts the fire
    std::string eventNameDragon2;  // ends it
    engine::Ref<engine::GameObject> effect_Fire;
    int Healthy = 0;
    engine::Ref<engine::SkeletonAnimation> animHorse;
    engine::Ref<engine::Transform> parent;   // what the movers move; where the searches start
    engine::Ref<engine::Transform> parent2;  // the rider's seat
    std::vector<engine::Ref<engine::GameObject>> enemyList;
    int closestStabbIndex = 0;
    int i = 0;           // length of the horse's look-ahead cast
    int a = 0;           // toward the nearest enemy: -1 left, +1 right; 0 until a search finds one
    unsigned layer = 0;  // what the look-ahead cast can hit
    bool isDie = false;
    engine::Ref<engine::AudioSource> audioShoot;
    std::shared_ptr<engine::AudioClip> panzerMove, panzerShoot, panzerDie;
    int IndexAudio = 0;  // 1: the fire sound is due; 10: a sound was played; 0: the move sound may play

    // --- battle ---
    void Battle();
    void TakeDamage(int damage) override;
    void FindEnemyGame();
    void Action_Horse();
    void FindEnemyGame_Horse();
    void AudioPanShoot();
    void AudioPanMove();
    void AudioDie();

    // --- animation ---
    void PlayAnim(engine::SkeletonAnimation* player, const std::string& name, bool loop);
    void InitAnim(engine::SkeletonAnimation* player, const std::string& name);
    void OnEventDragon(const std::string& eventName);

    // Movers running now (each adds speedMove to the horse's speed).
    int moverCount() const { return static_cast<int>(movers_.size()); }

    // --- IFieldItem, IPetMount ---
    bool picked() const override { return isPicked; }
    void markPicked() override { isPicked = true; }
    PetType petType() const override { return itemTypePet; }
    engine::Transform* seat() const override { return parent2.get(); }
    void seatRider(engine::Component& rider, std::function<void()> dropRider) override;

    // The kind as the event lines name it ("isHorse").
    std::string_view kindName() const;

    void start() override;
    void onDestroy() override;

private:
    engine::Routine MoveToEnemy(float seconds);
    engine::Routine MoveToEnemyRoutine(float seconds);
    void DestroyPet();
    // The shared search: false when no enemy was found (a and the turn keep their values).
    bool searchEnemy(float& enemyX, float& ownX);
    void stopMovers();
    void dropRider();

    std::vector<engine::RoutineHandle> movers_;
    engine::Ref<engine::Component> rider_;
    std::function<void()> dropRider_;
};

}  // namespace game
