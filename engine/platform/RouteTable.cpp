/*
 * Decides whether a route table offers a usable way out. hasDefaultRoute() finds its columns by
 * header name, keeps the rows that are default routes and up, then asks the given callback about
 * each one's interface. systemHasDefaultRoute() supplies the real table and sysInterfaceFlags(); a
 * table that cannot be opened counts as no route.
 */
#include "engine/platform/RouteTable.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {
constexpr unsigned kRouteUp = 0x1;      // RTF_UP
constexpr unsigned kInterfaceUp = 0x1;  // IFF_UP
constexpr unsigned kLoopback = 0x8;     // IFF_LOOPBACK
constexpr size_t kMaxInterfaceName = 15;

// The whole string must be a hex number: stoul stops at the first bad character, so "12zz" leaves
// used at 2 of 4 and is refused. Its exceptions, for no digits or overflow, also become nothing.
std::optional<unsigned long> hex(const std::string& s) {
    if (s.empty()) return std::nullopt;
    size_t used = 0;
    try {
        unsigned long v = std::stoul(s, &used, 16);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (...) { return std::nullopt; }
}

// The name goes into a path below /sys/class/net, so it must be a plain name.
bool plainInterfaceName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxInterfaceName && name != "." && name != ".." &&
           name.find('/') == std::string::npos;
}
}  // namespace

bool routeTable::hasDefaultRoute(std::istream& table, const InterfaceFlags& flagsOf) {
    std::string line;
    if (!std::getline(table, line)) return false;
    std::vector<std::string> header;
    {
        std::istringstream h(line);
        for (std::string col; h >> col;) header.push_back(col);
    }
    auto column = [&](const char* name) -> int {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        return -1;
    };
    const int iface = column("Iface"), dest = column("Destination"), flags = column("Flags"), mask = column("Mask");
    if (iface < 0 || dest < 0 || flags < 0 || mask < 0) return false;

    while (std::getline(table, line)) {
        std::istringstream in(line);
        std::vector<std::string> cols;
        for (std::string c; in >> c;) cols.push_back(c);
        // The column indexes come from the header, so a row of another width is skipped before it
        // is indexed.
        if (cols.size() != header.size()) continue;
        auto d = hex(cols[dest]), m = hex(cols[mask]), f = hex(cols[flags]);
        // Destination 0 with mask 0 matches every address, which makes it a default route; flags
        // 0003 pass because bit 0x1 is set.
        if (!d || !m || !f || *d != 0 || *m != 0 || !(*f & kRouteUp)) continue;
        const std::string& name = cols[iface];
        if (!plainInterfaceName(name)) continue;
        auto ifFlags = flagsOf(name);
        // Unknown flags do not count as up; the search goes on to the next row.
        if (ifFlags && (*ifFlags & kInterfaceUp) && !(*ifFlags & kLoopback)) return true;
    }
    return false;
}

std::optional<unsigned> routeTable::sysInterfaceFlags(const std::string& interfaceName) {
    if (!plainInterfaceName(interfaceName)) return std::nullopt;
    std::ifstream in("/sys/class/net/" + interfaceName + "/flags");
    std::string text;
    if (!(in >> text)) return std::nullopt;
    if (text.rfind("0x", 0) == 0) text = text.substr(2);
    auto v = hex(text);
    if (!v) return std::nullopt;
    return static_cast<unsigned>(*v);
}

bool routeTable::systemHasDefaultRoute() {
    std::ifstream in("/proc/net/route");
    if (!in) return false;
    return hasDefaultRoute(in, &routeTable::sysInterfaceFlags);
}

}  // namespace engine
