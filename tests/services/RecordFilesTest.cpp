// The services' record files (one JSON line per record) when the file is not a plain file, was
// torn by a crash, or the disk is full: never a hang, never a glued line, one error per lost record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "support/BadFiles.h"
#include "services/Attribution.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {
struct Journal {
    const char* file;
    const char* errorWord;  // what its error lines start with
    std::function<void(engine::World&, const std::filesystem::path&, const std::string&)> record;
};

const Journal kJournals[] = {
    {game::Attribution::kFileName, "attribution",
     [](engine::World& w, const std::filesystem::path&, const std::string& unit) {
         game::AdRevenueRecord r;
         r.source = "placeholder";
         r.adUnit = unit;
         w.system<game::Attribution>().trackAdRevenue(r);
     }},
    {game::AnalyticsSdk::kFileName, "analytics",
     [](engine::World&, const std::filesystem::path& file, const std::string& name) {
         game::AnalyticsJournal(file).append({{"kind", "event"}, {"name", name}});
     }},
};

int errorLines(const std::string& err, const std::string& word) {
    int n = 0;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);) n += l.find("[error] " + word + ":") == 0;
    return n;
}

std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::vector<std::string> v;
    std::istringstream in(TempFolder::read(file));
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}
}  // namespace

class RecordFilesTest : public ServicesTest {};

TEST_F(RecordFilesTest, AFifoOrFolderIsRefusedWithOneErrorPerRecordAndNeverWaitedOn) {
    for (const Journal& j : kJournals) {
        for (bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(j.file) + (fifo ? " as a FIFO" : " as a folder"));
            const auto path = folder / j.file;
            std::optional<FifoGuard> guard;
            if (fifo) ASSERT_TRUE(guard.emplace(path).made());
            else std::filesystem::create_directory(path);
            testing::internal::CaptureStderr();
            j.record(*world, path, "one");
            j.record(*world, path, "two");
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(errorLines(err, j.errorWord), 2) << err;
            EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
            if (guard) { EXPECT_FALSE(guard->fired()) << "the FIFO was waited on"; }
            guard.reset();
            std::filesystem::remove_all(path);
        }
    }
}

TEST_F(RecordFilesTest, ATornLastLineIsEndedBeforeTheNextRecord) {
    for (const Journal& j : kJournals) {
        SCOPED_TRACE(j.file);
        const auto path = folder / j.file;
        TempFolder::write(path, "{\"ad_unit\":\"placeholder-inter");
        j.record(*world, path, "whole");
        auto lines = fileLines(path);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "{\"ad_unit\":\"placeholder-inter");
        EXPECT_FALSE(nlohmann::json::parse(lines[1], nullptr, false).is_discarded()) << lines[1];
    }
}

// A full disk: the record that does not fit is reported and lost, the one after it stands whole.
TEST_F(RecordFilesTest, ARecordLostToAFullDiskIsReportedAndTheNextStandsWhole) {
    for (const Journal& j : kJournals) {
        SCOPED_TRACE(j.file);
        const auto path = folder / j.file;
        // A long first record, so the limit below leaves the captured log room.
        j.record(*world, path, std::string(4000, 'x').append("first"));
        const auto size = std::filesystem::file_size(path);
        testing::internal::CaptureStderr();
        {
            FileSizeLimit full(size + 10);  // room for a piece of the next line only
            j.record(*world, path, "lost");
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errorLines(err, j.errorWord), 1) << err;
        j.record(*world, path, "third");
        auto lines = fileLines(path);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].find("first"), std::string::npos);
        EXPECT_TRUE(nlohmann::json::parse(lines[1], nullptr, false).is_discarded()) << "the torn piece";
        EXPECT_NE(lines[2].find("third"), std::string::npos);
        EXPECT_FALSE(nlohmann::json::parse(lines[2], nullptr, false).is_discarded()) << lines[2];
    }
}
