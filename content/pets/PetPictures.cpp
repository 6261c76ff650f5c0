/*
 * Paints five animals as flat side views, each on a pen canvas of its own size, and returns the
 * one asked for as a sprite. Later shapes cover earlier ones, so painting runs from back to front:
 * far legs or far wing, then the body, then the head and the harness. Reordering the lines changes
 * what shows. As in the skeleton art, y grows upward from the feet.
 */
#include "content/pets/PetPictures.h"

#include "content/Art.h"
#include "content/items/ItemPen.h"
#include "content/pets/PetArt.h"

namespace content::pets {

namespace {
using content::items::Pen;
using engine::Color32;
using V = engine::Vec2;

const items::SideInk kLeft = items::sideInk(true);
constexpr Color32 kEye{24, 22, 28}, kIvory{246, 240, 220};

void ellipse(Pen& p, float cx, float cy, float rx, float ry, Color32 c) {
    for (int j = 0; j < p.height(); ++j)
        for (int i = 0; i < p.width(); ++i) {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1) p.px(i, j, c);
        }
}

std::shared_ptr<engine::Texture2D> camel() {
    constexpr Color32 hide{206, 166, 106}, shade{160, 120, 70}, light{228, 198, 146};
    Pen p(58, 50);
    // Here and in the other walkers the far legs are the darker pair, and the near legs are the
    // same shape set a little further toward +x.
    for (int x : {14, 36}) p.rect(x, 0, 3, 26, shade);  // far legs
    for (int x : {18, 40}) p.rect(x, 0, 3, 26, hide);
    // One texel wider than the leg on each side, so the joints bulge.
    for (int x : {18, 40}) p.rect(x - 1, 11, 5, 3, shade);  // knees
    ellipse(p, 28, 29, 17, 7, hide);
    ellipse(p, 25, 36, 9, 8, hide);  // the hump
    ellipse(p, 28, 25, 14, 3, light);
    p.rect(19, 27, 12, 10, kLeft.side);  // the blanket over the hump's sides
    p.rect(19, 27, 12, 2, kLeft.dark);
    p.line(42, 31, 49, 42, hide, 5);  // the neck
    ellipse(p, 51, 43, 5, 4, hide);
    ellipse(p, 55, 41, 3, 3, hide);  // the muzzle
    p.px(51, 45, kEye);
    p.rect(48, 46, 2, 3, shade);      // the ear
    p.line(11, 31, 7, 22, shade, 2);  // the tail
    return p.finish();
}

std::shared_ptr<engine::Texture2D> wolf() {
    constexpr Color32 fur{132, 134, 144}, dark{92, 94, 104}, belly{198, 200, 206};
    Pen p(46, 28);
    for (int x : {10, 28}) p.rect(x, 0, 3, 12, dark);
    for (int x : {13, 31}) p.rect(x, 0, 3, 12, fur);
    ellipse(p, 21, 15, 14, 5.5f, fur);
    ellipse(p, 21, 12, 10, 2.5f, belly);
    p.line(8, 17, 1, 9, fur, 4);  // the bushy tail
    p.px(1, 8, belly);
    ellipse(p, 37, 18, 5, 4.5f, fur);
    p.quad({40, 14}, {46, 14.5f}, {46, 17}, {40, 20}, fur);  // the snout
    p.px(45, 17, kEye);
    p.tri({33, 21}, {37, 21}, {34, 27}, dark);  // the ears
    p.tri({36, 21}, {40, 21}, {38, 27}, fur);
    p.px(38, 19, kEye);
    // Painted last, over the strip where the body (up to x = 35) and the head (from x = 32)
    // overlap, which hides the join.
    p.rect(32, 12, 3, 8, kLeft.side);  // the collar
    return p.finish();
}

std::shared_ptr<engine::Texture2D> elephant() {
    constexpr Color32 skin{150, 152, 162}, dark{108, 110, 122}, light{180, 182, 190};
    Pen p(66, 50);
    for (int x : {12, 36}) p.rect(x, 0, 7, 20, dark);
    for (int x : {19, 43}) p.rect(x, 0, 7, 20, skin);
    ellipse(p, 30, 28, 22, 14, skin);
    ellipse(p, 30, 22, 18, 5, light);
    p.rect(18, 36, 22, 5, kLeft.side);  // the blanket on its back
    p.rect(18, 36, 22, 1, kLeft.dark);
    ellipse(p, 52, 32, 10, 11, skin);  // the head
    // Must follow the head, whose back half it covers.
    ellipse(p, 46, 32, 6, 9, dark);    // the ear
    // Two strokes meeting at (61, 6), the second thinner; the tusk comes after them and so crosses
    // in front of the trunk.
    p.line(58, 28, 61, 6, skin, 5);    // the trunk, curled at its tip
    p.line(61, 6, 64, 4, skin, 3);
    p.line(56, 23, 64, 19, kIvory, 2);  // the tusk
    p.px(55, 35, kEye);
    p.line(8, 30, 5, 20, dark, 2);  // the tail
    return p.finish();
}

std::shared_ptr<engine::Texture2D> sabreTooth() {
    constexpr Color32 fur{214, 152, 72}, stripe{150, 96, 40}, belly{236, 206, 150};
    Pen p(50, 30);
    for (int x : {10, 30}) p.rect(x, 0, 4, 12, stripe);
    for (int x : {14, 34}) p.rect(x, 0, 4, 12, fur);
    ellipse(p, 23, 15, 15, 6, fur);
    ellipse(p, 23, 12, 11, 2.5f, belly);
    for (int x : {14, 19, 24, 29}) p.line(x, 20, x + 1, 15, stripe, 2);
    p.line(9, 17, 3, 12, fur, 3);  // the short tail
    ellipse(p, 41, 18, 6, 5.5f, fur);
    p.rect(44, 15, 6, 5, fur);    // the muzzle
    p.rect(45, 8, 2, 7, kIvory);  // the long fangs
    // One extra texel beside the fangs bends them backward near the tip.
    p.px(44, 9, kIvory);
    p.tri({37, 22}, {41, 22}, {38, 26}, stripe);  // the ear
    p.px(44, 20, kEye);
    p.rect(34, 13, 3, 9, kLeft.side);  // the collar
    return p.finish();
}

std::shared_ptr<engine::Texture2D> eagle() {
    constexpr Color32 feather{124, 82, 46}, dark{84, 54, 30}, head{246, 246, 240}, beak{242, 192, 44};
    Pen p(52, 36);
    p.quad({14, 18}, {30, 18}, {22, 35}, {6, 33}, dark);  // the far wing, raised
    p.tri({0, 13}, {12, 15}, {2, 20}, dark);              // the tail fan
    ellipse(p, 24, 16, 13, 5.5f, feather);
    p.quad({18, 18}, {32, 18}, {30, 31}, {14, 34}, feather);  // the near wing
    // Three feather lines, five texels apart, each leaning back by two: the first runs from x = 17
    // to 15, the last from 27 to 25.
    for (int k = 0; k < 3; ++k) p.line(17 + 5 * k, 20, 15 + 5 * k, 32, dark);
    ellipse(p, 39, 19, 5, 4.5f, head);
    p.tri({42, 21}, {42, 17}, {48, 17.5f}, beak);
    p.px(40, 20, kEye);
    p.line(22, 10, 21, 5, beak, 2);  // the talons
    p.line(27, 10, 27, 5, beak, 2);
    p.rect(33, 14, 2, 7, kLeft.side);  // the jess ring of its handler's colour
    return p.finish();
}
}  // namespace

// Draws the picture anew on each call; nothing is kept here between calls.
std::shared_ptr<engine::Sprite> unplacedPetPicture(game::ItemKind kind) {
    std::shared_ptr<engine::Texture2D> t;
    switch (kind) {
    case game::ItemKind::Pet_Camel: t = camel(); break;
    case game::ItemKind::Pet_Wolf: t = wolf(); break;
    case game::ItemKind::Pet_Elephants: t = elephant(); break;
    case game::ItemKind::Pet_Saber: t = sabreTooth(); break;
    case game::ItemKind::Pet_Eagle: t = eagle(); break;
    // The horse and the dragon land here too: they are pets, but have skeletons instead of a
    // picture from this function.
    default: return nullptr;
    }
    return art::sprite(t, kPetTexelsPerUnit);
}

}  // namespace content::pets
