#pragma once
// A local stand-in for the attribution SDK, one per run: each ad-revenue record becomes one JSON
// line of ad_revenue.jsonl in the data folder, appended and written through as it comes.
#include <string>

#include "engine/core/System.h"

namespace engine {
class World;
}

namespace game {

struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class Attribution : public engine::System {
public:
    static constexpr const char* kFileName = "ad_revenue.jsonl";

    explicit Attribution(engine::World& world);
    static Attribution& current();

    // A record that cannot be written is dropped with one error line.
    void trackAdRevenue(const AdRevenueRecord& record);
    int recordsSent() const { return sent_; }
    std::string path() const;

private:
    engine::World& world_;
    int sent_ = 0;
};

}  // namespace game
