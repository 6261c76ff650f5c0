/*
 * Ties a preference store to the life of its world: the constructor works out the file from the
 * config, and the destructor writes back unsaved changes unless no folder was found and the path
 * is empty.
 */
#include "engine/platform/PreferenceSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace engine {

namespace {
std::filesystem::path storeFile(const EngineConfig& config) {
    auto folder = dataFolder::of(config);
    if (folder.empty()) {
        log::error("no home folder or application identifier: settings are kept for this run only");
        return {};
    }
    return folder / PreferenceStore::kFileName;
}
}  // namespace

PreferenceSystem::PreferenceSystem(World& world) : store_(storeFile(world.config())) {}

PreferenceSystem::~PreferenceSystem() {
    if (store_.dirty() && !store_.file().empty()) store_.save();
}

}  // namespace engine
