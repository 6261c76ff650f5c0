/*
 * Turns the pets' JSON text into values, starting from the defaults and overwriting a field only
 * when its entry passes the checks. Each problem adds one line to the error list and reading goes
 * on, so one bad field does not cost the others. The shared copy is loaded from the data folder on
 * first use.
 */
#include "content/pets/PetValues.h"

#include <nlohmann/json.hpp>

#include "content/GameData.h"
#include "engine/core/Log.h"
#include "state/JsonFile.h"

namespace content::pets {

namespace {

using nlohmann::json;

// Largest value accepted, itself included; it fits an int, so the narrowing reads below cannot
// overflow.
constexpr int kLimit = 1000000;

struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;

    void fail(const std::string& field, const std::string& what) {
        errors.push_back(file + ": " + field + ": " + what);
    }

    const json* object(const json& obj, const std::string& key) {
        auto it = obj.find(key);
        // The comma runs fail, which returns nothing, and then yields the null pointer.
        if (it == obj.end()) return fail(key, "missing"), nullptr;
        if (!it->is_object()) return fail(key, "not an object"), nullptr;
        return &*it;
    }
    const json* find(const json& obj, const std::string& key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) return fail(path + key, "missing"), nullptr;
        return &*it;
    }
    // The type test comes first because reading a number from a string or object would throw. The
    // range is checked as long long before narrowing to int. With low = 30, 29 is refused and 30
    // accepted, but 30.0 is refused as not an integer.
    void integer(const json& obj, const std::string& key, const std::string& path, int& out, int low = 0) {
        const json* v = find(obj, key, path);
        if (!v) return;
        if (!v->is_number_integer() || v->get<long long>() < low || v->get<long long>() > kLimit)
            return fail(path + key, engine::str("not a whole number in [", low, ", ", kLimit, "]"));
        out = v->get<int>();
    }
    // Zero is refused here, unlike in integer with its default low.
    void number(const json& obj, const std::string& key, const std::string& path, float& out) {
        const json* v = find(obj, key, path);
        if (!v) return;
        if (!v->is_number() || v->get<double>() <= 0 || v->get<double>() > kLimit)
            return fail(path + key, engine::str("not a number in (0, ", kLimit, "]"));
        out = v->get<float>();
    }
};

}  // namespace

PetValues parsePetValues(const std::string& text, const std::string& fileName, std::vector<std::string>& errors) {
    PetValues out;
    // The false turns exceptions off: broken text gives a discarded value, caught by the next
    // test.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.push_back(fileName + ": not a JSON object");
        return out;
    }
    Reader r{fileName, errors};
    if (const json* h = r.object(doc, "horse")) {
        r.integer(*h, "healthy", "horse.", out.horse.healthy);
        r.number(*h, "speedMove", "horse.", out.horse.speedMove);
        // The cast must reach past the far end of the range the horse rides in.
        r.integer(*h, "reach", "horse.", out.horse.reach, 30);
    }
    if (const json* d = r.object(doc, "dragon")) {
        r.integer(*d, "healthy", "dragon.", out.dragon.healthy);
        r.integer(*d, "fireDamage", "dragon.", out.dragon.fireDamage);
        r.integer(*d, "fireForce", "dragon.", out.dragon.fireForce);
    }
    return out;
}

PetValues loadPetValues(const std::string& path, std::vector<std::string>& errors) {
    return game::loadDataFile<PetValues>(path, "pets", errors,
                                         [&](const std::string& text) { return parsePetValues(text, path, errors); });
}

// The static is filled once, on the first call, so errors are logged once and later edits to the
// file go unseen until a restart.
const PetValues& petValues() {
    static const PetValues v = [] {
        std::vector<std::string> errors;
        PetValues out = loadPetValues(dataFolder() + "/pets.json", errors);
        for (const auto& e : errors) engine::log::error(e);
        return out;
    }();
    return v;
}

}  // namespace content::pets
