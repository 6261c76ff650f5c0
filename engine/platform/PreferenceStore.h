#pragma once
// Saved key-value settings: integers, reals and texts in one JSON file. A save replaces the file
// atomically and then refreshes a backup copy beside it; a file that cannot be read is renamed
// aside (prefs.json.corrupt-<time>) with an error logged, and the backup, else the defaults, is
// used instead.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/platform/AtomicFile.h"

namespace engine {

class PreferenceStore {
public:
    // Loads `file` now. An empty path keeps the values in memory only (save reports failure).
    explicit PreferenceStore(std::filesystem::path file);

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    float getFloat(const std::string& key, float defaultValue = 0) const;
    // Infinities and NaN cannot be saved: they are refused with an error, the old value stays.
    void setFloat(const std::string& key, float value);
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setString(const std::string& key, std::string value);
    // A key holds one kind at a time; reading it as another kind gives the default.
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);

    // Writes every value to the file; false (with an error logged) when it could not.
    bool save();
    // Changes not yet saved.
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backupFile() const;

    static constexpr const char* kFileName = "prefs.json";
    // Settings take a few kilobytes: a larger file is not ours and is set aside unread, and a save
    // that would be larger is refused.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;
    void load();
    static bool parse(const std::string& text, Values& out, std::string& why);
    std::string serialize() const;
    // Renames an unreadable file out of the way; false when it could not be moved.
    bool setAside(const std::filesystem::path& bad);
    // Loads the backup in place of a main file that is missing or unreadable.
    void restoreFromBackup(const char* mainState);

    std::filesystem::path file_;
    AtomicFile mainWriter_, backupWriter_;
    Values values_;
    bool dirty_ = false;
    std::string blocked_;  // why saves are refused this run (an unreadable file that could not be moved)
    // A backup that could not be read may still be good: values not loaded from a good file
    // never replace it.
    bool keepBackup_ = false;
};

}  // namespace engine
