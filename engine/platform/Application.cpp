/*
 * Answers questions about the application and its machine from static functions, with no object to
 * create. The identifier and the reachability override are shared by the whole process; the other
 * answers come from a build macro, the routing table and SDL.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/platform/RouteTable.h"

#ifndef RAGFIELD_VERSION
#define RAGFIELD_VERSION "0.0.0"
#endif

namespace engine {

namespace {
// Empty means ask the system, so a forced false stays distinct from no override.
std::optional<bool> g_reachabilityOverride;
// Built on first use, so a call made during static initialization finds a constructed string.
std::string& identifierStore() {
    static std::string id;
    return id;
}
}  // namespace

void Application::setIdentifier(std::string identifier) { identifierStore() = std::move(identifier); }
const std::string& Application::identifier() { return identifierStore(); }

std::string Application::version() { return RAGFIELD_VERSION; }

bool Application::internetReachable() {
    if (g_reachabilityOverride) return *g_reachabilityOverride;
    return routeTable::systemHasDefaultRoute();
}

void Application::setReachabilityOverride(std::optional<bool> reachable) { g_reachabilityOverride = reachable; }
std::optional<bool> Application::reachabilityOverride() { return g_reachabilityOverride; }

std::string Application::platformName() { return SDL_GetPlatform(); }

}  // namespace engine
