/*
 * Forwards each settings call to the store that belongs to the current world. The store is looked
 * up anew on every call, so calls follow a change of world. Setters change memory only; save() is
 * what asks for the disk.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceSystem.h"

namespace engine {

PreferenceStore& PlayerPrefs::store() {
    if (World* w = World::current()) return w->system<PreferenceSystem>().store();
    log::error("saved settings used with no world: kept in memory only");
    // One store serves all the calls made without a world, so a value set that way can be read
    // back that way, but it is not handed to a world made later. Its empty path makes save()
    // return false.
    static PreferenceStore memory{std::filesystem::path{}};
    return memory;
}

int PlayerPrefs::getInt(const std::string& key, int defaultValue) { return store().getInt(key, defaultValue); }
void PlayerPrefs::setInt(const std::string& key, int value) { store().setInt(key, value); }
float PlayerPrefs::getFloat(const std::string& key, float defaultValue) { return store().getFloat(key, defaultValue); }
void PlayerPrefs::setFloat(const std::string& key, float value) { store().setFloat(key, value); }
std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) {
    return store().getString(key, defaultValue);
}
void PlayerPrefs::setString(const std::string& key, const std::string& value) { store().setString(key, value); }
bool PlayerPrefs::hasKey(const std::string& key) { return store().hasKey(key); }
void PlayerPrefs::deleteKey(const std::string& key) { store().deleteKey(key); }
bool PlayerPrefs::save() { return store().save(); }

}  // namespace engine
