#pragma once
#include "app/Options.h"

namespace app {

// Boots the engine and the game as the options say, runs it, returns the exit status.
int run(const Options& options);

}  // namespace app
