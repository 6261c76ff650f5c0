/*
 * Runs a pet from its first frame to its removal. A battle start, or a first frame in a battle
 * already running, lets Battle schedule the repeated work: a dragon keeps turning toward the
 * nearest enemy, and a picked horse keeps casting ahead to decide whether to ride or search. Both
 * use searchEnemy to set the direction, which the horse's cast and movers read. Fatal damage ends
 * in DestroyPet, which stops the scheduled work and the movers before the delayed removal;
 * onDestroy then reports the pet to its side's count.
 */
#include "combat/PetManager.h"

#include <cmath>
#include <limits>

#include "combat/PetNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/HitReport.h"
#include "state/ItemKinds.h"

namespace game {

// ---------------------------------------------------------------- first frame and battle

void PetManager::start() {
    GameManager* gm = GameManager::Instance();
    if (gm) {
        // Both lists, whatever the side: a battle start runs Battle twice. Bound to this pet, so a
        // removed pet is skipped.
        gm->sideList(Side::Left, SideList::Start).add(*this, [this] { Battle(); });
        gm->sideList(Side::Right, SideList::Start).add(*this, [this] { Battle(); });
    }
    if (itemTypePet == PetType::Horse) {
        InitAnim(animHorse.get(), pet_names::kHorseFirst);
    } else if (itemTypePet == PetType::Dragon) {
        InitAnim(animDragon.get(), pet_names::kDragonLoop);
        if (engine::SkeletonAnimation* d = animDragon.get())
            d->events.add(*this, [this](const std::string& name) { OnEventDragon(name); });
    }
    if (gm && gm->isBattle) Battle();
}

// A horse not yet picked when this runs gets no schedule from it; kinds other than horse and
// dragon get none at all.
void PetManager::Battle() {
    if (isDie) return;
    if (itemTypePet == PetType::Dragon) {
        invokeRepeating(pet_names::kFindEnemyGame, kSearchDelay, kSearchPeriod, [this] { FindEnemyGame(); });
    } else if (itemTypePet == PetType::Horse && isPicked) {
        invokeRepeating(pet_names::kActionHorse, kSearchDelay, kSearchPeriod, [this] { Action_Horse(); });
    }
}

// ---------------------------------------------------------------- enemy search

bool PetManager::searchEnemy(float& enemyX, float& ownX) {
    // The outputs are written only on success, but enemyList is rebuilt on each call, even one
    // that finds nothing.
    std::string_view enemyTag = sideInfo(opposite(side())).fighterTag;
    enemyList.clear();
    for (engine::GameObject* o : world().findObjectsWithTag(enemyTag)) enemyList.emplace_back(o);
    engine::Transform* from = parent.get();
    if (!from) return false;
    engine::Vec2 p = from->position();
    float best = std::numeric_limits<float>::max();
    int index = -1;
    engine::Transform* closest = nullptr;
    for (size_t k = 0; k < enemyList.size(); ++k) {
        engine::GameObject* o = enemyList[k].get();
        // An enemy without its distance point cannot be measured: it is passed over.
        engine::Transform* ref = o ? o->transform().child(1) : nullptr;
        if (!ref) continue;
        float d = engine::Vec2::distance(p, ref->position());
        // Of two enemies at the same distance, the earlier in the list is kept.
        if (d < best) {
            best = d;
            index = static_cast<int>(k);
            closest = ref;
        }
    }
    if (!closest) return false;
    closestStabbIndex = index;
    enemyX = closest->position().x;
    ownX = p.x;
    return true;
}

void PetManager::FindEnemyGame() {
    float e = 0, p = 0;
    if (!searchEnemy(e, p)) return;
    // An enemy at the same x counts as left: e 5 and p 5 give -1.
    a = e <= p ? -1 : 1;
    // The two sides' art faces opposite ways: Left faces +x unturned, Right -x; an enemy the other
    // way turns it round.
    const float y = a == towardEnemy(side()) ? 0.f : 180.f;
    transform().setLocalEulerAngles({0, y, 0});
}

// Sets only the direction; unlike the dragon's search it leaves the rotation alone.
void PetManager::FindEnemyGame_Horse() {
    float e = 0, p = 0;
    if (!searchEnemy(e, p)) return;
    a = e <= p ? -1 : 1;
}

// ---------------------------------------------------------------- the horse's ride

void PetManager::Action_Horse() {
    if (isDie) return;
    engine::Transform* origin = transform().child(0);
    if (!origin) return;
    engine::Vec2 s = origin->position();
    // With i 30 and a -1 the length is -30, so the cast ends 30 units to the left.
    float length = static_cast<float>(i * a);
    // A zero-length cast (no enemy found yet, or no reach) hits nothing: the horse searches.
    engine::RaycastHit2D hit = engine::Physics2D::linecast(s, {s.x + length, s.y}, layer);
    if (hit) {
        float d = engine::Vec2::distance(hit.point, s);
        // Both bounds are exclusive: a hit at exactly 10 or 30 stops the horse.
        if (d > kNear && d < kFar) {
            // Each pass in range adds a mover and keeps the earlier ones, so the ride speeds up:
            // with speedMove 2, three such passes make 6 units a second.
            movers_.push_back(startRoutine(MoveToEnemy(kMoverWait)));
            PlayAnim(anim.get(), pet_names::kHorseMove, true);
            return;
        }
        PlayAnim(anim.get(), pet_names::kHorseOutOfRange, true);
        stopMovers();
        return;
    }
    // The cast above used the old direction; what this search finds serves the next pass.
    FindEnemyGame_Horse();
    PlayAnim(anim.get(), pet_names::kHorseNothingHit, true);
    stopMovers();
}

engine::Routine PetManager::MoveToEnemy(float seconds) { return MoveToEnemyRoutine(seconds); }

// Has no end of its own and runs until stopMovers. speedMove and a are read at each step, so a new
// direction reaches movers already running.
engine::Routine PetManager::MoveToEnemyRoutine(float seconds) {
    for (;;) {
        co_await engine::wait(static_cast<double>(seconds));
        // The nominal frame, not the frame's own: the ride must not depend on the refresh rate.
        if (engine::Transform* p = parent.get())
            p->translate({speedMove * static_cast<float>(a) * engine::Time::kNominalFrame, 0});
    }
}

// Stops all routines of this component, so any other routine added to it would stop here too.
// Clearing the handles brings moverCount back to 0.
void PetManager::stopMovers() {
    stopAllRoutines();
    movers_.clear();
}

// ---------------------------------------------------------------- the dragon's fire

void PetManager::OnEventDragon(const std::string& eventName) {
    // A dead dragon breathes no more, whatever its animation still says.
    if (isDie) return;
    if (eventName == eventNameDragon) {
        // AudioPanShoot plays only when it finds 1 here, and spends it by writing 10, even with
        // sound off.
        IndexAudio = 1;
        AudioPanShoot();
        if (engine::GameObject* fire = effect_Fire.get()) fire->setActive(true);
        // The turning pauses while it breathes.
        cancelInvoke();
        engine::events::emit(engine::str("fire ", sideInfo(side()).word, " ", kindName()));
    }
    if (eventName == eventNameDragon2) {
        if (engine::GameObject* fire = effect_Fire.get()) fire->setActive(false);
        // The fire's start cancelled the search, so it is scheduled anew; the first turn comes
        // after 0.1 s.
        invokeRepeating(pet_names::kFindEnemyGame, kSearchDelay, kSearchPeriod, [this] { FindEnemyGame(); });
    }
}

// ---------------------------------------------------------------- sounds

void PetManager::AudioPanShoot() {
    if (IndexAudio != 1) return;
    if (GameSettings::IsSoundOn())
        if (engine::AudioSource* s = audioShoot.get()) {
            s->setClip(panzerShoot);
            s->play();
        }
    IndexAudio = 10;
}

void PetManager::AudioPanMove() {
    // Needs the initial 0, which nothing in this class restores, so the move sound stays silent
    // once either sound was handled.
    if (IndexAudio != 0) return;
    if (GameSettings::IsSoundOn())
        if (engine::AudioSource* s = audioShoot.get()) {
            s->setClip(panzerMove);
            s->play();
        }
    IndexAudio = 10;
}

void PetManager::AudioDie() {
    if (!GameSettings::IsSoundOn()) return;
    if (engine::AudioSource* s = audioShoot.get()) {
        s->setClip(panzerDie);
        s->play();
    }
}

// ---------------------------------------------------------------- animation

void PetManager::PlayAnim(engine::SkeletonAnimation* player, const std::string& name, bool loop) {
    if (player) player->setAnimation(1, name, loop);
}

void PetManager::InitAnim(engine::SkeletonAnimation* player, const std::string& name) {
    if (!player) return;
    player->initialize(true);
    player->clearTracks();
    player->setAnimation(1, name, true);
    player->setToSetupPose();
}

// ---------------------------------------------------------------- damage and death

void PetManager::TakeDamage(int damage) {
    // The dead pet stays for 3 s; without this, a hit in that time would run the death again.
    if (isDie) return;
    Healthy -= damage;
    if (hits::enabled()) hits::landed({side(), kindName(), "-", transform().position()}, damage, Healthy);
    // 0 itself is still alive.
    if (Healthy < 0) {
        DestroyPet();
        isDie = true;
    }
}

void PetManager::DestroyPet() {
    AudioDie();
    // The movers would otherwise keep pushing the body along during the 3 s before removal.
    stopMovers();
    cancelInvoke();
    if (engine::GameObject* fire = effect_Fire.get()) fire->setActive(false);
    PlayAnim(anim.get(), pet_names::kDeath, false);
    // The rider gets off where it sits and fights on foot; it must not go with the horse.
    dropRider();
    engine::destroy(&gameObject(), kDestroyDelay);
    engine::events::emit(engine::str("death ", sideInfo(side()).word, " ", kindName()));
}

void PetManager::seatRider(engine::Component& rider, std::function<void()> drop) {
    rider_ = engine::Ref<engine::Component>(&rider);
    dropRider_ = std::move(drop);
}

void PetManager::dropRider() {
    // The callback is moved out and the seat cleared before the call, so a drop that comes back
    // here finds nothing to run twice. If the rider is already gone, its drop is skipped.
    auto drop = std::move(dropRider_);
    dropRider_ = nullptr;
    bool seated = static_cast<bool>(rider_);
    rider_ = {};
    if (seated && drop) drop();
}

// Runs on removal without death too; when the whole world goes down, nothing is counted or
// reported.
void PetManager::onDestroy() {
    if (world().isTearingDown()) return;
    if (GameController* gc = GameController::Instance()) {
        // The horse was never counted: the controller ignores its report.
        if (isLeft) gc->minus_Left(&gameObject(), 1);
        else gc->minus_Right(&gameObject(), 1);
    }
    engine::events::emit(engine::str("destroyed ", sideInfo(side()).word, " ", kindName()));
}

std::string_view PetManager::kindName() const {
    // PetType must keep the order of the ItemKind entries from Pet_Dragon on: value 2 reads the
    // entry two after it.
    int offset = static_cast<int>(itemTypePet);
    if (offset < 0 || offset > static_cast<int>(PetType::Eagle)) return "unknown";
    return itemKind(static_cast<ItemKind>(static_cast<int>(ItemKind::Pet_Dragon) + offset)).flagName;
}

}  // namespace game
