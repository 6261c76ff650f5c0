// The `hit` line of a body piece: reported before the wound painter runs, as a killing blow ends
// the fighter inside it; the painter takes exactly the damage off the piece.
#include "engine/core/GameObject.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "state/HitReport.h"

namespace game {

void Blance::reportHit(int damage) const {
    if (!hits::enabled()) return;
    const CharacterController* p = player.get();
    if (!p || p->isDie) return;
    hits::landed({p->side(), p->kindName(), gameObject().name(), transform().position()}, damage,
                 healthy - static_cast<float>(damage));
}

}  // namespace game
