/*
 * Writes analytics records to a file as compact JSON lines, logging a failed append and returning
 * false for it.
 */
#include "services/analytics/AnalyticsJournal.h"

#include "engine/core/Log.h"
#include "engine/platform/LineFile.h"

namespace game {

std::string AnalyticsJournal::line(const nlohmann::ordered_json& record) {
    // An indent of -1 keeps the object on one line.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsJournal::append(const nlohmann::ordered_json& record) {
    std::string error;
    if (engine::lineFile::append(file_, line(record), error)) return true;
    engine::log::error("analytics: " + error + "; the event is dropped");
    return false;
}

}  // namespace game
