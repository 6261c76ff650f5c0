// The battle screen's UI templates: the selection marker and the name-popup labels.
#include <tuple>

#include "content/BattleScene.h"
#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/BattleParts.h"
#include "content/battle/HighlightFrame.h"
#include "screens/TextNameObj.h"

namespace content::battle {

namespace {
using engine::GameObject;

// The label of a name popup: an opaque dark strip with one line of text, placed from its anchor.
auto label(const char* name, ui::Place where) {
    return [name, where] {
        GameObject* go = GameObject::create(name);
        ui::place(go, where);
        ui::image("Back", &go->transform(), ui::fill(), kHint, false);
        auto* t = ui::text("txtName", &go->transform(), ui::fill(kLabelMargin), "", kLabelFont, Color::white());
        go->addComponent<game::TextNameObj>()->txtName = t;
        return go;
    };
}
}  // namespace

void registerUiTemplates(engine::World& world) {
    world.registerTemplate(kSelectOnTemplate, [] {
        // A frame over the selected button; taps pass through it.
        GameObject* go = GameObject::create(kSelectOnTemplate);
        ui::place(go, ui::fill(kMarkerInset));
        addHighlightFrame(*go, kMarkerEdge);
        return go;
    });
    // An item's name over the picker's middle; a tab's name right over the tab (its highlight's
    // size, so it covers the tab's own label on any screen).
    world.registerTemplate(kTextItemTemplate, label(kTextItemTemplate, ui::at(0.5f, 0.5f, kLabelSize)));
    world.registerTemplate(kTextOptionTemplate, label(kTextOptionTemplate, ui::fill()));
}

}  // namespace content::battle
