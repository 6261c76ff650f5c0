#pragma once
// The six fighter templates (Ragdoll, Android and Bambo, each for the Left and the Right side):
// twelve body pieces at scale 10 with their colliders, hinges, masses and sprites, the kind flags,
// the controller and the idle and walk animations.
#include <string>

#include "content/fighters/FighterTuning.h"
#include "fighters/interfaces/BodyPart.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The name a kind's template is registered under for a side (the one the kind table names).
std::string fighterTemplateName(FighterKindId kind, bool left);
// How a fighter is built: the battle's templates use the defaults.
struct FighterBuild {
    // Local scale of every body piece (the figure's world size stays the same).
    float pieceScale = 10;
    // Without one the pieces have no player (they still balance and take hits) and the root
    // carries no animations or grip points.
    bool controller = true;
};

// Drawing order of a body piece's picture: far limbs behind the body, near limbs in front.
int pieceSortingOrder(game::BodyPart part);
// Builds one fighter at the origin (what the registered template does).
engine::GameObject* buildFighter(FighterKindId kind, bool left, const FighterBuild& how = {});
// Registers the six templates, and the game's layers and collision matrix.
void registerFighters(engine::World& world);

}  // namespace content
