#pragma once
// Runs the battle scene: each side's placed objects and living-combatant count, the counters, the
// win rule, the reward locks, the map of the saved index, the ten-step first-play tutorial and the
// interstitial cool-down gate.
#include <array>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/DataAssets.h"
#include "state/ItemKinds.h"
#include "state/Side.h"
#include "state/Singleton.h"

namespace game {

class GameController : public Singleton<GameController> {
public:
    static constexpr const char* kTypeName = "GameController";

    // Counter texts of each side: on entry, when the side has no combatant left, after a clear.
    static constexpr const char* kInitialCounter_Left = "0";
    static constexpr const char* kInitialCounter_Right = "0";
    static constexpr const char* kEmptyCounter_Left = "0";
    static constexpr const char* kEmptyCounter_Right = "0";
    static constexpr const char* kClearedCounter_Left = "0";
    static constexpr const char* kClearedCounter_Right = "0";
    // The cool-down counts from 1 each second; the gate reopens when it reaches this.
    static constexpr float kCapInterLimit = 80;

    using ObjectRef = engine::Ref<engine::GameObject>;
    using ButtonRef = engine::Ref<engine::Button>;

    std::vector<ObjectRef> listObject_Left, listObject_Right;  // everything placed on the side
    engine::Ref<engine::Text> txtNumberObj_Left, txtNumberObj_Right;
    int value_Left = 0, value_Right = 0;  // living combatants
    ButtonRef btn_Battle;
    ObjectRef hand;
    ObjectRef panelGreenWin, panelRedWin;
    ObjectRef panelLimitHumanGreen, panelLimitHumanRed;
    ObjectRef panelReward;
    bool isReward_LightRed = false, isReward_LightBlue = false, isRewardTesla = false, isRewardStar = false,
         isRewardDragon = false;
    bool press_LightRed = false, press_LightBlue = false, press_Tesla = false, press_Star = false, press_Dragon = false;
    const DataMap* dataMap = nullptr;
    std::vector<ButtonRef> btnChose;           // [0] fighters, [1] melee, [2] ranged
    std::vector<ButtonRef> btnItemCharacter;   // [0] the Ragdoll
    std::vector<ButtonRef> btnItemItemStabb;   // [2] the sword
    std::vector<ButtonRef> btnItemItemRanger;  // [5] the pistol
    ButtonRef btnBattle, btnXoaL, btnXoaR, btnReset;
    // The exit button empties both sides as the reset does, so the tutorial holds it with the reset.
    ButtonRef btnExit;
    ObjectRef hint1, hint2, hint3, hint4a, hint4b, hint4c, hint5a, hint5b, hint5c, hint6;
    int spawnLeftHint = 0, spawnRightHint = 0, spawnLeftWeponHint = 0, spawnRightWeponHint = 0;

    void start() override;

    // --- counting ---
    void Addpeople_Left(engine::GameObject* obj, int count);
    void Addpeople_Right(engine::GameObject* obj, int count);
    void AddObject_Left(engine::GameObject* obj, int count);
    void AddObject_Right(engine::GameObject* obj, int count);
    // A combatant of the side is gone. A report from an object that was never counted (an
    // uncounted pet) changes nothing, so the counts stay equal to the living combatants.
    void minus_Left(engine::GameObject* obj, int count);
    void minus_Right(engine::GameObject* obj, int count);
    void RemoveObject_Left();
    void RemoveObject_Right();
    // The win rule.
    void NotifiReset();
    bool HaveObj() const { return value_Left != 0 && value_Right != 0; }

    // --- rewards ---
    void ResetPress_ItemVideo();
    // The lock and press flag of a reward kind; null for RewardLock::None.
    bool* rewardLockFlag(RewardLock lock);
    bool rewardLocked(RewardLock lock) {
        const bool* f = rewardLockFlag(lock);
        return f && *f;
    }
    bool* pressFlag(RewardLock lock);

    // --- interstitial gate ---
    void CappingInter();
    float capInterCounter() const { return capCounter_; }

    // --- map and tutorial ---
    void Spawn_Map(const engine::Template& map);
    void ForButton(std::vector<ButtonRef>& buttons, bool on);
    void CheckTutorials();
    void CompleteHint();
    // Back to the tutorial's first step, with its placement marks cleared (the Exit button);
    // false when the tutorial is done.
    bool RestartTutorial();
    // Runs the tutorial step at `index` of tutorialHints(): the Ac_Hint* steps are its rows.
    void runTutorialStep(size_t index);
    void Ac_Hint1();
    void Ac_Hint2();
    void Ac_Hint3();
    void Ac_Hint4a();
    void Ac_Hint4b();
    void Ac_Hint4c();
    void Ac_Hint5a();
    void Ac_Hint5b();
    void Ac_Hint5c();
    void Ac_Hint6();

    // The map template the saved index selects: 0 the first, 1 the second, any other the third.
    static const engine::Template& mapFor(const Maps& maps, int savedIndex);

private:
    // One side's counters and lists, as its `_Left` / `_Right` members hold them.
    struct SideState {
        Side side;
        std::vector<ObjectRef>& list;
        std::vector<ObjectRef>& counted;
        int& value;
        engine::Ref<engine::Text>& label;
        const char* emptyText;
        const char* clearedText;
    };
    SideState sideState(Side side);
    void addPeople(SideState s, engine::GameObject* obj, int count);
    void minus(SideState s, engine::GameObject* obj, int count);
    void removeObjects(SideState s);
    void emitCount() const;
    engine::Routine coolDown(float start);
    bool tutorialRunning() const;

    std::vector<ObjectRef> counted_Left_, counted_Right_;  // the counted combatants, to match reports
    float capCounter_ = 0;
};

// A button a tutorial step switches: entry `index` of a button group, or a single button.
struct TutorialButton {
    std::vector<GameController::ButtonRef> GameController::*group = nullptr;
    size_t index = 0;
    GameController::ButtonRef GameController::*single = nullptr;
    bool on = false;
};

// One tutorial hint and the step that closes it (Ac_Hint1 closes hint1): the step hides the hint,
// shows the next one and switches its buttons.
struct TutorialHint {
    const char* name;
    const char* text;
    GameController::ObjectRef GameController::*member;
    TutorialStep button = TutorialStep::None;  // the item button whose press runs this step
    // A placement step (a tap on the field) sets its mark once the tap has placed its item.
    int GameController::*mark = nullptr;
    bool skipWhenMarked = false;  // the step does nothing once its item stands
    std::array<TutorialButton, 2> buttons{};
};
// The ten hints, in the order the tutorial shows them.
std::span<const TutorialHint> tutorialHints();
// The row of tutorialHints() that an item button's step runs (TutorialStep::None has none).
size_t tutorialStepIndex(TutorialStep step);

}  // namespace game
