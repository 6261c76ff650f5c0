// Wounds of a body piece: each hit goes through its kind's painter (fighters/wounds/PainterTable),
// which lowers the piece's health, paints its private texture, bleeds the fighter out, breaks the
// limb or kills the fighter. A piece missing its texture, foot or limb references skips only the
// step that needs them.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "fighters/PixelColor.h"
#include "fighters/wounds/TextureCopy.h"
#include "fighters/wounds/WoundPainter.h"

namespace game {

namespace {

using wounds::PieceGroup;
using wounds::WoundKind;
using P = PieceGroup;
constexpr WoundKind kR = WoundKind::Ragdoll, kA = WoundKind::Android, kB = WoundKind::Bambo;

constexpr float kBleedStep = 30;
constexpr float kBleedStepAndroid = 150;
constexpr double kBleedWait = 0.01;
constexpr double kStepSlack = 1e-3;  // the game clock sums float frames

// Sprite pivots of the two heads whose picture does not sit centred on the hinge.
constexpr engine::Vec2 kBamboHeadPivot{0.7488154f, 0.3152731f};
constexpr engine::Vec2 kAndroidHeadPivot{0.6002179f, 0.3885452f};

class PieceActions final : public wounds::WoundActions {
public:
    PieceActions(Blance& b, WoundKind kind, bool left) : b_(b), kind_(kind), left_(left) {}

    void takeHeal() override { b_.TakeHeal(); }
    void bleedHook() override { b_.Spawn_Effect(b_.Effect_Bleed, b_.transform()); }
    void bamboHook() override {
        const CharacterController* p = b_.player.get();
        if (!p || p->isPlayer_Left) b_.Spawn_EffectSmall_Bombo(b_.effect_S_L, b_.transform());
        else b_.Spawn_EffectBig_Bombo(b_.effect_S_R, b_.transform());
    }
    void foot(bool broken) override {
        // The body's own left or right foot, not a battle side.
        PixelColor* f = (left_ ? b_.pixel_L : b_.pixel_R).get();
        if (!f) return;
        switch (kind_) {
        case WoundKind::Ragdoll: f->LowLeg_Ragdoll(broken); break;
        case WoundKind::Android: f->Leg_Android(broken); break;
        case WoundKind::Bambo: f->Leg_Bambo(broken); break;
        }
    }
    void dead() override { b_.Dead(); }
    void breakBody() override { b_.Break_Body(left_); }

private:
    Blance& b_;
    WoundKind kind_;
    bool left_;
};

void paintPiece(Blance& b, WoundKind kind, PieceGroup piece, int damage, bool left) {
    wounds::WoundCanvas canvas{b.texture.get(), {b.red1a, b.red2a, b.red3a}, &b.colo};
    PieceActions actions(b, kind, left);
    wounds::runPainter(wounds::painterSpec(kind, piece), damage, b.healthy, canvas, actions);
}

void spawnAt(const engine::Template& effect, engine::Vec2 position) {
    if (!effect) return;
    engine::World& w = engine::world();
    if (w.isTearingDown() || !w.hasTemplate(effect.name)) return;
    w.instantiate(effect, position);
}

}  // namespace

// ---------------------------------------------------------------- painters

// The painter is the table's entry for the fighter's kind and the piece's group; the named
// painters below are thin entries of the same table.
void Blance::paint(int damage) {
    WoundKind kind = isHead_Android ? kA : isHead_BamBo ? kB : kR;
    paintPiece(*this, kind, wounds::pieceGroupOf(body), damage, isLeftLimb(body));
}

void Blance::Head_Ragdoll(int d) { paintPiece(*this, kR, P::Head, d, false); }
void Blance::Body1_Ragdoll(int d) { paintPiece(*this, kR, P::Body1, d, false); }
void Blance::Body2_Ragdoll(int d) { paintPiece(*this, kR, P::Body2, d, false); }
void Blance::Body3_Ragdoll(int d) { paintPiece(*this, kR, P::Body3, d, false); }
void Blance::UpHand_Ragdoll(int d, bool left) { paintPiece(*this, kR, P::UpHand, d, left); }
void Blance::LowerHand_Ragdoll(int d, bool left) { paintPiece(*this, kR, P::LowHand, d, left); }
void Blance::UpLeg_Ragdoll(int d, bool left) { paintPiece(*this, kR, P::UpLeg, d, left); }
void Blance::LowLeg_Ragdoll(int d, bool left) { paintPiece(*this, kR, P::LowLeg, d, left); }

void Blance::Head_Anroid(int d) { paintPiece(*this, kA, P::Head, d, false); }
void Blance::Body1_Anroid(int d) { paintPiece(*this, kA, P::Body1, d, false); }
void Blance::Body2_Anroid(int d) { paintPiece(*this, kA, P::Body2, d, false); }
void Blance::Body3_Anroid(int d) { paintPiece(*this, kA, P::Body3, d, false); }
void Blance::UpHand_Android(int d, bool left) { paintPiece(*this, kA, P::UpHand, d, left); }
void Blance::LowHand_Androi(int d, bool left) { paintPiece(*this, kA, P::LowHand, d, left); }
void Blance::UpLeg_Android(int d, bool left) { paintPiece(*this, kA, P::UpLeg, d, left); }
void Blance::LowLeg_Android(int d, bool left) { paintPiece(*this, kA, P::LowLeg, d, left); }

void Blance::Head_BamBo(int d) { paintPiece(*this, kB, P::Head, d, false); }
void Blance::Body1_Bambo(int d) { paintPiece(*this, kB, P::Body1, d, false); }
void Blance::Body2_Bambo(int d) { paintPiece(*this, kB, P::Body2, d, false); }
void Blance::Body3_Bambo(int d) { paintPiece(*this, kB, P::Body3, d, false); }
void Blance::UpHand_Bambo(int d, bool left) { paintPiece(*this, kB, P::UpHand, d, left); }
void Blance::LowHand_Bambo(int d, bool left) { paintPiece(*this, kB, P::LowHand, d, left); }
void Blance::UpLeg_Bambo(int d, bool left) { paintPiece(*this, kB, P::UpLeg, d, left); }
void Blance::LowLeg_Bambo(int d, bool left) { paintPiece(*this, kB, P::LowLeg, d, left); }

// ---------------------------------------------------------------- bleed-out

void Blance::TakeHeal() {
    CharacterController* p = player.get();
    if (p && p->isHealAll) return;
    if (!isReduceHeal) {
        // Every piece counts its own copy of the total down, so all of them reach zero together.
        for (auto& ref : blance) {
            Blance* piece = ref.get();
            if (!piece) continue;
            piece->startRoutine(piece->ReduceHeal(piece->healthyAll));
            piece->isReduceHeal = true;
        }
    }
    if (p) p->isHealAll = true;
}

engine::Routine Blance::ReduceHeal(float vaTimer) {
    // The wait resumes at most once a frame: the steps go at the rate they have at 60 frames a
    // second, so a frame makes up for every nominal frame of game time it covered.
    const double start = engine::Time::time();
    long done = 0;
    float timeWaiting = vaTimer;
    while (timeWaiting > 0) {
        long due = 1 + static_cast<long>((engine::Time::time() - start) / engine::Time::kNominalFrame + kStepSlack);
        for (; done < due && timeWaiting > 0; ++done) {
            timeWaiting -= isHead_Android ? kBleedStepAndroid : kBleedStep;
            healthyAll = timeWaiting;
            if (timeWaiting <= 0) Dead();
        }
        co_await engine::wait(kBleedWait);
    }
}

void Blance::Heal_All() { startRoutine(ReduceHeal(healthyAll)); }

// ---------------------------------------------------------------- limb breaking

namespace {

// One row of the limb-breaking table: the piece and side flag it answers to, the pieces that go
// limp, where the second bleed shows (an entry of the piece list for an upper limb, the upper
// limb for a lower one) and the fighter's hook.
struct BreakRow {
    BodyPart part;
    bool left;
    engine::Ref<Blance> Blance::*limp;
    engine::Ref<Blance> Blance::*limpBelow;  // null for a lower limb
    int listedAnchor;                        // -1: use `anchor`
    engine::Ref<Blance> Blance::*anchor;
    void (CharacterController::*hook)();
};

using B = Blance;
using CC = CharacterController;
constexpr BreakRow kBreakRows[] = {
    {BodyPart::UpHandLeft, true, &B::bla_Uphand_L, &B::bla_Lowhand_L, 1, nullptr, &CC::Break_UpHand_L},
    {BodyPart::LowerHandLeft, true, &B::bla_Lowhand_L, nullptr, -1, &B::bla_Uphand_L, &CC::Break_LowHand_L},
    {BodyPart::UpLegLeft, true, &B::bla_Upleg_L, &B::bla_Lowleg_L, 3, nullptr, &CC::Break_UpLeg_L},
    {BodyPart::LowerLegLeft, true, &B::bla_Lowleg_L, nullptr, -1, &B::bla_Upleg_L, &CC::Break_LowLeg_L},
    {BodyPart::UpHandRight, false, &B::bla_Uphand_R, &B::bla_Lowhand_R, 1, nullptr, &CC::Break_UpHand_R},
    {BodyPart::LowerHandRight, false, &B::bla_Lowhand_R, nullptr, -1, &B::bla_Uphand_R, &CC::Break_LowHand_R},
    {BodyPart::UpLegRight, false, &B::bla_Upleg_R, &B::bla_Lowleg_R, 3, nullptr, &CC::Break_UpLeg_R},
    {BodyPart::LowerLegRight, false, &B::bla_Lowleg_R, nullptr, -1, &B::bla_Upleg_R, &CC::Break_LowLeg_R},
};

}  // namespace

void Blance::Break_Body(bool left) {
    const BreakRow* row = nullptr;
    for (const BreakRow& r : kBreakRows)
        if (r.part == body && r.left == left) row = &r;
    if (!row) return;

    Blance* anchor = nullptr;
    if (row->listedAnchor >= 0) {
        if (static_cast<size_t>(row->listedAnchor) < blance.size()) anchor = blance[row->listedAnchor].get();
    } else {
        anchor = (this->*(row->anchor)).get();
    }
    Spawn_Effect(Effect_Bleed, transform());
    if (anchor) Spawn_Effect(Effect_Bleed, anchor->transform());

    // Its balance stops: the limb hangs from its hinges while the rest of the fighter fights on.
    if (Blance* b = (this->*(row->limp)).get()) b->setEnabled(false);
    if (row->limpBelow)
        if (Blance* b = (this->*(row->limpBelow)).get()) b->setEnabled(false);
    if (CharacterController* p = player.get()) (p->*(row->hook))();
}

// ---------------------------------------------------------------- texture copy

std::vector<std::string> Blance::missingFields() const {
    const auto* renderer = getComponent<engine::SpriteRenderer>();
    if (renderer && renderer->sprite()) return {};
    return {"SpriteRenderer with a sprite"};
}

void Blance::UpdateCharacterTexture() {
    auto* renderer = getComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return;
    characterTexture2D = CopyTexture2D(renderer->sprite()->texture());
    engine::Vec2 pivot{0.5f, 0.5f};
    if (isHead_BamBo_Head) pivot = kBamboHeadPivot;
    else if (isHead_Android_Head) pivot = kAndroidHeadPivot;
    wounds::showOnCopy(*renderer, characterTexture2D, pivot);
}

std::shared_ptr<engine::Texture2D> Blance::CopyTexture2D(const std::shared_ptr<engine::Texture2D>& source) {
    texture = wounds::copyTexture(source.get());
    return texture;
}

// ---------------------------------------------------------------- effect hooks

void Blance::Spawn_Effect(const engine::Template& effect, engine::Transform& anchor) {
    spawnAt(effect, anchor.position());
}
void Blance::Spawn_EffectSmall_Bombo(const engine::Template& effect, engine::Transform& anchor) {
    spawnAt(effect, anchor.position());
}
void Blance::Spawn_EffectBig_Bombo(const engine::Template& effect, engine::Transform& anchor) {
    spawnAt(effect, anchor.position());
}
void Blance::SpawnEffect(const engine::Template& effect, engine::Vec3 position) { spawnAt(effect, position.xy()); }

}  // namespace game
