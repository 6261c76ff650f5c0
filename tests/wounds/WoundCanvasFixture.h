/*
 * Lets a test run a wound painter on a small sheet in memory and read back what it did. The
 * painter writes through the WoundCanvas, then changed() gathers the texels that no longer hold
 * the sentinel, and the colour checks tell wound texels from cleared ones. Calls to the actions
 * interface are logged as text, so their order can be compared as one string.
 */
#pragma once
// A 64 x 64 sheet filled with a colour no painter uses, the wound colours, and helpers that list
// the texels a painter changed.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "fighters/wounds/CellSchemes.h"
#include "fighters/wounds/WoundPainter.h"

namespace woundtest {

// Opaque, so it can't be mistaken for the fully transparent texel isClear() looks for.
inline constexpr engine::Color32 kSentinel{1, 2, 3, 255};
inline const engine::Color kRed1{0.62f, 0.05f, 0.05f, 1};
inline const engine::Color kRed2{0.78f, 0.1f, 0.08f, 1};
inline const engine::Color kRed3{0.45f, 0.02f, 0.02f, 1};

// Matches exactly, after each red is rounded to bytes; a blended or shaded red doesn't count.
inline bool isWoundColour(engine::Color32 c) {
    return c == engine::Color32(kRed1) || c == engine::Color32(kRed2) || c == engine::Color32(kRed3);
}
inline bool isClear(engine::Color32 c) { return c == engine::Color32(0, 0, 0, 0); }

using Texel = std::pair<int, int>;

// An inclusive block of texels: x0..x1; y0..y1.
struct Rect {
    int x0, x1, y0, y1;
    // Both ends count: x 2..4 and y 0..1 give 3 * 2 = 6.
    int cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct Canvas {
    // Must stay declared above canvas, whose initialiser reads this pointer.
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::create(64, 64, kSentinel);
    engine::Color colo;
    game::wounds::WoundCanvas canvas{texture.get(), {kRed1, kRed2, kRed3}, &colo};

    std::set<Texel> changed() const {
        std::set<Texel> out;
        for (int y = 0; y < texture->height(); ++y)
            for (int x = 0; x < texture->width(); ++x)
                if (texture->getPixel(x, y) != kSentinel) out.insert({x, y});
        return out;
    }
    void reset() { texture->setPixels(std::vector<engine::Color32>(64 * 64, kSentinel)); }
};

// Records the calls a painter makes, in order.
struct RecordingActions final : game::wounds::WoundActions {
    std::vector<std::string> calls;
    void takeHeal() override { calls.push_back("TakeHeal"); }
    void bleedHook() override { calls.push_back("Bleed"); }
    void bamboHook() override { calls.push_back("Bambo"); }
    void foot(bool broken) override { calls.push_back(broken ? "Foot(torn)" : "Foot(speckled)"); }
    void dead() override { calls.push_back("Dead"); }
    void breakBody() override { calls.push_back("Break"); }
    std::string joined() const {
        std::string s;
        // The comma goes in only once s holds text, so two calls give "TakeHeal,Bleed" and none
        // give "".
        for (auto& c : calls) s += (s.empty() ? "" : ",") + c;
        return s;
    }
};

}  // namespace woundtest
