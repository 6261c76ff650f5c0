/*
 * Builds a whole fighter from art, tuning and side data, and registers a template for each kind
 * and side. buildFighter works in passes: it creates the twelve pieces, joins them with hinges,
 * gives each piece pointers to the others, and last wires up the controller, animator and grip
 * points. Each pass uses objects made by the one before, through arrays indexed by BodyPart.
 * layout works in sheet texels above the feet, and buildFighter turns these into world units for
 * positions and into local units for sprites, colliders and anchors.
 */
#include "content/fighters/FighterTemplates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "content/GameData.h"
#include "content/Layers.h"
#include "content/audio/SoundRecipes.h"
#include "content/fighters/FighterAnimations.h"
#include "content/fighters/FighterSheet.h"
#include "content/fighters/WoundEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "fighters/PixelColor.h"
#include "state/Side.h"
#include "state/ItemKinds.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using game::BodyPart;

constexpr float kPieceScale = 10;
constexpr float kPixelsPerUnit = 100;
// One texel of the sheet in world units at the piece scale.
constexpr float kTexel = kPieceScale / kPixelsPerUnit;
// The lowest order of a piece; pieceSortingOrder adds up to 5 to it.
constexpr int kBaseOrder = 10;
// Longest sole, and how far ahead of the shin its centre may sit (texels).
constexpr float kMaxSole = 10;
constexpr float kSoleReach = 2;
constexpr float kOneHandGripTurn = -90;  // degrees from the forearm's axis to a held item's

// Child order of the root: index 1 is Body1, the point enemies measure their distance to.
constexpr BodyPart kChildOrder[game::kBodyPartCount] = {
    BodyPart::Head,       BodyPart::Body1,         BodyPart::Body2,       BodyPart::Body3,
    BodyPart::UpHandLeft, BodyPart::LowerHandLeft, BodyPart::UpHandRight, BodyPart::LowerHandRight,
    BodyPart::UpLegLeft,  BodyPart::LowerLegLeft,  BodyPart::UpLegRight,  BodyPart::LowerLegRight,
};

}  // namespace

// The orders rise from the left leg at 10 through left arm, torso, head and right leg to the right
// arm at 15, so the left and right limbs lie on opposite sides of the torso. Both segments of a
// limb share a number, and a foot takes that of its shin.
int pieceSortingOrder(BodyPart p) {
    switch (p) {
    case BodyPart::UpLegLeft:
    case BodyPart::LowerLegLeft: return kBaseOrder;
    case BodyPart::UpHandLeft:
    case BodyPart::LowerHandLeft: return kBaseOrder + 1;
    case BodyPart::Body1:
    case BodyPart::Body2:
    case BodyPart::Body3: return kBaseOrder + 2;
    case BodyPart::Head: return kBaseOrder + 3;
    case BodyPart::UpLegRight:
    case BodyPart::LowerLegRight: return kBaseOrder + 4;
    case BodyPart::UpHandRight:
    case BodyPart::LowerHandRight: return kBaseOrder + 5;
    }
    return kBaseOrder;
}

namespace {

// How far each hinge may bend once the fighter is dead (degrees, the piece against its parent;
// facing +x, forward is positive).
struct Limits {
    float lower, upper;
};
// Elbows bend forward only (0 to 140) and knees backward only (-130 to 0). Body1 has no hinge of
// its own, so its zero limits are not applied.
Limits deathLimits(BodyPart p) {
    switch (p) {
    case BodyPart::Head: return {-40, 40};
    case BodyPart::Body2:
    case BodyPart::Body3: return {-20, 20};
    case BodyPart::UpHandLeft:
    case BodyPart::UpHandRight: return {-120, 150};
    case BodyPart::LowerHandLeft:
    case BodyPart::LowerHandRight: return {0, 140};
    case BodyPart::UpLegLeft:
    case BodyPart::UpLegRight: return {-40, 110};
    case BodyPart::LowerLegLeft:
    case BodyPart::LowerLegRight: return {-130, 0};
    case BodyPart::Body1: break;
    }
    return {0, 0};
}

// Where each piece's picture sits in the standing figure, in texels above the feet (x = 0 is
// the body's axis), and the hinge of each piece to its parent.
struct Placement {
    float centreY = 0;  // picture centre
    float hingeY = 0;   // joint to the parent piece
    BodyPart parent = BodyPart::Body1;
    // Stays false for Body1 alone, the piece from which the tree of joints starts.
    bool hasHinge = false;
};

// Stacks the pieces upward from the sole, each bottom resting on the one before, then hangs the
// arms from the shoulder. For the ragdoll the bottoms are: shin 5, thigh 24, Body3 40, Body2 53,
// Body1 64 and head 75; the shoulder is at 74, the upper arm starts at 58 and the forearm at 41. A
// change in one leg or torso height therefore moves what stands above it.
std::array<Placement, game::kBodyPartCount> layout(const KindArt& art) {
    auto h = [&](BodyPart p) { return static_cast<float>(art.pieces[static_cast<int>(p)].rect.h); };
    std::array<Placement, game::kBodyPartCount> at{};
    auto set = [&](BodyPart p, float bottom, float hinge, BodyPart parent, bool hinged) {
        at[static_cast<int>(p)] = {bottom + h(p) / 2, hinge, parent, hinged};
    };
    // Neighbouring pictures share one texel, so no gap shows at a straight joint.
    const float overlap = 1;
    // How far the foot reaches below the shin, read from their positions on the sheet: 5 - 0 = 5
    // rows for the ragdoll. The two must keep their true vertical distance there.
    float footExt = static_cast<float>(art.pieces[static_cast<int>(BodyPart::LowerLegLeft)].rect.y - art.foot.rect.y);
    float lowLegBottom = footExt;
    float upLegBottom = lowLegBottom + h(BodyPart::LowerLegLeft) - overlap;
    // The thigh reaches three texels into Body3 rather than one. The hip hinge, two texels above
    // the bottom of Body3, then lies inside both pictures.
    float body3Bottom = upLegBottom + h(BodyPart::UpLegLeft) - 3;
    float body2Bottom = body3Bottom + h(BodyPart::Body3) - overlap;
    float body1Bottom = body2Bottom + h(BodyPart::Body2) - overlap;
    float headBottom = body1Bottom + h(BodyPart::Body1) - overlap;
    float shoulder = headBottom - 1;
    float upHandBottom = shoulder + 1 - h(BodyPart::UpHandLeft);
    float lowHandBottom = upHandBottom + overlap - h(BodyPart::LowerHandLeft);

    set(BodyPart::Body1, body1Bottom, 0, BodyPart::Body1, false);
    set(BodyPart::Head, headBottom, headBottom + 1, BodyPart::Body1, true);
    set(BodyPart::Body2, body2Bottom, body1Bottom + 0.5f, BodyPart::Body1, true);
    set(BodyPart::Body3, body3Bottom, body2Bottom + 0.5f, BodyPart::Body2, true);
    // Left and right limbs get the same place, so in the standing pose they lie over each other
    // and differ just in sorting order.
    for (BodyPart up : {BodyPart::UpHandLeft, BodyPart::UpHandRight})
        set(up, upHandBottom, shoulder, BodyPart::Body1, true);
    set(BodyPart::LowerHandLeft, lowHandBottom, upHandBottom + 1, BodyPart::UpHandLeft, true);
    set(BodyPart::LowerHandRight, lowHandBottom, upHandBottom + 1, BodyPart::UpHandRight, true);
    for (BodyPart up : {BodyPart::UpLegLeft, BodyPart::UpLegRight})
        set(up, upLegBottom, body3Bottom + 2, BodyPart::Body3, true);
    set(BodyPart::LowerLegLeft, lowLegBottom, upLegBottom + 1, BodyPart::UpLegLeft, true);
    set(BodyPart::LowerLegRight, lowLegBottom, upLegBottom + 1, BodyPart::UpLegRight, true);
    return at;
}

// Draws each kind and side once and shares the texture between the fighters built from it. The
// cache holds its own reference, so a sheet stays alive when the last fighter using it is gone.
std::shared_ptr<engine::Texture2D> sheet(FighterKindId kind, bool left) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Texture2D>> cache;
    auto& tex = cache[{static_cast<int>(kind), left}];
    if (!tex) tex = drawFighterSheet(kind, left);
    return tex;
}

// Leads from the fighter kind to the row of the item table that holds its template names.
game::ItemKind itemKindOf(FighterKindId kind) {
    switch (kind) {
    case FighterKindId::Android: return game::ItemKind::Android_Xam;
    case FighterKindId::Bambo: return game::ItemKind::Bambo_Xam;
    case FighterKindId::Ragdoll: break;
    }
    return game::ItemKind::Ragdoll_Xam;
}

// The picture's centre relative to the pivot, in texels.
Vec2 pictureOffset(const PieceArt& a) {
    // Zero for a centred pivot. The Android head is 14 by 14 with its pivot at about (0.600,
    // 0.389), which gives about (-1.4, 1.56): the centre lies to the left of the pivot and above
    // it.
    return {(0.5f - a.pivot.x) * static_cast<float>(a.rect.w), (0.5f - a.pivot.y) * static_cast<float>(a.rect.h)};
}

}  // namespace

// The name comes from the item table, so the template registered here and the item that names it
// can't drift apart.
std::string fighterTemplateName(FighterKindId kind, bool left) {
    const auto& row = game::itemKind(itemKindOf(kind));
    return std::string(game::bySide(game::sideOf(left), row.leftTemplate, row.rightTemplate));
}

// With how.controller off, the result is a jointed body whose pieces know each other but have a
// null player, and which has no animator or grip points.
GameObject* buildFighter(FighterKindId kind, bool left, const FighterBuild& how) {
    const FighterTuning& tuning = fighterTuning();
    const KindTuning& kt = tuning.kind(kind);
    const KindArt& art = kindArt(kind);
    auto tex = sheet(kind, left);
    auto places = layout(art);
    // The same world size at any piece scale: the sprites' pixels per unit follow the scale.
    const float ppu = kPixelsPerUnit * how.pieceScale / kPieceScale;
    const game::SideInfo& own = game::sideInfo(left);
    int pieceLayer = own.fighterLayer;
    std::string pieceTag(own.bodyTag);

    GameObject* root = GameObject::create(fighterTemplateName(kind, left));
    root->setTag(std::string(own.fighterTag));
    root->setLayer(pieceLayer);
    // Added before the pieces, because each Blance is given this pointer in the loop below.
    game::CharacterController* cc = how.controller ? root->addComponent<game::CharacterController>() : nullptr;

    // Indexed by BodyPart value, not by child order; the loops that follow kChildOrder convert
    // with static_cast.
    std::array<GameObject*, game::kBodyPartCount> objects{};
    std::array<game::Blance*, game::kBodyPartCount> pieces{};
    std::array<engine::Rigidbody2D*, game::kBodyPartCount> bodies{};
    game::PixelColor* footLeft = nullptr;  // painted by the lower legs' wounds
    game::PixelColor* footRight = nullptr;

    // The order of creation sets the child index under the root, so this must run over kChildOrder
    // and not over the enum.
    for (BodyPart part : kChildOrder) {
        int idx = static_cast<int>(part);
        const PieceArt& pa = art.pieces[idx];
        const PieceTuning& pt = kt.pieces[idx];
        Vec2 off = pictureOffset(pa);

        GameObject* go = GameObject::create(bodyPartName(part), &root->transform());
        go->setTag(pieceTag);
        go->setLayer(pieceLayer);
        // The transform sits at the pivot, so the offset is taken away to bring the picture's
        // centre to centreY. kTexel is used at any pieceScale, since the root's own units don't
        // change with it.
        go->transform().setLocalPosition({0, (places[idx].centreY - off.y) * kTexel});
        // Scale and ppu cancel out. A 20-texel shin is 0.2 local units at scale 10, and 0.4 at
        // scale 5 with a ppu of 50: 2 world units both times.
        go->transform().setLocalScale({how.pieceScale, how.pieceScale});

        auto* sr = go->addComponent<engine::SpriteRenderer>();
        sr->setSprite(engine::Sprite::create(tex, pa.rect, pa.pivot, ppu));
        sr->setSortingOrder(pieceSortingOrder(part));

        auto* rb = go->addComponent<engine::Rigidbody2D>();
        rb->setMass(pt.mass);

        auto* box = go->addComponent<engine::BoxCollider2D>();
        // One texel narrower than the picture. Size and offset are in the piece's local units,
        // hence the division by ppu.
        box->setSize({(pa.rect.w - 1) / ppu, pa.rect.h / ppu});
        box->setOffset(off / ppu);

        bool lowerLeg = part == BodyPart::LowerLegLeft || part == BodyPart::LowerLegRight;
        if (lowerLeg) {
            // The foot: a picture of its own below the shin, and the sole the fighter stands on.
            const PieceArt& foot = art.foot;
            // The foot's centre measured from the shin's centre, taken from their places on the
            // sheet. For the ragdoll this is (36 - 34, 3 - 15) = (2, -12) texels.
            Vec2 footCentre{foot.rect.x + foot.rect.w / 2.f - (pa.rect.x + pa.rect.w / 2.f),
                            foot.rect.y + foot.rect.h / 2.f - (pa.rect.y + pa.rect.h / 2.f)};
            // From here on it is relative to the shin's pivot, the origin of its local space.
            footCentre = footCentre + off;
            // The foot has a picture but no rigid body or collider. It inherits the shin's scale,
            // so the same ppu fits.
            GameObject* fo = GameObject::create("Foot", &go->transform());
            fo->setTag(pieceTag);
            fo->setLayer(pieceLayer);
            fo->transform().setLocalPosition(footCentre / ppu);
            auto* fr = fo->addComponent<engine::SpriteRenderer>();
            fr->setSprite(engine::Sprite::create(tex, foot.rect, foot.pivot, ppu));
            fr->setSortingOrder(pieceSortingOrder(part));
            auto* pc = fo->addComponent<game::PixelColor>();
            pc->red1a = tuning.red1a;
            pc->red2a = tuning.red2a;
            pc->red3a = tuning.red3a;
            pc->red4a = tuning.red4a;
            (part == BodyPart::LowerLegLeft ? footLeft : footRight) = pc;
            // A long toe would catch the ground at every step: the sole stays short and under the shin.
            float soleW = std::min(static_cast<float>(foot.rect.w), kMaxSole);
            // The Android foot is 16 texels wide with its centre 4 ahead of the shin: its sole is
            // cut to 10 and its centre pulled back to 2. The ragdoll's, already 10 wide and 2
            // ahead, stays as it is.
            Vec2 soleCentre{std::clamp(footCentre.x, off.x - kSoleReach, off.x + kSoleReach), footCentre.y};
            // A second box on the shin itself, so contacts at the sole act on the shin's rigid
            // body.
            auto* sole = go->addComponent<engine::BoxCollider2D>();
            sole->setSize({soleW / ppu, foot.rect.h / ppu});
            sole->setOffset(soleCentre / ppu);
        }

        auto* b = go->addComponent<game::Blance>();
        b->body = part;
        b->force = pt.force;
        // Null when the fighter is built without a controller.
        b->player = cc;
        b->healthy = pt.healthy;
        b->isHead_Android = kind == FighterKindId::Android;
        b->isHead_BamBo = kind == FighterKindId::Bambo;
        b->isHead_Android_Head = b->isHead_Android && part == BodyPart::Head;
        b->isHead_BamBo_Head = b->isHead_BamBo && part == BodyPart::Head;
        b->red1a = tuning.red1a;
        b->red2a = tuning.red2a;
        b->red3a = tuning.red3a;
        b->red4a = tuning.red4a;
        b->Effect_Bleed = kEffectBleed;
        b->effectRagdoll = kEffectHit;
        b->effect_S_L = kEffectBamboSmall;
        b->effect_S_R = kEffectBamboBig;

        objects[idx] = go;
        pieces[idx] = b;
        bodies[idx] = rb;
    }

    // Hinges, on each piece toward its parent; free while alive, limited once dead.
    for (BodyPart part : kChildOrder) {
        int idx = static_cast<int>(part);
        const Placement& pl = places[idx];
        // A pass of its own, since a parent may be created after its child: the head comes before
        // Body1 in kChildOrder.
        if (!pl.hasHinge) continue;
        GameObject* go = objects[idx];
        auto* hinge = go->addComponent<engine::HingeJoint2D>();
        hinge->setConnectedBody(bodies[static_cast<int>(pl.parent)]);
        // Turns the local position back into texels, which gives the height of the pivot rather
        // than of the picture's centre.
        float pieceY = go->transform().localPosition().y / kTexel;
        // The anchor is relative to the pivot, in local units. The ragdoll's head has its hinge at
        // 76 and its pivot at 82, so -6 texels or -0.06 at a ppu of 100.
        hinge->setAnchor({0, (pl.hingeY - pieceY) / ppu});
        Limits lim = deathLimits(part);
        hinge->setLimits(lim.lower, lim.upper);
        // The limits are stored but switched off until something turns them on at death.
        hinge->setUseLimits(false);
    }

    std::vector<engine::Ref<game::Blance>> all;
    for (BodyPart part : kChildOrder) all.emplace_back(pieces[static_cast<int>(part)]);
    auto piece = [&](BodyPart p) { return pieces[static_cast<int>(p)]; };
    for (game::Blance* b : pieces) {
        // The list includes the piece itself and follows kChildOrder, so index 1 is Body1 here
        // too.
        b->blance = all;
        b->bla_Uphand_L = piece(BodyPart::UpHandLeft);
        b->bla_Uphand_R = piece(BodyPart::UpHandRight);
        b->bla_Lowhand_L = piece(BodyPart::LowerHandLeft);
        b->bla_Lowhand_R = piece(BodyPart::LowerHandRight);
        b->bla_Upleg_L = piece(BodyPart::UpLegLeft);
        b->bla_Upleg_R = piece(BodyPart::UpLegRight);
        b->bla_Lowleg_L = piece(BodyPart::LowerLegLeft);
        b->bla_Lowleg_R = piece(BodyPart::LowerLegRight);
        // Each piece gets both feet, not just the shins. Both pointers are set by now, as the
        // first loop has passed both lower legs.
        b->pixel_L = footLeft;
        b->pixel_R = footRight;
    }

    // What follows needs the controller.
    if (!cc) return root;

    auto* animator = root->addComponent<engine::Animator>();
    auto body = [&](BodyPart p) { return bodies[static_cast<int>(p)]; };
    // Same order as the root's children, so an index means the same piece in both.
    for (BodyPart part : kChildOrder) cc->body.emplace_back(objects[static_cast<int>(part)]);
    cc->Head = body(BodyPart::Head);
    cc->Body1 = body(BodyPart::Body1);
    cc->Body2 = body(BodyPart::Body2);
    cc->Body3 = body(BodyPart::Body3);
    cc->UpHandLeft = body(BodyPart::UpHandLeft);
    cc->LowerHandLeft = body(BodyPart::LowerHandLeft);
    cc->UpHandRight = body(BodyPart::UpHandRight);
    cc->LowerHandRight = body(BodyPart::LowerHandRight);
    cc->UpLegLeft = body(BodyPart::UpLegLeft);
    cc->LowerLegLeft = body(BodyPart::LowerLegLeft);
    cc->UpLegRight = body(BodyPart::UpLegRight);
    cc->LowerLegRight = body(BodyPart::LowerLegRight);
    cc->anim = animator;
    // A pointer into the side's armour table, not a copy, so that table must outlive the fighter.
    cc->dataArmor = &game::bySide(own.side, gameData().armor, gameData().armorRight).data;
    cc->isPlayer_Left = left;
    cc->isRagdoll = kind == FighterKindId::Ragdoll;
    cc->isAndroid = kind == FighterKindId::Android;
    cc->isBambo = kind == FighterKindId::Bambo;
    // A side's machines and its dragon are its combatants too: the enemy search line stops at them.
    cc->layer_L = game::sideInfo(game::Side::Left).combatantMask;
    cc->layer_R = game::sideInfo(game::Side::Right).combatantMask;
    cc->speed = tuning.speed;
    cc->legWait = tuning.legWait;
    cc->limitX1 = tuning.limitX1;
    cc->limitX2 = tuning.limitX2;
    cc->speed_Stabbing = tuning.speed_Stabbing;
    cc->speed_Stabbing2 = tuning.speed_Stabbing2;
    // Taken from the kind's own tuning, unlike the speeds and limits above, which the kinds share.
    cc->speedAnim = kt.speedAnim;

    // Grip points at the right hand: one-hand items at the fist, two-hand items a little above.
    // A one-hand item lies along the forearm, pointing out of the fist (an item's picture points
    // along its +x), so raising the arm at an enemy points the blade or barrel at it; a two-hand
    // gun lies across the hanging arms, level.
    GameObject* hand = objects[static_cast<int>(BodyPart::LowerHandRight)];
    // The lower end of the forearm, measured from its centre, which is also its pivot. The
    // ragdoll's forearm is 18 texels high, so this is -0.09 local units, or 0.9 world units below
    // the centre.
    float handLow = -art.pieces[static_cast<int>(BodyPart::LowerHandRight)].rect.h / 2.f / ppu;
    GameObject* grip1 = GameObject::create("pointStabb_1", &hand->transform());
    grip1->transform().setLocalPosition({0, handLow});
    // Turning by -90 degrees brings the grip's +x onto the forearm's -y, the direction from elbow
    // to fist.
    grip1->transform().setLocalRotation(kOneHandGripTurn);
    GameObject* grip2 = GameObject::create("pointRanged_Type1", &hand->transform());
    grip2->transform().setLocalPosition({0, handLow * 0.5f});
    cc->pointStabb_1 = grip1;
    cc->pointRanged_Type1 = grip2;

    // The braces fill LegPieces in the order of its fields. The four pointers have the same type,
    // so a swapped pair would compile and animate the wrong leg.
    addFighterAnimations(*animator,
                         {piece(BodyPart::UpLegLeft), piece(BodyPart::LowerLegLeft), piece(BodyPart::UpLegRight),
                          piece(BodyPart::LowerLegRight)},
                         tuning);
    return root;
}

// Sets up the layers, sounds and wound effects before it registers the six templates.
void registerFighters(engine::World& world) {
    applyLayers(world);
    registerSoundRecipes();  // the fighters' hit, landing and walking sounds
    registerWoundEffects(world);
    // The builders capture kind and left by value, because they can run after these loops have
    // ended.
    for (FighterKindId kind : {FighterKindId::Ragdoll, FighterKindId::Android, FighterKindId::Bambo})
        for (bool left : {true, false})
            world.registerTemplate(fighterTemplateName(kind, left), [kind, left] { return buildFighter(kind, left); });
}

}  // namespace content
