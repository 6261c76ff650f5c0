#pragma once
// Whether the machine has a way out: a default route, up, through an interface that is up and is
// not the loopback, as the kernel's IPv4 route table (/proc/net/route) lists them.
#include <functional>
#include <istream>
#include <optional>
#include <string>

namespace engine {

namespace routeTable {
// Interface flags as the kernel reports them (IFF_UP 0x1, IFF_LOOPBACK 0x8); nothing when unknown.
using InterfaceFlags = std::function<std::optional<unsigned>(const std::string& interfaceName)>;

bool hasDefaultRoute(std::istream& table, const InterfaceFlags& flagsOf);
// Reads /sys/class/net/<name>/flags.
std::optional<unsigned> sysInterfaceFlags(const std::string& interfaceName);
bool systemHasDefaultRoute();
}  // namespace routeTable

}  // namespace engine
