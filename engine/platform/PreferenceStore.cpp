/*
 * Keeps typed settings in a map and mirrors them in a JSON file with a backup. Construction loads
 * the main file, and if it is missing or unreadable, tries the backup. Setters touch only the map
 * and mark it dirty; save() writes the main file and then the backup. What happened during the
 * load governs later saves: blocked_ refuses them, and keepBackup_ leaves the backup alone.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/SetAside.h"

namespace engine {

namespace {
using json = nlohmann::json;
// parse() refuses any other number, so raising it makes existing files unreadable unless parse()
// learns to accept them.
constexpr int kFormat = 1;

// An empty path stays empty, since adding the suffix would name a real file, ".bak", in the
// current folder.
std::filesystem::path backupOf(const std::filesystem::path& file) {
    return file.empty() ? file : std::filesystem::path(file.string() + ".bak");
}
}  // namespace

// The writers come first: each removes what a save killed half-way left of its file.
PreferenceStore::PreferenceStore(std::filesystem::path file)
    : file_(std::move(file)), mainWriter_(file_), backupWriter_(backupOf(file_)) {
    if (!file_.empty()) load();
}

std::filesystem::path PreferenceStore::backupFile() const { return backupOf(file_); }

// ------------------------------------------------------------------ values

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another kind, which leads to the default.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    // Replaces whatever the key held, even a value of another kind.
    values_[key] = value;
    dirty_ = true;
}

float PreferenceStore::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: one would be written as null, and parse() would then reject the
    // whole file.
    if (!std::isfinite(value)) {
        log::error(str("preference '", key, "': ", value, " cannot be saved; the value is kept as it was"));
        return;
    }
    values_[key] = value;
    dirty_ = true;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void PreferenceStore::setString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

bool PreferenceStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void PreferenceStore::deleteKey(const std::string& key) {
    // Removing a key that is not there changes nothing to save.
    if (values_.erase(key)) dirty_ = true;
}

// ------------------------------------------------------------------ file

std::string PreferenceStore::serialize() const {
    // One section per kind lets a load restore the type: a float of 3 comes back as a float and
    // not an int.
    json ints = json::object(), floats = json::object(), strings = json::object();
    for (auto& [key, value] : values_) {
        // Widening to double is exact, so narrowing it again on load gives back the same float.
        if (auto* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) floats[key] = static_cast<double>(*f);
        else strings[key] = std::get<std::string>(value);
    }
    json doc = {{"format", kFormat}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Accepts the whole text or none of it: `out` is assigned only at the end, and `why` is set on
// each refusal.
bool PreferenceStore::parse(const std::string& text, Values& out, std::string& why) {
    // With exceptions off, bad input yields a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        why = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    // Presence is tested first, so a file without the key is refused before its value is looked
    // at. A format of 1.0 is refused too, being a real.
    if (!doc.contains("format") || !doc["format"].is_number_integer() || doc["format"].get<int64_t>() != kFormat) {
        why = "unknown format";
        return false;
    }
    Values values;
    // Sections are read in this order, so a key present in two of them keeps the later one's
    // value.
    for (const char* kind : {"ints", "floats", "strings"}) {
        auto section = doc.find(kind);
        // A missing section just means no values of that kind.
        if (section == doc.end()) continue;
        if (!section->is_object()) {
            why = std::string("'") + kind + "' is not an object";
            return false;
        }
        const std::string_view k = kind;
        for (auto& [key, v] : section->items()) {
            if (k == "ints") {
                bool fits = false;
                int64_t i = 0;
                // Must come before the signed test, which is true for unsigned numbers as well.
                // Cast first, 18446744073709551615 would turn into -1 and seem to fit; compared
                // unsigned, it is refused, as is 3000000000.
                if (v.is_number_unsigned()) {
                    uint64_t u = v.get<uint64_t>();
                    fits = u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
                    i = static_cast<int64_t>(u);
                } else if (v.is_number_integer()) {
                    i = v.get<int64_t>();
                    fits = i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max();
                }
                if (!fits) {
                    why = "integer '" + key + "' is not a 32-bit integer";
                    return false;
                }
                values[key] = static_cast<int>(i);
            } else if (k == "floats") {
                // The range is checked while still a double, because converting one outside
                // float's range is undefined. 1e39 is refused; a whole number such as 3 is
                // accepted.
                const bool fits = v.is_number() && std::isfinite(v.get<double>()) &&
                                  std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
                if (!fits) {
                    why = "real '" + key + "' is not a number in the range of a float";
                    return false;
                }
                values[key] = static_cast<float>(v.get<double>());
            } else {
                if (!v.is_string()) {
                    why = "text '" + key + "' is not a string";
                    return false;
                }
                values[key] = v.get<std::string>();
            }
        }
    }
    out = std::move(values);
    return true;
}

bool PreferenceStore::setAside(const std::filesystem::path& bad) {
    std::string error;
    // The qualifier picks the free function; unqualified, the name would find this member.
    auto aside = engine::setAside(bad, error);
    if (!aside) {
        log::error(str("cannot move the unreadable preferences file ", bad.string(), " aside: ", error,
                       "; settings will not be saved this run"));
        return false;
    }
    log::error(str("preferences file ", bad.string(), " was set aside as ", aside->string()));
    return true;
}

// Leaves the store usable whatever it finds. A good main file ends the search; a missing or
// unreadable one leads to the backup. If even looking for the file fails, the backup is not tried
// and saving is blocked.
void PreferenceStore::load() {
    std::error_code ec;
    // Links are not followed, so a dangling link counts as present and goes down the unreadable
    // path.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file_, ec));
    if (ec && ec != std::errc::no_such_file_or_directory) {
        blocked_ = "cannot look for the file: " + ec.message();
        log::error(str("preferences file ", file_.string(), ": ", blocked_,
                       "; starting from defaults, settings will not be saved this run"));
        return;
    }
    if (exists) {
        std::string why;
        Values read;
        // parse() runs only if the read gave text, so `why` comes from whichever step failed.
        if (auto text = regularFile::read(file_, why, kMaxFileBytes); text && parse(*text, read, why)) {
            values_ = std::move(read);
            return;
        }
        log::error(str("preferences file ", file_.string(), " is unreadable (", why, ")"));
        // Blocking keeps a later save from replacing the unreadable file still in place.
        if (!setAside(file_)) blocked_ = "the unreadable file could not be moved aside";
    }
    // Runs even when saving is blocked, so the run can still use the backup's settings in memory.
    restoreFromBackup(exists ? "unreadable" : "missing");
}

void PreferenceStore::restoreFromBackup(const char* mainState) {
    // The backup holds what the last save wrote.
    const std::filesystem::path backup = backupFile();
    std::error_code ec;
    const bool backupExists = std::filesystem::exists(std::filesystem::symlink_status(backup, ec));
    if (!backupExists) {
        // A first start has neither file: nothing to say.
        if (std::string_view(mainState) != "missing") log::error("starting from default settings");
        return;
    }
    std::string why;
    std::optional<std::string> text = regularFile::read(backup, why, kMaxFileBytes);
    Values restored;
    // Two failures end up below: `text` is empty when the file could not be read, and set when its
    // content was refused.
    if (text && parse(*text, restored, why)) {
        values_ = std::move(restored);
        log::error(str("restored the last saved settings from ", backup.string(), " (", file_.string(), " was ",
                       mainState, ")"));
        // Written back at once: a run that ends before its next save would otherwise leave the
        // following one without a main file again.
        dirty_ = true;
        // When blocked, the restored values stay in memory and remain dirty.
        if (blocked_.empty()) save();
        return;
    }
    // Set only when reading failed. A backup that was read but did not parse may be replaced by
    // the next save.
    if (!text) keepBackup_ = true;
    log::error(str("the preferences backup ", backup.string(), " is unreadable (", why, ")",
                   keepBackup_ ? "; it is kept as it is" : "", "; starting from default settings"));
}

// Returns true once the main file is written, whatever becomes of the backup. Refusals and a
// failed main write leave dirty_ as it was, so the changes still count as unsaved.
bool PreferenceStore::save() {
    if (file_.empty()) {
        log::error("preferences are kept in memory only (no data folder): not saved");
        return false;
    }
    if (!blocked_.empty()) {
        log::error(str("preferences not saved to ", file_.string(), ": ", blocked_));
        return false;
    }
    const std::string text = serialize();
    std::string error;
    // Never written larger than a load would read back.
    if (text.size() > kMaxFileBytes) {
        log::error(str("preferences not saved to ", file_.string(), ": they would take ", text.size(),
                       " bytes, over the limit of ", kMaxFileBytes));
        return false;
    }
    // The main file goes first, and a failure here returns before the backup is touched, so the
    // previous save survives there.
    if (!mainWriter_.write(text, error)) {
        log::error(str("preferences not saved to ", file_.string(), ": ", error));
        return false;
    }
    dirty_ = false;
    // Lasts for the life of the store: no later save touches the backup either.
    if (keepBackup_) return true;
    // A failure is logged but does not fail the save, since the main file already holds the
    // values.
    if (!backupWriter_.write(text, error))
        log::error(str("cannot refresh the preferences backup ", backupFile().string(), ": ", error));
    return true;
}

}  // namespace engine
