#include "content/BattleScene.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "content/GameData.h"
#include "content/OpenEvent.h"
#include "content/PickerLayout.h"
#include "content/screens/AudioObjects.h"
#include "content/screens/FieldHalves.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/PanelGameplay.h"
#include "screens/PanelLimitHuman.h"
#include "screens/PanelReward.h"
#include "screens/PanelWinAll.h"
#include "screens/TextNameObj.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/RootManager.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using game::ItemGroup;
using game::ItemKind;

constexpr Color kGreen{0.24f, 0.62f, 0.30f, 1}, kRed{0.78f, 0.24f, 0.24f, 1};
constexpr Color kPanel{0.10f, 0.12f, 0.16f, 0.86f}, kTab{0.22f, 0.26f, 0.34f, 1};
constexpr Color kHighlight{1, 0.82f, 0.25f, 1}, kHint{0.10f, 0.10f, 0.10f, 0.80f};
// A fighter stands about 9 units tall: the view is 24 units high and about 43 wide.
constexpr float kCameraSize = 12;
constexpr Vec2 kCameraAt{0, 4.8f};  // the ground line sits 30 % up the screen, above the picker

constexpr const char* kHintTexts[] = {
    "Tap Ragdoll to pick a fighter",    "Tap the left half to place it",  "Now tap the right half",
    "Open the melee weapons",           "Pick the sword",                 "Tap the field to drop the sword",
    "Open the ranged weapons",          "Pick the pistol",                "Tap the field to drop the pistol",
    "Press Battle!"};
constexpr int kButtonsPerRow = 9;
constexpr int kWinPanelSeconds = 4;  // how long a win popup stays
std::string game::TextManager::*const kTabTitles[kTabCount] = {
    &game::TextManager::character, &game::TextManager::stabbing, &game::TextManager::ranged,
    &game::TextManager::equipment, &game::TextManager::machine,  &game::TextManager::pet};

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

constexpr const char* kHintNames[] = {"hint1", "hint2", "hint3", "hint4a", "hint4b",
                                      "hint4c", "hint5a", "hint5b", "hint5c", "hint6"};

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

void registerUiTemplates(engine::World& world) {
    world.registerTemplate(kSelectOnTemplate, [] {
        // A frame over the selected button; taps pass through it.
        GameObject* go = GameObject::create(kSelectOnTemplate);
        ui::place(go, ui::fill(-6));
        for (auto [ax, ay, w, h] : {std::tuple{0.5f, 0.f, 1.f, 0.f}, {0.5f, 1.f, 1.f, 0.f}, {0.f, 0.5f, 0.f, 1.f},
                                    {1.f, 0.5f, 0.f, 1.f}}) {
            ui::Place p{{ax - w / 2, ay - h / 2}, {ax + w / 2, ay + h / 2}, {w ? 0.f : 8.f, h ? 0.f : 8.f}, {0, 0},
                        {0.5f, 0.5f}};
            ui::image("Edge", &go->transform(), p, kHighlight, false);
        }
        return go;
    });
    auto label = [](const char* name, Vec2 offset) {
        return [name, offset] {
            GameObject* go = GameObject::create(name);
            ui::place(go, ui::at(0.5f, 0.5f, {360, 64}, offset));
            ui::image("Back", &go->transform(), ui::fill(), kHint, false);
            auto* t = ui::text("txtName", &go->transform(), ui::fill(4), "", 34, Color::white());
            go->addComponent<game::TextNameObj>()->txtName = t;
            return go;
        };
    };
    world.registerTemplate(kTextItemTemplate, label(kTextItemTemplate, {0, 0}));
    world.registerTemplate(kTextOptionTemplate, label(kTextOptionTemplate, {0, 0}));
}

GameObject* popup(const std::string& name, Transform* parent, const std::string& message, Color color,
                  const std::string& eventLine) {
    GameObject* go = ui::node(name, parent, ui::at(0.5f, 0.6f, {760, 260}));
    ui::image("Back", &go->transform(), ui::fill(), color, true);
    ui::text("Message", &go->transform(), ui::fill(20), message, 56, Color::white());
    go->addComponent<OpenEvent>(eventLine);
    go->setActive(false);
    return go;
}

void buildScene() {
    const GameData& data = gameData();

    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<engine::Camera>();
    camera->setOrthographicSize(kCameraSize);
    camera->setBackground({0.55f, 0.75f, 0.92f, 1});
    cam->transform().setPosition(kCameraAt);

    // Until the start-up scene exists the root object is placed here; a re-entry's copy destroys itself.
    auto* root = GameObject::create(game::RootManager::kTypeName)->addComponent<game::RootManager>();
    root->isShowAds = data.root.isShowAds;
    root->isTestNotifile = data.root.isTestNotifile;

    buildAudioManager();
    buildFieldHalves(&data.equids);

    auto* gm = GameObject::create(game::GameManager::kTypeName)->addComponent<game::GameManager>();
    auto* gc = GameObject::create(game::GameController::kTypeName)->addComponent<game::GameController>();
    gc->dataMap = &data.maps;
    gm->dataText = &data.texts;
    gm->selectOn = kSelectOnTemplate;
    gm->textItem = kTextItemTemplate;

    auto* canvas = GameObject::create("Canvas")->addComponent<engine::Canvas>();
    Transform* c = &canvas->transform();

    // --- counters and the battle-flow buttons ---
    gc->txtNumberObj_Left = ui::text("txtNumberObj_Left", c, ui::at(0, 1, {220, 90}, {150, -70}), "0", 72, kGreen);
    gc->txtNumberObj_Right = ui::text("txtNumberObj_Right", c, ui::at(1, 1, {220, 90}, {-150, -70}), "0", 72, kRed);
    gc->btnXoaL = ui::button("Btn_RemoveObject_L", c, ui::at(0, 1, {200, 70}, {150, -165}), "Clear", kGreen);
    gc->btnXoaR = ui::button("Btn_RemoveObject_R", c, ui::at(1, 1, {200, 70}, {-150, -165}), "Clear", kRed);
    gc->btnReset = ui::button("Btn_Reset", c, ui::at(0.5f, 1, {200, 70}, {-330, -70}), "Reset", kTab);
    engine::Button* battle = ui::button("Btn_Battle", c, ui::at(0.5f, 1, {320, 110}, {0, -80}), "Battle",
                                        {0.85f, 0.45f, 0.15f, 1}, 48);
    gc->btn_Battle = gc->btnBattle = battle;
    engine::Button* setting = ui::button("Btn_Setting", c, ui::at(0.5f, 1, {200, 70}, {330, -70}), "Settings", kTab);
    gc->btnExit = ui::button("Btn_Exit", c, ui::at(0.5f, 1, {200, 70}, {550, -70}), "Exit", kTab);

    // --- the picker ---
    GameObject* panelGo = ui::node("PanelGameplay", c, ui::fill());
    auto* panel = panelGo->addComponent<game::PanelGameplay>();
    panel->dataText = &data.texts;
    panel->textOption = kTextOptionTemplate;
    Transform* pt = &panelGo->transform();
    GameObject* panelItem = ui::node("panelItem", pt, {{0, 0}, {1, 0}, {0, 300}, {0, 0}, {0.5f, 0}});
    ui::image("Back", &panelItem->transform(), ui::fill(), kPanel, true);
    panel->panelItem = panelItem;
    engine::Button* onItem = ui::button("BtnOnItem", pt, ui::at(1, 0, {120, 60}, {-80, 340}), "Hide", kTab, 26);
    engine::Button* offItem = ui::button("BtnOffItem", pt, ui::at(1, 0, {120, 60}, {-80, 40}), "Items", kTab, 26);
    panel->btnOnItem = &onItem->gameObject();
    panel->btnOffItem = &offItem->gameObject();

    GameObject* anchor = ui::node("NamePopupAnchor", c, ui::at(0.5f, 0, {10, 10}, {0, 370}));
    gm->pos = &anchor->transform();
    gm->panelGame = gm->panelGamePlay = panel;

    std::array<GameObject*, 5> lockPictures{};  // by game::RewardLock
    const float tabWidth = 1920.f / kTabCount;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const char* handler = game::PanelGameplay::tabHandlers()[tab];
        ui::Place tp{{0, 1}, {0, 1}, {tabWidth - 16, 60}, {tabWidth * (tab + 0.5f), -38}, {0.5f, 0.5f}};
        ui::Place hp = tp;
        hp.size = tp.size + Vec2{10, 10};
        // The highlight sits behind its tab and shows as a frame around it.
        GameObject* select = &ui::image("select" + std::to_string(tab), &panelItem->transform(), hp, kHighlight, false)
                                  ->gameObject();
        engine::Button* tabButton =
            ui::button(handler, &panelItem->transform(), tp, data.texts.text.*kTabTitles[tab], kTab, 30);
        tabButton->addListener(*panel, [p = engine::Ref<game::PanelGameplay>(panel), tab](GameObject&) {
            if (auto* pg = p.get()) pg->SelectTab(tab);
        });
        panel->select[tab] = select;
        gc->btnChose.emplace_back(tabButton);

        GameObject* content = ui::node("content" + std::to_string(tab), &panelItem->transform(),
                                       {{0, 0}, {1, 1}, {0, -76}, {0, -38}, {0.5f, 0.5f}});
        panel->content[tab] = content;
        auto kinds = pickerTab(tab);
        for (size_t i = 0; i < kinds.size(); ++i) {
            const auto& k = game::itemKind(kinds[i]);
            int col = static_cast<int>(i % kButtonsPerRow), row = static_cast<int>(i / kButtonsPerRow);
            ui::Place bp{{0, 1}, {0, 1}, {196, 92}, {110.f + col * 212.f, -58.f - row * 106.f}, {0.5f, 0.5f}};
            engine::Button* b = ui::button(std::string(k.handler), &content->transform(), bp,
                                           data.texts.text.*k.displayName, groupColor(k.group), 24);
            b->addListener(*gm, [g = engine::Ref<game::GameManager>(gm), kind = k.kind](GameObject& self) {
                if (auto* m = g.get()) m->ItemHandler(kind, &self);
            });
            if (tab == 0) gc->btnItemCharacter.emplace_back(b);
            if (tab == 1) gc->btnItemItemStabb.emplace_back(b);
            if (tab == 2) gc->btnItemItemRanger.emplace_back(b);
            // The four video-locked kinds carry a lock picture (the dragon is never locked).
            if (const char* lock = lockName(k.rewardLock)) {
                auto* img = ui::image(lock, &b->transform(), ui::fill(), {0, 0, 0, 0.55f}, false);
                // A strip under the item's name, so the name stays readable; the name moves up
                // above it, a long one wrapping there.
                ui::Place strip{{0, 0}, {1, 0.34f}, {0, 0}, {0, 0}, {0.5f, 0.5f}};
                if (Transform* name = b->transform().find("Label"))
                    ui::place(&name->gameObject(), {{0, 0.30f}, {1, 1}, {-12, -6}, {0, -3}, {0.5f, 0.5f}});
                ui::text("Label", &img->transform(), strip, "Locked", 18, kHighlight);
                lockPictures[static_cast<size_t>(k.rewardLock)] = &img->gameObject();
            }
        }
    }

    // --- buttons of the battle flow ---
    // Only the battle starts here: the panel's Battle() swaps the fold buttons without folding the
    // picker, and bound here it left "Items" showing over an open picker.
    battle->onClick.add(*gm, [g = engine::Ref<game::GameManager>(gm)] {
        if (game::GameManager* m = g.get()) m->Btn_Battle();
    });
    auto bindPanel = [&](engine::Button* b, void (game::PanelGameplay::*fn)()) {
        b->onClick.add(*panel, [p = engine::Ref<game::PanelGameplay>(panel), fn] {
            if (auto* pg = p.get()) (pg->*fn)();
        });
    };
    bindPanel(gc->btnXoaL.get(), &game::PanelGameplay::Btn_RemoveObject_L);
    bindPanel(gc->btnXoaR.get(), &game::PanelGameplay::Btn_RemoveObject_R);
    bindPanel(gc->btnReset.get(), &game::PanelGameplay::Btn_Reset);
    bindPanel(gc->btnExit.get(), &game::PanelGameplay::Btn_Exit);
    bindPanel(setting, &game::PanelGameplay::Btn_Setting);
    bindPanel(onItem, &game::PanelGameplay::BtnOnItem);
    bindPanel(offItem, &game::PanelGameplay::BtnOffItem);

    // --- tutorial hints and the pointer ---
    game::GameController::ObjectRef* hints[] = {&gc->hint1,  &gc->hint2,  &gc->hint3,  &gc->hint4a, &gc->hint4b,
                                                &gc->hint4c, &gc->hint5a, &gc->hint5b, &gc->hint5c, &gc->hint6};
    for (int i = 0; i < 10; ++i) {
        GameObject* h = ui::node(kHintNames[i], c, ui::at(0.5f, 1, {900, 80}, {0, -200}));
        ui::image("Back", &h->transform(), ui::fill(), kHint, false);
        ui::text("Message", &h->transform(), ui::fill(8), kHintTexts[i], 40, kHighlight);
        h->setActive(false);
        *hints[i] = h;
    }
    GameObject* hand = ui::node("hand", c, ui::at(0.5f, 1, {120, 120}, {-330, -175}));
    ui::text("Pointer", &hand->transform(), ui::fill(), "\u2191", 96, kHighlight);
    hand->setActive(false);
    gc->hand = panel->hand = hand;

    // --- panels, drawn over everything else ---
    gc->panelGreenWin = popup("panelGreenWin", c, "Green wins!", kGreen, "win Left");
    gc->panelRedWin = popup("panelRedWin", c, "Red wins!", kRed, "win Right");
    for (auto* win : {gc->panelGreenWin.get(), gc->panelRedWin.get()})
        win->addComponent<game::PanelWinAll>()->Time = kWinPanelSeconds;
    gc->panelLimitHumanGreen = popup("panelLimitHumanGreen", c, "The green side is full", kGreen,
                                     "panel panelLimitHumanGreen");
    gc->panelLimitHumanRed = popup("panelLimitHumanRed", c, "The red side is full", kRed, "panel panelLimitHumanRed");
    for (auto* limit : {gc->panelLimitHumanGreen.get(), gc->panelLimitHumanRed.get()})
        limit->addComponent<game::PanelLimitHuman>();
    GameObject* reward = popup("panelReward", c, "Watch a video to unlock this item", kPanel, "panel panelReward");
    gc->panelReward = reward;
    // The message keeps to the part above the two buttons.
    if (Transform* message = reward->transform().find("Message")) {
        ui::place(&message->gameObject(), {{0, 0}, {1, 1}, {-40, -130}, {0, 55}, {0.5f, 0.5f}});
        if (auto* t = message->gameObject().getComponent<engine::Text>()) t->setFontSize(44);
    }
    auto* rewardPanel = reward->addComponent<game::PanelReward>();
    rewardPanel->lockLigh_Red = lockPictures[static_cast<size_t>(game::RewardLock::LightRed)];
    rewardPanel->lockLigh_Blue = lockPictures[static_cast<size_t>(game::RewardLock::LightBlue)];
    rewardPanel->lockTesla = lockPictures[static_cast<size_t>(game::RewardLock::Tesla)];
    rewardPanel->lockStar = lockPictures[static_cast<size_t>(game::RewardLock::Star)];
    engine::Button* watch = ui::button("WatchVideo", &reward->transform(), ui::at(0.5f, 0, {260, 70}, {-150, 50}),
                                       "Watch", kGreen);
    engine::Button* close = ui::button("Btn_OffPopup", &reward->transform(), ui::at(0.5f, 0, {260, 70}, {150, 50}),
                                       "Close", kTab);
    auto bindReward = [rewardPanel](engine::Button* b, void (game::PanelReward::*fn)()) {
        b->onClick.add(*rewardPanel, [p = engine::Ref<game::PanelReward>(rewardPanel), fn] {
            if (auto* r = p.get()) (r->*fn)();
        });
    };
    bindReward(watch, &game::PanelReward::WatchVideo);
    bindReward(close, &game::PanelReward::Btn_OffPopup);
}
}  // namespace

void registerBattleScene(engine::World& world) {
    registerUiTemplates(world);
    world.registerScene(kBattleScene, buildScene);
}

}  // namespace content
