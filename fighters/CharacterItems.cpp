// Item search, pick-up and grip of a fighter. The fighters go for no item yet: the side handlers
// and pick-ups are hooks the item objects will fill in.
#include "engine/core/GameObject.h"
#include "fighters/CharacterController.h"

namespace game {

void CharacterController::WaitStab_L() {}
void CharacterController::WaitStab_R() {}
void CharacterController::WaitGun_L() {}
void CharacterController::WaitGun_R() {}
void CharacterController::WaitPet_L() {}
void CharacterController::WaitPet_R() {}
void CharacterController::WaitArmor_L() {}
void CharacterController::WaitArmor_R() {}
void CharacterController::WaitShiled_L() {}
void CharacterController::WaitShiled_R() {}

void CharacterController::Pick_Stabbing(engine::GameObject*) {}
void CharacterController::Pick_Ranged(engine::GameObject*) {}
void CharacterController::Pick_Shield(engine::GameObject*) {}
void CharacterController::Pick_Armor(engine::GameObject*) {}
void CharacterController::Pick_PetMounst(engine::GameObject*) {}

void CharacterController::GrapStabbing_Point(bool, engine::GameObject*) {}
void CharacterController::GrapRanged_Point(int, engine::GameObject*) {}

}  // namespace game
