#pragma once
// The dragon's flame: hurts every body piece it reaches, of either side (the layer plan decides
// what it reaches), and an untaken pet or a dragon of the other side.
#include "engine/core/Component.h"

namespace game {

class DragonDame : public engine::Component {
public:
    int damage = 0;
    int force = 0;
    bool isLeft = false;  // the flame of a Left dragon

    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
