/*
 * Checks the application's identity, the reachability override and the reading of a routing table.
 * The first two tests change process-wide values through static calls and set them back, so later
 * tests in the same process find what was there before. The route test needs no network: it feeds
 * hasDefaultRoute a text table and a lookup of interface flags.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/platform/RouteTable.h"

using engine::Application;

TEST(Application, IdentityIsTheOneTheGameGivesAndTheVersionComesFromTheBuild) {
    const std::string before = Application::identifier();
    Application::setIdentifier("org.example.sample");
    EXPECT_EQ(Application::identifier(), "org.example.sample");
    Application::setIdentifier(before);
    EXPECT_EQ(Application::version(), RAGFIELD_VERSION);
    EXPECT_FALSE(Application::version().empty());
    EXPECT_EQ(Application::platformName(), "Linux");
}

TEST(Application, ReachabilityOverrideWinsUntilCleared) {
    // The real answer depends on the machine, so it is recorded, not assumed. Forcing both false
    // and true means one of them differs from it.
    const bool real = Application::internetReachable();
    Application::setReachabilityOverride(false);
    EXPECT_FALSE(Application::internetReachable());
    Application::setReachabilityOverride(true);
    EXPECT_TRUE(Application::internetReachable());
    Application::setReachabilityOverride(std::nullopt);
    EXPECT_EQ(Application::internetReachable(), real);
}

TEST(RouteTable, DefaultRouteNeedsAnUpNonLoopbackInterface) {
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const std::string lan = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    auto route = [](const char* iface, const char* flags) {
        // A zero destination and mask make this a default route. The trailing spaces are
        // deliberate input: the reader must accept a padded row.
        return std::string(iface) + "\t00000000\t010200C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0   \n";
    };
    // Bit 0 means up and bit 3 loopback: 0x1003 is up, 0x1002 is not, and 0x9 = 8 + 1 is up but
    // loopback.
    const std::map<std::string, unsigned> interfaces = {
        {"eth0", 0x1003}, {"down0", 0x1002}, {"lo", 0x9}, {"wlan0", 0x1043}};
    auto flagsOf = [&](const std::string& name) -> std::optional<unsigned> {
        auto it = interfaces.find(name);
        if (it == interfaces.end()) return std::nullopt;
        return it->second;
    };
    struct Case {
        const char* what;
        std::string table;
        bool reachable;
    };
    // An unusable route must not end the search: in the two-route case down0 fails and wlan0 still
    // gives true.
    const Case cases[] = {
        {"default route on eth0", header + route("eth0", "0003") + lan, true},
        {"only a local network route", header + lan, false},
        {"route that is not up", header + route("eth0", "0002"), false},
        {"interface that is down", header + route("down0", "0003"), false},
        {"loopback", header + route("lo", "0003"), false},
        {"unknown interface", header + route("ghost0", "0003"), false},
        {"a path instead of a name", header + route("../lo", "0003"), false},
        {"second default route works", header + route("down0", "0003") + route("wlan0", "0003"), true},
        {"empty table", "", false},
        {"garbled line", header + "eth0 zz\n", false},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.table);
        EXPECT_EQ(engine::routeTable::hasDefaultRoute(in, flagsOf), c.reachable) << c.what;
    }
}
