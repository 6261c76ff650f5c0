#pragma once
// The battle scene: camera, selection state and controller, the picker with its six
// tabs and 63 item buttons, counters, the Battle, clear and reset buttons, the win, limit and
// reward panels, the tutorial hints and the pointer hand. The map is created by the controller.
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBattleScene = "Battle";
// UI templates the battle screen creates copies of.
inline constexpr const char* kSelectOnTemplate = "SelectOn";      // selection marker over a button
inline constexpr const char* kTextItemTemplate = "TextItem";      // name popup of an item button
inline constexpr const char* kTextOptionTemplate = "TextOption";  // name popup of a tab

void registerBattleScene(engine::World& world);

}  // namespace content
