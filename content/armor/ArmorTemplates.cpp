/*
 * Registers templates for the worn armour pieces and held shields of both sides, and fills an
 * Armor record with references to them by name. armorTemplateName() is the link: registerArmor()
 * and fillArmorRecord() both form their names through it, so a change there keeps the two in step.
 * The builders handed to the world run when it calls them, and they share sprites through caches
 * that live for the whole run.
 */
#include "content/armor/ArmorTemplates.h"

#include <map>
#include <memory>
#include <tuple>

#include "content/armor/ArmorArt.h"
#include "content/fighters/FighterTemplates.h"
#include "content/items/ItemSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/ArmorSets.h"
#include "state/Side.h"
#include "state/ItemKinds.h"

namespace content::armor {

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ArmorSet;
using game::BodyPart;

constexpr std::string_view kShieldField = "shield_";
// Over the body and head, under the near arm: the far arm holds it out in front.
constexpr int kHeldShieldOrder = 13;

std::string_view suffix(bool left) { return game::sideInfo(left).suffix; }

bool isPieceField(std::string_view field) {
    // The size test comes first so that the character after the prefix exists; the underscore
    // keeps a prefix such as abc from claiming a field named abcd_x.
    for (const ArmorSet& s : game::armorSets())
        if (field.size() > s.prefix.size() && field.substr(0, s.prefix.size()) == s.prefix &&
            field[s.prefix.size()] == '_')
            return true;
    return false;
}

// The picture, its pivot set so that it lands where it belongs on the body piece although the
// set places it at an offset from that piece (in x only where the offset turns with the facing).
std::shared_ptr<engine::Sprite> pieceSprite(const ArmorSet& set, BodyPart part, bool left) {
    static std::map<std::tuple<int, int, bool>, std::shared_ptr<engine::Sprite>> cache;
    game::PieceGroup group = game::pieceGroup(part);
    // The key holds the piece group, not the body part, so parts of one group share the sprite
    // made for the first of them and need the same offset. A new key yields null, which is filled
    // in below through this reference.
    auto& s = cache[{static_cast<int>(set.kind), static_cast<int>(group), left}];
    if (s) return s;
    PiecePicture pic = drawArmorPiece(set.kind, group, left);
    game::PieceOffset off = set.offset(part);
    Vec2 centre{pic.centre.x / kArmorPixelsPerUnit - (off.mirrors ? off.x : 0),
                pic.centre.y / kArmorPixelsPerUnit - off.y};
    float w = static_cast<float>(pic.texture->width()), h = static_cast<float>(pic.texture->height());
    // A picture 9 texels high whose centre belongs 3 texels up, with no offset, gets pivot y = 0.5
    // - 0.3 * 10 / 9, about 0.17: the pivot sits low, so the picture rises.
    Vec2 pivot{0.5f - centre.x * kArmorPixelsPerUnit / w, 0.5f - centre.y * kArmorPixelsPerUnit / h};
    s = engine::Sprite::create(pic.texture, {0, 0, pic.texture->width(), pic.texture->height()}, pivot,
                               kArmorPixelsPerUnit);
    return s;
}

GameObject* buildPiece(const std::string& name, const ArmorSet& set, BodyPart part, bool left) {
    auto* go = GameObject::create(name);
    go->setTag(std::string(game::sideInfo(left).heldArmorTag));
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(pieceSprite(set, part, left));
    sr->setSortingOrder(pieceSortingOrder(part));
    return go;
}

game::ItemKind shieldItem(game::ItemTypeShield kind) {
    using K = game::ItemKind;
    using H = game::ItemTypeShield;
    switch (kind) {
    case H::Shield_Iron: return K::Shield_Iron;
    case H::Shield_Magic: return K::Shield_Magic;
    case H::Shield_Police: return K::Shield_Police;
    case H::Shield_Power: return K::Shield_Power;
    case H::Shield_Roman: return K::Shield_Roman;
    case H::Shield_Wooden: return K::Shield_Wooden;
    }
    // Reached by a value with no case above; a new shield kind looks like the iron one until it
    // gets its own.
    return K::Shield_Iron;
}

// The held shield shows the picture of the shield lying on the field, upright once the arm is raised.
GameObject* buildShield(const std::string& name, game::ItemTypeShield kind, bool left) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Sprite>> cache;
    auto& sprite = cache[{static_cast<int>(kind), left}];
    if (!sprite) sprite = items::itemSprite(shieldItem(kind), left);
    auto* go = GameObject::create(name);
    go->setTag(std::string(game::sideInfo(left).heldShieldTag));
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(sprite);
    sr->setSortingOrder(kHeldShieldOrder);
    Vec2 size = sprite->worldSize();
    float edge = 2 / items::kItemPixelsPerUnit;  // the outline is not part of the shield
    go->addComponent<engine::BoxCollider2D>()->setSize({size.x - edge, size.y - edge});
    return go;
}

}  // namespace

std::string armorTemplateName(std::string_view field, bool left) {
    std::string name(field);
    // shield_x becomes shield_x_Held with the side's suffix, a set's piece only gains the suffix,
    // and other fields keep their name, so both sides share it.
    if (field.substr(0, kShieldField.size()) == kShieldField) return name + "_Held" + std::string(suffix(left));
    if (isPieceField(field)) return name + std::string(suffix(left));
    return name;
}

void fillArmorRecord(game::Armor& record, bool left) {
    for (const game::ArmorField& f : game::armorFields())
        record.*f.field = engine::Template(armorTemplateName(f.name, left));
}

int registerArmor(engine::World& world) {
    int n = 0;
    for (bool left : {true, false}) {
        for (const ArmorSet& set : game::armorSets())
            for (BodyPart part : game::armorOrder()) {
                // A set need not have a piece for every body part; a null field means none.
                if (!game::armorPieceField(set, part)) continue;
                std::string name =
                    armorTemplateName(std::string(set.prefix) + "_" + std::string(game::armorRoleName(part)), left);
                // The set is captured by reference, so the armorSets() table must stay in place as
                // long as templates may be built; the rest is copied.
                world.registerTemplate(name, [name, &set, part, left] { return buildPiece(name, set, part, left); });
                ++n;
            }
        for (const game::ShieldSet& s : game::shieldSets()) {
            // The held field's name is looked up by its member pointer, so each shield set's field
            // has to be listed in armorFields().
            std::string field;
            for (const game::ArmorField& f : game::armorFields())
                if (f.field == s.held) field = std::string(f.name);
            std::string name = armorTemplateName(field, left);
            game::ItemTypeShield kind = s.kind;
            world.registerTemplate(name, [name, kind, left] { return buildShield(name, kind, left); });
            ++n;
        }
    }
    return n;
}

}  // namespace content::armor
