/*
 * Checks the sprite sheets and the assembled fighters of three kinds against fixed numbers.
 * kPainted holds the texel areas that wounds use; the first test requires the art's rectangles to
 * contain them, then requires the sprites of a placed fighter to use those same rectangles. The
 * next test draws the sheets for both sides and compares their pixels. The last two place fighters
 * through the fixture and inspect hierarchy, tags, layers, joints and the idle state. A change to
 * a sheet's layout has to keep the art table and kPainted in step.
 */
#include "FighterFixture.h"

#include "content/fighters/FighterSheet.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "fighters/FighterNames.h"

using game::BodyPart;

namespace {

// Both ends belong to the area, so its width is x1 - x0 + 1: the pair 0, 13 stands for 14 texels.
struct Cells {
    int x0, x1, y0, y1;  // inclusive
};

// Texels the wounds of each kind are painted into (with the one-texel shift of the speckles).
struct KindCells {
    content::FighterKindId kind;
    // One limb area serves the left and the right piece alike; the first test checks both against
    // the same cells.
    Cells head, body1, body2, body3, upHand, lowHand, upLeg, lowLeg, foot;
};
const KindCells kPainted[] = {
    {content::FighterKindId::Ragdoll,
     {0, 13, 41, 54},
     {1, 12, 28, 39},
     {1, 12, 15, 26},
     {1, 12, 0, 13},
     {19, 24, 22, 38},
     {19, 24, 5, 22},
     {31, 36, 26, 44},
     {31, 36, 5, 24},
     {31, 40, 0, 5}},
    {content::FighterKindId::Android,
     {4, 17, 41, 54},
     {5, 16, 28, 39},
     {5, 16, 15, 26},
     {5, 16, 0, 13},
     {23, 28, 22, 38},
     {23, 28, 5, 20},
     {35, 40, 26, 44},
     {35, 40, 5, 24},
     {34, 49, 0, 3}},
    {content::FighterKindId::Bambo,
     {22, 30, 41, 56},
     {23, 29, 30, 39},
     {22, 29, 15, 26},
     {22, 29, 0, 9},
     {37, 40, 22, 38},
     {37, 40, 5, 20},
     {52, 55, 26, 43},
     {50, 55, 5, 24},
     {47, 60, 0, 3}},
};

// The rectangle stores an origin and a size, so its last texel is x + w - 1. For cells 0 to 13, a
// rectangle at x 0 with w 14 passes because 0 + 14 - 1 is 13, while w 13 fails.
bool covers(engine::RectInt r, Cells c) {
    return r.x <= c.x0 && r.x + r.w - 1 >= c.x1 && r.y <= c.y0 && r.y + r.h - 1 >= c.y1;
}

// Counts texels that lean clearly to green or to red. The difference is signed, so a grey texel
// gives 0 and one of the opposite colour a negative value; exactly 40 is not counted. Fully
// transparent texels are skipped whatever colour they store.
int colourCount(const engine::Texture2D& t, bool green) {
    int n = 0;
    for (auto& p : t.pixels()) {
        if (p.a == 0) continue;
        int d = green ? p.g - p.r : p.r - p.g;
        n += d > 40;
    }
    return n;
}

}  // namespace

class TemplateTest : public FighterTest {};

TEST_F(TemplateTest, EveryPieceShowsTheTexelsItsWoundsArePaintedInto) {
    for (const KindCells& k : kPainted) {
        const content::KindArt& art = content::kindArt(k.kind);
        // The number behind BodyPart is the index into pieces, so the enum order and the order of
        // the art table must agree.
        auto rect = [&](BodyPart p) { return art.pieces[static_cast<int>(p)].rect; };
        std::pair<BodyPart, Cells> rows[] = {{BodyPart::Head, k.head},
                                             {BodyPart::Body1, k.body1},
                                             {BodyPart::Body2, k.body2},
                                             {BodyPart::Body3, k.body3},
                                             {BodyPart::UpHandLeft, k.upHand},
                                             {BodyPart::UpHandRight, k.upHand},
                                             {BodyPart::LowerHandLeft, k.lowHand},
                                             {BodyPart::LowerHandRight, k.lowHand},
                                             {BodyPart::UpLegLeft, k.upLeg},
                                             {BodyPart::UpLegRight, k.upLeg},
                                             {BodyPart::LowerLegLeft, k.lowLeg},
                                             {BodyPart::LowerLegRight, k.lowLeg}};
        for (auto& [part, cells] : rows)
            EXPECT_TRUE(covers(rect(part), cells))
                << content::fighterKindName(k.kind) << " " << content::bodyPartName(part);
        // The foot has a rectangle of its own outside pieces, so it cannot be one of the rows
        // above.
        EXPECT_TRUE(covers(art.foot.rect, k.foot)) << content::fighterKindName(k.kind) << " foot";

        // The placed fighter shows exactly these rectangles of its sheet.
        auto* c = place(k.kind, true, 0);
        for (auto& [part, cells] : rows) {
            auto* sr = piece(c, part)->getComponent<engine::SpriteRenderer>();
            // A missing renderer or sprite ends the test here, before the next lines follow the
            // pointer.
            ASSERT_TRUE(sr && sr->sprite());
            EXPECT_EQ(sr->sprite()->rect(), rect(part));
            EXPECT_EQ(sr->sprite()->pixelsPerUnit(), 100);
        }
    }
}

TEST_F(TemplateTest, SheetsWearTheSideColourAndTheKindsLookApart) {
    using K = content::FighterKindId;
    std::shared_ptr<engine::Texture2D> left[3], right[3];
    for (int k = 0; k < 3; ++k) {
        left[k] = content::drawFighterSheet(static_cast<K>(k), true);
        right[k] = content::drawFighterSheet(static_cast<K>(k), false);
        EXPECT_EQ(left[k]->width(), content::kSheetSize);
        EXPECT_GT(colourCount(*left[k], true), 40) << k;
        EXPECT_EQ(colourCount(*left[k], false), 0) << k;
        EXPECT_GT(colourCount(*right[k], false), 40) << k;
        EXPECT_EQ(colourCount(*right[k], true), 0) << k;
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            int differ = 0;
            // Texels are compared at equal index, which needs sheets of equal size. The pairs
            // visited are 0-1, 0-2 and 1-2.
            for (size_t i = 0; i < left[a]->pixels().size(); ++i)
                differ += !(left[a]->pixels()[i] == left[b]->pixels()[i]);
            EXPECT_GT(differ, 500) << a << " vs " << b;
        }
}

TEST_F(TemplateTest, TwelvePiecesWithFlagsHingesAndAMirroredRightSide) {
    for (Kind kind : {Kind::Ragdoll, Kind::Android, Kind::Bambo}) {
        for (bool left : {true, false}) {
            // The six fighters stay in the world after their turn in the loop, so the scale check
            // at the end covers both sides of the three kinds.
            auto* c = place(kind, left, left ? -5.f : 5.f);
            engine::GameObject& root = c->gameObject();
            EXPECT_EQ(root.tag(), left ? game::tag::FighterLeft : game::tag::FighterRight);
            ASSERT_EQ(c->body.size(), 12u);
            EXPECT_EQ(&root.transform().child(1)->gameObject(), &c->Body1->gameObject());
            EXPECT_EQ(c->isRagdoll, kind == Kind::Ragdoll);
            EXPECT_EQ(c->isAndroid, kind == Kind::Android);
            EXPECT_EQ(c->isBambo, kind == Kind::Bambo);
            EXPECT_EQ(c->isPlayer_Left, left);
            int hinges = 0;
            for (auto& o : c->body) {
                EXPECT_EQ(o->layer(), left ? game::layer::PlayerLeft : game::layer::PlayerRight);
                EXPECT_EQ(o->tag(), left ? game::tag::BodyLeft : game::tag::BodyRight);
                auto* b = o->getComponent<game::Blance>();
                ASSERT_TRUE(b);
                EXPECT_EQ(b->player.get(), c);
                EXPECT_EQ(b->blance.size(), 12u);
                // Despite their names, these two flags are expected on all twelve pieces of the
                // kind; the two ending in _Head are true for the head piece alone.
                EXPECT_EQ(b->isHead_Android, kind == Kind::Android);
                EXPECT_EQ(b->isHead_BamBo, kind == Kind::Bambo);
                EXPECT_EQ(b->isHead_Android_Head, kind == Kind::Android && b->body == BodyPart::Head);
                EXPECT_EQ(b->isHead_BamBo_Head, kind == Kind::Bambo && b->body == BodyPart::Head);
                if (auto* h = o->getComponent<engine::HingeJoint2D>()) {
                    ++hinges;
                    EXPECT_FALSE(h->useLimits());
                }
            }
            EXPECT_EQ(hinges, 11);
        }
    }
    frames(1);
    for (auto* c : world.findObjectsOfType<game::CharacterController>())
        for (auto& o : c->body) EXPECT_EQ(o->transform().localScale().x, c->isPlayer_Left ? 10.f : -10.f);
}

TEST_F(TemplateTest, StandsFrozenInTheIdlePoseUntilTheBattle) {
    auto* c = place(Kind::Ragdoll, true, 0);
    frames(1);
    ASSERT_TRUE(c->anim);
    EXPECT_EQ(c->anim->currentState(), game::names::kIdleState);
    // Speed 0 holds the animator on the idle state without playing it.
    EXPECT_EQ(c->anim->speed(), 0);
    for (auto& o : c->body) EXPECT_EQ(o->getComponent<engine::Rigidbody2D>()->gravityScale(), 6);
}
