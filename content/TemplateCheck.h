#pragma once
// Checks that every registered template carries the parts its components need (see
// state/TemplateParts.h): each is built once and destroyed before anything of it runs.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

// One line per missing part: "template 'NAME': OBJECT lacks FIELD". Empty when all are wired.
std::vector<std::string> templateFaults(engine::World& world);

}  // namespace content
