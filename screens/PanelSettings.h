#pragma once
// The battle screen's settings popup: sound on or off, close, and exit to the home screen through
// its loading bar.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PanelGameplay;

class PanelSettings : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef btnSoundOn;   // shown while sound is on
    ObjectRef btnSoundOff;  // shown while sound is off
    ObjectRef panelLoadHome;
    engine::Ref<PanelGameplay> panelGame;

    void onEnable() override;
    // The shown "sound on" button turns sound off, and the other way round; neither clicks.
    void Btn_SoundOn();
    void Btn_SoundOff();
    void Btn_ExitPoup();
    void Btn_Exit();
};

}  // namespace game
