#pragma once
// Saves RGBA pixels as a PNG file (rows "up"-filtered and run-length deflated, bands side by side).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// rowsTopDown: height rows of width pixels, top row first. False (with a reason in error) on failure;
// a half-written file is removed.
bool writePng(const std::string& path, int width, int height, const std::vector<Color32>& rowsTopDown,
              std::string* error = nullptr);

}  // namespace engine
