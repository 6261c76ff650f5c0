#pragma once
// The home menu: three map buttons (the choice is saved) and Play, which opens the loading bar into
// the battle. Every visit starts on the first map.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PanelHome : public engine::Component {
public:
    static constexpr int kMapCount = 3;
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::array<ObjectRef, kMapCount> select;  // each map button's highlight, in map order
    ObjectRef panelLoadingGame;               // the loading bar into the battle

    void start() override;
    void SelectMap(int index);
    void BtnPlay();

private:
    void ResetMapSelection();
    void highlight(int index);
};

}  // namespace game
