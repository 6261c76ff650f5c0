/*
 * Builds a small scene in which one ragdoll is driven by a Movement component instead of a fighter
 * controller. The builder makes the camera, the ground and the ragdoll, then gives the ragdoll an
 * Animator and hands Movement everything it works on: the pieces, their bodies, two grip points on
 * the right hand and the two props. The order matters, because the Animator and Movement are wired
 * to pieces that buildFighter has to create first, and the buttons are bound to the finished
 * Movement. Camera values come from gameData(), so the data must be loaded before the scene is
 * built.
 */
#include "content/KeyboardTestScene.h"

#include <string>

#include "content/Art.h"
#include "content/GameData.h"
#include "state/GameLayers.h"
#include "content/UiKit.h"
#include "content/fighters/FighterAnimations.h"
#include "content/fighters/FighterTemplates.h"
#include "content/fighters/FighterTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "fighters/Blance.h"
#include "fighters/Movement.h"
#include "screens/CameraController.h"

namespace content {

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vec2;
using game::BodyPart;

// The ragdoll stands about 9 units tall: a view 16 units high shows it with room around it.
constexpr float kCameraSize = 8;
// With a size of 8 the orthographic view reaches from y = -2.5 to 13.5, which keeps the ground's
// surface at y = 0 in the picture.
constexpr Vec2 kCameraAt{0, 5.5f};
constexpr Vec2 kRagdollAt{0, 0.5f};
constexpr Vec2 kRifleAt{5, 0.4f};
constexpr Vec2 kAxeAt{-5, 0.3f};
// Props are drawn at 10 texels a unit.
constexpr float kPropTexelsPerUnit = 10;
constexpr float kPropMass = 0.6f;
// Over the ragdoll's props in drawing order.
constexpr int kPropOrder = 20;
// From the right fist: where the gripped rifle's centre goes, and the axe's grip with its turn.
constexpr Vec2 kRifleGrip{0.9f, 0};
constexpr Vec2 kAxeGrip{0.2f, 0};
constexpr float kAxeTurn = -35;

// Plain text with no link to the key handling: when a key changes in Movement, this line has to be
// changed by hand.
constexpr const char* kHelp = "A / D or arrows: walk    G: slow walk    K / L: mirror    P / O: grip / drop the rifle";
constexpr Color kPanelColor{0.10f, 0.12f, 0.16f, 0.80f}, kButtonColor{0.55f, 0.40f, 0.30f, 1};

// A rifle lying flat: stock, body, magazine, barrel.
std::shared_ptr<engine::Sprite> rifleSprite() {
    // At 10 texels a unit the 44 x 9 picture makes a rifle 4.4 units long and 0.9 high.
    auto t = engine::Texture2D::create(44, 9);
    const Color32 wood(128, 84, 48), metal(62, 66, 72), dark(36, 38, 42);
    art::fillRect(*t, 0, 3, 10, 5, wood);
    art::fillRect(*t, 10, 4, 18, 4, metal);
    art::fillRect(*t, 16, 0, 4, 4, dark);
    art::fillRect(*t, 24, 1, 4, 3, wood);
    art::fillRect(*t, 28, 5, 16, 2, dark);
    art::fillRect(*t, 38, 7, 2, 2, dark);
    t->apply();
    return art::sprite(t, kPropTexelsPerUnit);
}

// An axe standing on its handle; the pivot is the grip, a third up the handle.
std::shared_ptr<engine::Sprite> axeSprite() {
    auto t = engine::Texture2D::create(14, 30);
    const Color32 wood(140, 96, 54), blade(170, 176, 186), edge(220, 224, 230);
    art::fillRect(*t, 5, 0, 3, 30, wood);
    art::fillRect(*t, 7, 20, 5, 8, blade);
    art::fillRect(*t, 11, 19, 3, 10, edge);
    art::fillRect(*t, 2, 22, 3, 5, blade);
    t->apply();
    // The handle covers texels 5 to 8 across, so its middle is 6.5 of 14; 0.33 of 30 rows puts the
    // grip about 10 texels up.
    return art::sprite(t, kPropTexelsPerUnit, {6.5f / 14, 0.33f});
}

// A plain prop: picture, body and box, on the layer of what a Left fighter holds (it rests on the
// ground and never touches the ragdoll's own pieces).
GameObject* prop(const char* name, std::shared_ptr<engine::Sprite> sprite, Vec2 at) {
    GameObject* go = GameObject::create(name);
    go->setLayer(game::layer::WeaponLeft);
    go->transform().setPosition(at);
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSortingOrder(kPropOrder);
    // Size and pivot are read here because the sprite pointer is moved into the renderer below and
    // must not be used after that.
    Vec2 size{static_cast<float>(sprite->rect().w) / kPropTexelsPerUnit,
              static_cast<float>(sprite->rect().h) / kPropTexelsPerUnit};
    Vec2 pivot = sprite->pivot();
    sr->setSprite(std::move(sprite));
    go->addComponent<engine::Rigidbody2D>()->setMass(kPropMass);
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize(size);
    // The object's origin is the sprite's pivot, so the box is shifted to cover the picture. For
    // the axe, 1.4 x 3 units with its pivot at 0.46 and 0.33, the shift is about 0.05 across and
    // 0.51 up; a centred pivot gives none.
    box->setOffset({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    return go;
}

// Pieces are found by their bodyPartName, so renaming a piece's object breaks the lookup. A piece
// that is not found gives null, which pieceBody and pieceBalance pass on instead of failing.
GameObject* piece(GameObject* ragdoll, BodyPart part) {
    engine::Transform* t = ragdoll->transform().find(bodyPartName(part));
    return t ? &t->gameObject() : nullptr;
}

engine::Rigidbody2D* pieceBody(GameObject* ragdoll, BodyPart part) {
    GameObject* go = piece(ragdoll, part);
    return go ? go->getComponent<engine::Rigidbody2D>() : nullptr;
}

game::Blance* pieceBalance(GameObject* ragdoll, BodyPart part) {
    GameObject* go = piece(ragdoll, part);
    return go ? go->getComponent<game::Blance>() : nullptr;
}

// A point at the right fist, mirrored and carried with the arm.
GameObject* gripPoint(const char* name, GameObject* hand, Vec2 fromFist, float turn) {
    auto* sr = hand->getComponent<engine::SpriteRenderer>();
    // The fist is taken as the lower edge of the hand's picture: with a pivot at 0.9 of a picture
    // 2 units high it lies 1.8 below the origin. Without a sprite the point is measured from the
    // origin itself. `hand` must not be null.
    float fist = sr && sr->sprite() ? -sr->sprite()->pivot().y * sr->sprite()->worldSize().y : 0;
    GameObject* go = GameObject::create(name, &hand->transform());
    go->transform().setLocalPosition(fromFist + Vec2{0, fist});
    go->transform().setLocalRotation(turn);
    return go;
}

void buildScene() {
    const GameData& data = gameData();

    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<engine::Camera>();
    camera->setOrthographicSize(kCameraSize);
    camera->setBackground({0.55f, 0.75f, 0.92f, 1});
    cam->transform().setPosition(kCameraAt);
    // The settings leave the orthographic size alone, so the size set above stays in force. When
    // the file could not be read, the defaults give an orthographic view with camera control off.
    applyCameraProjection(*camera, data.keyboardTestCamera);
    applyCameraSettings(*cam->addComponent<game::CameraController>(), data.keyboardTestCamera);

    // The map is made by name from the current world, so registerMaps must have run for that world
    // before this scene is built.
    engine::World::current()->instantiate(engine::Template(kMap1), {0, 0});

    FighterBuild how;
    how.pieceScale = 1;
    how.controller = false;
    GameObject* ragdoll = buildFighter(FighterKindId::Ragdoll, true, how);
    ragdoll->setName(kTestRagdoll);
    ragdoll->transform().setPosition(kRagdollAt);

    // The walk the keys play: the fighters' own clips, after a still state that poses nothing, so
    // the legs keep the angles the rifle grip gives them until a walk key is pressed.
    auto* animTest = ragdoll->addComponent<engine::Animator>();
    animTest->addState("Still", engine::AnimationClip(1, true));
    // The leg pieces are told apart only by their place in the list: left upper, left lower, right
    // upper, right lower. All four have the same type, so a swapped pair would compile and move
    // the wrong leg.
    addFighterAnimations(*animTest,
                         {pieceBalance(ragdoll, BodyPart::UpLegLeft), pieceBalance(ragdoll, BodyPart::LowerLegLeft),
                          pieceBalance(ragdoll, BodyPart::UpLegRight), pieceBalance(ragdoll, BodyPart::LowerLegRight)},
                         fighterTuning());

    auto* m = ragdoll->addComponent<game::Movement>();
    // Speed and leg timing come from the fighters' own tuning, so a change there shows up in this
    // scene too.
    m->speed = fighterTuning().speed;
    m->legWait = fighterTuning().legWait;
    m->leftLeg = piece(ragdoll, BodyPart::LowerLegLeft);
    m->rightLeg = piece(ragdoll, BodyPart::LowerLegRight);
    // Filled in BodyPart order, so a piece's index in `body` is its enum value. A missing piece
    // still takes its place, which keeps the later indices right.
    for (int i = 0; i < game::kBodyPartCount; ++i) m->body.emplace_back(piece(ragdoll, static_cast<BodyPart>(i)));
    m->animTest = animTest;
    m->UpHandR = pieceBody(ragdoll, BodyPart::UpHandRight);
    m->UpHandL = pieceBody(ragdoll, BodyPart::UpHandLeft);
    m->lowerHandR = pieceBody(ragdoll, BodyPart::LowerHandRight);
    m->lowerHandL = pieceBody(ragdoll, BodyPart::LowerHandLeft);
    m->UpLegR = pieceBody(ragdoll, BodyPart::UpLegRight);
    m->UpLegL = pieceBody(ragdoll, BodyPart::UpLegLeft);
    m->lowerLegR = pieceBody(ragdoll, BodyPart::LowerLegRight);
    m->loweLegL = pieceBody(ragdoll, BodyPart::LowerLegLeft);
    // Both grip points become children of the lower right hand and follow it as the arm swings;
    // the props themselves start as separate objects on the ground.
    GameObject* hand = piece(ragdoll, BodyPart::LowerHandRight);
    m->pointGun = gripPoint("pointGun", hand, kRifleGrip, 0);
    m->pointRiu = gripPoint("pointRiu", hand, kAxeGrip, kAxeTurn);
    m->ak_47 = prop(kTestRifle, rifleSprite(), kRifleAt);
    m->riu = prop(kTestAxe, axeSprite(), kAxeAt);

    auto* canvas = GameObject::create("Canvas")->addComponent<engine::Canvas>();
    engine::Transform* c = &canvas->transform();
    GameObject* help = ui::node("Help", c, ui::at(0.5f, 1, {1800, 70}, {0, -50}));
    ui::image("Back", &help->transform(), ui::fill(), kPanelColor, false);
    ui::text("Keys", &help->transform(), ui::fill(8), kHelp, 32, Color::white());
    // The handler keeps a Ref instead of the bare pointer and asks it at each click, so a click
    // does nothing once the Ref no longer yields a Movement.
    auto bind = [m](engine::Button* b, void (game::Movement::*fn)()) {
        b->onClick.add(*m, [r = engine::Ref<game::Movement>(m), fn] {
            if (auto* mv = r.get()) (mv->*fn)();
        });
    };
    // The help line lists keys for the rifle only; the axe is gripped and dropped through these
    // two buttons.
    bind(ui::button("Riu", c, ui::at(1, 0, {240, 80}, {-420, 70}), "Grip axe", kButtonColor), &game::Movement::Riu);
    bind(ui::button("Riu2", c, ui::at(1, 0, {240, 80}, {-150, 70}), "Drop axe", kButtonColor), &game::Movement::Riu2);
}

}  // namespace

void registerKeyboardTestScene(engine::World& world) { world.registerScene(kKeyboardTestScene, buildScene); }

}  // namespace content
