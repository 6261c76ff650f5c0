/*
 * Builds the fighters' tuning by laying a JSON document over a complete set of built-in values.
 * The parser starts from the defaults and overwrites one field at a time, so a bad field costs
 * only itself. A Reader carries the file name and the caller's error list through the checks, and
 * each problem becomes a message there while reading goes on. The shared instance is made on first
 * use and logs the messages gathered on the way.
 */
#include "content/fighters/FighterTuning.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "state/JsonFile.h"

namespace content {

namespace {

using nlohmann::json;

// Indexed by the value of FighterKindId and also used as the keys under "kinds", so the order must
// follow the enum and a renamed entry no longer matches the data file.
constexpr const char* kKindNames[kFighterKindCount] = {"Ragdoll", "Android", "Bambo"};
// Indexed by the value of game::BodyPart and used as the keys under "pieces"; the order must
// follow that enum.
constexpr const char* kPartNames[game::kBodyPartCount] = {
    "Head",          "Body1",          "Body2",     "Body3",      "UpHandLeft",   "UpHandRight",
    "LowerHandLeft", "LowerHandRight", "UpLegLeft", "UpLegRight", "LowerLegLeft", "LowerLegRight"};

// Holds references only, so it must not outlive the file name and the error list it was made with.
struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;

    void fail(const std::string& field, const std::string& what) {
        errors.push_back(file + ": " + field + ": " + what);
    }

    // A number at `key` of `obj` that must lie in [lo, hi]; anything else keeps `out`.
    void number(const json& obj, const char* key, const std::string& path, float& out, float lo, float hi) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            fail(path + key, "missing");
            return;
        }
        if (!it->is_number()) {
            fail(path + key, "not a number");
            return;
        }
        float v = it->get<float>();
        // Both ends of the range are accepted. The test is negated so that a NaN, which fails
        // either comparison, is refused too.
        if (!(v >= lo && v <= hi)) {
            fail(path + key, engine::str("out of range [", lo, ", ", hi, "]: ", v));
            return;
        }
        out = v;
    }

    void color(const json& obj, const char* key, const std::string& path, engine::Color& out) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            fail(path + key, "missing");
            return;
        }
        if (!it->is_array() || it->size() != 4) {
            fail(path + key, "not a list of four numbers");
            return;
        }
        // The channels are gathered here first, so a bad third channel leaves `out` whole instead
        // of half overwritten.
        float c[4];
        for (int k = 0; k < 4; ++k) {
            const json& v = (*it)[k];
            if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > 1) {
                fail(path + key, "channels must be numbers in [0, 1]");
                return;
            }
            c[k] = v.get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
    }

    // Returns a pointer into the parsed document, valid only while that document lives, or null
    // once the problem is reported. Callers skip the whole block on null, so a missing object
    // gives one message and not one for each field inside it.
    const json* object(const json& obj, const char* key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            fail(path + key, "missing");
            return nullptr;
        }
        if (!it->is_object()) {
            fail(path + key, "not an object");
            return nullptr;
        }
        return &*it;
    }
};

}  // namespace

// The value is used as an index without a range check, so it must be one of the enum's kinds.
const char* fighterKindName(FighterKindId k) { return kKindNames[static_cast<int>(k)]; }
const char* bodyPartName(game::BodyPart p) { return kPartNames[static_cast<int>(p)]; }

FighterTuning defaultFighterTuning() {
    // In the health table a line is a kind and the columns are head, Body1, Body2, Body3, upper
    // arms, lower arms, upper legs and lower legs. Left and right limbs share a column.
    FighterTuning t;
    // Health: the head's first wound (and its bleed-out) takes a few touches, the torso's a few
    // more. Bare fists take a touch's damage for every touch they give, so limbs hold long enough
    // that the fighter hit hardest bleeds first, not both at once. Legs weigh what a swing's
    // recovery gives them back; arms balance softly.
    const float health[kFighterKindCount][8] = {
        {320, 1150, 1400, 1030, 1190, 1190, 1190, 1190},
        {710, 2780, 3430, 2450, 1870, 1870, 2210, 1870},
        {450, 1400, 1650, 1150, 1190, 1190, 1360, 1360},
    };
    // For each kind, the head's mass and then the mass given to each of the three body pieces.
    const float mass[kFighterKindCount][2] = {{5, 12}, {6, 14}, {4, 10}};
    const float anim[kFighterKindCount] = {0.35f, 0.32f, 0.38f};
    for (int k = 0; k < kFighterKindCount; ++k) {
        KindTuning& kt = t.kinds[k];
        kt.speedAnim = anim[k];
        for (int p = 0; p < game::kBodyPartCount; ++p) {
            PieceTuning& pt = kt.pieces[p];
            // Picks the column of the health table. An Android's UpLegLeft takes column 6, so it
            // gets health 2210, mass 8 and force 40.
            int row = 0;
            // Set ahead of the switch, so only the arm cases need to replace it.
            pt.force = 40;
            switch (static_cast<game::BodyPart>(p)) {
            case game::BodyPart::Head:
                row = 0;
                pt.mass = mass[k][0];
                break;
            case game::BodyPart::Body1:
                row = 1;
                pt.mass = mass[k][1];
                break;
            case game::BodyPart::Body2:
                row = 2;
                pt.mass = mass[k][1];
                break;
            case game::BodyPart::Body3:
                row = 3;
                pt.mass = mass[k][1];
                break;
            case game::BodyPart::UpHandLeft:
            case game::BodyPart::UpHandRight:
                row = 4;
                pt.mass = 1;
                pt.force = 15;
                break;
            case game::BodyPart::LowerHandLeft:
            case game::BodyPart::LowerHandRight:
                row = 5;
                pt.mass = 1;
                pt.force = 15;
                break;
            case game::BodyPart::UpLegLeft:
            case game::BodyPart::UpLegRight:
                row = 6;
                pt.mass = 8;
                break;
            case game::BodyPart::LowerLegLeft:
            case game::BodyPart::LowerLegRight:
                row = 7;
                pt.mass = 6;
                break;
            }
            pt.healthy = health[k][row];
        }
    }
    return t;
}

FighterTuning parseFighterTuning(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
    FighterTuning t = defaultFighterTuning();
    Reader r{file, errors};
    // The last argument turns exceptions off: broken text yields a discarded value, which is
    // tested next, and the untouched defaults are returned.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        r.fail("(document)", "not valid JSON");
        return t;
    }
    if (!doc.is_object()) {
        r.fail("(document)", "not an object");
        return t;
    }
    // The defaults already stand in `t`, so a refused number simply leaves them. The lower bounds
    // of legWait and walkCycle lie above zero: a 0 there is reported, and 0.5 or 1 stays.
    r.number(doc, "speed", "", t.speed, 0, 1000);
    r.number(doc, "legWait", "", t.legWait, 0.001f, 10);
    r.number(doc, "limitX1", "", t.limitX1, 0, 100);
    r.number(doc, "limitX2", "", t.limitX2, 0, 1000);
    r.number(doc, "speed_Stabbing", "", t.speed_Stabbing, 0, 60);
    r.number(doc, "speed_Stabbing2", "", t.speed_Stabbing2, 0, 60);
    r.number(doc, "walkCycle", "", t.walkCycle, 0.05f, 10);
    r.number(doc, "stride", "", t.stride, 0, 90);
    r.number(doc, "kneeBend", "", t.kneeBend, 0, 150);
    if (const json* w = r.object(doc, "woundColors", "")) {
        r.color(*w, "red1a", "woundColors.", t.red1a);
        r.color(*w, "red2a", "woundColors.", t.red2a);
        r.color(*w, "red3a", "woundColors.", t.red3a);
        r.color(*w, "red4a", "woundColors.", t.red4a);
    }
    const json* kinds = r.object(doc, "kinds", "");
    // Without "kinds" the general values and colours read so far are kept, and the kinds stay at
    // their defaults.
    if (!kinds) return t;
    for (int k = 0; k < kFighterKindCount; ++k) {
        // The path grows with each level, so a message names the exact field, such as
        // kinds.Bambo.pieces.Head.mass.
        std::string kpath = std::string("kinds.") + kKindNames[k] + ".";
        const json* kind = r.object(*kinds, kKindNames[k], "kinds.");
        if (!kind) continue;
        KindTuning& kt = t.kinds[k];
        r.number(*kind, "speedAnim", kpath, kt.speedAnim, 0, 10);
        const json* pieces = r.object(*kind, "pieces", kpath);
        if (!pieces) continue;
        for (int p = 0; p < game::kBodyPartCount; ++p) {
            std::string ppath = kpath + "pieces." + kPartNames[p] + ".";
            const json* piece = r.object(*pieces, kPartNames[p], kpath + "pieces.");
            if (!piece) continue;
            PieceTuning& pt = kt.pieces[p];
            r.number(*piece, "healthy", ppath, pt.healthy, 1, 1e6f);
            r.number(*piece, "mass", ppath, pt.mass, 0.01f, 1000);
            r.number(*piece, "force", ppath, pt.force, 0, 1000);
        }
    }
    return t;
}

FighterTuning loadFighterTuning(const std::string& path, std::vector<std::string>& errors) {
    // The path also serves as the file name in the parser's messages.
    return game::loadDataFile<FighterTuning>(
        path, "fighters", errors, [&](const std::string& text) { return parseFighterTuning(text, path, errors); },
        defaultFighterTuning());
}

const FighterTuning& fighterTuning() {
    // A static local is initialised once, on the first call, so later edits to the file are not
    // seen and its problems are logged a single time.
    static const FighterTuning tuning = [] {
        std::vector<std::string> errors;
        FighterTuning t = loadFighterTuning(std::string(RAGFIELD_ASSETS_DIR) + "/data/fighters.json", errors);
        for (auto& e : errors) engine::log::error(e);
        return t;
    }();
    return tuning;
}

}  // namespace content
