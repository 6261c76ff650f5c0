#include "services/AdPlaceholder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "services/AdMediation.h"

namespace game {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kBannerHeight = 110;
constexpr int kStripes = 16;  // upright bands across a full-screen ad

engine::RectTransform* rect(GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position) {
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchorMin(anchorMin);
    rt->setAnchorMax(anchorMax);
    // With the pivot in the middle, position places the object's centre relative to its anchors.
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return rt;
}

engine::Text* label(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 size, const std::string& s,
                    int fontSize, Color color) {
    GameObject* go = GameObject::create(name, parent);
    rect(go, anchor, anchor, size, {0, 0});
    auto* t = go->addComponent<engine::Text>();
    t->setText(s);
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(engine::TextAlign::Center);
    // Text takes no pointer hits, so a press on the words Close X goes to the button image
    // beneath.
    t->setRaycastTarget(false);
    return t;
}

// Upright grey bands, one texel each, stretched over the ad: a band's edges stay straight and
// clean at any size (slanted stripes stretched from a small texture show as stairs).
std::shared_ptr<engine::Sprite> stripes(int bands) {
    // One texel per band: 16 bands make a 16 by 1 texture, with eight texels of each grey.
    auto tex = engine::Texture2D::create(bands, 1);
    for (int x = 0; x < bands; ++x)
        tex->setPixel(x, 0, x % 2 == 0 ? engine::Color32(92, 92, 96) : engine::Color32(128, 128, 132));
    tex->apply();
    return engine::Sprite::create(tex);
}

GameObject* closeButton(engine::Transform* parent, AdFormat format) {
    GameObject* go = GameObject::create(AdPlaceholder::kCloseButton, parent);
    // Measured from the top right corner: the centre is 150 in and 70 down, which leaves 40 free
    // at the right (150 - 110) and 25 at the top (70 - 45).
    rect(go, {1, 1}, {1, 1}, {220, 90}, {-150, -70});
    auto* img = go->addComponent<engine::Image>();
    img->setColor({0.12f, 0.12f, 0.14f, 1});
    auto* b = go->addComponent<engine::Button>();
    b->setTargetGraphic(img);
    label("Label", &go->transform(), {0.5f, 0.5f}, {200, 80}, "Close X", 34, Color::white());
    // Captures the format alone and looks the mediation up at the click, so the handler holds no
    // pointer into the ad.
    b->onClick.add(*b, [format] { AdMediation::current().closeShown(format); });
    return go;
}
}  // namespace

GameObject* AdPlaceholder::buildFullScreen(AdFormat format, const std::string& adUnitId, float rewardSeconds) {
    engine::Canvas* overlay = engine::Canvas::overlay();
    // Without an overlay canvas the ad is still built, as an object with no parent.
    GameObject* go = GameObject::create(std::string("AdPlaceholder_") + adFormatName(format),
                                        overlay ? &overlay->transform() : nullptr);
    rect(go, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* back = go->addComponent<engine::Image>();
    back->setSprite(stripes(kStripes));
    go->addComponent<engine::Modal>();
    auto* p = go->addComponent<AdPlaceholder>();
    p->format = format;
    p->adUnitId = adUnitId;
    engine::Transform* t = &go->transform();
    label("Title", t, {0.5f, 0.6f}, {1400, 140}, kLabel, 110, Color::white());
    label("Kind", t, {0.5f, 0.46f}, {1000, 90}, adFormatName(format), 72, {1, 0.85f, 0.3f, 1});
    if (format == AdFormat::Rewarded) {
        // Runs on real time, the clock that also times the loads, not on game time.
        p->rewardAt = engine::world().realtime() + rewardSeconds;
        p->countdown = label("Countdown", t, {0.5f, 0.32f}, {1000, 80}, "", 52, Color::white());
        // Fills the empty countdown label now instead of at the first frame update.
        p->update();
    }
    // Added for each format from the start, so a rewarded ad can be closed while its countdown
    // still runs.
    closeButton(t, format);
    return go;
}

GameObject* AdPlaceholder::buildBanner(const std::string& adUnitId) {
    engine::Canvas* overlay = engine::Canvas::overlay();
    GameObject* go = GameObject::create("AdPlaceholder_banner", overlay ? &overlay->transform() : nullptr);
    // Stretched over the full width; a centre at 55, half the height of 110, puts the lower edge
    // on the canvas's bottom edge.
    rect(go, {0, 0}, {1, 0}, {0, kBannerHeight}, {0, kBannerHeight / 2});
    auto* black = go->addComponent<engine::Image>();
    black->setColor(Color::black());
    GameObject* strip = GameObject::create("Strip", &go->transform());
    rect(strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {728, 90}, {0, 0});
    strip->addComponent<engine::Image>()->setSprite(stripes(kStripes / 2));
    label("Title", &strip->transform(), {0.5f, 0.5f}, {720, 80}, std::string(kLabel) + "  banner", 36, Color::white());
    auto* p = go->addComponent<AdPlaceholder>();
    p->format = AdFormat::Banner;
    p->adUnitId = adUnitId;
    // Starts hidden; AdMediation::showBanner switches it on.
    go->setActive(false);
    return go;
}

void AdPlaceholder::update() {
    // A negative time means no reward is pending; buildFullScreen sets one for rewarded ads alone.
    if (rewardAt < 0) return;
    double left = rewardAt - world().realtime();
    // Rounded up, so 4.2 s left reads as 5 s and the text never shows 0 before the reward.
    if (left > 0) {
        if (auto* t = countdown.get())
            t->setText("Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
        return;
    }
    // Cleared before the report, so later frames return at the top and the reward is granted once.
    rewardAt = -1;
    if (auto* t = countdown.get()) t->setText("Reward granted");
    AdMediation::current().grantReward(adUnitId);
}

}  // namespace game
