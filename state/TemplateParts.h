#pragma once
// A component whose template must wire parts it cannot work without (a muzzle, a projectile, a
// body to push). Every registered template is checked for them once (content/TemplateCheck.h);
// in play a missing part is tested for and its step skipped, silently.
#include <string>
#include <vector>

namespace game {

class ITemplateParts {
public:
    virtual ~ITemplateParts() = default;
    // The names of the parts it lacks; empty when fully wired.
    virtual std::vector<std::string> missingFields() const = 0;
};

}  // namespace game
