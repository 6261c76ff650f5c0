#pragma once
// The pointer questions game code asks of the UI, by their usual names (see UISystem).
#include <string>

#include "engine/ui/UISystem.h"

namespace engine {

struct EventSystem {
    // False when there is no UI system.
    static bool isPointerOverUI() { return UISystem::isPointerOverUI(); }
    static bool clickByName(const std::string& objectName) { return UISystem::clickByName(objectName); }
};

}  // namespace engine
