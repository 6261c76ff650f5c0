/*
 * Hits placed fighters and checks what a wound does to the whole fighter: the texture copies it
 * paints, the bleed-out that counts health down, the limbs that go limp, the effects that appear
 * and what is freed with the fighter. A test picks a piece by body part and lets damageTo turn a
 * wanted health into a damage, so that the hit lands in a chosen band. Health at or below the
 * painter's upper threshold wounds a piece; at or below the lower one it breaks the limb or kills.
 * Paint, limpness and effects are checked right after the hit, while the countdown needs frames to
 * run.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WoundFighterFixture.h"
#include "content/fighters/FighterSheet.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using game::BodyPart;

namespace {

// The twelve pieces of a fighter. The feet are absent because they are PixelColor objects, reached
// through foot(). Tests that expect the routine count to grow by 12 count one countdown for each
// entry here, so another part would change those numbers too.
constexpr BodyPart kAllParts[] = {BodyPart::Head,          BodyPart::Body1,          BodyPart::Body2,
                                  BodyPart::Body3,         BodyPart::UpHandLeft,     BodyPart::UpHandRight,
                                  BodyPart::LowerHandLeft, BodyPart::LowerHandRight, BodyPart::UpLegLeft,
                                  BodyPart::UpLegRight,    BodyPart::LowerLegLeft,   BodyPart::LowerLegRight};

const char* kindName(content::FighterKindId k) { return content::fighterKindName(k); }

// Compares by value, so two separate copies of one sheet count as equal. Tests that need separate
// objects compare the texture pointers instead.
bool sameTexels(const engine::Texture2D& a, const engine::Texture2D& b) { return a.pixels() == b.pixels(); }

// Collects names in a multiset because one hit can make two effects of the same name, as the break
// of a lower hand does with Effect_Bleed.
std::multiset<std::string> effectNames(engine::World& w) {
    std::multiset<std::string> out;
    w.forEachObject([&](engine::GameObject& o) {
        // With start 0, rfind can match only at the front, which makes this a prefix test. Objects
        // already asked to be destroyed are left out, so an effect that has ended does not count.
        if (!o.isDestroyRequested() && o.name().rfind("Effect_", 0) == 0) out.insert(o.name());
    });
    return out;
}

}  // namespace

// Each piece and foot must own a texture that starts as an exact copy of the fighter's sheet, and
// its sprite must be cut from that copy. A sprite still on a shared texture would miss the paint
// or show it on other fighters.
TEST_F(WoundFighterTest, FirstFrameGivesEveryPieceAndFootItsOwnCopy) {
    for (Kind kind : {Kind::Ragdoll, Kind::Android, Kind::Bambo}) {
        SCOPED_TRACE(kindName(kind));
        auto sheet = content::drawFighterSheet(kind, true);
        const content::KindArt& art = content::kindArt(kind);
        auto* a = place(kind, true, -10);
        auto* b = place(kind, true, 10);
        for (BodyPart part : kAllParts) {
            game::Blance* pa = piece(a, part);
            // An ASSERT leaves the whole test here, because the lines below dereference both
            // pointers.
            ASSERT_TRUE(pa && pa->texture);
            auto* r = pa->getComponent<engine::SpriteRenderer>();
            // The two fields, the renderer and the sprite must name one texture object. If one of
            // them lagged behind, a wound would be painted in one texture and shown from another.
            EXPECT_EQ(pa->characterTexture2D, pa->texture);
            EXPECT_EQ(r->mainTexture(), pa->texture);
            EXPECT_EQ(r->sprite()->texture(), pa->texture);
            EXPECT_NE(piece(b, part)->texture, pa->texture) << "each fighter paints its own copy";
            EXPECT_TRUE(sameTexels(*pa->texture, *sheet));

            // The art table is indexed by the number of the body part, so its order has to follow
            // the enum.
            const engine::RectInt want = art.pieces[static_cast<int>(part)].rect;
            engine::RectInt got = r->sprite()->rect();
            // Compared as vectors so that a failure prints the four numbers of both rectangles.
            EXPECT_EQ(std::vector<int>({got.x, got.y, got.w, got.h}),
                      std::vector<int>({want.x, want.y, want.w, want.h}));
            // The pivot is the middle of the rectangle for each piece except the Bambo and Android
            // heads, which have pivots of their own.
            engine::Vec2 pivot{0.5f, 0.5f};
            if (part == BodyPart::Head && kind == Kind::Bambo) pivot = {0.7488154f, 0.3152731f};
            if (part == BodyPart::Head && kind == Kind::Android) pivot = {0.6002179f, 0.3885452f};
            EXPECT_FLOAT_EQ(r->sprite()->pivot().x, pivot.x);
            EXPECT_FLOAT_EQ(r->sprite()->pivot().y, pivot.y);
            EXPECT_FLOAT_EQ(r->sprite()->pixelsPerUnit(), 100);
        }
        for (bool left : {true, false}) {
            game::PixelColor* f = foot(a, left);
            ASSERT_TRUE(f && f->texture);
            auto* r = f->getComponent<engine::SpriteRenderer>();
            EXPECT_EQ(r->mainTexture(), f->texture);
            EXPECT_EQ(r->sprite()->texture(), f->texture);
            EXPECT_EQ(f->characterTexture2D, f->texture);
            EXPECT_FLOAT_EQ(r->sprite()->pivot().x, 0.5f);
            EXPECT_TRUE(sameTexels(*f->texture, *sheet));
            EXPECT_EQ(r->sprite()->rect().x, art.foot.rect.x);
        }
        // Both feet use the same rectangle of the sheet, so with one shared texture a wound on
        // either foot would show on both.
        EXPECT_NE(foot(a, true)->texture, foot(a, false)->texture);
    }
}

TEST_F(WoundFighterTest, WoundsShowOnlyOnTheFighterHit) {
    auto* hit = place(Kind::Ragdoll, true, -10);
    auto* other = place(Kind::Ragdoll, true, 10);
    game::Blance* body1 = piece(hit, BodyPart::Body1);
    // 900 lies in the wound band of a Ragdoll's Body1, above 494 and not above 988, so the hit
    // paints the piece without killing.
    body1->TakeDamage_Stab(damageTo(body1, 900), 0);
    auto sheet = content::drawFighterSheet(Kind::Ragdoll, true);
    EXPECT_FALSE(sameTexels(*body1->texture, *sheet));
    EXPECT_TRUE(sameTexels(*piece(other, BodyPart::Body1)->texture, *sheet));
    // A fighter placed later copies a clean sheet.
    auto* later = place(Kind::Ragdoll, true, 20);
    EXPECT_TRUE(sameTexels(*piece(later, BodyPart::Body1)->texture, *sheet));
}

// The bleed-out counts the total down by 30 (150 for an Android) a step, one step a frame however
// long the frame, and kills at zero.
// The bleed-out steps at the rate it has at 60 frames a second, whatever the frame rate: a long
// frame makes up the steps it covered, a short one waits for the next nominal frame.
TEST_F(WoundFighterTest, BleedOutStepsToDeath) {
    struct Case {
        Kind kind;
        float total;
        float frame;
        int steps;  // steps to death, the first at once and then one per 1/60 s
    };
    // Steps are the total divided by the step size, rounded up: 3000 / 30 is 100, and 6500 / 150
    // is 43.3, so 44. From 31 the first step leaves 1 and the second ends it; from 30 the first
    // step already reaches zero. A frame of 0.05 s covers three steps, and one of 1/189 or 1/144 s
    // less than one.
    const Case cases[] = {
        {Kind::Ragdoll, 3000, kFrame, 100}, {Kind::Bambo, 3000, 0.05f, 100},  {Kind::Bambo, 3000, 1.0f / 189, 100},
        {Kind::Android, 6500, kFrame, 44},  {Kind::Android, 6500, 0.05f, 44}, {Kind::Android, 6500, 1.0f / 144, 44},
        {Kind::Ragdoll, 31, kFrame, 2},     {Kind::Ragdoll, 30, kFrame, 1},
    };
    float x = -60;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + std::to_string(c.total) + " dt " + std::to_string(c.frame));
        auto* cc = place(c.kind, true, x += 12);
        // Each piece counts down a total of its own, so they are set alike to make the expected
        // number of steps hold for whichever piece is looked at.
        for (BodyPart part : kAllParts) piece(cc, part)->healthyAll = c.total;
        game::Blance* head = piece(cc, BodyPart::Head);
        double start = world.time();
        head->TakeHeal();  // the first step runs at once
        int frameCount = 0;
        // The cap turns a fighter that never dies into failed checks instead of an endless loop.
        // With a total of 30 the fighter is dead before the loop, which then does not run.
        while (!cc->isDie && frameCount < 10000) {
            EXPECT_GT(head->healthyAll, 0);
            frames(1, c.frame);
            ++frameCount;
        }
        // The first step takes no time, so 100 steps span 99 intervals, 1.65 s, and 44 steps span
        // 43, about 0.717 s.
        double nominal = (c.steps - 1) * (1.0 / 60);
        double took = world.time() - start;
        // Death is noticed only after a frame, so it may come up to one frame late: at 0.05 s a
        // frame, 100 steps must end between 1.65 and 1.70 s. The 1e-3 allows for rounding in the
        // summed time.
        EXPECT_GE(took, nominal - 1e-3);
        EXPECT_LT(took, nominal + c.frame + 1e-3);
        // At kFrame each frame carries exactly one step; the 1 added is the step that TakeHeal ran
        // itself.
        if (c.frame == kFrame) { EXPECT_EQ(frameCount + 1, c.steps); }
        for (BodyPart part : kAllParts) {
            EXPECT_LE(piece(cc, part)->healthyAll, 0);
            EXPECT_FALSE(piece(cc, part)->enabled()) << "every piece goes limp";
        }
    }
}

// The countdown follows the scaled clock. Ten frames at scale 0 take nothing off, and they are not
// made up later: the first frame after resuming costs a single step of 30.
TEST_F(WoundFighterTest, BleedOutPausesWithTheClock) {
    auto* cc = place(Kind::Ragdoll, true, 0);
    game::Blance* head = piece(cc, BodyPart::Head);
    head->TakeHeal();
    // Read after TakeHeal, so the step that runs at once is already taken off.
    float after = head->healthyAll;
    world.setTimeScale(0);
    frames(10);
    EXPECT_EQ(head->healthyAll, after);
    world.setTimeScale(1);
    frames(1);
    EXPECT_EQ(head->healthyAll, after - 30);
}

TEST_F(WoundFighterTest, BleedOutStartsOnceFromAVitalWoundOrABreak) {
    auto* cc = place(Kind::Ragdoll, true, 0);
    // Read after placing, so that routines running before the first hit are not counted.
    size_t routines = world.routineCount();

    // A limb in its wound band bleeds nothing.
    game::Blance* arm = piece(cc, BodyPart::UpHandLeft);
    // 300 is just under the upper arm's upper threshold of 309 and well above its lower one, 155.
    arm->TakeDamage_Stab(damageTo(arm, 300), 0);
    EXPECT_FALSE(cc->isHealAll);
    for (BodyPart part : kAllParts) EXPECT_FALSE(piece(cc, part)->isReduceHeal);
    EXPECT_TRUE(arm->enabled());

    // A head wound starts the countdown on every piece, once.
    game::Blance* head = piece(cc, BodyPart::Head);
    // 250 is inside the head's wound band, which runs from above 130 up to 260. The extra damage
    // of 1 further down keeps it there, and 1000 is inside Body2's band, above 618 and up to 1235,
    // so none of these hits kills.
    head->TakeDamage_Stab(damageTo(head, 250), 0);
    EXPECT_TRUE(cc->isHealAll);
    for (BodyPart part : kAllParts) EXPECT_TRUE(piece(cc, part)->isReduceHeal);
    // One routine for each piece. A second start would show as twelve more.
    EXPECT_EQ(world.routineCount(), routines + 12);
    head->TakeDamage_Stab(1, 0);
    piece(cc, BodyPart::Body2)->TakeDamage_Stab(damageTo(piece(cc, BodyPart::Body2), 1000), 0);
    EXPECT_EQ(world.routineCount(), routines + 12) << "later wounds start no second countdown";
    EXPECT_FALSE(cc->isDie);
}

// A vital piece brought to its lower threshold kills directly. That isHealAll stays false shows
// that the death did not come through the countdown.
TEST_F(WoundFighterTest, AVitalPieceStraightToItsLowerBandDiesWithoutBleeding) {
    for (BodyPart part : {BodyPart::Head, BodyPart::Body1, BodyPart::Body2, BodyPart::Body3}) {
        auto* cc = place(Kind::Ragdoll, false, 5.f * static_cast<int>(part));
        game::Blance* p = piece(cc, part);
        // The threshold itself belongs to the lower band, so landing exactly on it is enough.
        p->TakeDamage_Stab(damageTo(p, painterOf(Kind::Ragdoll, part).lower), 0);
        EXPECT_TRUE(cc->isDie) << content::bodyPartName(part);
        EXPECT_FALSE(cc->isHealAll);
        for (BodyPart q : kAllParts) EXPECT_FALSE(piece(cc, q)->enabled());
    }
}

// A hit that brings a limb to its lower threshold breaks that limb (an upper limb takes the part
// below with it) and nothing else, and starts the bleed-out.
TEST_F(WoundFighterTest, ALowerThresholdLimbHitBreaksExactlyThatLimb) {
    // The key is the limb that is hit, the value the pieces that must be disabled by it. A broken
    // lower limb leaves the upper one working.
    const std::map<BodyPart, std::set<BodyPart>> limp = {
        {BodyPart::UpHandLeft, {BodyPart::UpHandLeft, BodyPart::LowerHandLeft}},
        {BodyPart::LowerHandLeft, {BodyPart::LowerHandLeft}},
        {BodyPart::UpLegLeft, {BodyPart::UpLegLeft, BodyPart::LowerLegLeft}},
        {BodyPart::LowerLegLeft, {BodyPart::LowerLegLeft}},
        {BodyPart::UpHandRight, {BodyPart::UpHandRight, BodyPart::LowerHandRight}},
        {BodyPart::LowerHandRight, {BodyPart::LowerHandRight}},
        {BodyPart::UpLegRight, {BodyPart::UpLegRight, BodyPart::LowerLegRight}},
        {BodyPart::LowerLegRight, {BodyPart::LowerLegRight}},
    };
    float x = -90;
    for (Kind kind : {Kind::Ragdoll, Kind::Android, Kind::Bambo}) {
        for (auto& [part, expected] : limp) {
            SCOPED_TRACE(std::string(kindName(kind)) + " " + content::bodyPartName(part));
            auto* cc = place(kind, true, x += 7);
            game::Blance* p = piece(cc, part);
            p->TakeDamage_Stab(damageTo(p, painterOf(kind, part).lower), 0);
            // Looks at all twelve pieces, so a break that reaches the other side or the body fails
            // just as one that misses the part below.
            for (BodyPart q : kAllParts)
                EXPECT_EQ(piece(cc, q)->enabled(), !expected.count(q)) << content::bodyPartName(q);
            EXPECT_TRUE(cc->isHealAll);
            EXPECT_FALSE(cc->isDie);
            // Later hits on the broken limb repeat its lower band; it stays limp.
            p->TakeDamage_Stab(1, 0);
            EXPECT_FALSE(p->enabled());
        }
    }
}

// A piece missing its foot, a limb reference or its texture skips only the step that needs it: the
// hit still lowers its health, starts the bleed-out, breaks the limb and uploads what it has.
TEST_F(WoundFighterTest, MissingReferencesSkipOnlyTheirStep) {
    // remove takes one reference away after the fighter is placed, and limp lists what the hit
    // must still disable without it.
    struct Case {
        const char* what;
        BodyPart part;
        bool lowerBand;
        std::function<void(game::CharacterController*, game::Blance*)> remove;
        std::set<BodyPart> limp;
    };
    // On an upper arm, emptying bla_Lowhand_L spares the part below; on the lower arm itself,
    // emptying bla_Lowhand_R leaves nothing to disable, hence the empty set. The two wound band
    // rows have empty sets because only the lower band makes a limb go limp.
    const Case cases[] = {
        {"foot gone",
         BodyPart::LowerLegLeft,
         true,
         [](auto* cc, auto*) { engine::destroy(&foot(cc, true)->gameObject()); },
         {BodyPart::LowerLegLeft}},
        {"foot without a texture",
         BodyPart::LowerLegRight,
         false,
         [](auto* cc, auto*) { foot(cc, false)->texture.reset(); },
         {}},
        {"no upper limb for the second bleed",
         BodyPart::LowerLegRight,
         true,
         [](auto*, auto* p) { p->bla_Upleg_R = {}; },
         {BodyPart::LowerLegRight}},
        {"no limb below",
         BodyPart::UpHandLeft,
         true,
         [](auto*, auto* p) { p->bla_Lowhand_L = {}; },
         {BodyPart::UpHandLeft}},
        {"no limb to disable", BodyPart::LowerHandRight, true, [](auto*, auto* p) { p->bla_Lowhand_R = {}; }, {}},
        {"no texture, wound band", BodyPart::Head, false, [](auto*, auto* p) { p->texture.reset(); }, {}},
        {"no texture, lower band",
         BodyPart::UpLegLeft,
         true,
         [](auto*, auto* p) { p->texture.reset(); },
         {BodyPart::UpLegLeft, BodyPart::LowerLegLeft}},
    };
    float x = -60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* cc = place(Kind::Ragdoll, true, x += 12);
        game::Blance* p = piece(cc, c.part);
        c.remove(cc, p);
        const auto& spec = painterOf(Kind::Ragdoll, c.part);
        float after = c.lowerBand ? spec.lower : spec.upper;
        // A piece without a texture has no version to compare, and the upload check below is
        // skipped for it.
        uint64_t version = p->texture ? p->texture->version() : 0;
        size_t routines = world.routineCount();
        float total = p->healthyAll;

        p->TakeDamage(damageTo(p, after), 0);

        EXPECT_FLOAT_EQ(p->healthy, after);
        if (p->texture) { EXPECT_EQ(p->texture->version(), version + 1) << "uploaded"; }
        for (BodyPart q : kAllParts) EXPECT_EQ(piece(cc, q)->enabled(), !c.limp.count(q)) << content::bodyPartName(q);
        EXPECT_FALSE(cc->isDie);
        // A broken limb starts the countdown and so does a head wound, but a lower leg that is
        // only wounded does not.
        bool bleeds = c.lowerBand || c.part == BodyPart::Head;
        EXPECT_EQ(cc->isHealAll, bleeds);
        EXPECT_EQ(world.routineCount(), routines + (bleeds ? 12 : 0));
        frames(1);
        // One step ran within the hit and one in the frame, which is 2 x 30 for a Ragdoll.
        if (bleeds) { EXPECT_FLOAT_EQ(p->healthyAll, total - 60) << "two steps of the countdown"; }
    }
}

// A wound on a lower leg must also be painted on the foot of the same side, in that foot's own
// texture.
TEST_F(WoundFighterTest, LowerLegWoundsShowOnTheirOwnFoot) {
    for (Kind kind : {Kind::Ragdoll, Kind::Android, Kind::Bambo}) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(kindName(kind)) + (left ? " left" : " right"));
            auto* cc = place(kind, true, left ? -20.f : 20.f);
            auto sheet = content::drawFighterSheet(kind, true);
            const engine::RectInt footRect = content::kindArt(kind).foot.rect;
            game::Blance* leg = piece(cc, left ? BodyPart::LowerLegLeft : BodyPart::LowerLegRight);
            game::PixelColor* hurt = foot(cc, left);
            game::PixelColor* other = foot(cc, !left);

            // The version grows with uploads, so a higher number shows that the paint was sent on
            // and not merely written to the pixels.
            int uploads = static_cast<int>(hurt->texture->version());
            leg->TakeDamage_Stab(damageTo(leg, painterOf(kind, leg->body).upper), 0);
            EXPECT_GT(static_cast<int>(hurt->texture->version()), uploads);
            // Scans the whole sheet, not just the foot's rectangle, to catch stray paint. The
            // count keeps the test from passing on a foot that was not painted at all.
            int changed = 0;
            for (int y = 0; y < sheet->height(); ++y)
                for (int x = 0; x < sheet->width(); ++x)
                    if (hurt->texture->getPixel(x, y) != sheet->getPixel(x, y)) {
                        ++changed;
                        EXPECT_TRUE(x >= footRect.x && x < footRect.x + footRect.w && y >= footRect.y &&
                                    y < footRect.y + footRect.h)
                            << "inside the foot's picture: " << x << "," << y;
                    }
            EXPECT_GT(changed, 0);
            EXPECT_TRUE(sameTexels(*other->texture, *sheet)) << "the other foot is untouched";
        }
    }
}

TEST_F(WoundFighterTest, HitsAndBleedsShowParticleEffects) {
    struct Case {
        Kind kind;
        bool leftFighter;
        BodyPart part;
        bool withEffect;  // TakeDamage rather than TakeDamage_Stab
        bool lowerBand;
        std::multiset<std::string> effects;
    };
    // The first two rows differ only in the method called: TakeDamage adds Effect_Hit,
    // TakeDamage_Stab does not. For a Bambo limb, the side the fighter is on chooses between the
    // small and the big effect.
    const Case cases[] = {
        {Kind::Ragdoll, true, BodyPart::Head, true, false, {"Effect_Hit", "Effect_Bleed"}},
        {Kind::Ragdoll, true, BodyPart::Head, false, false, {"Effect_Bleed"}},
        {Kind::Android, true, BodyPart::Body1, false, false, {}},
        {Kind::Android, true, BodyPart::Body1, false, true, {"Effect_Bleed"}},  // the death
        {Kind::Bambo, true, BodyPart::UpLegLeft, false, false, {"Effect_BamboSmall"}},
        {Kind::Bambo, false, BodyPart::UpLegLeft, false, false, {"Effect_BamboBig"}},
        {Kind::Bambo, true, BodyPart::Body2, false, true, {}},  // a Bambo dies without bleeding
        {Kind::Ragdoll, true, BodyPart::LowerHandRight, false, true, {"Effect_Bleed", "Effect_Bleed"}},  // the break
    };
    float x = -80;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + content::bodyPartName(c.part));
        auto* cc = place(c.kind, c.leftFighter, x += 15);
        // No frame runs between the rows, so effects of earlier hits may still be there; only the
        // difference belongs to this hit.
        auto before = effectNames(world);
        game::Blance* p = piece(cc, c.part);
        const auto& spec = painterOf(c.kind, c.part);
        int damage = damageTo(p, c.lowerBand ? spec.lower : spec.upper);
        if (c.withEffect) p->TakeDamage(damage, 0);
        else p->TakeDamage_Stab(damage, 0);
        auto after = effectNames(world);
        // Erasing through an iterator removes one copy of a name, where erasing by value would
        // remove them all. Each name must be found for this to be valid, which holds because no
        // frame passes between the two readings to end an effect.
        for (auto& n : before) after.erase(after.find(n));
        EXPECT_EQ(after, c.effects);
    }
    // They show: each has an emitter whose burst is out after a frame.
    frames(1);
    auto* effect = world.find("Effect_Bleed");
    ASSERT_NE(effect, nullptr);
    auto* emitter = effect->getComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_GT(emitter->particles().size(), 0u);
    // And they end on their own.
    frames(90);
    EXPECT_TRUE(effectNames(world).empty());
}

// Placing and destroying fighters leaves no texture copy behind, bleeding or not.
TEST_F(WoundFighterTest, TextureCopiesAreFreedWithTheirFighter) {
    // Weak pointers watch the textures without keeping them alive; shared ones would themselves
    // hold every copy.
    std::vector<std::weak_ptr<engine::Texture2D>> copies;
    auto hitHead = [&](game::CharacterController* cc, Kind kind) {
        game::Blance* head = piece(cc, BodyPart::Head);
        head->TakeDamage(damageTo(head, painterOf(kind, BodyPart::Head).upper), 0);
    };
    // A first fighter makes the objects the sounds play on.
    auto* first = place(Kind::Ragdoll, true, 0);
    hitHead(first, Kind::Ragdoll);
    engine::destroy(&first->gameObject());
    frames(90);
    // The baseline is read once the first fighter and its effects are gone while the sound objects
    // remain, so the final count can be compared exactly.
    size_t objects = world.objectCount();
    // Kinds repeat every three rounds and hits every two, so within six rounds each kind is
    // destroyed both wounded and unhurt. The cast relies on the three kinds being numbered 0 to 2.
    for (int i = 0; i < 100; ++i) {
        auto* cc = place(static_cast<Kind>(i % 3), i % 2 == 0, 0);
        for (BodyPart part : kAllParts) copies.push_back(piece(cc, part)->texture);
        for (bool left : {true, false}) copies.push_back(foot(cc, left)->texture);
        // The head wound starts the countdown, so this fighter is destroyed with its routines
        // still running, and they must not hold on to a texture.
        if (i % 2) hitHead(cc, static_cast<Kind>(i % 3));
        engine::destroy(&cc->gameObject());
        frames(1);
        // One frame after the request, the fourteen copies of this fighter, twelve pieces and two
        // feet, must have expired along with those of the fighters before it.
        size_t live = std::count_if(copies.begin(), copies.end(), [](auto& w) { return !w.expired(); });
        ASSERT_EQ(live, 0u) << "after fighter " << i;
    }
    frames(90);  // the effects of the hits end
    EXPECT_EQ(world.objectCount(), objects);
}
