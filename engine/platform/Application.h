#pragma once
// What the game knows of itself and of the machine it runs on.
#include <optional>
#include <string>

namespace engine {

class Application {
public:
    static constexpr const char* kIdentifier = "org.ragfield.game";

    static std::string identifier() { return kIdentifier; }
    // The build's version ("0.1.0").
    static std::string version();
    // A default route on a non-loopback interface that is up, unless an override is set.
    static bool internetReachable();
    // Forces the answer (tests); nullopt goes back to asking the system.
    static void setReachabilityOverride(std::optional<bool> reachable);
    static std::optional<bool> reachabilityOverride();
    static std::string platformName();
};

}  // namespace engine
