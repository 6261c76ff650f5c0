/*
 * Builds the start-up screen, the home menu and the battle screen's settings popup out of UI
 * nodes, then wires their buttons and object references to the game's panel components. The
 * builders only lay things out and fill fields; what happens afterwards is up to those components.
 * Leaving a screen goes through a hidden loading bar that carries the name of the next scene: the
 * home menu holds one for the battle, the settings popup one for the way home.
 */
#include "content/screens/StartScenes.h"

#include <cmath>
#include <string>

#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/MapTemplates.h"
#include "content/OpenEvent.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/LoadingHome.h"
#include "screens/LoadingMana.h"
#include "screens/PanelGameplay.h"
#include "screens/PanelHome.h"
#include "screens/PanelLoadingMain.h"
#include "screens/PanelSettings.h"
#include "screens/RotationLoad.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

constexpr Color kNight{0.08f, 0.10f, 0.14f, 1}, kCard{0.12f, 0.14f, 0.18f, 1};
constexpr Color kTab{0.22f, 0.26f, 0.34f, 1}, kGreen{0.24f, 0.62f, 0.30f, 1}, kRed{0.78f, 0.24f, 0.24f, 1};
constexpr Color kHighlight{1, 0.82f, 0.25f, 1}, kDim{0, 0, 0, 0.72f};
constexpr int kStartSpinnerSpeed = 240;  // degrees a second
constexpr int kRotationSpeed = 300;

void camera(Color background) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    auto* c = cam->addComponent<engine::Camera>();
    c->setOrthographicSize(12);
    c->setBackground(background);
}

Transform* canvas() { return &GameObject::create("Canvas")->addComponent<engine::Canvas>()->transform(); }

// A ring of dots; the object turns, the dots show where it is.
GameObject* spinner(const std::string& name, Transform* parent, const ui::Place& p, Color color) {
    // The returned parent node is what callers hand to a component as its turning part; the dots
    // are its children and move with it.
    GameObject* go = ui::node(name, parent, p);
    for (int i = 0; i < 8; ++i) {
        // 0.785398 is a quarter of pi, so eight steps of 45 degrees close the circle.
        float a = static_cast<float>(i) * 0.785398f;
        Color c = color;
        // Opacity climbs from 0.3 at dot 0 to 0.93 at dot 7. Eight equal dots would look the same
        // after every 45 degrees, and the turning would be hard to see.
        c.a = 0.3f + 0.09f * static_cast<float>(i);
        // Radius and dot size scale with the width and stay inside the box: at 140 the radius is
        // 56 and a dot 25.2 wide, so the ring reaches 68.6 of the available 70.
        float r = p.size.x * 0.4f;
        ui::image("Dot", &go->transform(),
                  ui::at(0.5f, 0.5f, {p.size.x * 0.18f, p.size.x * 0.18f}, {r * std::cos(a), r * std::sin(a)}), c,
                  false);
    }
    return go;
}

// A full-screen panel with a bar; hidden.
template <class Bar>
Bar* loadingBar(const std::string& name, Transform* parent, const std::string& scene, const std::string& caption) {
    GameObject* go = ui::node(name, parent, ui::fill());
    ui::image("Back", &go->transform(), ui::fill(), kNight, true);
    ui::text("Caption", &go->transform(), ui::at(0.5f, 0.5f, {1200, 90}, {0, 120}), caption, 56, Color::white());
    GameObject* frame = ui::node("Bar", &go->transform(), ui::at(0.5f, 0.5f, {1000, 60}, {0, 0}));
    ui::image("Track", &frame->transform(), ui::fill(), {0.2f, 0.22f, 0.28f, 1}, false);
    engine::Image* fill = ui::image("imgFill", &frame->transform(), ui::fill(6), kHighlight, false);
    fill->setFillHorizontal(true);
    fill->setFillAmount(0);
    // Any Bar type works here if it is a component with the fields imgFill, timeLoad and
    // sceneName. They are all set before the panel is switched off and handed back, so whoever
    // shows it later need not prepare it.
    auto* bar = go->addComponent<Bar>();
    bar->imgFill = fill;
    bar->timeLoad = kLoadingBarSeconds;
    bar->sceneName = scene;
    go->setActive(false);
    return bar;
}

void buildLoading() {
    // This scene alone builds the app root; the home scene below does not, so it relies on having
    // been reached through this one.
    buildAppRoot();
    camera(kNight);
    Transform* c = canvas();
    GameObject* panelGo = ui::node("PanelLoadingMain", c, ui::fill());
    ui::image("Back", &panelGo->transform(), ui::fill(), kNight, true);
    ui::text("Title", &panelGo->transform(), ui::at(0.5f, 0.62f, {1400, 200}), "RAGFIELD", 150, Color::white());
    ui::text("Subtitle", &panelGo->transform(), ui::at(0.5f, 0.5f, {1400, 80}), "Loading...", 48,
             {0.8f, 0.8f, 0.85f, 1});
    auto* panel = panelGo->addComponent<game::PanelLoadingMain>();
    panel->load = spinner("load", &panelGo->transform(), ui::at(0.5f, 0.3f, {140, 140}), kHighlight);
    panel->speed = kStartSpinnerSpeed;
    panel->homeScene = kHomeScene;
}

void buildHome() {
    camera(kNight);
    Transform* c = canvas();
    GameObject* homeGo = ui::node("PanelHome", c, ui::fill());
    ui::image("Back", &homeGo->transform(), ui::fill(), kNight, true);
    ui::text("Title", &homeGo->transform(), ui::at(0.5f, 1, {1400, 160}, {0, -140}), "RAGFIELD", 120, Color::white());
    ui::text("Choose", &homeGo->transform(), ui::at(0.5f, 1, {1400, 70}, {0, -260}), "Choose a battlefield", 48,
             {0.8f, 0.8f, 0.85f, 1});
    auto* home = homeGo->addComponent<game::PanelHome>();
    // The loop reads this array up to PanelHome::kMapCount, so a higher count needs another name
    // here. The positions are also laid out for three maps: x = -540, 0 and 540.
    const char* mapNames[] = {"Grassland", "Desert", "Winter"};
    for (int i = 0; i < game::PanelHome::kMapCount; ++i) {
        // Centred, so the subtitle above stays clear of them on a phone's wide screen too.
        Vec2 at{-540.f + 540.f * static_cast<float>(i), 0};
        // The highlight sits behind its button and shows as a frame around it.
        home->select[static_cast<size_t>(i)] = &ui::image("select" + std::to_string(i), &homeGo->transform(),
                                                          ui::at(0.5f, 0.5f, {500, 344}, at), kHighlight, false)
                                                    ->gameObject();
        // The button is 20 units smaller than its highlight each way, which leaves a frame of 10
        // units on every side.
        engine::Button* b = ui::button("SelectMap_" + std::to_string(i), &homeGo->transform(),
                                       ui::at(0.5f, 0.5f, {480, 324}, at), "", kCard);
        // Hung from the button's top edge by its centre: 142 down with a height of 252 covers 16
        // to 268, leaving 56 of the 324 units below it for the name. The side margins are 16 as
        // well.
        engine::Image* picture =
            ui::image("Picture", &b->transform(), {{0.5f, 1}, {0.5f, 1}, {448, 252}, {0, -142}, {0.5f, 0.5f}},
                      Color::white(), false);
        picture->setSprite(mapPicture(i));
        ui::text("Name", &b->transform(), ui::at(0.5f, 0, {440, 50}, {0, 32}), mapNames[i], 36, Color::white());
        // The listener captures i by value, since the loop variable is gone by the time of a
        // click, and holds the panel through a Ref that it checks before use.
        b->addListener(*home, [h = engine::Ref<game::PanelHome>(home), i](GameObject&) {
            if (auto* p = h.get()) p->SelectMap(i);
        });
    }
    engine::Button* play = ui::button("BtnPlay", &homeGo->transform(), ui::at(0.5f, 0, {420, 130}, {0, 170}), "Play",
                                      {0.85f, 0.45f, 0.15f, 1}, 64);
    play->onClick.add(*home, [h = engine::Ref<game::PanelHome>(home)] {
        if (auto* p = h.get()) p->BtnPlay();
    });
    // The bar hangs on the canvas and not on PanelHome, so the menu's own active state does not
    // govern it.
    auto* bar = loadingBar<game::LoadingHome>("LoadingHome", c, kBattleScene, "Preparing the battle...");
    bar->load = spinner("load", &bar->transform(), ui::at(0.5f, 0.5f, {120, 120}, {0, -150}), kHighlight);
    home->panelLoadingGame = &bar->gameObject();
}
}  // namespace

// Hands over the builder functions without calling them; each one creates its own camera and
// canvas, so neither scene depends on objects of the other.
void registerStartScenes(engine::World& world) {
    world.registerScene(kLoadingScene, buildLoading);
    world.registerScene(kHomeScene, buildHome);
}

Transform* buildSettingsPopup(Transform* c, game::PanelGameplay* panel) {
    GameObject* popup = ui::node("panelSetting", c, ui::fill());
    ui::image("Dim", &popup->transform(), ui::fill(), kDim, true);
    GameObject* card = ui::node("Card", &popup->transform(), ui::at(0.5f, 0.5f, {900, 560}));
    ui::image("Back", &card->transform(), ui::fill(), kCard, true);
    Transform* t = &card->transform();
    ui::text("Title", t, ui::at(0.5f, 1, {800, 90}, {0, -70}), "Settings", 64, Color::white());
    auto* settings = popup->addComponent<game::PanelSettings>();
    // The on and off buttons have the same place and size, so they are meant to be shown one at a
    // time; the panel gets both objects below to switch between them.
    engine::Button* on = ui::button("Btn_SoundOn", t, ui::at(0.5f, 0.5f, {460, 100}, {0, 40}), "Sound: on", kGreen, 44);
    engine::Button* off =
        ui::button("Btn_SoundOff", t, ui::at(0.5f, 0.5f, {460, 100}, {0, 40}), "Sound: off", kRed, 44);
    engine::Button* close = ui::button("Btn_ExitPoup", t, ui::at(1, 1, {90, 90}, {-60, -60}), "X", kTab, 44);
    engine::Button* exit =
        ui::button("Settings_Btn_Exit", t, ui::at(0.5f, 0, {460, 100}, {0, 100}), "Exit to home", kTab, 40);
    settings->btnSoundOn = &on->gameObject();
    settings->btnSoundOff = &off->gameObject();
    settings->panelGame = panel;
    // Ties a button to a member function of the settings panel. The click goes through a checked
    // Ref, so it does nothing once the panel is gone.
    auto bind = [settings](engine::Button* b, void (game::PanelSettings::*fn)()) {
        b->onClick.add(*settings, [s = engine::Ref<game::PanelSettings>(settings), fn] {
            if (auto* p = s.get()) (p->*fn)();
        });
    };
    bind(on, &game::PanelSettings::Btn_SoundOn);
    bind(off, &game::PanelSettings::Btn_SoundOff);
    bind(close, &game::PanelSettings::Btn_ExitPoup);
    bind(exit, &game::PanelSettings::Btn_Exit);
    popup->addComponent<OpenEvent>("panel panelSetting");

    // A sibling of the popup, not a child: hiding the popup leaves this bar free to show and run.
    auto* home = loadingBar<game::LoadingMana>("LoadingMana", c, kHomeScene, "Back to the menu...");
    // Sits on the bar's own object, so the two spinners are driven by a component that shares the
    // bar's active state. They stand 90 units either side of the centre line, below the bar.
    auto* turn = home->gameObject().addComponent<game::RotationLoad>();
    turn->load = spinner("load", &home->transform(), ui::at(0.5f, 0.5f, {120, 120}, {-90, -150}), kHighlight);
    turn->load2 = spinner("load2", &home->transform(), ui::at(0.5f, 0.5f, {120, 120}, {90, -150}), kGreen);
    turn->speed = kRotationSpeed;
    settings->panelLoadHome = &home->gameObject();
    // Hidden last, when the children, listeners and references are all in place.
    popup->setActive(false);
    return &popup->transform();
}

}  // namespace content
