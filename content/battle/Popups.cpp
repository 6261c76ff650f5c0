// The tutorial hints, the pointer hand, and the win, limit and reward popups.
#include <string>

#include "content/OpenEvent.h"
#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/BattleParts.h"
#include "engine/core/Ref.h"
#include "screens/PanelGameplay.h"
#include "screens/PanelLimitHuman.h"
#include "screens/PanelReward.h"
#include "screens/PanelWinAll.h"
#include "state/GameController.h"
#include "state/Side.h"

namespace content::battle {

namespace {
using engine::GameObject;
using engine::Transform;

// A hidden popup with one message; it says `eventLine` each time it opens. With buttons, the
// message keeps to the part above them. One that waits for an answer dims the screen behind it,
// and the dim takes the taps that would reach the field, as under the settings.
GameObject* popup(const std::string& name, Transform* parent, const std::string& message, Color color,
                  const std::string& eventLine, bool withButtons = false, bool waitsForAnswer = false) {
    // Every popup hangs from the same spot at the same size, so two open at once would cover each
    // other.
    GameObject* go = ui::node(name, parent, ui::at(0.5f, kPopupY, kPopupSize));
    // Made before the back and the message, which have to show over it.
    if (waitsForAnswer) ui::image("Dim", &go->transform(), ui::at(0.5f, 0.5f, kScreenCover), kDim, true);
    ui::image("Back", &go->transform(), ui::fill(), color, true);
    ui::Place area = ui::fill(kPopupMargin);
    // Anchors are fractions of the popup, so the height kept for the buttons is divided by the
    // popup's height: 60 of 240 would start the message a quarter of the way up. The margin still
    // applies on top of that.
    if (withButtons) area.anchorMin.y = kPopupButtonArea / kPopupSize.y;
    ui::text("Message", &go->transform(), area, message, withButtons ? kPopupFontWithButtons : kPopupFont,
             Color::white());
    go->addComponent<OpenEvent>(eventLine);
    go->setActive(false);
    return go;
}

// The anchor is the middle of the popup's bottom edge, so `x` counts from the centre line and
// opposite values place two buttons evenly around it.
engine::Button* popupButton(const char* name, GameObject* popup, float x, const char* label, Color color) {
    return ui::button(name, &popup->transform(), ui::at(0.5f, 0, kPopupButton, {x, kPopupButtonY}), label, color);
}
}  // namespace

void buildHints(Transform* c, game::GameController& gc, game::PanelGameplay& panel) {
    // The hint table decides both what is built and where it is stored: each entry carries a
    // pointer to the controller field that receives its node. A new hint therefore needs a field
    // in the controller as well as a table entry.
    for (const game::TutorialHint& hint : game::tutorialHints()) {
        GameObject* h = ui::node(hint.name, c, ui::at(0.5f, 1, kHintSize, kHintAt));
        ui::image("Back", &h->transform(), ui::fill(), kHint, false);
        ui::text("Message", &h->transform(), ui::fill(kHintMargin), hint.text, kHintFont, kHighlight);
        h->setActive(false);
        gc.*hint.member = h;
    }
    GameObject* hand = ui::node("hand", c, ui::at(0.5f, 1, kHandSize, kHandAt));
    ui::text("Pointer", &hand->transform(), ui::fill(), "\u2191", kHandFont, kHighlight);
    hand->setActive(false);
    // Controller and panel hold the same object, so showing or hiding the hand through one is seen
    // by the other.
    gc.hand = panel.hand = hand;
}

void buildPopups(Transform* c, game::GameController& gc, const Picker& picker) {
    const game::SideInfo& left = game::sideInfo(game::Side::Left);
    const game::SideInfo& right = game::sideInfo(game::Side::Right);
    // Colour and event word come from the side table, but the message is written out here, so a
    // change of a side's colour needs a new text too.
    gc.panelGreenWin = popup("panelGreenWin", c, "Green wins!", left.colour, "win " + std::string(left.word));
    gc.panelRedWin = popup("panelRedWin", c, "Red wins!", right.colour, "win " + std::string(right.word));
    // Reads the fields back, so both must be assigned before this loop.
    for (auto* win : {gc.panelGreenWin.get(), gc.panelRedWin.get()})
        win->addComponent<game::PanelWinAll>()->Time = kWinPanelSeconds;
    gc.panelLimitHumanGreen =
        popup("panelLimitHumanGreen", c, "The green side is full", left.colour, "panel panelLimitHumanGreen");
    gc.panelLimitHumanRed =
        popup("panelLimitHumanRed", c, "The red side is full", right.colour, "panel panelLimitHumanRed");
    for (auto* limit : {gc.panelLimitHumanGreen.get(), gc.panelLimitHumanRed.get()})
        limit->addComponent<game::PanelLimitHuman>();

    GameObject* reward =
        popup("panelReward", c, "Watch a video to unlock this item", kPanel, "panel panelReward", true, true);
    gc.panelReward = reward;
    auto* rewardPanel = reward->addComponent<game::PanelReward>();
    // The lock's enum value is the index into the picker's pictures, so that array has to be
    // filled before this call and kept in the enum's order.
    auto lockOf = [&](game::RewardLock lock) { return picker.lockPictures[static_cast<size_t>(lock)]; };
    rewardPanel->lockLigh_Red = lockOf(game::RewardLock::LightRed);
    rewardPanel->lockLigh_Blue = lockOf(game::RewardLock::LightBlue);
    rewardPanel->lockTesla = lockOf(game::RewardLock::Tesla);
    rewardPanel->lockStar = lockOf(game::RewardLock::Star);
    engine::Button* watch = popupButton("WatchVideo", reward, -kPopupButtonX, "Watch", kGreen);
    engine::Button* close = popupButton("Btn_OffPopup", reward, kPopupButtonX, "Close", kTab);
    // Both buttons share this wiring, which takes the panel's method as a parameter. The handler
    // holds a Ref instead of the bare pointer and checks it on each click, so a click after the
    // panel is gone does nothing.
    auto bindReward = [rewardPanel](engine::Button* b, void (game::PanelReward::*fn)()) {
        b->onClick.add(*rewardPanel, [p = engine::Ref<game::PanelReward>(rewardPanel), fn] {
            if (auto* r = p.get()) (r->*fn)();
        });
    };
    bindReward(watch, &game::PanelReward::WatchVideo);
    bindReward(close, &game::PanelReward::Btn_OffPopup);
}

}  // namespace content::battle
