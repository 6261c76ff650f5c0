/*
 * Gathers, over all registered templates, the fields their components report as missing, one text
 * line for each.
 */
#include "content/TemplateCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "state/TemplateParts.h"

namespace content {

std::vector<std::string> templateFaults(engine::World& world) {
    std::vector<std::string> out;
    for (const std::string& name : world.templateNames())
        world.inspectTemplate(name, [&](engine::GameObject& go) {
            // Only components that also implement ITemplateParts can report; the cast gives null
            // for the rest and they are passed over.
            for (engine::Component* c : go.getComponentsInChildren<engine::Component>(true))
                if (auto* parts = dynamic_cast<const game::ITemplateParts*>(c))
                    for (const std::string& field : parts->missingFields())
                        out.push_back(engine::str("template '", name, "': ", c->gameObject().name(), " lacks ", field));
        });
    return out;
}

}  // namespace content
