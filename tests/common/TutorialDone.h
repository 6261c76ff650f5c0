#pragma once
// Marks the tutorial done in a data folder, so a scripted run there starts with every button free.
#include <string>

#include "engine/core/World.h"
#include "state/GameSettings.h"

namespace testutil {

inline void markTutorialDone(const std::string& dataDir) {
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.dataDir = dataDir;
    engine::World w(cfg);
    game::GameSettings::SetTutorialDone(1);
}

}  // namespace testutil
