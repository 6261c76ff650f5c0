#include "services/Attribution.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace game {

Attribution::Attribution(engine::World& world) : world_(world) {}

Attribution::~Attribution() {
    if (file_) std::fclose(file_);
}

Attribution& Attribution::current() { return engine::world().system<Attribution>(); }

std::string Attribution::path() const { return (engine::dataFolder::of(world_.config()) / kFileName).string(); }

void Attribution::trackAdRevenue(const AdRevenueRecord& record) {
    ++sent_;
    if (!file_ && !failed_) {
        std::error_code ec;
        std::filesystem::create_directories(engine::dataFolder::of(world_.config()), ec);
        file_ = std::fopen(path().c_str(), "a");
        if (!file_) {
            failed_ = true;
            engine::log::error("attribution: cannot open '" + path() + "'; ad revenue is not recorded");
        }
    }
    if (!file_) return;
    nlohmann::json line = {{"source", record.source},   {"revenue", record.revenue}, {"currency", record.currency},
                           {"network", record.network}, {"ad_unit", record.adUnit},  {"placement", record.placement}};
    std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

}  // namespace game
