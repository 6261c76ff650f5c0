#include "content/AppRoot.h"

#include <cmath>

#include "content/GameData.h"
#include "content/OpenEvent.h"
#include "content/Services.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Modal.h"
#include "services/AdMediation.h"
#include "services/AdsManager.h"
#include "services/MaxAOA.h"
#include "state/RootManager.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;

AdsMode g_mode = AdsMode::Settings;

constexpr float kCardY = 0.6f;  // the battle screen's popups' height (content/battle/BattleLayout.h)
constexpr Color kDim{0, 0, 0, 0.72f}, kCard{0.12f, 0.14f, 0.18f, 1}, kAccent{1, 0.82f, 0.25f, 1};

// A full-screen modal overlay with a message card, hidden.
GameObject* overlay(const char* name, const std::string& message, bool modal) {
    engine::Canvas* canvas = engine::Canvas::overlay();
    GameObject* go = ui::node(name, &canvas->transform(), ui::fill());
    if (modal) {
        ui::image("Dim", &go->transform(), ui::fill(), kDim, true);
        go->addComponent<engine::Modal>();
    }
    // A modal card leaves room for its spinner under the message; a notice is one line. The card
    // sits where the battle screen's popups do and is larger, so it covers the one that asked for
    // the video; a notice sits under that popup, just over the picker's top edge (312 units up).
    GameObject* card = ui::node("Card", &go->transform(),
                                modal ? ui::at(0.5f, kCardY, {820, 300}) : ui::at(0.5f, 0, {820, 120}, {0, 384}));
    ui::image("Back", &card->transform(), ui::fill(), kCard, modal);
    ui::text("Message", &card->transform(), ui::at(0.5f, modal ? 0.62f : 0.5f, {780, 90}), message, 48, Color::white());
    go->addComponent<OpenEvent>(std::string("panel ") + name);
    go->setActive(false);
    return go;
}

// A ring of dots: the waiting overlays' spinner.
GameObject* spinner(engine::Transform* parent, engine::Vec2 at) {
    GameObject* go = ui::node("Spinner", parent, ui::at(0.5f, 0.5f, {90, 90}, at));
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 0.785398f;
        float shade = 0.35f + 0.08f * static_cast<float>(i);
        ui::image("Dot", &go->transform(), ui::at(0.5f, 0.5f, {16, 16}, {36 * std::cos(a), 36 * std::sin(a)}),
                  {shade, shade, shade, 1}, false);
    }
    return go;
}

void buildAds(GameObject* aoaObject, const GameData& data) {
    GameObject* adsObject = GameObject::create(game::AdsManager::kTypeName, &aoaObject->transform());
    adsObject->setActive(false);  // switched on by the start-up screen at 3 s
    auto* ads = adsObject->addComponent<game::AdsManager>();
    ads->SdkKey = data.root.sdkKey;

    GameObject* waiting = overlay(kLoadingAdsOverlay, "Loading a video...", true);
    GameObject* card = &waiting->transform().find("Card")->gameObject();
    spinner(&card->transform(), {0, -40});
    ads->btn_X_ads = ui::button("btn_X_ads", &card->transform(), ui::at(1, 1, {80, 80}, {-50, -50}), "X", kAccent, 40);
    ads->_loadingAds = waiting;

    GameObject* resume = overlay(kResumeOverlay, "Loading an ad...", true);
    spinner(&resume->transform().find("Card")->gameObject().transform(), {0, -40});
    ads->loadAd_ResumeApp = resume;

    ads->panelNoVideo = overlay(kNoVideoNotice, "No video available", false);

    if (auto* aoa = aoaObject->getComponent<game::MaxAOA>()) aoa->obj.emplace_back(adsObject);
}
}  // namespace

void setAdsMode(AdsMode mode) { g_mode = mode; }
AdsMode adsMode() { return g_mode; }

GameObject* buildAppRoot() { return buildAppRoot(g_mode); }

void switchOnAds() {
    if (auto* aoa = game::MaxAOA::Instance()) aoa->GameActive();
}

GameObject* buildAppRoot(AdsMode mode) {
    const GameData& data = gameData();
    buildServices();  // analytics and notifications: once a run, a second call builds nothing
    // Woken together when built, as a scene's objects are: the hidden overlays never open.
    engine::World::BuildScope scope(engine::world());
    // A second start-up brings copies that destroy themselves; the first ones keep their state.
    if (!game::RootManager::Instance()) {
        auto& sdk = engine::world().system<game::AdMediation>();
        sdk.configure(data.ads);
        sdk.setFillPolicy(mode == AdsMode::NoFill ? game::AdMediation::FillPolicy::NoFill
                                                  : game::AdMediation::FillPolicy::Fill);
        if (mode == AdsMode::Fill || mode == AdsMode::NoFill) engine::Application::setReachabilityOverride(true);
    }

    GameObject* rootObject = GameObject::create(game::RootManager::kTypeName);
    auto* root = rootObject->addComponent<game::RootManager>();
    root->isShowAds = mode == AdsMode::Settings ? data.root.isShowAds : mode != AdsMode::Off;
    root->isTestNotifile = data.root.isTestNotifile;
    // The app-open ad may show at start-up.
    root->isShowAoA = true;

    bool adsBuilt = game::MaxAOA::Instance() != nullptr;
    GameObject* aoaObject = GameObject::create(game::MaxAOA::kTypeName);
    aoaObject->addComponent<game::MaxAOA>()->SdkKey = data.root.sdkKey;
    if (!adsBuilt) buildAds(aoaObject, data);
    return rootObject;
}

}  // namespace content
