#pragma once
// Command-line options of the ragfield executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    long frames = -1;  // -1: run until the window closes (or the script ends)
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string script;
    std::string screenshot;
    std::string dataDir;
    std::string scene;  // empty: the game's first scene
    std::string ads;    // "fill", "nofill", "off", or empty: the settings file and the machine decide
    int width = 1280;   // the window's (or the offscreen picture's) size in pixels
    int height = 720;
    bool debugKeys = false;
    bool verbose = false;
    bool hits = false;  // print a `hit` line for every damage dealt
    bool help = false;
};

// Parses argv; on a bad option returns nothing and fills `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();
// The scenes --scene may name.
const std::vector<std::string>& startScenes();

}  // namespace app
