#pragma once
// Stand-in templates for every item template field until the real ones exist: a grey box with the
// kind's name in the side's colour (Left green, Right red), on the side's tag and layer. Only the
// stand-ins of counted kinds report their going to the battle controller, and the controller
// ignores a report from anything it never counted, so the side counts stay true.
//
// Registered before the real templates: a name already registered is skipped, and a later
// registration under the same name replaces the grey box.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "state/ItemKinds.h"
#include "state/TextManager.h"

namespace engine {
class World;
}

namespace content {

struct GreyBoxLook {
    std::string_view tag;
    int layer = 0;
    engine::Vec2 size;  // world units
};

// Tag, layer and size of a kind's grey box on one side.
GreyBoxLook greyBoxLook(const game::ItemKindInfo& kind, bool left);
// The name a grey box shows: the display name when the texts hold one, else the handler's.
std::string greyBoxName(const game::ItemKindInfo& kind, const game::TextManager* names);

// Registers a grey box under every template name of the kind table that has no template yet.
// `names` (may be null) must outlive the world's templates. Returns how many were registered.
int registerGreyBoxes(engine::World& world, const game::TextManager* names);

}  // namespace content
