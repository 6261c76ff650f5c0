// The side counters and the battle-flow buttons along the top edge, and what the buttons call.
#include "content/UiKit.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/BattleParts.h"
#include "engine/core/Ref.h"
#include "screens/PanelGameplay.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/Side.h"

namespace content::battle {

Hud buildHud(engine::Transform* c, game::GameController& gc) {
    // The counters stand on plates of their own: whatever flies behind them (a wreck thrown up to
    // the top edge) never takes their digits' contrast away. A tap on a plate is the HUD's, so it
    // places nothing on the field behind.
    engine::Image* plateL =
        ui::image("CounterPlate_Left", c, ui::at(0, 1, kCounterSize, {kCounterInset, kCounterY}), kCounterPlate, true);
    engine::Image* plateR = ui::image("CounterPlate_Right", c, ui::at(1, 1, kCounterSize, {-kCounterInset, kCounterY}),
                                      kCounterPlate, true);
    const engine::Color left = game::sideInfo(game::Side::Left).colour;
    const engine::Color right = game::sideInfo(game::Side::Right).colour;
    gc.txtNumberObj_Left = ui::text("txtNumberObj_Left", &plateL->transform(), ui::fill(), "0", kCounterFont, left);
    gc.txtNumberObj_Right = ui::text("txtNumberObj_Right", &plateR->transform(), ui::fill(), "0", kCounterFont, right);
    gc.btnXoaL =
        ui::button("Btn_RemoveObject_L", c, ui::at(0, 1, kSmallButton, {kCounterInset, kClearY}), "Clear", left);
    gc.btnXoaR =
        ui::button("Btn_RemoveObject_R", c, ui::at(1, 1, kSmallButton, {-kCounterInset, kClearY}), "Clear", right);
    gc.btnReset = ui::button("Btn_Reset", c, ui::at(0.5f, 1, kSmallButton, {kResetX, kTopRowY}), "Reset", kTab);
    Hud hud;
    hud.battle =
        ui::button("Btn_Battle", c, ui::at(0.5f, 1, kBattleSize, {0, kBattleY}), "Battle", kBattleButton, kBattleFont);
    gc.btn_Battle = gc.btnBattle = hud.battle;
    hud.setting = ui::button("Btn_Setting", c, ui::at(0.5f, 1, kSmallButton, {kSettingX, kTopRowY}), "Settings", kTab);
    gc.btnExit = ui::button("Btn_Exit", c, ui::at(0.5f, 1, kSmallButton, {kExitX, kTopRowY}), "Exit", kTab);
    return hud;
}

void bindButtons(const Hud& hud, const Picker& picker, game::GameManager& gm, game::GameController& gc) {
    game::PanelGameplay* panel = picker.panel;
    // Only the battle starts here: the panel's Battle() swaps the fold buttons without folding the
    // picker, and bound here it left "Items" showing over an open picker.
    hud.battle->onClick.add(gm, [g = engine::Ref<game::GameManager>(&gm)] {
        if (game::GameManager* m = g.get()) m->Btn_Battle();
    });
    auto bindPanel = [&](engine::Button* b, void (game::PanelGameplay::*fn)()) {
        b->onClick.add(*panel, [p = engine::Ref<game::PanelGameplay>(panel), fn] {
            if (auto* pg = p.get()) (pg->*fn)();
        });
    };
    bindPanel(gc.btnXoaL.get(), &game::PanelGameplay::Btn_RemoveObject_L);
    bindPanel(gc.btnXoaR.get(), &game::PanelGameplay::Btn_RemoveObject_R);
    bindPanel(gc.btnReset.get(), &game::PanelGameplay::Btn_Reset);
    bindPanel(gc.btnExit.get(), &game::PanelGameplay::Btn_Exit);
    bindPanel(hud.setting, &game::PanelGameplay::Btn_Setting);
    bindPanel(picker.onItem, &game::PanelGameplay::BtnOnItem);
    bindPanel(picker.offItem, &game::PanelGameplay::BtnOffItem);
}

}  // namespace content::battle
