/*
 * Draws the three battlefields in code and registers a builder for each under its map name.
 * buildField makes what they share, the sky, the ground with its collider and the kill zone, from
 * the colours of a Look, then calls the map's own props function for the scenery. The ground's
 * surface is y = 0 throughout, and most scenery sprites have their pivot at the bottom centre so
 * that they stand on it. mapPicture paints a small picture of a map from the same Look but with
 * drawing code of its own, so a change to the scenery does not reach it.
 */
#include "content/MapTemplates.h"

#include <functional>
#include <string>

#include "content/Art.h"
#include "content/GameData.h"
#include "state/GameLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {
using engine::Color32;
using engine::GameObject;
using engine::Vec2;

// A 32 x 48 texel tree is therefore 2 units wide and 3 high.
constexpr float kPpu = 16;  // texels per world unit of the map art
// Lower orders lie further back. Scenery uses kPropOrder with offsets from -5 to +1, that is -65
// to -59, which stays between the sky and the ground.
constexpr int kSkyOrder = -100, kPropOrder = -60, kGroundOrder = -20;
constexpr float kEdgeKillDrop = 6;         // below the bottom of the ground
constexpr float kEdgeKillHalfWidth = 400;  // far wider than anything can be thrown

// One map's name and colours. The name becomes that of the field's root object; mapPicture uses
// the colours alone.
struct Look {
    const char* name;
    Color32 skyBottom, skyTop;
    Color32 groundTop, ground;  // surface strip and soil
};

// Position and scale are relative to the parent, and `at` is where the sprite's pivot goes. Only a
// renderer is added, so scenery made this way has no collider and blocks nothing.
GameObject* spriteObject(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> s, Vec2 at,
                         int order, Vec2 scale = {1, 1}) {
    GameObject* go = GameObject::create(name, parent);
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(std::move(s));
    r->setSortingOrder(order);
    go->transform().setLocalPosition(at);
    go->transform().setLocalScale(scale);
    return go;
}

GameObject* buildField(const Look& look, const std::function<void(engine::Transform&)>& props) {
    GameObject* root = GameObject::create(look.name);
    auto& t = root->transform();

    // At 1 texel a unit the picture is 2 x 64 units. Scaling by kFieldHalfWidth makes it as wide
    // as the field, and 0.3 makes it 19.2 units high, from y = -1 to 18.2; the lowest unit is
    // hidden behind the ground.
    auto sky = engine::Texture2D::create(2, 64);
    art::gradient(*sky, look.skyBottom, look.skyTop);
    // 2 x 64 texels stretched over the whole field above the ground, drawn as the gradient itself:
    // the largest thing on screen costs a software renderer a quarter of a picture when sampled.
    GameObject* skyObject =
        spriteObject("Sky", &t, art::sprite(sky, 1, {0.5f, 0}), {0, -1}, kSkyOrder, {kFieldHalfWidth, 0.3f});
    skyObject->getComponent<engine::SpriteRenderer>()->setShading(look.skyBottom.toColor(), look.skyTop.toColor());

    // The casts drop any fraction of a texel, so the picture matches the collider exactly only if
    // width and depth come to whole texels.
    int w = static_cast<int>(2 * kFieldHalfWidth * kPpu), h = static_cast<int>(kGroundDepth * kPpu);
    auto soil = engine::Texture2D::create(w, h, look.ground);
    // Rows count from the bottom, so the surface strip is the top 6 rows, 0.375 units. The flecks
    // below start at row h - 11 at the highest and are 2 rows tall, which keeps them under the
    // strip. Their modulo needs h above 10.
    art::fillRect(*soil, 0, h - 6, w, 6, look.groundTop);
    // A few darker flecks so the soil does not read as a flat block.
    for (int i = 0; i < w; i += 23)
        art::fillRect(*soil, i, (i * 7) % (h - 10), 3, 2,
                      Color32(look.ground.r * 4 / 5, look.ground.g * 4 / 5, look.ground.b * 4 / 5));
    // The pivot is the top centre, so the soil hangs down from y = 0.
    GameObject* ground = spriteObject("Ground", &t, art::sprite(soil, kPpu, {0.5f, 1}), {0, 0}, kGroundOrder);
    ground->setTag(std::string(game::tag::Ground));
    ground->setLayer(game::layer::Ground);
    // A collider without a body stands still: the floor everything lands on, top at y = 0.
    auto* floor = ground->addComponent<engine::BoxCollider2D>();
    floor->setSize({2 * kFieldHalfWidth, kGroundDepth});
    // The origin is at the surface, so the box goes down by half its depth to cover the same area
    // as the picture.
    floor->setOffset({0, -kGroundDepth / 2});

    // Whatever falls past the field's ends meets a kill zone under the ground, so a fighter
    // pushed off the edge dies instead of keeping its side alive while it falls.
    GameObject* edge = GameObject::create("EdgeKill", &t);
    edge->setTag(std::string(game::tag::KillTrigger));
    edge->setLayer(game::layer::Ground);
    // The box is 4 units high around this point, so its upper side lies 4 units below the bottom
    // of the ground and nothing resting on the floor reaches it.
    edge->transform().setLocalPosition({0, -kGroundDepth - kEdgeKillDrop});
    auto* kill = edge->addComponent<engine::BoxCollider2D>();
    kill->setSize({kEdgeKillHalfWidth * 2, 4});
    // As a trigger it reports what enters it without holding it up.
    kill->setTrigger(true);

    GameObject* deco = GameObject::create("Props", &t);
    // The scenery gets a parent of its own; what covers what is settled by the sorting orders, not
    // by the order of creation.
    props(deco->transform());
    return root;
}

// --- props ---

std::shared_ptr<engine::Sprite> tree(Color32 leaves) {
    auto tex = engine::Texture2D::create(32, 48);
    art::fillRect(*tex, 13, 0, 6, 18, Color32(110, 72, 40));
    art::fillCircle(*tex, 16, 28, 13, leaves);
    art::fillCircle(*tex, 10, 22, 8, leaves);
    art::fillCircle(*tex, 22, 22, 8, leaves);
    return art::sprite(tex, kPpu, {0.5f, 0});
}

std::shared_ptr<engine::Sprite> pine(Color32 needles, Color32 snow) {
    auto tex = engine::Texture2D::create(32, 56);
    art::fillRect(*tex, 14, 0, 4, 10, Color32(90, 60, 36));
    // Three tiers from the bottom up, with bases at rows 8, 22 and 36 and half widths of 15, 12
    // and 9. Each tier is 22 rows high but the next starts after 14, so it overlaps the one below
    // by 8 rows.
    for (int k = 0; k < 3; ++k) {
        float base = 8.f + k * 14.f, top = base + 22.f;
        float half = 15.f - k * 3.f;
        art::fillTriangle(*tex, {16 - half, base}, {16 + half, base}, {16, top}, needles);
        art::fillTriangle(*tex, {16 - 4, top - 5}, {16 + 4, top - 5}, {16, top}, snow);
    }
    return art::sprite(tex, kPpu, {0.5f, 0});
}

std::shared_ptr<engine::Sprite> cactus() {
    auto tex = engine::Texture2D::create(24, 40);
    Color32 green(74, 140, 70);
    art::fillRect(*tex, 9, 0, 6, 36, green);
    // Each arm is an upright with a bar at its foot. The bars run 2 texels into the trunk (the
    // left one ends at 11, the trunk starts at 9), so no gap shows.
    art::fillRect(*tex, 2, 14, 4, 14, green);
    art::fillRect(*tex, 2, 14, 9, 4, green);
    art::fillRect(*tex, 18, 18, 4, 12, green);
    art::fillRect(*tex, 13, 18, 9, 4, green);
    return art::sprite(tex, kPpu, {0.5f, 0});
}

std::shared_ptr<engine::Sprite> pyramid() {
    auto tex = engine::Texture2D::create(96, 48);
    art::fillTriangle(*tex, {0, 0}, {96, 0}, {48, 48}, Color32(214, 176, 110));
    // Painted over the right half of the first triangle to give the pyramid a shaded side.
    art::fillTriangle(*tex, {48, 0}, {96, 0}, {48, 48}, Color32(190, 150, 92));
    return art::sprite(tex, kPpu, {0.5f, 0});
}

std::shared_ptr<engine::Sprite> disc(int r, Color32 c) {
    // The extra texel gives the circle a true centre: with r = 16 the picture is 33 texels wide,
    // 16 on each side of the middle one.
    auto tex = engine::Texture2D::create(2 * r + 1, 2 * r + 1);
    art::fillCircle(*tex, r, r, r, c);
    return art::sprite(tex, kPpu);
}

std::shared_ptr<engine::Sprite> rock(Color32 c) {
    auto tex = engine::Texture2D::create(24, 14);
    // Both circles are centred on the bottom row, so only their upper halves fall inside the
    // picture and the rock sits flat on the ground.
    art::fillCircle(*tex, 8, 0, 8, c);
    art::fillCircle(*tex, 16, 0, 10, c);
    return art::sprite(tex, kPpu, {0.5f, 0});
}

void grassland(engine::Transform& p) {
    spriteObject("Sun", &p, disc(16, Color32(255, 230, 120)), {6.5f, 5.3f}, kPropOrder - 5);
    Color32 leaves(60, 150, 60), dark(44, 120, 50);
    float xs[] = {-17, -12.5f, -8, 9, 13, 17.5f};
    // Odd entries get the lighter leaves, even ones the darker. The count 6 is written out and
    // must follow the length of `xs`.
    for (int i = 0; i < 6; ++i) spriteObject("Tree", &p, tree(i % 2 ? leaves : dark), {xs[i], 0}, kPropOrder);
    spriteObject("Rock", &p, rock(Color32(130, 130, 130)), {-4, 0}, kPropOrder + 1);
    spriteObject("Rock", &p, rock(Color32(120, 118, 112)), {5, 0}, kPropOrder + 1);
}

void desert(engine::Transform& p) {
    spriteObject("Sun", &p, disc(18, Color32(255, 200, 90)), {-6, 6}, kPropOrder - 5);
    // Two orders behind the cacti, so a cactus that overlaps a pyramid is drawn in front of it;
    // the sun lies behind both.
    spriteObject("Pyramid", &p, pyramid(), {-13, 0}, kPropOrder - 2);
    spriteObject("Pyramid", &p, pyramid(), {14, 0}, kPropOrder - 2, {0.7f, 0.7f});
    float xs[] = {-8, -3.5f, 6, 10};
    for (float x : xs) spriteObject("Cactus", &p, cactus(), {x, 0}, kPropOrder);
}

void winter(engine::Transform& p) {
    spriteObject("Moon", &p, disc(12, Color32(236, 240, 250)), {4.5f, 6.4f}, kPropOrder - 5);
    Color32 needles(40, 92, 70), snow(245, 248, 255);
    float xs[] = {-18, -14.5f, -10, 10.5f, 14, 17.5f};
    for (float x : xs) spriteObject("Pine", &p, pine(needles, snow), {x, 0}, kPropOrder);
    // A snow drift is the rock picture in near white, stretched sideways only so that it stays
    // low.
    spriteObject("Drift", &p, rock(Color32(230, 236, 246)), {-5, 0}, kPropOrder + 1, {1.5f, 1});
    spriteObject("Drift", &p, rock(Color32(222, 230, 242)), {4, 0}, kPropOrder + 1, {1.2f, 1});
}
// Sky, surface and soil colours of the three maps, in map order.
const Look kLooks[] = {
    {kMap1, Color32(200, 230, 250), Color32(90, 160, 225), Color32(86, 170, 70), Color32(120, 86, 56)},
    {kMap2, Color32(255, 214, 150), Color32(235, 140, 80), Color32(232, 200, 130), Color32(206, 168, 100)},
    {kMap3, Color32(200, 210, 225), Color32(110, 130, 165), Color32(245, 248, 255), Color32(170, 180, 196)},
};
}  // namespace

// Each name is paired by hand with an entry of kLooks and a props function. Reordering kLooks
// without changing the indices here would give the maps each other's colours and root names.
void registerMaps(engine::World& world) {
    world.registerTemplate(kMap1, [] { return buildField(kLooks[0], grassland); });
    world.registerTemplate(kMap2, [] { return buildField(kLooks[1], desert); });
    world.registerTemplate(kMap3, [] { return buildField(kLooks[2], winter); });
}

std::shared_ptr<engine::Sprite> mapPicture(int index) {
    constexpr int w = 160, h = 90, groundTop = 30;
    // An index outside 0 to 2 takes the first map's colours, and the switch below sends it to the
    // default case, so -1 or 7 gives the complete picture of map 1.
    const Look& look = kLooks[index < 0 || index > 2 ? 0 : index];
    auto tex = engine::Texture2D::create(w, h);
    art::gradient(*tex, look.skyBottom, look.skyTop);
    art::fillRect(*tex, 0, 0, w, groundTop, look.ground);
    // The strip covers rows 26 to 29, the top of the 30 ground rows, so scenery drawn from
    // groundTop upward stands right on it.
    art::fillRect(*tex, 0, groundTop - 4, w, 4, look.groundTop);
    switch (index) {
    case 1:  // desert: sun, pyramids, cacti
        art::fillCircle(*tex, 50, 72, 9, Color32(255, 200, 90));
        art::fillTriangle(*tex, {8, groundTop}, {62, groundTop}, {35, groundTop + 27}, Color32(214, 176, 110));
        art::fillTriangle(*tex, {110, groundTop}, {150, groundTop}, {130, groundTop + 20}, Color32(190, 150, 92));
        for (int x : {78, 96}) art::fillRect(*tex, x, groundTop, 4, 16, Color32(74, 140, 70));
        break;
    case 2:  // winter: moon, pines, drifts
        art::fillCircle(*tex, 110, 74, 7, Color32(236, 240, 250));
        for (int x : {14, 34, 126, 146})
            art::fillTriangle(*tex, {float(x - 9), float(groundTop)}, {float(x + 9), float(groundTop)},
                              {float(x), float(groundTop + 30)}, Color32(40, 92, 70));
        art::fillCircle(*tex, 70, groundTop, 8, Color32(230, 236, 246));
        break;
    default:  // grassland: sun, trees, rocks
        art::fillCircle(*tex, 112, 72, 9, Color32(255, 230, 120));
        for (int x : {16, 38, 124, 146}) {
            art::fillRect(*tex, x - 2, groundTop, 4, 10, Color32(110, 72, 40));
            art::fillCircle(*tex, x, groundTop + 16, 9, Color32(60, 150, 60));
        }
        art::fillCircle(*tex, 72, groundTop, 6, Color32(130, 130, 130));
        break;
    }
    tex->apply();
    return art::sprite(tex);
}

}  // namespace content
