#include "content/Content.h"

#include "engine/core/World.h"

namespace content {

void registerAll(engine::World& world) {
    world.registerScene("Boot", [] {});
}

std::string firstScene() { return "Boot"; }

}  // namespace content
