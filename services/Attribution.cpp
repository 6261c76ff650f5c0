/*
 * Turns each ad-revenue record into one JSON line and appends it to a file in the data folder.
 */
#include "services/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LineFile.h"

namespace game {

Attribution::Attribution(engine::World& world) : world_(world) {}

Attribution& Attribution::current() { return engine::world().system<Attribution>(); }

std::string Attribution::path() const {
    const auto folder = engine::dataFolder::of(world_.config());
    // Without a data folder the path stays empty; the bare file name would point into the working
    // directory.
    return folder.empty() ? std::string() : (folder / kFileName).string();
}

void Attribution::trackAdRevenue(const AdRevenueRecord& record) {
    // Counted before the write, so recordsSent() includes records that were then dropped.
    ++sent_;
    nlohmann::json line = {{"source", record.source},   {"revenue", record.revenue}, {"currency", record.currency},
                           {"network", record.network}, {"ad_unit", record.adUnit},  {"placement", record.placement}};
    // Invalid UTF-8 is replaced, since dump() would otherwise throw.
    std::string error;
    if (!engine::lineFile::append(path(), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), error))
        engine::log::error("attribution: " + error + "; the ad revenue record is dropped");
}

}  // namespace game
