#include "content/fighters/FighterAnimations.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "fighters/Blance.h"
#include "fighters/FighterNames.h"

namespace content {

namespace {

std::function<void(float)> target(game::Blance* piece) {
    return [b = engine::Ref<game::Blance>(piece)](float v) {
        if (game::Blance* p = b.get()) p->targetRotation = v;
    };
}

// One walk cycle toward +x (sign 1) or -x (sign -1): each leg plants straight and pushes back for
// half the cycle, then swings forward with the knee bent so the foot clears the ground.
engine::AnimationClip walk(const LegPieces& legs, const FighterTuning& t, float sign) {
    float L = t.walkCycle, s = t.stride * sign, k = -t.kneeBend * sign;
    engine::AnimationClip clip(L, true);
    clip.key(target(legs.upLeft), {{0, s}, {L * 0.5f, -s}, {L, s}});
    clip.key(target(legs.lowLeft), {{0, s}, {L * 0.5f, -s}, {L * 0.75f, k}, {L, s}});
    clip.key(target(legs.upRight), {{0, -s}, {L * 0.5f, s}, {L, -s}});
    clip.key(target(legs.lowRight), {{0, -s}, {L * 0.25f, k}, {L * 0.5f, s}, {L, -s}});
    return clip;
}

engine::AnimationClip idle(const LegPieces& legs) {
    engine::AnimationClip clip(1, true);
    for (game::Blance* b : {legs.upLeft, legs.lowLeft, legs.upRight, legs.lowRight}) clip.key(target(b), {{0, 0}});
    return clip;
}

}  // namespace

void addFighterAnimations(engine::Animator& animator, const LegPieces& legs, const FighterTuning& tuning) {
    animator.addState(game::names::kIdleState, idle(legs));
    animator.addState(game::names::kWalkLeftState, walk(legs, tuning, -1));
    animator.addState(game::names::kWalkRightState, walk(legs, tuning, 1));
}

}  // namespace content
