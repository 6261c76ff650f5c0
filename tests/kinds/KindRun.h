#pragma once
// One headless battle with the `hit` lines on: kinds are placed as a tap places them, the Battle
// button starts the fight, and the lines are read back as hits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleRun.h"
#include "state/HitReport.h"

namespace kinds {

struct Hit {
    std::string side, source, targetSide, targetKind, piece;
    int damage = 0, health = 0;
    std::optional<float> dist;  // none: the attacker was gone
};

// A `hit` line read back; none for any other line.
inline std::optional<Hit> parseHit(const std::string& line) {
    std::istringstream in(line);
    std::string word, dist;
    Hit h;
    if (!(in >> word) || word != "hit") return std::nullopt;
    if (!(in >> h.side >> h.source >> h.targetSide >> h.targetKind >> h.piece >> h.damage >> h.health >> dist))
        return std::nullopt;
    if (dist != "-") h.dist = std::strtof(dist.c_str(), nullptr);
    return h;
}

inline std::string sideName(bool left) { return left ? "Left" : "Right"; }

// The lines switched on for one test, and off again after it.
struct HitsOn {
    HitsOn() { game::hits::setEnabled(true); }
    ~HitsOn() { game::hits::setEnabled(false); }
};

class KindRun {
public:
    explicit KindRun(uint64_t seed = 1) : run_(seed) {}

    BattleRun& run() { return run_; }
    engine::World& world() { return run_.world(); }
    // `kind` tapped on the Left (or Right) half at (x, y).
    void place(game::ItemKind kind, bool left, float x, float y = 1) { run_.place(kind, left, x, y); }
    void fetch(double s = 3) { advance(s); }
    void battle() { run_.battle(); }
    void advance(double s) {
        const double end = world().time() + s;
        while (world().time() < end) world().runFrame(BattleRun::kFrame);
    }
    // Runs up to `limit` seconds, stopping early once `done` holds (tested every frame).
    bool runUntil(double limit, const std::function<bool()>& done) {
        const double end = world().time() + limit;
        while (world().time() < end) {
            world().runFrame(BattleRun::kFrame);
            if (done()) return true;
        }
        return done();
    }
    bool won() const { return run_.wins() > 0; }

    std::vector<Hit> hits() const {
        std::vector<Hit> v;
        for (const std::string& l : run_.lines)
            if (auto h = parseHit(l)) v.push_back(*h);
        return v;
    }
    bool anyHit(const std::function<bool(const Hit&)>& wanted) const {
        for (const std::string& l : run_.lines)
            if (auto h = parseHit(l); h && wanted(*h)) return true;
        return false;
    }
    // The lines, for a failure message: the hits and the battle's events, at most `max` of them.
    std::string tail(size_t max = 40) const {
        std::string s;
        size_t from = run_.lines.size() > max ? run_.lines.size() - max : 0;
        for (size_t k = from; k < run_.lines.size(); ++k) s += run_.lines[k] + "\n";
        return s;
    }
    const std::vector<std::string>& lines() const { return run_.lines; }

private:
    HitsOn on_;
    BattleRun run_;
};

}  // namespace kinds
