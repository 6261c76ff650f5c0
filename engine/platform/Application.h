#pragma once
// What the game knows of itself and of the machine it runs on.
#include <optional>
#include <string>

namespace engine {

class Application {
public:
    // The game names itself at start-up (reverse-domain form); its data folder and saved keys
    // carry the name. Empty until then: nothing is saved to disk without it.
    static void setIdentifier(std::string identifier);
    static const std::string& identifier();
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
