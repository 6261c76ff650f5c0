/*
 * Builds the field's items and hazards from constant tables and hands the world a factory for each
 * kind and side. registerItems stores lambdas; when one is called, its builder starts from
 * itemBody and then adds the group's manager, values and extra parts. The numbers come from
 * values(), loaded on first use and kept from then on, and the pictures come from static caches,
 * so copies of a template share them. Order matters inside a builder: itemBody comes first because
 * later steps measure or replace what it made, and heardFirst comes after the last collider of the
 * item has been added.
 */
#include "content/items/ItemTemplates.h"

#include <map>
#include <memory>
#include <string>

#include "content/effects/EffectPresets.h"
#include "combat/ArmorManager.h"
#include "combat/Cerberus_Col.h"
#include "combat/CombatNames.h"
#include "combat/LandMineCollider.h"
#include "combat/RangedManager.h"
#include "content/combat/GunKit.h"
#include "content/combat/ProjectileTemplates.h"
#include "combat/ShieldManager.h"
#include "combat/StabbingManager.h"
#include "combat/TrapColider.h"
#include "content/GameData.h"
#include "state/GameLayers.h"
#include "state/Side.h"
#include "content/items/ItemSounds.h"
#include "content/items/ItemSprites.h"
#include "content/items/ItemValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteRenderer.h"

namespace content::items {

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ItemKind;

constexpr int kItemOrder = 8;
constexpr int kTrapOrder = 20;  // a sprung trap shows over the leg it holds
constexpr float kItemMass = 1;
constexpr float kArmorReach = 0.2f;  // how far the armour's trigger reaches past its body
// The shut picture and the snap sound both use this moment, so they stay together when it is
// changed; it has to lie within kSnapLength.
constexpr float kSnapShutAt = 0.06f;
constexpr float kSnapLength = 0.2f;

using S = game::ItemTypeStabbing;
using R = game::ItemTypeRanged;
using A = game::ItemTypeArmor;
using H = game::ItemTypeShield;

// One-hand kinds weigh a quarter of the rest: held at arm's length they let the arm settle on
// its aim within a shot or two.
constexpr float kOneHandMass = 0.25f;
// clang-format off
const MeleeRow kMelee[] = {
    {ItemKind::Stab_Woon, S::Woonden, "Woonden"},           {ItemKind::Stab_Arbiter, S::Arbiter, "Arbiter"},
    {ItemKind::Stab_Axe, S::Axe, "Axe"},                    {ItemKind::Stab_Cerberus, S::Cerberus, "Cerberus"},
    {ItemKind::Stab_ChainSword, S::ChainSword, "ChainSword"}, {ItemKind::Stab_ChainSaw, S::ChainSaw, "ChainSaw"},
    {ItemKind::Stab_Hammer, S::Hammer, "Hammer"},           {ItemKind::Stab_Knife, S::Knife, "Knife"},
    {ItemKind::Stab_LightBlue, S::LightBlue, "LightBlue"},  {ItemKind::Stab_LightRed, S::LightRed, "LightRed"},
    {ItemKind::Stab_Mace, S::Mace, "Mace"},                 {ItemKind::Stab_Pike, S::Pike, "Pike"},
    {ItemKind::Stab_PowerPan, S::PowerPan, "PowerPan"},     {ItemKind::Stab_Scissors, S::Scissor, "Scissor"},
    {ItemKind::Stab_Shovel, S::Shovel, "Shovel"},           {ItemKind::Stab_Stormbreaker, S::Stormbreaker, "Stormbreaker"},
    {ItemKind::Stab_Sword, S::Sword, "Sword"},
};
// These rows carry no name because nothing here looks a ranged kind up in items.json; addGun works
// from the type alone. A row without a fourth entry takes the struct's mass of 1, so the
// full-weight weapons are simply the shorter rows.
const RangedRow kRanged[] = {
    {ItemKind::Rang_Cross, R::Cross, {1, 0.6f}},     {ItemKind::Rang_Bow, R::Bow, {0.5f, 0.5f}, kOneHandMass},
    {ItemKind::Rang_Flame, R::Flame, {1, 0.55f}},    {ItemKind::Rang_Javalin, R::Javalin, {1, 0.5f}, kOneHandMass},
    {ItemKind::Rang_Machine, R::Machine, {1, 0.55f}}, {ItemKind::Rang_Magic, R::Magic, {1, 0.5f}},
    {ItemKind::Rang_Ninja, R::Ninja, {0.5f, 0.5f}, kOneHandMass},
    {ItemKind::Rang_Pistol, R::Piston, {1, 0.75f}, kOneHandMass},
    {ItemKind::Rang_Rifle, R::Rifle, {1, 0.65f}},    {ItemKind::Rang_Rocket, R::Rocket, {1, 0.5f}},
    {ItemKind::Rang_Shotgun, R::Shotgun, {1, 0.6f}}, {ItemKind::Rang_Sniper, R::Sniper, {1, 0.5f}},
    {ItemKind::Rang_Sonic, R::Sonic, {1, 0.5f}},     {ItemKind::Rang_Stone, R::Stone, {0.5f, 0.5f}, kOneHandMass},
    {ItemKind::Rang_Tesla, R::Tesla, {1, 0.5f}},     {ItemKind::Rang_XM25, R::XM25, {1, 0.5f}},
};
// The name is both the key the loader asks items.json for and the key buildArmor looks up later,
// so renaming one here means renaming it in the data file too.
const ArmorRow kArmor[] = {
    {ItemKind::Armor_Miliki, A::MilitaryArmor, "MilitaryArmor"}, {ItemKind::Armor_Iron, A::IronArmor, "IronArmor"},
    {ItemKind::Armor_Leather, A::LeatherArmor, "LeatherArmor"},  {ItemKind::Armor_Samurai, A::SamuraiArmor, "SamuraiArmor"},
    {ItemKind::Armor_Roman, A::RomanArmor, "RomanArmor"},        {ItemKind::Armor_Persian, A::PersidenArmor, "PersidenArmor"},
    {ItemKind::Armor_Star, A::StarArmor, "StarArmor"},
};
const ShieldRow kShield[] = {
    {ItemKind::Shield_Iron, H::Shield_Iron, "Shield_Iron"},     {ItemKind::Shield_Magic, H::Shield_Magic, "Shield_Magic"},
    {ItemKind::Shield_Police, H::Shield_Police, "Shield_Police"}, {ItemKind::Shield_Power, H::Shield_Power, "Shield_Power"},
    {ItemKind::Shield_Roman, H::Shield_Roman, "Shield_Roman"},  {ItemKind::Shield_Wooden, H::Shield_Wooden, "Shield_Wooden"},
};
// clang-format on

// assets/data/items.json, read once.
const ItemValues& values() {
    // The static is filled on the first call, so the file is read when the first builder needs a
    // number and later edits to it are not picked up while the program runs. Problems are logged
    // that one time, and the items are still built, with defaults in place of the bad values.
    static const ItemValues v = [] {
        // Taking the expected names from the tables keeps the loader's checks in step with the
        // rows: a weapon added to kMelee without data is reported without further code.
        ItemKindNames names;
        for (const auto& r : kMelee) names.melee.emplace_back(r.name);
        for (const auto& r : kArmor) names.armor.emplace_back(r.name);
        for (const auto& r : kShield) names.shield.emplace_back(r.name);
        std::vector<std::string> errors;
        ItemValues out = loadItemValues(dataFolder() + "/items.json", names, errors);
        for (const auto& e : errors) engine::log::error(e);
        return out;
    }();
    return v;
}

// Returns a view, so callers that keep the name copy it into a std::string. Registration and
// itemBody both get the name here, which is why an object is named exactly as its template.
std::string_view templateName(ItemKind kind, bool left) {
    const auto& k = game::itemKind(kind);
    return game::bySide(game::sideOf(left), k.leftTemplate, k.rightTemplate);
}

std::string_view itemTag(game::ItemGroup g, bool left) {
    const game::SideInfo& s = game::sideInfo(left);
    switch (g) {
    case game::ItemGroup::Melee: return s.meleeItemTag;
    case game::ItemGroup::Ranged: return s.rangedItemTag;
    case game::ItemGroup::Armor: return s.armorItemTag;
    case game::ItemGroup::Shield: return s.shieldItemTag;
    default: return game::tag::Untagged;
    }
}

// The picture drawn once per side and kind, shared by every copy.
std::shared_ptr<engine::Sprite> picture(ItemKind kind, bool left) {
    // The entry is created empty on first request and filled once; the map then holds the sprite
    // until the program ends. A kind without a picture leaves a null entry, and itemSprite is
    // asked again next time.
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Sprite>> cache;
    auto& s = cache[{static_cast<int>(kind), left}];
    if (!s) s = itemSprite(kind, left);
    return s;
}

// The texels drawn, without the outline's margin.
Vec2 pictureSize(const engine::Sprite& s) {
    // The margin is one texel on each side, so two texels, or 0.2 units, come off each dimension.
    // A sprite of 3.2 by 1.2 units gives 3.0 by 1.0, and colliders then fit the drawing rather
    // than its outline.
    Vec2 w = s.worldSize();
    return {w.x - 2 / kItemPixelsPerUnit, w.y - 2 / kItemPixelsPerUnit};
}

// The parts every item shares: picture, body, box collider, tag and layer.
GameObject* itemBody(ItemKind kind, bool left, std::string_view tagName, int layerIndex, int order = kItemOrder) {
    // The kind must have a picture, since the sprite is dereferenced to size the collider. What is
    // set here is a starting point: buildRanged replaces the mass, and buildTrap replaces the
    // sprite and the box.
    auto* go = GameObject::create(std::string(templateName(kind, left)));
    go->setTag(std::string(tagName));
    go->setLayer(layerIndex);
    auto sprite = picture(kind, left);
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(sprite);
    sr->setSortingOrder(order);
    auto* rb = go->addComponent<engine::Rigidbody2D>();
    rb->setBodyType(engine::BodyType::Dynamic);
    rb->setMass(kItemMass);
    go->addComponent<engine::BoxCollider2D>()->setSize(pictureSize(*sprite));
    return go;
}

// A fighter takes the item in its own handler of their contact, and the item goes or changes layer
// there: the item's handlers (its bonus, its side test) hear the contact first.
void heardFirst(GameObject& item) {
    // Marks the colliders present at the time of the call; one added afterwards would miss the
    // flag.
    for (auto* c : item.getComponents<engine::Collider2D>()) c->setHearsContactsFirst(true);
}

// The layer is copied from the parent at this moment, so the parent must already be on its final
// layer, as it is after itemBody.
GameObject* child(GameObject& parent, const char* name, Vec2 local) {
    auto* c = GameObject::create(name, &parent.transform());
    c->setLayer(parent.layer());
    c->transform().setLocalPosition(local);
    return c;
}

// An unknown row name would still give a working weapon, because meleeOf falls back to the default
// values.
GameObject* buildMelee(const MeleeRow& row, bool left) {
    GameObject* go = itemBody(row.kind, left, itemTag(game::ItemGroup::Melee, left), game::layer::Item);
    MeleeValues v = values().meleeOf(std::string(row.name));
    auto* sm = go->addComponent<game::StabbingManager>();
    sm->itemTypeStabbing = row.type;
    sm->damge_Min = v.damageMin;
    sm->damge_Max = v.damageMax;
    sm->force = v.force;
    sm->setInitialDamage(v.damage);
    // The loader keeps only known sound families and the default is one of them, so meleeSoundName
    // does not come back empty here.
    auto* audio = go->addComponent<engine::AudioSource>(itemSound(meleeSoundName(v.sound)));
    sm->setAudio(engine::Ref<engine::AudioSource>(audio));
    if (row.type == game::ItemTypeStabbing::Cerberus) {
        Vec2 size = pictureSize(*go->getComponent<engine::SpriteRenderer>()->sprite());
        // The bite box is 0.8 wide and centred 0.4 behind the front edge, so it ends flush with
        // the picture. With a picture 3 units wide the centre is at x = 1.1 and the box covers 0.7
        // to 1.5.
        GameObject* heads = child(*go, kCerberusHeads, {size.x / 2 - 0.4f, 0});
        heads->addComponent<engine::BoxCollider2D>()->setSize({0.8f, size.y});
        auto* bite = heads->addComponent<game::Cerberus_Col>();
        bite->Damage = values().cerberusBite;
        bite->isLeft = left;
        heads->setActive(false);
    }
    heardFirst(*go);
    return go;
}

GameObject* buildRanged(const RangedRow& row, bool left) {
    GameObject* go = itemBody(row.kind, left, itemTag(game::ItemGroup::Ranged, left), game::layer::Item);
    go->addComponent<game::RangedManager>()->itemTypeRanged = row.type;
    Vec2 size = pictureSize(*go->getComponent<engine::SpriteRenderer>()->sprite());
    // The muzzle is a fraction from the lower left, while the child's position is measured from
    // the middle, hence the 0.5 taken off. A muzzle of {1, 0.6} on a 3 by 1 picture lands at (1.5,
    // 0.1); {0.5, 0.5} is the exact centre.
    child(*go, kBulletSpawnPoint, {(row.muzzle.x - 0.5f) * size.x, (row.muzzle.y - 0.5f) * size.y});
    // Replaces the kItemMass set by itemBody, which is how the one-hand kinds become lighter.
    go->getComponent<engine::Rigidbody2D>()->setMass(row.mass);
    addGun(*go, row.type, left);
    heardFirst(*go);
    return go;
}

// The armour ends up with two box colliders on one object: the solid one from itemBody and a
// larger trigger.
GameObject* buildArmor(const ArmorRow& row, bool left) {
    GameObject* go = itemBody(row.kind, left, itemTag(game::ItemGroup::Armor, left), game::layer::Item);
    auto* am = go->addComponent<game::ArmorManager>();
    am->item = row.type;
    am->healthy = values().armorOf(std::string(row.name));
    // The body rests on the ground; the wider trigger is what a fighter walks into.
    Vec2 size = pictureSize(*go->getComponent<engine::SpriteRenderer>()->sprite());
    auto* reach = go->addComponent<engine::BoxCollider2D>();
    // The reach is doubled because it applies on both sides: a body of 1.4 by 2.0 gets a trigger
    // of 1.8 by 2.4, which stands out 0.2 all round.
    reach->setSize({size.x + 2 * kArmorReach, size.y + 2 * kArmorReach});
    reach->setTrigger(true);
    heardFirst(*go);
    return go;
}

// Needs no trigger of its own; the box from itemBody is the one collider, and heardFirst marks it.
GameObject* buildShield(const ShieldRow& row, bool left) {
    GameObject* go = itemBody(row.kind, left, itemTag(game::ItemGroup::Shield, left), game::layer::Item);
    auto* sm = go->addComponent<game::ShieldManager>();
    sm->item = row.type;
    sm->healthy = values().shieldOf(std::string(row.name));
    heardFirst(*go);
    return go;
}

// Unlike the items, a hazard has no side tag and is not passed to heardFirst.
GameObject* buildTrap(bool left) {
    GameObject* go = itemBody(ItemKind::MC_Trap, left, game::tag::Untagged, game::layer::Hazard, kTrapOrder);
    auto* sr = go->getComponent<engine::SpriteRenderer>();
    // Both pictures of a side are drawn together on the first trap, so testing the open one is
    // enough. The bool indexes as 0 or 1, and the clip of every later trap shares these sprites.
    static std::shared_ptr<engine::Sprite> frames[2][2];  // [side][shut]
    auto& open = frames[left][0];
    auto& shut = frames[left][1];
    if (!open) open = trapSprite(left, false), shut = trapSprite(left, true);
    sr->setSprite(open);
    // The jaws lie on the bottom rows of the picture: the collider is the open trap's plate.
    Vec2 size = pictureSize(*open);
    auto* box = go->getComponent<engine::BoxCollider2D>();
    // Half the height, moved down by a quarter, covers exactly the lower half: for a picture 2
    // units high the box runs from -1 to 0.
    box->setSize({size.x, size.y * 0.5f});
    box->setOffset({0, -size.y * 0.25f});

    auto* trap = go->addComponent<game::TrapColider>();
    trap->setDamage(values().trap.damage);
    trap->force = values().trap.force;
    trap->setAudio(engine::Ref<engine::AudioSource>(go->addComponent<engine::AudioSource>(itemSound("trap_snap"))));
    auto* anim = go->addComponent<engine::Animator>();
    engine::AnimationClip snap(kSnapLength, false);
    snap.frames(*sr, {{0, open}, {kSnapShutAt, shut}});
    // The event name must match the one bound below, or the snap would play without reaching
    // AudioOn.
    snap.event(kSnapShutAt, game::combat_names::kAudioOn);
    anim->addState(kTrapSnapState, std::move(snap));
    // The handler keeps a Ref and tests it on each event, so an event that arrives once the trap
    // component is gone does nothing.
    engine::Ref<game::TrapColider> ref(trap);
    anim->bindEvent(game::combat_names::kAudioOn, [ref] {
        if (auto* t = ref.get()) t->AudioOn();
    });
    anim->setEnabled(false);  // switched on by the snap
    trap->anim = engine::Ref<engine::Animator>(anim);
    return go;
}

// Keeps the full picture box from itemBody. The blast is referred to by template name, so it has
// to be registered under kLandMineBlast, as registerItems does.
GameObject* buildLandMine(bool left) {
    GameObject* go = itemBody(ItemKind::MC_Landmine, left, game::tag::Untagged, game::layer::Hazard);
    auto* mine = go->addComponent<game::LandMineCollider>();
    mine->setDamage(values().landMine.damage);
    mine->force = values().landMine.force;
    mine->isLeft = left;
    mine->setEffect(engine::Template(kLandMineBlast));
    return go;
}

// Each lambda holds its row by reference, so the rows must outlive the world's templates; the
// tables have static storage and do. The side and the builder are copied because they are gone
// once the loop ends. Two templates are registered per row.
template <class Row, class Build>
int registerRows(engine::World& world, std::span<const Row> rows, Build build) {
    int n = 0;
    for (const Row& row : rows)
        for (bool left : {true, false}) {
            world.registerTemplate(std::string(templateName(row.kind, left)),
                                   [&row, left, build] { return build(row, left); });
            ++n;
        }
    return n;
}

}  // namespace

// The spans point into the static tables, so they stay valid for the whole run and follow the
// tables' order.
std::span<const MeleeRow> meleeRows() { return kMelee; }
std::span<const RangedRow> rangedRows() { return kRanged; }
std::span<const ArmorRow> armorRows() { return kArmor; }
std::span<const ShieldRow> shieldRows() { return kShield; }

int registerItems(engine::World& world) {
    int n = 0;
    // The accessors are used rather than the raw arrays because the row type can be deduced from a
    // span but not from an array.
    n += registerRows(world, meleeRows(), buildMelee);
    n += registerRows(world, rangedRows(), buildRanged);
    n += registerRows(world, armorRows(), buildArmor);
    n += registerRows(world, shieldRows(), buildShield);
    for (bool left : {true, false}) {
        world.registerTemplate(std::string(templateName(ItemKind::MC_Trap, left)), [left] { return buildTrap(left); });
        world.registerTemplate(std::string(templateName(ItemKind::MC_Landmine, left)),
                               [left] { return buildLandMine(left); });
        // The 46 rows give 92 templates, and the trap and the mine add 4, for a result of 96.
        n += 2;
    }
    // The blast is an effect with no side, so it is registered once and left out of the count.
    world.registerTemplate(kLandMineBlast, [] { return buildLargeBlast(kLandMineBlast, kLandMineBlastScale); });
    return n;
}

}  // namespace content::items
