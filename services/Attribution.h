#pragma once
// A local stand-in for the attribution SDK, one per run: each ad-revenue record becomes one JSON
// line of ad_revenue.jsonl in the data folder, flushed as it is written.
#include <cstdio>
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
    ~Attribution() override;
    static Attribution& current();

    void trackAdRevenue(const AdRevenueRecord& record);
    int recordsSent() const { return sent_; }
    std::string path() const;

private:
    engine::World& world_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;  // the file could not be opened: said once, then records are dropped
    int sent_ = 0;
};

}  // namespace game
