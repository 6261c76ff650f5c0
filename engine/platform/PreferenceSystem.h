#pragma once
// The world's preference store, loaded on first use from the data folder. Changes not saved by
// the time the world ends are saved then.
#include <memory>

#include "engine/core/System.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class World;

class PreferenceSystem final : public System {
public:
    explicit PreferenceSystem(World& world);
    ~PreferenceSystem() override;

    PreferenceStore& store() { return store_; }

private:
    PreferenceStore store_;
};

}  // namespace engine
