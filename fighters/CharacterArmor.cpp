// Armour and shield pick-ups: a set is swapped for one worn piece per body piece, a shield for a
// held shield on the shield hand. What the kinds differ in is in the tables of ArmorSets; every
// kind goes through the one path here and ends with the common pick-up ending.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/ArmorSets.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "fighters/interfaces/IArmorItem.h"
#include "fighters/interfaces/IRangedWeapon.h"
#include "fighters/interfaces/IShieldItem.h"
#include "state/Armor.h"
#include "state/Side.h"
#include "state/ItemIdentity.h"
#include "state/SoundFront.h"

namespace game {

namespace {

constexpr float kShieldArm = 90;
constexpr float kShieldHandMass = 0.2f;
constexpr engine::Vec2 kShieldBelowHand{0, -1};

engine::Ref<engine::Rigidbody2D> CharacterController::*pieceField(BodyPart part) {
    using C = CharacterController;
    switch (part) {
    case BodyPart::Head: return &C::Head;
    case BodyPart::Body1: return &C::Body1;
    case BodyPart::Body2: return &C::Body2;
    case BodyPart::Body3: return &C::Body3;
    case BodyPart::UpHandLeft: return &C::UpHandLeft;
    case BodyPart::UpHandRight: return &C::UpHandRight;
    case BodyPart::LowerHandLeft: return &C::LowerHandLeft;
    case BodyPart::LowerHandRight: return &C::LowerHandRight;
    case BodyPart::UpLegLeft: return &C::UpLegLeft;
    case BodyPart::UpLegRight: return &C::UpLegRight;
    case BodyPart::LowerLegLeft: return &C::LowerLegLeft;
    case BodyPart::LowerLegRight: return &C::LowerLegRight;
    }
    return &C::Head;
}

void emitTake(const CharacterController& c, const engine::GameObject& item) {
    auto id = identifyItem(item);
    engine::events::emit(engine::str("take ", sideInfo(c.side()).word, " ", c.kindName(), " ",
                                     id ? std::string(id->flagName) : item.name()));
}

void applySpeeds(CharacterController& c, const std::optional<KindSpeeds>& s) {
    if (!s) return;
    if (c.isAndroid) c.speedAnim = s->android;
    else if (c.isBambo) c.speedAnim = s->bambo;
    else if (c.isRagdoll) c.speedAnim = s->ragdoll;
}

// One set operation: the item goes, and each piece the set has is put on its body piece.
void wearSet(CharacterController& c, const ArmorSet& set, engine::GameObject* item) {
    if (item) engine::destroy(item);
    for (BodyPart part : armorOrder()) {
        engine::Template Armor::*field = armorPieceField(set, part);
        if (!field) continue;
        engine::Rigidbody2D* piece = (c.*pieceField(part)).get();
        if (!piece) continue;
        if (!c.dataArmor) return;
        engine::Vec2 at = piece->transform().position() + set.offset(part).at(c.isFaceR);
        c.Spawn_BodyArmor(c.dataArmor->*field, engine::Vec3(at), &piece->gameObject());
    }
}

// One shield operation: the item goes, the shield arm is raised toward the facing side and the
// held shield is made on its hand.
void holdShield(CharacterController& c, const ShieldSet& set, engine::GameObject* item) {
    if (item) engine::destroy(item);
    c.isShield = true;
    if (Blance* arm = c.blanceOf(c.LowerHandLeft)) arm->targetRotation = c.isFaceR ? kShieldArm : -kShieldArm;
    engine::Rigidbody2D* hand = c.LowerHandLeft.get();
    if (!hand) return;
    if (!c.dataArmor) return;
    engine::Vec2 at = hand->transform().position() + kShieldBelowHand;
    c.Spawn_Shield(c.dataArmor->*set.held, engine::Vec3(at), &hand->gameObject());
}

bool refusesShield(const CharacterController& c) {
    engine::GameObject* gun = c.ranged.get();
    if (!gun) return false;
    auto* w = gun->getComponent<IRangedWeapon>();
    return w && w->rangedKind() != ItemTypeRanged::Piston;
}

}  // namespace

// ---------------------------------------------------------------- armour

void CharacterController::Pick_Armor(engine::GameObject* item) {
    if (isArmor || !item) return;
    playCue(SoundCue::itemUser);
    emitTake(*this, *item);
    // A kind the table does not list leaves the item where it lies; the ending still runs.
    auto* armor = item->getComponent<IArmorItem>();
    if (const ArmorSet* set = armor ? armorSet(armor->armorKind()) : nullptr) {
        wearSet(*this, *set, item);
        applySpeeds(*this, set->speeds);
    }
    finishPickUp(FetchGroup::Armor, item);
}

void CharacterController::Military_Leather(engine::GameObject* item) {
    wearSet(*this, *armorSet(ItemTypeArmor::MilitaryArmor), item);
}
void CharacterController::Armor_Iron(engine::GameObject* item) {
    wearSet(*this, *armorSet(ItemTypeArmor::IronArmor), item);
}
void CharacterController::Armor_Letaher(engine::GameObject* item) {
    wearSet(*this, *armorSet(ItemTypeArmor::LeatherArmor), item);
}
void CharacterController::Armor_Samurai(engine::GameObject* item) {
    wearSet(*this, *armorSet(ItemTypeArmor::SamuraiArmor), item);
}
void CharacterController::Armor_Roman(engine::GameObject* item) {
    wearSet(*this, *armorSet(ItemTypeArmor::RomanArmor), item);
}
void CharacterController::Armor_Persiden(engine::GameObject* item) {
    wearSet(*this, *armorSet(ItemTypeArmor::PersidenArmor), item);
}
void CharacterController::Armor_Star(engine::GameObject* item) {
    wearSet(*this, *armorSet(ItemTypeArmor::StarArmor), item);
}

std::vector<std::string> CharacterController::missingFields() const {
    if (!dataArmor) return {"dataArmor"};
    // What putting on a set or raising a shield makes: a template registered for each.
    std::vector<engine::Template Armor::*> used;
    for (const ArmorSet& set : armorSets())
        for (BodyPart part : armorOrder())
            if (engine::Template Armor::*field = armorPieceField(set, part)) used.push_back(field);
    for (const ShieldSet& set : shieldSets()) used.push_back(set.held);
    std::vector<std::string> out;
    for (const ArmorField& f : armorFields()) {
        if (std::find(used.begin(), used.end(), f.field) == used.end()) continue;
        const engine::Template& t = dataArmor->*f.field;
        if (!t || !world().hasTemplate(t.name)) out.push_back(engine::str("dataArmor.", f.name));
    }
    return out;
}

engine::GameObject* CharacterController::Spawn_BodyArmor(const engine::Template& armor, engine::Vec3 position,
                                                         engine::GameObject* piece) {
    if (!piece) return nullptr;
    if (!armor) return nullptr;
    engine::GameObject* copy = engine::instantiate(armor, position.xy(), piece->transform().rotation());
    if (!copy) return nullptr;
    // The copy is mirrored, not the template: every later copy starts from the same template.
    copy->transform().setLocalScale({isFaceR ? 1.f : -1.f, 1});
    copy->transform().setParent(&piece->transform(), true);
    return copy;
}

// ---------------------------------------------------------------- shields

void CharacterController::Pick_Shield(engine::GameObject* item) {
    if (!item || refusesShield(*this) || isShield) return;
    playCue(SoundCue::itemUser);
    emitTake(*this, *item);
    auto* shield = item->getComponent<IShieldItem>();
    if (const ShieldSet* set = shield ? shieldSet(shield->shieldKind()) : nullptr) {
        holdShield(*this, *set, item);
        applySpeeds(*this, set->speeds);
    }
    finishPickUp(FetchGroup::Shield, item);
}

void CharacterController::Shield_Iron(engine::GameObject* item) {
    holdShield(*this, *shieldSet(ItemTypeShield::Shield_Iron), item);
}
void CharacterController::Shield_Magic(engine::GameObject* item) {
    holdShield(*this, *shieldSet(ItemTypeShield::Shield_Magic), item);
}
void CharacterController::Shield_Police(engine::GameObject* item) {
    holdShield(*this, *shieldSet(ItemTypeShield::Shield_Police), item);
}
void CharacterController::Shield_Power(engine::GameObject* item) {
    holdShield(*this, *shieldSet(ItemTypeShield::Shield_Power), item);
}
void CharacterController::Shield_Roman(engine::GameObject* item) {
    holdShield(*this, *shieldSet(ItemTypeShield::Shield_Roman), item);
}
void CharacterController::Shield_Wooden(engine::GameObject* item) {
    holdShield(*this, *shieldSet(ItemTypeShield::Shield_Wooden), item);
}

engine::GameObject* CharacterController::Spawn_Shield(const engine::Template& shield, engine::Vec3 position,
                                                      engine::GameObject* hand) {
    if (engine::Rigidbody2D* rb = LowerHandLeft.get()) rb->setMass(kShieldHandMass);
    if (!hand) return nullptr;
    if (!shield) return nullptr;
    engine::Vec3 turn = isFaceR ? engine::Vec3{0, 0, -90} : engine::Vec3{180, 0, 90};
    engine::GameObject* held = engine::world().instantiate(shield, position.xy(), turn);
    if (!held) return nullptr;
    held->transform().setParent(&hand->transform(), true);
    // On the side's held layer its collider stops the other side's shots and blows, never its own.
    LayerIgnoreRaycast = sideInfo(side()).heldLayer;
    held->setLayer(LayerIgnoreRaycast);
    return held;
}

}  // namespace game
