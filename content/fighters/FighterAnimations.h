#pragma once
// The fighter's animation states: a standing pose and a walk each way, keying the target angles of
// the four leg pieces (the arms are left to the attacks).
#include "content/fighters/FighterTuning.h"

namespace engine {
class Animator;
}

namespace game {
class Blance;
}

namespace content {

struct LegPieces {
    game::Blance* upLeft;
    game::Blance* lowLeft;
    game::Blance* upRight;
    game::Blance* lowRight;
};

// Adds the idle, walk-left and walk-right states (idle first: it is the default state).
void addFighterAnimations(engine::Animator& animator, const LegPieces& legs, const FighterTuning& tuning);

}  // namespace content
