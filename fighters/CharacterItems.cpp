// Item fetching of a fighter: the ten side handlers, one search and one check per item group, and
// the ending every pick-up shares. One table row per group holds everything the groups differ in.
// Equipping the item itself (the pick-ups and grips) comes with the weapons.
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CharacterController.h"
#include "fighters/interfaces/IFieldItem.h"
#include "state/Side.h"
#include "state/GameManager.h"
#include "state/ItemIdentity.h"

namespace game {

namespace {

constexpr float kSearchDelay = 1;
constexpr float kCheckPeriod = 0.1f;
constexpr float kShieldArm = 90;

using Guard = bool (*)(const CharacterController&);
// Whether the walk's target counts as gone: taken by someone, or destroyed (null).
using TakenTest = bool (*)(engine::GameObject* target);

bool takenOrGone(engine::GameObject* target) {
    if (!target) return true;
    auto* m = target->getComponent<IFieldItem>();
    return m && m->picked();
}
bool gone(engine::GameObject* target) { return target == nullptr; }

enum class LimbReset { AllBody, Legs };

struct GroupRow {
    const char* search;  // names of the delayed and repeated calls
    const char* check;
    std::string_view SideInfo::*tag;  // the items of the group lying on the field, per side
    float radius;
    bool CharacterController::*flag;  // switches the group off
    std::vector<engine::Ref<engine::GameObject>> CharacterController::*list;
    int CharacterController::*closest;
    float CharacterController::*dist;
    Guard guard;  // the handler returns at once when it holds
    TakenTest taken;
    LimbReset reset;         // after a pick-up with no battle running
    bool searchesAfterPick;  // a pick-up of this group starts the next searches
};

// clang-format off
const std::array<GroupRow, kFetchGroupCount> kGroups = {{
    {"FindWeapon", "CheckWeapon_Stabb", &SideInfo::meleeItemTag, 10,
     &CharacterController::isWeapon, &CharacterController::listStabbing, &CharacterController::closestStabbIndex,
     &CharacterController::distCheck, [](const CharacterController& c) { return c.isPetMounts; },
     takenOrGone, LimbReset::AllBody, true},
    {"FindGun", "CheckWeapon_Gun", &SideInfo::rangedItemTag, 15,
     &CharacterController::isWeapon, &CharacterController::listGun, &CharacterController::closestGunIndex,
     &CharacterController::distCheckGun, [](const CharacterController& c) { return c.isPetMounts || c.isShield; },
     takenOrGone, LimbReset::Legs, true},
    {"FindPet", "CheckWeapon_Pet", &SideInfo::petTag, 15,
     &CharacterController::isPetMounts, &CharacterController::listPet, &CharacterController::closestPetIndex,
     &CharacterController::distCheckPet, nullptr, takenOrGone, LimbReset::AllBody, false},
    {"FindArmor", "CheckArmor", &SideInfo::armorItemTag, 15,
     &CharacterController::isArmor, &CharacterController::listArmor, &CharacterController::closestArmorIndex,
     &CharacterController::distCheckArmor, [](const CharacterController& c) { return c.isPetMounts; },
     gone, LimbReset::Legs, true},
    {"FindShiled", "CheckShiled", &SideInfo::shieldItemTag, 7,
     &CharacterController::isShield, &CharacterController::listShiled, &CharacterController::closestShiledIndex,
     &CharacterController::distCheckShiled, [](const CharacterController& c) { return c.isPetMounts || c.isRanger; },
     gone, LimbReset::Legs, true},
}};
// clang-format on

const GroupRow& row(FetchGroup g) { return kGroups[static_cast<int>(g)]; }

}  // namespace

// ---------------------------------------------------------------- side handlers

void CharacterController::WaitStab_L() { waitFor(FetchGroup::Stab, true); }
void CharacterController::WaitStab_R() { waitFor(FetchGroup::Stab, false); }
void CharacterController::WaitGun_L() { waitFor(FetchGroup::Gun, true); }
void CharacterController::WaitGun_R() { waitFor(FetchGroup::Gun, false); }
void CharacterController::WaitPet_L() { waitFor(FetchGroup::Pet, true); }
void CharacterController::WaitPet_R() { waitFor(FetchGroup::Pet, false); }
void CharacterController::WaitArmor_L() { waitFor(FetchGroup::Armor, true); }
void CharacterController::WaitArmor_R() { waitFor(FetchGroup::Armor, false); }
void CharacterController::WaitShiled_L() { waitFor(FetchGroup::Shield, true); }
void CharacterController::WaitShiled_R() { waitFor(FetchGroup::Shield, false); }

void CharacterController::waitFor(FetchGroup group, bool leftHandler) {
    if (leftHandler != isPlayer_Left) return;
    const GroupRow& r = row(group);
    if (r.guard && r.guard(*this)) return;
    invoke(r.search, kSearchDelay, [this, group] { searchItems(group); });
    // Checks are idempotent: one repeating check per group is enough however many items are placed.
    if (!isInvoking(r.check)) invokeRepeating(r.check, 0, kCheckPeriod, [this, group] { checkTarget(group); });
}

// ---------------------------------------------------------------- searches

void CharacterController::FindWeapon() { searchItems(FetchGroup::Stab); }
void CharacterController::FindGun() { searchItems(FetchGroup::Gun); }
void CharacterController::FindArmor() { searchItems(FetchGroup::Armor); }
void CharacterController::FindShiled() { searchItems(FetchGroup::Shield); }
void CharacterController::FindPet() { searchItems(FetchGroup::Pet); }

void CharacterController::searchItems(FetchGroup group) {
    const GroupRow& r = row(group);
    if (!(this->*r.flag)) {
        auto& list = this->*r.list;
        list.clear();
        for (engine::GameObject* o : world().findObjectsWithTag(sideInfo(side()).*r.tag)) list.emplace_back(o);
        engine::Rigidbody2D* leg = LowerLegRight.get();
        // Nothing within reach leaves no target: a later check must not look at an unrelated item.
        int closest = -1;
        float best = std::numeric_limits<float>::max();
        if (leg) {
            engine::Vec2 from = leg->transform().position();
            for (size_t i = 0; i < list.size(); ++i) {
                engine::Vec2 at = list[i]->transform().position();
                float d = std::hypot(at.x - from.x, at.y - from.y);
                this->*r.dist = d;
                if (d < r.radius && d < best) {
                    closest = static_cast<int>(i);
                    best = d;
                }
            }
        }
        this->*r.closest = closest;
        if (closest >= 0) {
            engine::GameObject* item = list[closest].get();
            float itemX = item->transform().position().x;
            float legX = leg->transform().position().x;
            setGravity(1);
            FaceCharacter(!(itemX > legX));
            isBattle = false;
            auto id = identifyItem(*item);
            engine::events::emit(engine::str("seek ", sideInfo(side()).word, " ", kindName(), " ",
                                             id ? std::string(id->flagName) : item->name()));
        }
    }
    // The shield arm stays raised toward the facing side, found or not.
    if (group == FetchGroup::Stab && isShield) {
        engine::Rigidbody2D* b1 = Body1.get();
        bool facingLeft = b1 && b1->transform().localScale().x < 0;
        setTarget(LowerHandLeft, facingLeft ? -kShieldArm : kShieldArm);
    }
}

// ---------------------------------------------------------------- checks

void CharacterController::CheckWeapon_Stabb() { checkTarget(FetchGroup::Stab); }
void CharacterController::CheckWeapon_Gun() { checkTarget(FetchGroup::Gun); }
void CharacterController::CheckArmor() { checkTarget(FetchGroup::Armor); }
void CharacterController::CheckShiled() { checkTarget(FetchGroup::Shield); }
void CharacterController::CheckWeapon_Pet() { checkTarget(FetchGroup::Pet); }

void CharacterController::checkTarget(FetchGroup group) {
    const GroupRow& r = row(group);
    if (this->*r.flag) return;
    auto& list = this->*r.list;
    int index = this->*r.closest;
    if (list.empty() || index < 0 || index >= static_cast<int>(list.size())) return;
    if (!r.taken(list[index].get())) return;
    list.clear();
    standStill();
    ResetAllBody();
    stopWalking();
    cancelInvoke();
    engine::events::emit(engine::str("stop ", sideInfo(side()).word, " ", kindName()));
}

void CharacterController::stopWalking() {
    for (StoredRoutine* r : {&Move_L, &Move_R}) {
        if (!r->set) continue;
        for (engine::RoutineHandle h : r->running) stopRoutine(h);
        r->running.clear();
    }
}

// ---------------------------------------------------------------- pick-ups

void CharacterController::finishPickUp(FetchGroup group, engine::GameObject* item) {
    const GroupRow& r = row(group);
    if (item)
        if (auto* f = item->getComponent<IFieldItem>()) f->markPicked();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isBattle) {
        if (isPlayer_Left) Battle_L();
        else Battle_R();
    } else {
        standStill();
        if (r.reset == LimbReset::AllBody) {
            ResetAllBody();
        } else if (!isPetMounts) {
            setTarget(UpLegLeft, 0);
            setTarget(UpLegRight, 0);
            setTarget(LowerLegRight, 0);
            setTarget(LowerLegLeft, 0);
        }
        stopWalking();
    }
    if (r.searchesAfterPick) {
        WaitStab_L();
        WaitStab_R();
        WaitGun_L();
        WaitGun_R();
        WaitPet_L();
        WaitPet_R();
        WaitArmor_L();
        WaitArmor_R();
        WaitShiled_L();
        WaitShiled_R();
    }
    OffActionSound();
    // Set last: the searches just scheduled for this group find it set and return.
    this->*r.flag = true;
}

}  // namespace game
