#pragma once
// The fighters' tuning values (assets/data/fighters.json): balance strength, health and mass of
// every piece of each kind, reach, swing pauses and walking. A missing or bad value keeps its
// default and is reported with the file and field.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "fighters/interfaces/BodyPart.h"

namespace content {

enum class FighterKindId { Ragdoll = 0, Android = 1, Bambo = 2 };
constexpr int kFighterKindCount = 3;

struct PieceTuning {
    float healthy = 300;
    float mass = 1;
    float force = 40;  // balance strength
};

struct KindTuning {
    float speedAnim = 0.35f;
    std::array<PieceTuning, game::kBodyPartCount> pieces{};
};

struct FighterTuning {
    float speed = 2;
    float legWait = 0.5f;
    float limitX1 = 4;
    float limitX2 = 0;
    float speed_Stabbing = 1;
    float speed_Stabbing2 = 0.5f;
    float walkCycle = 1;  // seconds of the walk clip at speed 1
    float stride = 25;    // degrees an upper leg swings either way
    float kneeBend = 50;  // degrees the lower leg bends back mid-swing
    engine::Color red1a{0.62f, 0.05f, 0.05f, 1}, red2a{0.78f, 0.1f, 0.08f, 1}, red3a{0.45f, 0.02f, 0.02f, 1},
        red4a{0.3f, 0, 0, 1};
    std::array<KindTuning, kFighterKindCount> kinds{};

    const KindTuning& kind(FighterKindId k) const { return kinds[static_cast<int>(k)]; }
};

// The built-in values (also what every missing field falls back to).
FighterTuning defaultFighterTuning();
// Reads the text of a tuning file over the defaults; every problem is added to `errors` as
// "<file>: <field>: <what>".
FighterTuning parseFighterTuning(const std::string& text, const std::string& fileName,
                                 std::vector<std::string>& errors);
// assets/data/fighters.json, read once; problems are logged as errors.
// The file's values, or the built-in ones (with the reason in `errors`) when it cannot be read.
FighterTuning loadFighterTuning(const std::string& path, std::vector<std::string>& errors);
const FighterTuning& fighterTuning();

const char* fighterKindName(FighterKindId k);
const char* bodyPartName(game::BodyPart p);

}  // namespace content
