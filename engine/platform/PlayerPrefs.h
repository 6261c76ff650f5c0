#pragma once
// The game's saved settings, in the current world's preference store (see PreferenceStore).
#include <string>

namespace engine {

class PreferenceStore;

class PlayerPrefs {
public:
    static int getInt(const std::string& key, int defaultValue = 0);
    static void setInt(const std::string& key, int value);
    static float getFloat(const std::string& key, float defaultValue = 0);
    static void setFloat(const std::string& key, float value);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    // Writes the store to disk now; false (with an error logged) when it could not.
    static bool save();

    // The store behind the calls: the current world's, or (with no world, after an error line)
    // one kept in memory.
    static PreferenceStore& store();
};

}  // namespace engine
