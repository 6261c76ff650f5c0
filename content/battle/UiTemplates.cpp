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
        auto* frame = go->addComponent<HighlightFrame>();
        frame->live = kHighlight;
        frame->off = kHighlightOff;
        for (auto [ax, ay, w, h] :
             {std::tuple{0.5f, 0.f, 1.f, 0.f}, {0.5f, 1.f, 1.f, 0.f}, {0.f, 0.5f, 0.f, 1.f}, {1.f, 0.5f, 0.f, 1.f}}) {
            ui::Place p{{ax - w / 2, ay - h / 2},
                        {ax + w / 2, ay + h / 2},
                        {w ? 0.f : kMarkerEdge, h ? 0.f : kMarkerEdge},
                        {0, 0},
                        {0.5f, 0.5f}};
            frame->edges.emplace_back(ui::image("Edge", &go->transform(), p, kHighlight, false));
        }
        return go;
    });
    // An item's name over the picker's middle; a tab's name right over the tab (its highlight's
    // size, so it covers the tab's own label on any screen).
    world.registerTemplate(kTextItemTemplate, label(kTextItemTemplate, ui::at(0.5f, 0.5f, kLabelSize)));
    world.registerTemplate(kTextOptionTemplate, label(kTextOptionTemplate, ui::fill()));
}

}  // namespace content::battle
