#pragma once
// The item picker's frame: six category tabs, the fold and unfold pair, the settings button, the
// clear-a-side, reset and exit buttons, and the item-name label that pops up for 2 s over a tab or
// an item button (only one label is ever shown).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "state/DataAssets.h"

namespace game {

class PanelGameplay : public engine::Component {
public:
    static constexpr int kTabCount = 6;
    static constexpr float kLabelSeconds = 2;

    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef panelItem;                       // the tab contents and their item buttons
    ObjectRef btnOnItem;                       // folds the picker away
    ObjectRef btnOffItem;                      // brings it back
    ObjectRef hand;                            // the pointer the reset hides
    ObjectRef panelSetting;                    // the settings popup (may be none)
    std::array<ObjectRef, kTabCount> select;   // each tab's highlight, in tab order
    std::array<ObjectRef, kTabCount> content;  // each tab's item-button list
    engine::Template textOption;               // the label shown over a tab (carries a TextNameObj)
    const DataText* dataText = nullptr;
    std::vector<ObjectRef> listLevelObject;  // labels shown and not yet cleared

    // Every time the panel is shown: the first tab, unfolded.
    void onEnable() override;

    // Category tabs: fighters, melee, ranged, armour and shields, machines and hazards, pets.
    void Item_People();
    void Item_Stabbing();
    void Item_Ranger();
    void Item_Colther();
    void Item_Bom();
    void Item_Pet();
    // Tab by index (0..5), as the handlers above.
    void SelectTab(int index);

    void BtnOnItem();
    void BtnOffItem();
    void Btn_Setting();
    void Btn_RemoveObject_L();
    void Btn_RemoveObject_R();
    void Btn_Reset();
    void Btn_Exit();
    // The battle starts from this panel: picker folded away, without a click.
    void Battle();

    // Shows `name` on a copy of `label` at the anchor for 2 s, replacing any label shown. The label
    // is shown (and removed) even without a TextNameObj or an anchor.
    void Spawn_Topping(const engine::Template& label, engine::Transform* anchor, const std::string& name);
    void RemoveToppingPrefabs();

    // The handler name of each tab, as its button's object is named.
    static const std::array<const char*, kTabCount>& tabHandlers();

private:
    void HideAllTabs();
    void resetSteps();
};

}  // namespace game
