#include "content/screens/GreyBoxes.h"

#include <algorithm>
#include <memory>

#include "content/Art.h"
#include "state/GameLayers.h"
#include "state/Side.h"
#include "content/screens/PixelFont.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "state/GameController.h"

namespace content {

namespace {

using game::ItemGroup;
using game::ItemKind;

constexpr float kPixelsPerUnit = 32;
constexpr float kLabelPixelsPerUnit = 24;
constexpr size_t kLabelLineChars = 10;
constexpr engine::Color32 kBoxFill{128, 128, 128};
constexpr int kBoxSortingOrder = 10;
// A pick-up item nobody takes clears itself after this long, as the real items do; a stand-in that
// lay there for good would wall off the fighters walking at each other.
constexpr float kUntakenItemLife = 10;

bool isHazard(ItemKind k) { return k == ItemKind::MC_Trap || k == ItemKind::MC_Landmine; }

// The kinds a fighter fetches and holds; the stand-ins are never taken.
bool isPickUp(ItemGroup g) {
    return g == ItemGroup::Melee || g == ItemGroup::Ranged || g == ItemGroup::Armor || g == ItemGroup::Shield;
}

// The box: grey fill, a two-texel border in the side's colour.
std::shared_ptr<engine::Sprite> boxSprite(engine::Vec2 size, engine::Color32 ink) {
    int w = std::max(4, static_cast<int>(size.x * kPixelsPerUnit));
    int h = std::max(4, static_cast<int>(size.y * kPixelsPerUnit));
    return art::box(w, h, kBoxFill, ink, 2, kPixelsPerUnit);
}

struct Look {
    std::shared_ptr<engine::Sprite> box, label;
};

// A counted stand-in (a machine, the dragon) leaves its side's count when it goes, as the combatant
// it stands for will; without it a cleared side would keep counting what is no longer there.
class StandInCombatant : public engine::Component {
public:
    explicit StandInCombatant(bool left) : left_(left) {}
    void onDestroy() override {
        game::GameController* gc = game::GameController::Instance();
        if (!gc) return;
        if (left_) gc->minus_Left(&gameObject(), 1);
        else gc->minus_Right(&gameObject(), 1);
    }

private:
    bool left_;
};

engine::GameObject* build(const std::string& name, const GreyBoxLook& look, const Look& art,
                          const game::ItemKindInfo& kind, bool left) {
    auto* go = engine::GameObject::create(name);
    go->setTag(std::string(look.tag));
    go->setLayer(look.layer);
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(art.box);
    sr->setSortingOrder(kBoxSortingOrder);
    auto* body = go->addComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::BodyType::Dynamic);
    go->addComponent<engine::BoxCollider2D>()->setSize(look.size);

    // Child 0: the name over the box; child 1: the centre others measure distances to.
    auto* label = engine::GameObject::create("Label", &go->transform());
    label->setLayer(look.layer);
    label->transform().setLocalPosition({0, look.size.y / 2 + art.label->worldSize().y / 2 + 0.05f});
    auto* lr = label->addComponent<engine::SpriteRenderer>();
    lr->setSprite(art.label);
    lr->setSortingOrder(kBoxSortingOrder + 1);
    auto* centre = engine::GameObject::create("Centre", &go->transform());
    centre->setLayer(look.layer);
    if (kind.counted) go->addComponent<StandInCombatant>(left);
    if (isPickUp(kind.group)) engine::destroy(go, kUntakenItemLife);
    return go;
}

}  // namespace

GreyBoxLook greyBoxLook(const game::ItemKindInfo& kind, bool left) {
    const game::SideInfo& s = game::sideInfo(left);
    switch (kind.group) {
    case ItemGroup::Fighter: return {s.fighterTag, s.fighterLayer, {0.8f, 1.8f}};
    case ItemGroup::Melee: return {s.meleeItemTag, game::layer::Item, {1.4f, 0.3f}};
    case ItemGroup::Ranged: return {s.rangedItemTag, game::layer::Item, {1.2f, 0.4f}};
    case ItemGroup::Armor: return {s.armorItemTag, game::layer::Item, {0.9f, 0.9f}};
    case ItemGroup::Shield: return {s.shieldItemTag, game::layer::Item, {0.5f, 1.0f}};
    case ItemGroup::Machine:
        if (isHazard(kind.kind)) return {game::tag::Untagged, game::layer::Hazard, {1.0f, 0.3f}};
        return {game::tag::Untagged, s.machineLayer,
                kind.kind == ItemKind::Pet_Dragon ? engine::Vec2{2.4f, 1.6f} : engine::Vec2{2.0f, 1.2f}};
    case ItemGroup::Pet: return {s.petTag, s.petLayer, {1.6f, 1.0f}};
    }
    return {game::tag::Untagged, game::layer::Default, {1, 1}};
}

std::string greyBoxName(const game::ItemKindInfo& kind, const game::TextManager* names) {
    if (names) {
        const std::string& text = names->*kind.displayName;
        if (!text.empty()) return text;
    }
    return std::string(kind.handler);
}

int registerGreyBoxes(engine::World& world, const game::TextManager* names) {
    int registered = 0;
    for (const game::ItemKindInfo& kind : game::itemKinds()) {
        for (bool left : {true, false}) {
            std::string name(game::bySide(game::sideOf(left), kind.leftTemplate, kind.rightTemplate));
            if (name.empty() || world.hasTemplate(name)) continue;
            GreyBoxLook look = greyBoxLook(kind, left);
            // The art is made at the first copy and shared by the later ones.
            auto art = std::make_shared<Look>();
            world.registerTemplate(name, [name, look, art, &kind, names, left]() {
                if (!art->box) {
                    engine::Color32 ink = game::sideInfo(left).ink;
                    art->box = boxSprite(look.size, ink);
                    auto lines = pixelFont::wrap(greyBoxName(kind, names), kLabelLineChars);
                    art->label = engine::Sprite::create(pixelFont::render(lines, ink), kLabelPixelsPerUnit);
                }
                return build(name, look, *art, kind, left);
            });
            ++registered;
        }
    }
    return registered;
}

}  // namespace content
