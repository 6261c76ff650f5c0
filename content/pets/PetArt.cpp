/*
 * Draws each body part with a pen, turns it into a sprite whose pivot is the joint it swings on,
 * and hangs these sprites on named bones under one body bone. Clips then turn or raise the bones
 * by name, so a bone's name has to match in the bone list and in its timelines. Each builder call
 * draws everything afresh; the side it is given only picks colours, and the art faces +x for
 * either side. In the drawings y grows upward, so hooves and claws start at y = 0.
 */
#include "content/pets/PetArt.h"

#include <string>
#include <vector>

#include "combat/PetNames.h"
#include "content/Art.h"
#include "content/items/ItemPen.h"
#include "engine/render/Sprite.h"

namespace content::pets {

namespace {

using engine::Color32;
using engine::Keyframe;
using engine::Vec2;
using items::Pen;

constexpr int kMargin = 1;  // the pen's outline margin

// Scales a colour's brightness and keeps its alpha. The cap at 255 matters for factors above 1,
// where the result might not fit a byte. Fractions are dropped: kCoat {140, 92, 52} at 0.8 gives
// {112, 73, 41}.
Color32 shade(Color32 c, float f) {
    auto m = [f](uint8_t v) { return static_cast<uint8_t>(std::min(255.f, v * f)); };
    return {m(c.r), m(c.g), m(c.b), c.a};
}

// The pen's picture as a sprite whose pivot is the texel point (px, py) of the drawing.
std::shared_ptr<engine::Sprite> finish(Pen& pen, float px, float py) {
    int w = pen.width(), h = pen.height();
    auto tex = pen.finish();
    // The margin shifts the drawing by one texel and widens it by two, so both halves of the
    // fraction allow for it. The horse's 60 by 20 body with its point at (30, 10) gives 31 / 62
    // and 11 / 22, the exact middle. Without these terms, joints away from the middle would sit
    // slightly off.
    Vec2 pivot{(px + kMargin) / static_cast<float>(w + 2 * kMargin),
               (py + kMargin) / static_cast<float>(h + 2 * kMargin)};
    return art::sprite(tex, kPetTexelsPerUnit, pivot);
}

// The position is measured from the parent bone, and an empty parent name marks the root. The
// sprite comes in by value, so one picture can be given to several bones.
engine::BoneData bone(const char* name, const char* parent, Vec2 at, std::shared_ptr<engine::Sprite> s, int order) {
    engine::BoneData b;
    b.name = name;
    b.parent = parent;
    b.position = at;
    b.sprite = std::move(s);
    b.sortingOrder = order;
    return b;
}

// A timeline takes its key lists by position: rot fills the first, in degrees about the bone's
// pivot, and lift the last, as height added to the bone's resting place. Keys put in another slot
// would drive a different motion.
engine::BoneTimeline rot(const char* name, std::vector<Keyframe> keys) { return {name, std::move(keys), {}, {}}; }
engine::BoneTimeline lift(const char* name, std::vector<Keyframe> keys) { return {name, {}, {}, std::move(keys)}; }

// Sorting orders: behind the fighters (10 and up), so a rider sits over its horse.
constexpr int kFarLeg = 5, kTail = 6, kBody = 7, kNearLeg = 8, kFront = 9;

// ---------------------------------------------------------------- horse

constexpr Color32 kCoat{140, 92, 52}, kCoatDark{98, 60, 32}, kCoatLight{178, 128, 82};
constexpr Color32 kHair{58, 36, 22}, kHoof{52, 46, 42}, kSaddleLeather{104, 66, 38};

std::shared_ptr<engine::Sprite> horseBody() {
    Pen p(60, 20);
    p.disc(9.5f, 10, 9.5f, kCoat);
    p.disc(50, 10, 9.5f, kCoat);
    p.rect(9, 1, 41, 19, kCoat);
    p.rect(14, 1, 32, 4, kCoatLight);
    p.line(44, 17, 56, 12, kCoatDark, 2);  // shoulder
    p.line(4, 14, 14, 17, kCoatDark, 2);   // croup
    return finish(p, 30, 10);
}

std::shared_ptr<engine::Sprite> horseHead() {
    Pen p(31, 31);
    p.quad({0, 0}, {10, 0}, {21, 21}, {12, 26}, kCoat);
    p.rect(13, 18, 14, 9, kCoat);
    p.disc(27, 21, 4, kCoat);
    p.disc(15, 24, 4.5f, kCoat);
    p.tri({14, 27}, {18, 27}, {15, 31}, kCoatDark);  // ear
    p.line(2, 7, 13, 28, kHair, 3);                  // mane
    p.px(20, 24, kHair);                             // eye
    p.px(21, 24, kHair);
    p.px(29, 20, kHair);                // nostril
    p.line(24, 18, 30, 18, kCoatDark);  // mouth
    // The pivot lies near the foot of the neck, so neck and head nod as one piece.
    return finish(p, 4, 3);
}

std::shared_ptr<engine::Sprite> horseTail() {
    Pen p(10, 24);
    p.line(7, 23, 3, 2, kHair, 3);
    p.line(6, 20, 1, 5, kHair, 2);
    return finish(p, 8, 22);
}

std::shared_ptr<engine::Sprite> horseLeg(bool far) {
    Color32 coat = far ? kCoatDark : kCoat;
    Pen p(5, 28);
    p.rect(0, 4, 5, 24, coat);
    p.rect(1, 12, 3, 2, shade(coat, 0.8f));  // knee
    p.rect(0, 0, 5, 4, kHoof);
    return finish(p, 2.5f, 27);
}

std::shared_ptr<engine::Sprite> saddleCloth(bool left) {
    items::SideInk ink = items::sideInk(left);
    Pen p(18, 14);
    p.rect(0, 0, 18, 11, ink.side);
    p.rect(0, 0, 18, 2, ink.light);
    p.rect(0, 2, 1, 9, ink.dark);
    p.rect(17, 2, 1, 9, ink.dark);
    p.rect(2, 10, 14, 4, kSaddleLeather);
    p.rect(14, 12, 3, 2, kSaddleLeather);  // pommel
    // The pivot is near the top edge, so the cloth hangs down from its bone.
    return finish(p, 9, 13);
}

// ---------------------------------------------------------------- dragon

struct Scales {
    Color32 hide, dark, belly;
};
Scales scales(bool left) {
    if (left) return {{72, 150, 72}, {38, 98, 44}, {206, 204, 126}};
    return {{184, 62, 52}, {118, 30, 30}, {236, 172, 110}};
}

std::shared_ptr<engine::Sprite> dragonBody(const Scales& s) {
    Pen p(64, 28);
    p.disc(12, 14, 12, s.hide);
    p.disc(51, 14, 12, s.hide);
    p.rect(12, 2, 39, 25, s.hide);
    p.rect(14, 2, 36, 6, s.belly);
    // Rows of scale dots at y = 10, 14, 18 and 22. There y / 4 is 2, 3, 4 and 5, so the rows start
    // at x = 8, 10, 8 and 10, which staggers them.
    for (int y = 10; y < 24; y += 4)
        for (int x = 8 + (y / 4) % 2 * 2; x < 58; x += 5) p.px(x, y, s.dark);
    // Spines start at x = 10, 16 and so on up to 52. Their tips reach y = 28, the top of the
    // drawing, so longer ones need a taller pen.
    for (int x = 10; x < 56; x += 6)
        p.tri({static_cast<float>(x), 25}, {x + 4.f, 25}, {x + 2.f, 28}, s.dark);  // spines
    return finish(p, 32, 14);
}

std::shared_ptr<engine::Sprite> dragonHead(const Scales& s) {
    Pen p(40, 34);
    p.quad({0, 0}, {11, 0}, {25, 22}, {15, 27}, s.hide);
    p.rect(18, 20, 15, 9, s.hide);
    p.rect(30, 21, 10, 6, s.hide);
    p.rect(24, 16, 13, 4, s.belly);  // jaw
    p.tri({19, 29}, {23, 29}, {16, 34}, s.dark);
    p.tri({24, 29}, {27, 29}, {23, 33}, s.dark);
    p.px(26, 25, Color32{250, 220, 60});
    p.px(27, 25, Color32{250, 220, 60});
    p.px(38, 25, s.dark);
    p.line(3, 4, 15, 25, s.belly, 2);  // throat
    return finish(p, 4, 4);
}

std::shared_ptr<engine::Sprite> dragonWing(const Scales& s) {
    Pen p(44, 36);
    // The membrane goes down first, so that the spars fanning out from the wing's root at (6, 0)
    // stay visible on it.
    p.tri({6, 0}, {44, 30}, {2, 36}, shade(s.hide, 0.75f));
    p.line(6, 0, 2, 36, s.dark, 2);
    p.line(6, 0, 44, 30, s.dark, 2);
    p.line(6, 0, 26, 34, s.dark);
    p.line(6, 0, 14, 35, s.dark);
    return finish(p, 6, 2);
}

std::shared_ptr<engine::Sprite> dragonTail(const Scales& s) {
    Pen p(44, 14);
    p.quad({44, 3}, {44, 12}, {2, 6}, {2, 4}, s.hide);
    p.tri({0, 1}, {6, 5}, {0, 10}, s.dark);  // spade
    // The tail points to -x, so its joint is at the right end, two texels in from the edge to
    // overlap the body.
    return finish(p, 42, 8);
}

std::shared_ptr<engine::Sprite> dragonLeg(const Scales& s, bool far) {
    Color32 hide = far ? s.dark : s.hide;
    Pen p(8, 22);
    p.rect(1, 4, 6, 18, hide);
    p.rect(0, 0, 8, 4, Color32{230, 226, 210});
    p.px(2, 0, s.dark);
    p.px(5, 0, s.dark);
    return finish(p, 4, 21);
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> horseSkeleton(bool left) {
    auto d = std::make_shared<engine::SkeletonData>();
    // Front and back legs share a picture; only near and far differ, by coat colour.
    auto far = horseLeg(true), nearLeg = horseLeg(false);
    // Heights must add up. A leg's joint is at 3.4 - 0.65 = 2.75 and its pivot is 27 texels, or
    // 2.7 units, above the sole, so the hooves meet the ground at about 0. The saddle comes to 3.4
    // + 1.0 = 4.4, which is kHorseBackY; change the two together.
    d->bones = {
        bone("body", "", {-0.4f, 3.4f}, horseBody(), kBody),
        bone("head", "body", {2.1f, 0.4f}, horseHead(), kBody),
        bone("tail", "body", {-3.0f, 0.6f}, horseTail(), kTail),
        bone("legBackFar", "body", {-2.4f, -0.65f}, far, kFarLeg),
        bone("legFrontFar", "body", {1.5f, -0.65f}, far, kFarLeg),
        bone("legBackNear", "body", {-1.9f, -0.65f}, nearLeg, kNearLeg),
        bone("legFrontNear", "body", {2.0f, -0.65f}, nearLeg, kNearLeg),
        bone(kHorseSaddleBone, "body", {-0.2f, 1.0f}, saddleCloth(left), kFront),
    };
    using engine::SkeletonClip;
    // Ends on the values it began with, as the gallop does, so a repeat shows no jump.
    SkeletonClip idle{game::pet_names::kHorseFirst,
                      2,
                      {rot("tail", {{0, 0}, {1, 8}, {2, 0}}), rot("head", {{0, 0}, {1, -3}, {2, 0}})},
                      {}};
    // Diagonal legs swing together: near front and far back reach forward (positive angles) while
    // the other two reach back, and they swap at 0.25 s. The body peaks at 0.125 s and 0.375 s, as
    // the legs pass upright.
    SkeletonClip gallop{
        game::pet_names::kHorseMove,
        0.5f,
        {rot("legFrontNear", {{0, 25}, {0.25f, -25}, {0.5f, 25}}),
         rot("legFrontFar", {{0, -25}, {0.25f, 25}, {0.5f, -25}}),
         rot("legBackNear", {{0, -20}, {0.25f, 20}, {0.5f, -20}}),
         rot("legBackFar", {{0, 20}, {0.25f, -20}, {0.5f, 20}}),
         lift("body", {{0, 0}, {0.125f, 0.15f}, {0.25f, 0}, {0.375f, 0.15f}, {0.5f, 0}}),
         rot("head", {{0, -4}, {0.25f, 4}, {0.5f, -4}}), rot("tail", {{0, 12}, {0.25f, 22}, {0.5f, 12}})},
        {{0.05f, game::pet_names::kAudioPanMove}}};
    // The movement is over at 0.6 s; the rest of the second is a pause in the standing pose.
    SkeletonClip stamp{
        game::pet_names::kHorseOutOfRange,
        1,
        {rot("legFrontNear", {{0, 0}, {0.3f, 35}, {0.6f, 0}}), rot("head", {{0, 0}, {0.3f, -6}, {0.6f, 0}})},
        {}};
    SkeletonClip look{
        game::pet_names::kHorseNothingHit, 2, {rot("head", {{0, 0}, {0.6f, 12}, {1.4f, 12}, {2, 0}})}, {}};
    // Does not return to its first keys: the last ones are the fallen pose. The body sinks 1.7,
    // half its standing height of 3.4, so the near legs fold forward and the far legs back instead
    // of pointing down through the ground.
    SkeletonClip death{
        game::pet_names::kDeath,
        1,
        {rot("body", {{0, 0}, {1, -10}}), lift("body", {{0, 0}, {1, -1.7f}}), rot("legFrontNear", {{0, 0}, {1, 70}}),
         rot("legBackNear", {{0, 0}, {1, 70}}), rot("legFrontFar", {{0, 0}, {1, -60}}),
         rot("legBackFar", {{0, 0}, {1, -60}}), rot("head", {{0, 0}, {1, -35}})},
        {}};
    d->animations = {idle, gallop, stamp, look, death};
    return d;
}

std::shared_ptr<const engine::SkeletonData> dragonSkeleton(bool left) {
    auto d = std::make_shared<engine::SkeletonData>();
    Scales s = scales(left);
    auto far = dragonLeg(s, true), nearLeg = dragonLeg(s, false);
    // The leg joints are at 3.0 - 0.9 = 2.1 and the leg's pivot is 21 texels above the claws, so
    // the feet stand at 0. Moving the body or changing the leg's length means adjusting the other.
    d->bones = {
        bone("body", "", {-0.2f, 3.0f}, dragonBody(s), kBody),
        bone("tail", "body", {-3.0f, -0.2f}, dragonTail(s), kTail),
        bone(kDragonHeadBone, "body", {2.4f, 0.6f}, dragonHead(s), kBody),
        bone("legBackFar", "body", {-2.2f, -0.9f}, far, kFarLeg),
        bone("legFrontFar", "body", {1.6f, -0.9f}, far, kFarLeg),
        bone("legBackNear", "body", {-1.6f, -0.9f}, nearLeg, kNearLeg),
        bone("legFrontNear", "body", {2.2f, -0.9f}, nearLeg, kNearLeg),
        bone("wing", "body", {-0.6f, 1.0f}, dragonWing(s), kFront),
    };
    using engine::SkeletonClip;
    // Rears up, then breathes low over the ground from 1.6 s to 3.2 s of every 4 s.
    SkeletonClip breathe{
        game::pet_names::kDragonLoop,
        4,
        {rot("wing", {{0, 0}, {0.5f, -25}, {1, 0}, {1.5f, -25}, {2, 0}, {2.5f, -25}, {3, 0}, {3.5f, -25}, {4, 0}}),
         rot("tail", {{0, 0}, {2, 10}, {4, 0}}),
         rot(kDragonHeadBone, {{0, 0}, {1.3f, 12}, {1.6f, -16}, {3.2f, -16}, {3.7f, 0}, {4, 0}}),
         lift("body", {{0, 0}, {1, 0.1f}, {2, 0}, {3, 0.1f}, {4, 0}})},
        {{1.6f, game::pet_names::kFireStart}, {3.2f, game::pet_names::kFireEnd}}};
    // Ends in the fallen pose, like the horse's. It carries no events, so a flame still burning
    // when it starts is not put out by this clip.
    SkeletonClip death{game::pet_names::kDeath,
                       1.5f,
                       {lift("body", {{0, 0}, {1.5f, -1.4f}}), rot("body", {{0, 0}, {1.5f, 6}}),
                        rot(kDragonHeadBone, {{0, 0}, {1.5f, -45}}), rot("wing", {{0, 0}, {1.5f, 40}}),
                        rot("legFrontNear", {{0, 0}, {1.5f, 60}}), rot("legBackNear", {{0, 0}, {1.5f, 60}}),
                        rot("legFrontFar", {{0, 0}, {1.5f, -50}}), rot("legBackFar", {{0, 0}, {1.5f, -50}})},
                       {}};
    d->animations = {breathe, death};
    return d;
}

}  // namespace content::pets
