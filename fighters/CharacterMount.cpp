// Taking a pet: any pet marks the fighter as mounted; a horse also seats it. The rider is posed
// for 80 short steps, lifted into the saddle on the last five and its legs and pelvis frozen on
// the last. When the horse dies the rider gets off where it sits and fights on foot.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CharacterController.h"
#include "fighters/FighterConstants.h"
#include "fighters/interfaces/IFieldItem.h"
#include "fighters/interfaces/IPetMount.h"
#include "state/Side.h"
#include "state/GameManager.h"
#include "state/ItemIdentity.h"
#include "state/SoundFront.h"

namespace game {

namespace {

constexpr float kStepWait = 0.005f;
constexpr float kRideSteps = 80;
constexpr float kLiftFrom = 76;  // steps 76 to 80 lift the rider
constexpr float kLiftStep = 0.1f;
constexpr float kRideLeg = 40;

}  // namespace

void CharacterController::Pick_PetMounst(engine::GameObject* item) {
    if (isPetMounts || !item) return;
    playCue(SoundCue::itemUser);
    engine::Ref<engine::GameObject> pet(item);
    petMounts = pet;
    if (auto* f = item->getComponent<IFieldItem>()) f->markPicked();
    auto* mount = item->getComponent<IPetMount>();
    bool horse = mount && mount->petType() == PetType::Horse;
    auto id = identifyItem(*item);
    engine::events::emit(engine::str("take ", sideInfo(side()).word, " ", kindName(), " ",
                                     id ? std::string(id->flagName) : item->name()));

    GameManager* gm = GameManager::Instance();
    bool inBattle = gm && gm->isBattle;
    // In a battle the ending restarts the battle loop: mounted by then, the rider gets no enemy
    // search and no walk sound, and the ride-up starts after the restart has stopped the routines.
    if (inBattle) isPetMounts = true;
    if (horse && !inBattle) MomustPet(item);
    finishPickUp(FetchGroup::Pet, item);
    if (horse && inBattle && pet) MomustPet(pet.get());
}

void CharacterController::MomustPet(engine::GameObject* pet) {
    if (!pet) return;
    auto* mount = pet->getComponent<IPetMount>();
    if (!mount) return;
    if (engine::Transform* seat = mount->seat()) transform().setParent(seat, true);
    mount->seatRider(*this, [this] { DropFromPet(); });
    RideUp_Pet(0);
    LayerIgnoreRaycast = sideInfo(side()).heldLayer;
    pet->setLayer(LayerIgnoreRaycast);
}

void CharacterController::RideUp_Pet(float vaTimer) { rideUp = startRoutine(RideUpPetRoutine(vaTimer)); }

engine::Routine CharacterController::RideUpPetRoutine(float vaTimer) {
    float timeWaiting = vaTimer;
    while (timeWaiting < kRideSteps) {
        if (isPlayer_Left) {
            setBodyScale(fighter::kFaceScale);
            isFaceR = true;
            setTarget(UpLegLeft, kRideLeg);
            setTarget(UpLegRight, kRideLeg);
        }
        timeWaiting += 1;
        if (timeWaiting >= kLiftFrom) {
            TurnToEnemy();
            transform().translate({0, kLiftStep});
        }
        if (timeWaiting >= kRideSteps) {
            TurnToEnemy();
            for (auto* piece : {&LowerLegLeft, &LowerLegRight, &UpLegLeft, &UpLegRight, &Body3})
                if (engine::Rigidbody2D* rb = piece->get()) {
                    rb->setBodyType(engine::BodyType::Kinematic);
                    rb->setConstraints(engine::RigidbodyConstraints2D::FreezePosition);
                }
        }
        co_await engine::wait(static_cast<double>(kStepWait));
    }
}

void CharacterController::DropFromPet() {
    stopRoutine(rideUp);
    rideUp = {};
    transform().setParent(nullptr, true);
    for (auto* piece : {&LowerLegLeft, &LowerLegRight, &UpLegLeft, &UpLegRight, &Body3})
        if (engine::Rigidbody2D* rb = piece->get()) {
            rb->setBodyType(engine::BodyType::Dynamic);
            rb->setConstraints(engine::RigidbodyConstraints2D::None);
        }
    isPetMounts = false;
    petMounts = {};
    if (isDie) return;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isBattle) {
        if (isPlayer_Left) Battle_L();
        else Battle_R();
    } else {
        ResetAllBody();
    }
}

}  // namespace game
