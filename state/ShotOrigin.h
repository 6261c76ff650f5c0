#pragma once
// Who launched a projectile, kept on it for the `hit` lines: the launcher may be gone by the time
// the shot lands, so it is held by handle.
#include "engine/core/Component.h"
#include "state/HitReport.h"

namespace game {

class ShotOrigin : public engine::Component {
public:
    hits::Attacker launcher;
};

}  // namespace game
