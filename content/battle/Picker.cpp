// The picker panel: six tabs along its top, each with its item buttons, and the lock pictures of
// the reward kinds.
#include <algorithm>
#include <string>
#include <tuple>

#include "content/BattleScene.h"
#include "content/GameData.h"
#include "content/PickerLayout.h"
#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/BattleParts.h"
#include "content/battle/ItemPictures.h"
#include "content/battle/HighlightFrame.h"
#include "engine/core/Ref.h"
#include "screens/PanelGameplay.h"
#include "state/GameController.h"
#include "state/GameManager.h"

namespace content::battle {

namespace {
using engine::GameObject;
using engine::Transform;
using game::ItemGroup;

// Pointers to members, read from the loaded texts with .* when the tabs are built. The index is
// the tab number, so the order must match tabHandlers() and pickerTab().
std::string game::TextManager::*const kTabTitles[kTabCount] = {
    &game::TextManager::character, &game::TextManager::stabbing, &game::TextManager::ranged,
    &game::TextManager::equipment, &game::TextManager::machine,  &game::TextManager::pet};

// The result names the lock's picture object; null means the kind has no lock, and itemButton then
// builds none.
const char* lockName(game::RewardLock lock) {
    switch (lock) {
    case game::RewardLock::LightRed: return "lockLigh_Red";
    case game::RewardLock::LightBlue: return "lockLigh_Blue";
    case game::RewardLock::Tesla: return "lockTesla";
    case game::RewardLock::Star: return "lockStar";
    case game::RewardLock::None: break;
    }
    return nullptr;
}

Color groupColor(ItemGroup g) {
    switch (g) {
    case ItemGroup::Fighter: return {0.26f, 0.46f, 0.70f, 1};
    case ItemGroup::Melee: return {0.55f, 0.40f, 0.30f, 1};
    case ItemGroup::Ranged: return {0.38f, 0.42f, 0.48f, 1};
    case ItemGroup::Armor: return {0.46f, 0.40f, 0.58f, 1};
    case ItemGroup::Shield: return {0.36f, 0.52f, 0.54f, 1};
    case ItemGroup::Machine: return {0.60f, 0.44f, 0.22f, 1};
    case ItemGroup::Pet: return {0.42f, 0.56f, 0.30f, 1};
    }
    return kTab;
}

// The tutorial reaches the buttons of the first three tabs through these lists.
std::vector<game::GameController::ButtonRef>* tutorialButtons(game::GameController& gc, int tab) {
    switch (tab) {
    case 0: return &gc.btnItemCharacter;
    case 1: return &gc.btnItemItemStabb;
    case 2: return &gc.btnItemItemRanger;
    default: return nullptr;
    }
}

// The largest size of the picture that fits `area` and keeps its shape.
Vec2 fitted(const engine::Sprite& picture, Vec2 area) {
    Vec2 size = picture.worldSize();
    // Written as "not greater than zero" so that NaN is caught along with zero and negative sizes;
    // the picture then fills the area, and the divisions below never see a zero.
    if (!(size.x > 0) || !(size.y > 0)) return area;
    // The smaller ratio wins, so neither side overflows. A 2 x 4 picture in a 164 x 62 area gets
    // min(82, 15.5) = 15.5 and becomes 31 x 62.
    float scale = std::min(area.x / size.x, area.y / size.y);
    return {size.x * scale, size.y * scale};
}

// One item button: its picture over its name, its state shade over both.
engine::Button* itemButton(const game::ItemKindInfo& k, Transform* content, ui::Place where, const GameData& data,
                           Picker& picker) {
    engine::Button* b = ui::plainButton(std::string(k.handler), content, where, kItemBack);
    Transform* bt = &b->transform();
    const Vec2 area{kItemButton.x - 2 * kPictureMargin, kItemButton.y - kNameStripHeight - 2 * kPictureMargin};
    // Half the strip's height: the 74 units above the 30-unit strip have their centre at 67, which
    // is 15 over the button's own centre at 52.
    const float pictureY = (kNameStripHeight) / 2;  // the area's centre, above the button's
    if (auto picture = itemPicture(k.kind)) {
        engine::Image* img =
            ui::image("Picture", bt, ui::at(0.5f, 0.5f, fitted(*picture, area), {0, pictureY}), Color::white(), false);
        img->setSprite(std::move(picture));
    }
    // Anchored along the button's bottom edge with no extra width, so it spans the button; the
    // half-height offset rests it on that edge.
    ui::Place strip{{0, 0}, {1, 0}, {0, kNameStripHeight}, {0, kNameStripHeight / 2}, {0.5f, 0.5f}};
    ui::image("NameStrip", bt, strip, groupColor(k.group), false);
    ui::text("Label", bt, {{0, 0}, {1, 0}, {-8, kNameStripHeight}, {0, kNameStripHeight / 2}, {0.5f, 0.5f}},
             data.texts.text.*k.displayName, kItemFont, Color::white());
    // The four video-locked kinds carry a lock over their picture (the dragon is never locked).
    if (const char* lock = lockName(k.rewardLock)) {
        // Stretched over the button but 30 units shorter and 15 higher, so it covers the picture
        // and leaves the name readable.
        ui::Place over{{0, 0}, {1, 1}, {0, -kNameStripHeight}, {0, kNameStripHeight / 2}, {0.5f, 0.5f}};
        auto* img = ui::image(lock, bt, over, kLockShade, false);
        ui::text("Label", &img->transform(), ui::fill(), "Locked", kLockFont, kHighlight);
        // The slot is the enum's value, so the array must be large enough for each lock, and two
        // kinds sharing a lock would leave only the later one's picture here.
        picker.lockPictures[static_cast<size_t>(k.rewardLock)] = &img->gameObject();
    }
    ui::shadeState(b);
    return b;
}

// The open tab's frame, over its tab, in four edges.
GameObject* tabFrame(const std::string& name, Transform* parent, const ui::Place& where, engine::Button* tab) {
    GameObject* go = ui::node(name, parent, where);
    // The tab is passed in because the frame is its sibling, not its child: a search up through
    // the parents would not reach it.
    addHighlightFrame(*go, kTabFrameEdge, tab);
    return go;
}

// One tab's item buttons, row by row, the grid centred.
void buildButtons(Transform* content, int tab, const GameData& data, game::GameManager& gm, game::GameController& gc,
                  Picker& picker) {
    auto kinds = pickerTab(tab);
    // Centre of the first column: -184 * 8 / 2 = -736, so nine columns run from -736 to 736 and,
    // with the buttons' width, take 1648 units. A row that isn't full still starts at the left.
    const float firstX = -kItemPitch.x * (kButtonsPerRow - 1) / 2;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const auto& k = game::itemKind(kinds[i]);
        // Item 10 lands in column 1, row 1, at x = -552 and y = -174.
        int col = static_cast<int>(i % kButtonsPerRow), row = static_cast<int>(i / kButtonsPerRow);
        ui::Place bp{{0.5f, 1},
                     {0.5f, 1},
                     kItemButton,
                     {firstX + col * kItemPitch.x, kFirstItemY - row * kItemPitch.y},
                     {0.5f, 0.5f}};
        engine::Button* b = itemButton(k, content, bp, data, picker);
        // The kind is copied into the listener, and the manager is held by a Ref that is checked
        // at the tap, so a tap after the manager is gone does nothing. The tapped button's object
        // goes along to ItemHandler.
        b->addListener(gm, [g = engine::Ref<game::GameManager>(&gm), kind = k.kind](GameObject& self) {
            if (auto* m = g.get()) m->ItemHandler(kind, &self);
        });
        // Added in grid order, so an index in the tutorial's list equals the item's place in its
        // tab.
        if (auto* list = tutorialButtons(gc, tab)) list->emplace_back(b);
    }
}
}  // namespace

// Besides the returned struct, this fills fields of the panel, the manager and the controller. The
// panel comes first, because the tabs, the toggles and the name popup all refer to it.
Picker buildPicker(Transform* c, const GameData& data, game::GameManager& gm, game::GameController& gc) {
    Picker picker;
    GameObject* panelGo = ui::node("PanelGameplay", c, ui::fill());
    auto* panel = panelGo->addComponent<game::PanelGameplay>();
    picker.panel = panel;
    // Only the address is taken, so data has to outlive the panel's use of it.
    panel->dataText = &data.texts;
    panel->textOption = kTextOptionTemplate;
    Transform* pt = &panelGo->transform();
    GameObject* panelItem = ui::node("panelItem", pt, {{0, 0}, {1, 0}, {0, kPickerHeight}, {0, 0}, {0.5f, 0}});
    ui::image("Back", &panelItem->transform(), ui::fill(), kPanel, true);
    panel->panelItem = panelItem;
    // Both toggles hang on the outer node, not on panelItem, so they don't vanish when panelItem
    // is switched off.
    picker.onItem =
        ui::button("BtnOnItem", pt, ui::at(1, 0, kPickerToggleSize, kOnItemAt), "Hide", kTab, kPickerToggleFont);
    picker.offItem =
        ui::button("BtnOffItem", pt, ui::at(1, 0, kPickerToggleSize, kOffItemAt), "Items", kTab, kPickerToggleFont);
    panel->btnOnItem = &picker.onItem->gameObject();
    panel->btnOffItem = &picker.offItem->gameObject();

    GameObject* anchor = ui::node("NamePopupAnchor", c, ui::at(0.5f, 0, {10, 10}, kNameAnchorAt));
    // Set to a point over the picker; the name popup's listener below receives its place as a
    // Transform.
    gm.pos = &anchor->transform();
    gm.onShowItemName.add(*panel, [panel](const engine::Template& label, Transform* at, const std::string& name) {
        panel->Spawn_Topping(label, at, name);
    });

    for (int tab = 0; tab < kTabCount; ++tab) {
        const char* handler = game::PanelGameplay::tabHandlers()[tab];
        // Each tab takes its share of the width, whatever the screen's shape.
        const float from = static_cast<float>(tab) / kTabCount, to = static_cast<float>(tab + 1) / kTabCount;
        ui::Place tp{{from, 1}, {to, 1}, {-kTabGap, kTabHeight}, {0, kTabY}, {0.5f, 0.5f}};
        ui::Place hp = tp;
        // The frame stands 5 units out on each side, so two neighbours' frames would still leave 6
        // of the 16-unit gap.
        hp.size = tp.size + kTabHighlightGrow;
        engine::Button* tabButton =
            ui::button(handler, &panelItem->transform(), tp, data.texts.text.*kTabTitles[tab], kTab, kTabFont);
        // The tab number is captured by value, since the loop variable changes and is gone by the
        // time of a tap.
        tabButton->addListener(*panel, [p = engine::Ref<game::PanelGameplay>(panel), tab](GameObject&) {
            if (auto* pg = p.get()) pg->SelectTab(tab);
        });
        GameObject* select = tabFrame("select" + std::to_string(tab), &panelItem->transform(), hp, tabButton);
        panel->select[tab] = select;
        // Filled in tab order, so the index in btnChose is the tab number, as in select and
        // content.
        gc.btnChose.emplace_back(tabButton);

        // Shorter than the panel by 76 and moved down by 38, so its top lies under the tabs and
        // its bottom on the panel's. That leaves 236 units; the second row ends 226 below the top,
        // so two rows, 18 items, are what fits.
        GameObject* content = ui::node("content" + std::to_string(tab), &panelItem->transform(),
                                       {{0, 0}, {1, 1}, {0, kContentTop}, {0, kContentTop / 2}, {0.5f, 0.5f}});
        panel->content[tab] = content;
        buildButtons(&content->transform(), tab, data, gm, gc, picker);
    }
    return picker;
}

}  // namespace content::battle
