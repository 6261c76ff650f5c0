#pragma once
// The battle screen's selection state and notice board: which item kind is selected (at most one),
// its marker over the pressed button, whether a battle runs, and the twelve per-side callback lists
// that connect the placed fighters, machines and pets.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "state/DataAssets.h"
#include "state/ItemKinds.h"
#include "state/SelectionFlags.h"
#include "state/Side.h"
#include "state/Singleton.h"

namespace game {

// The six callback lists of a side: the start list, then the find lists in the order of FindList.
enum class SideList { Start, Stab, Gun, Pet, Armor, Shield };
inline constexpr std::array<SideList, 6> kSideLists = {SideList::Start, SideList::Stab,  SideList::Gun,
                                                       SideList::Pet,   SideList::Armor, SideList::Shield};
inline constexpr std::array<SideList, 5> kFindLists = {SideList::Stab, SideList::Gun, SideList::Pet, SideList::Armor,
                                                       SideList::Shield};
// The side list an item kind's find list names (FindList::None has none).
constexpr SideList sideListOf(FindList list) { return static_cast<SideList>(static_cast<int>(list)); }
static_assert(sideListOf(FindList::Stab) == SideList::Stab && sideListOf(FindList::Shield) == SideList::Shield);

class GameManager : public Singleton<GameManager>, public SelectionFlags {
public:
    static constexpr const char* kTypeName = "GameManager";

    // Fired for each side: the start lists by Btn_Battle, the find lists when an item of that group
    // is placed on the side. Clearing a list sets it to none.
    engine::Action<> m_StartAction_L, m_StartAction_R, m_FindStab_L, m_FindStab_R, m_FindGun_L, m_FindGun_R,
        m_FindPet_L, m_FindPet_R, m_FindArmor_L, m_FindArmor_R, m_FindShile_L, m_FindShile_R;
    // Every use of the twelve lists goes through this: one list of one side.
    engine::Action<>& sideList(Side side, SideList which);

    std::vector<engine::Ref<engine::GameObject>> listLevelObject;  // markers now shown
    engine::Template selectOn;                                     // the marker
    bool isBattle = false;
    engine::Ref<engine::Transform> pos;  // where the name popup shows
    engine::Template textItem;           // the name-popup label
    const DataText* dataText = nullptr;
    // Fired at every item press with the name popup's label, anchor and text; the picker panel
    // listens and shows the popup.
    engine::Action<const engine::Template&, engine::Transform*, const std::string&> onShowItemName;

    // The handler of every item button (one per kind, bound with the button's own object).
    void ItemHandler(ItemKind kind, engine::GameObject* button);
    // The same, by handler name ("Stab_Axe"); false for an unknown name.
    bool ItemHandler(std::string_view handlerName, engine::GameObject* button);

    void Spawn_Topping(engine::GameObject* button);
    void RemoveToppingPrefabs();
    // Selects nothing.
    void ResetData();
    void Btn_Battle();

    bool& flag(ItemKind kind) { return this->*itemKind(kind).flag; }
    bool flag(ItemKind kind) const { return this->*itemKind(kind).flag; }
    // The one selected kind, if any.
    std::optional<ItemKind> selectedKind() const;

private:
    // Clears all 63 flags; true when one was set.
    bool clearFlags();
};

}  // namespace game
