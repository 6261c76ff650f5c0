// The battle screen as a player sees it, drawn offscreen: pictures on the item buttons, the ground
// down to the screen's bottom at every view the camera allows, popups that hide what they cover, a
// switched-off tab that looks dimmed, a land mine's blast seen from afar, and placeholder ads in
// upright bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BattleRun.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/PickerLayout.h"
#include "content/battle/BattleLayout.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/screens/StartScenes.h"
#include "content/items/ItemTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "screens/PanelGameplay.h"
#include "services/AdPlaceholder.h"

namespace {

using engine::Color32;
using engine::Rect;

struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"wide", 1280, 720}, {"phone", 1560, 720}, {"tablet", 960, 720}};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name << " " << s.width << "x" << s.height; }

// A battle screen drawn offscreen at one window shape.
class Screen {
public:
    explicit Screen(Shape shape, bool tutorialDone = true) : run(1, tutorialDone), shape_(shape) {
        render().useOffscreen(shape.width, shape.height);
        draw();
    }

    BattleRun run;

    engine::RenderSystem& render() { return run.world().system<engine::RenderSystem>(); }
    void draw() { run.world().runFrame(BattleRun::kFrame); }
    void click(const std::string& name) {
        ASSERT_TRUE(run.world().system<engine::UISystem>().clickByName(name)) << name;
        draw();
    }
    // The first shown UI object of that name.
    engine::GameObject* shown(const std::string& name) {
        for (engine::RectTransform* rt : run.world().findObjectsOfType<engine::RectTransform>())
            if (rt->gameObject().name() == name) return &rt->gameObject();
        return nullptr;
    }
    static Rect rectOf(engine::GameObject& go) { return go.getComponent<engine::RectTransform>()->screenRect(); }
    Color32 pixel(float x, float y) { return render().pixel(static_cast<int>(x), static_cast<int>(y)); }
    engine::Camera* camera() { return engine::Camera::main(); }
    int width() const { return shape_.width; }

private:
    Shape shape_;
};

int distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
float luminance(Color32 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
bool inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

const char* const kTabHandlers[] = {"Item_People",  "Item_Stabbing", "Item_Ranger",
                                    "Item_Colther", "Item_Bom",      "Item_Pet"};

TEST(ScreenLook, EveryItemButtonShowsItsPictureOverItsName) {
    Screen s(kShapes[0]);
    for (int tab = 0; tab < content::kTabCount; ++tab) {
        s.click(kTabHandlers[tab]);
        for (game::ItemKind kind : content::pickerTab(tab)) {
            const auto& row = game::itemKind(kind);
            SCOPED_TRACE(std::string(row.handler));
            engine::GameObject* button = s.shown(std::string(row.handler));
            ASSERT_NE(button, nullptr);
            engine::Transform* pic = button->transform().find("Picture");
            ASSERT_NE(pic, nullptr);
            auto* img = pic->gameObject().getComponent<engine::Image>();
            ASSERT_TRUE(img && img->sprite());
            // Something is drawn in it, and it sits in the button above the name.
            const engine::Sprite& sprite = *img->sprite();
            int solid = 0;
            for (int y = sprite.rect().y; y < sprite.rect().y + sprite.rect().h; ++y)
                for (int x = sprite.rect().x; x < sprite.rect().x + sprite.rect().w; ++x)
                    solid += sprite.texture()->getPixel(x, y).a > 0;
            EXPECT_GT(solid, sprite.rect().w * sprite.rect().h / 8);
            Rect at = Screen::rectOf(pic->gameObject()), box = Screen::rectOf(*button);
            EXPECT_TRUE(inside(box, at));
            engine::Transform* name = button->transform().find("Label");
            ASSERT_NE(name, nullptr);
            Rect label = Screen::rectOf(name->gameObject());
            EXPECT_LE(label.y + label.h, at.y + 0.5f);
            // A locked kind's lock lies over its picture.
            if (row.rewardLock != game::RewardLock::None) {
                engine::Transform* lock = nullptr;
                for (int i = 0; i < button->transform().childCount(); ++i)
                    if (button->transform().child(i)->gameObject().name().rfind("lock", 0) == 0)
                        lock = button->transform().child(i);
                ASSERT_NE(lock, nullptr);
                EXPECT_GT(lock->siblingIndex(), pic->siblingIndex());
                EXPECT_TRUE(inside(Screen::rectOf(lock->gameObject()), at));
            }
        }
    }
}

class ScreenShapeTest : public ::testing::TestWithParam<Shape> {};

// With the picker folded a light-blue band of sky showed under the soil at the default view. The
// views are the player's: wheel steps and drags, as far as the camera lets them go.
TEST_P(ScreenShapeTest, TheGroundReachesTheScreensBottomAtEveryAllowedView) {
    Screen s(GetParam());
    s.click("BtnOnItem");
    const int w = GetParam().width, h = GetParam().height;
    auto drag = [&](int x0, int x1) {
        return "drag-screen " + std::to_string(x0) + " " + std::to_string(h / 3) + " " + std::to_string(x1) + " " +
               std::to_string(h - 10) + " 0.2\nwait 0.1\n";
    };
    struct View {
        std::string name, script;
    };
    const View views[] = {{"default", ""},
                          {"widest, far left and low", "scroll -12\n" + drag(10, w - 10) + drag(10, w - 10)},
                          {"widest, far right and low", drag(w - 10, 10) + drag(w - 10, 10) + drag(w - 10, 10)},
                          {"close and low", "scroll 4\n" + drag(w / 2, w / 2) + drag(w / 2, w / 2) +
                                                drag(w / 2, w / 2) + drag(w / 2, w / 2)}};
    const Color32 sky(s.camera()->background());
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        std::vector<app::ScriptCommand> commands;
        app::ScriptError error;
        ASSERT_TRUE(app::parseScript(v.script, commands, error)) << error.message;
        app::ScriptPlayer* player = app::ScriptPlayer::create(s.run.world(), std::move(commands), "views.txt");
        // The gestures' frames need no drawing; the last one does.
        s.render().setDrawOnDemand(true);
        for (int frame = 0; frame < 600 && !player->finished(); ++frame) s.draw();
        s.render().setDrawOnDemand(false);
        s.draw();
        std::vector<Rect> buttons;
        for (engine::Button* b : s.run.world().findObjectsOfType<engine::Button>())
            buttons.push_back(Screen::rectOf(b->gameObject()));
        int skyShown = 0;
        for (int x = 1; x < w; x += 7) {
            bool underButton = std::any_of(buttons.begin(), buttons.end(),
                                           [&](const Rect& r) { return x >= r.x && x <= r.x + r.w && r.y < 3; });
            if (!underButton && distance(s.pixel(x, 1), sky) < 30) ++skyShown;
        }
        EXPECT_EQ(skyShown, 0) << "camera at " << s.camera()->transform().position().x << " "
                               << s.camera()->transform().position().y << ", size " << s.camera()->orthographicSize();
    }
}

// On a phone's 19.5:9 the picker took more of the screen's height than the field left under the
// ground line, and the fighters stood with their feet behind it.
TEST_P(ScreenShapeTest, TheGroundLineShowsAboveThePicker) {
    Screen s(GetParam());
    engine::GameObject* picker = s.shown("panelItem");
    ASSERT_NE(picker, nullptr);
    Rect r = Screen::rectOf(*picker);
    engine::Vec2 ground = s.camera()->worldToScreen({0, 0});
    EXPECT_GT(ground.y, r.y + r.h + 0.02f * GetParam().height);
}

// On a phone's 19.5:9 the home screen's "Choose a battlefield" ran into the map buttons under it.
TEST_P(ScreenShapeTest, TheHomeScreensWordsStayClearOfItsButtons) {
    BattleRun run(1);
    auto& render = run.world().system<engine::RenderSystem>();
    render.useOffscreen(GetParam().width, GetParam().height);
    run.world().loadSceneNow(content::kHomeScene);
    run.world().runFrame(BattleRun::kFrame);
    std::vector<engine::GameObject*> buttons;
    for (engine::Button* b : run.world().findObjectsOfType<engine::Button>()) buttons.push_back(&b->gameObject());
    ASSERT_FALSE(buttons.empty());
    // The chosen map's frame around its button counts as the button.
    for (engine::RectTransform* rt : run.world().findObjectsOfType<engine::RectTransform>())
        if (rt->gameObject().name().rfind("select", 0) == 0) buttons.push_back(&rt->gameObject());
    // The words that stand on their own (title, subtitle), against every button and frame.
    for (engine::Text* t : run.world().findObjectsOfType<engine::Text>()) {
        if (!t->raster() || t->text().empty() || t->gameObject().getComponentInParent<engine::Button>()) continue;
        Rect box = Screen::rectOf(t->gameObject());
        const float w = static_cast<float>(t->raster()->width()), h = static_cast<float>(t->raster()->height());
        Rect drawn{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};  // its letters, centred in it
        for (engine::GameObject* b : buttons) {
            Rect r = Screen::rectOf(*b);
            bool overlap =
                drawn.x < r.x + r.w && r.x < drawn.x + drawn.w && drawn.y < r.y + r.h && r.y < drawn.y + drawn.h;
            EXPECT_FALSE(overlap) << "\"" << t->text() << "\" over " << b->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

// The sun showed as a dark disc through the reward popup, trees and fighters through the settings
// card, the tab's own label through its name popup; a wreck thrown up to the top edge made a
// counter unreadable. Whatever lies behind changes here (the field goes, a magenta sheet flies over
// it, every other picture turns magenta); the popup's or the HUD's pixels stay as they were.
TEST(ScreenLook, PopupsHideWhatTheyCover) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> open;
        const char* panel;  // the shown object whose rectangle is sampled
    };
    const Case cases[] = {
        {"reward popup",
         [](Screen& s) {
             s.click("Item_Stabbing");
             s.click("Stab_LightRed");
         },
         "panelReward"},
        {"settings card", [](Screen& s) { s.click("Btn_Setting"); }, "Card"},
        {"the wait for a video",
         [](Screen& s) {
             for (engine::RectTransform* rt : s.run.world().findObjectsOfType<engine::RectTransform>(true))
                 if (rt->gameObject().name() == content::kLoadingAdsOverlay) rt->gameObject().setActive(true);
             s.draw();
         },
         "Card"},
        {"a tab's name", [](Screen& s) { s.click("Item_Ranger"); }, content::kTextOptionTemplate},
        {"an item's name",
         [](Screen& s) {
             s.click("Item_Stabbing");
             s.click("Stab_Sword");
         },
         content::kTextItemTemplate},
        {"a tutorial hint",
         [](Screen& s) {
             s.run.gc()->hint4a->setActive(true);
             s.draw();
         },
         "hint4a"},
        {"a side counter", [](Screen&) {}, "CounterPlate_Left"},
        {"the picker", [](Screen&) {}, "panelItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(kShapes[0]);
        c.open(s);
        engine::GameObject* panel = s.shown(c.panel);
        ASSERT_NE(panel, nullptr);
        Rect r = Screen::rectOf(*panel);
        // Three corners, clear of the texts and buttons inside.
        const float in = 4;
        const std::pair<float, float> at[] = {
            {r.x + in, r.y + in}, {r.x + r.w - in, r.y + in}, {r.x + in, r.y + r.h - in}};
        std::vector<Color32> before;
        for (auto [x, y] : at) before.push_back(s.pixel(x, y));

        for (engine::SpriteRenderer* sr : s.run.world().findObjectsOfType<engine::SpriteRenderer>())
            if (sr->sprite() && sr->gameObject().name() == "Sky")
                sr->transform().parent()->gameObject().setActive(false);
        s.camera()->setBackground({1, 0, 1, 1});
        engine::GameObject* sheet = engine::GameObject::create("FlyingSheet");
        auto* sr = sheet->addComponent<engine::SpriteRenderer>();
        sr->setSprite(engine::Sprite::create(engine::Texture2D::create(1, 1, {255, 255, 255, 255})));
        sr->setColor({1, 0, 1, 1});
        sr->setSortingOrder(30000);  // over anything the field draws
        sheet->transform().setPosition(s.camera()->transform().position());
        sheet->transform().setLocalScale({10000, 10000});
        for (engine::Image* img : s.run.world().findObjectsOfType<engine::Image>()) {
            bool ofPanel = false;
            for (engine::Transform* t = &img->transform(); t; t = t->parent()) ofPanel |= t == &panel->transform();
            if (!ofPanel) img->setColor({1, 0, 1, img->color().a});
        }
        s.draw();
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_LE(distance(s.pixel(at[i].first, at[i].second), before[i]), 3) << "corner " << i;
    }
}

// In the tutorial the open Fighters tab, switched off, showed the gold of its highlight through
// it and looked more selected than the live Melee tab.
TEST(ScreenLook, ASwitchedOffTabLooksDimmerThanALiveOne) {
    Screen s(kShapes[0], false);
    s.click("Ragdoll_Xam");
    s.run.place(game::ItemKind::Ragdoll_Xam, true, -4, 2);
    s.run.place(game::ItemKind::Ragdoll_Xam, false, 4, 2);
    s.draw();
    engine::GameObject* off = s.shown("Item_People");
    engine::GameObject* live = s.shown("Item_Stabbing");
    ASSERT_TRUE(off && live);
    ASSERT_FALSE(off->getComponent<engine::Button>()->interactable());
    ASSERT_TRUE(live->getComponent<engine::Button>()->interactable());
    Rect o = Screen::rectOf(*off), l = Screen::rectOf(*live);
    Color32 offInside = s.pixel(o.x + 8, o.y + 8), liveInside = s.pixel(l.x + 8, l.y + 8);
    EXPECT_LT(luminance(offInside), luminance(liveInside));
    // Its open-tab frame is there, dimmed with it, not in the highlight's gold.
    engine::GameObject* frame = s.shown("select0");
    ASSERT_NE(frame, nullptr);
    Rect f = Screen::rectOf(*frame);
    Color32 edge = s.pixel(f.x + 1, f.y + f.h / 2);
    const float gold = luminance(Color32(content::battle::kHighlight));
    EXPECT_LT(luminance(edge), 0.6f * gold);

    // The sword, picked, is switched off until it is placed: its selection frame dims with it.
    s.click("Item_Stabbing");
    s.click("Stab_Sword");
    ASSERT_FALSE(s.shown("Stab_Sword")->getComponent<engine::Button>()->interactable());
    engine::GameObject* marker = s.shown(content::kSelectOnTemplate);
    ASSERT_NE(marker, nullptr);
    Rect m = Screen::rectOf(*marker);
    EXPECT_LT(luminance(s.pixel(m.x + 1, m.y + m.h / 2)), 0.6f * gold);
}

// The mine's blast was a small burst of particles; the rocket's has a blast picture.
TEST(ScreenLook, ALandMinesBlastIsLargerThanARockets) {
    Screen s(kShapes[0]);
    auto widest = [&](const char* name) {
        engine::GameObject* blast = engine::instantiate(name, {0, 3});
        engine::Ref<engine::GameObject> ref(blast);
        float most = 0;
        for (int frame = 0; frame < 40 && ref; ++frame) {
            for (engine::SpriteRenderer* sr : ref->getComponentsInChildren<engine::SpriteRenderer>()) {
                if (!sr->sprite() || sr->color().a <= 0.1f) continue;
                engine::Vec2 c[4];
                sr->localCorners(c);
                float lo = 1e9f, hi = -1e9f;
                for (engine::Vec2 p : c) {
                    float x = sr->transform().localToWorld().apply(p).x;
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
                most = std::max(most, hi - lo);
            }
            s.draw();
        }
        if (ref) engine::destroy(ref.get());
        s.draw();
        return most;
    };
    float rocket = widest(content::kBlastEffect), mine = widest(content::items::kLandMineBlast);
    EXPECT_GT(rocket, 0.5f);
    EXPECT_GE(mine, 3 * rocket);
    EXPECT_GE(mine, 3.f);  // a third of a fighter's height
}

// The stripes were slanted texels stretched into stairs; upright bands have straight edges.
TEST(ScreenLook, APlaceholderAdsBandsAreUpright) {
    Screen s(kShapes[0]);
    game::AdPlaceholder::buildFullScreen(game::AdFormat::Interstitial, "test", 0);
    s.draw();
    int slanted = 0;
    // Rows under the labels.
    for (int x = 2; x < s.width(); x += 5) slanted += distance(s.pixel(x, 30), s.pixel(x, 180)) > 3;
    EXPECT_EQ(slanted, 0);
}

}  // namespace

// The reward popup waits for the player's answer: the field and the HUD around it take no taps
// (a Battle pressed under it ran the fight hidden behind it), and once it closes they do again.
TEST(ScreenLook, TheRewardPopupKeepsTapsOffTheScreenBehindIt) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Screen s(shape);
        const engine::Vec2 field{shape.width * 0.2f, shape.height * 0.45f};
        ASSERT_FALSE(engine::UISystem::isPointerOverUI(field));
        engine::GameObject* battle = s.shown("Btn_Battle");
        ASSERT_NE(battle, nullptr);
        const Rect b = Screen::rectOf(*battle);
        const engine::Vec2 battleAt{b.x + b.w / 2, b.y + b.h / 2};
        s.click("Item_Stabbing");
        s.click("Stab_LightRed");
        ASSERT_NE(s.shown("panelReward"), nullptr);
        EXPECT_TRUE(engine::UISystem::isPointerOverUI(field));
        EXPECT_TRUE(s.run.world().system<engine::UISystem>().pointerDown(battleAt));
        s.run.world().system<engine::UISystem>().pointerUp(battleAt);
        s.draw();
        EXPECT_FALSE(s.run.gm()->isBattle) << "the Battle button under the popup was pressed";
        s.click("Btn_OffPopup");
        EXPECT_FALSE(engine::UISystem::isPointerOverUI(field));
        // The counters are the HUD's too: a tap on one places nothing behind it.
        for (const char* plate : {"CounterPlate_Left", "CounterPlate_Right"}) {
            const Rect r = Screen::rectOf(*s.shown(plate));
            EXPECT_TRUE(engine::UISystem::isPointerOverUI({r.x + r.w / 2, r.y + r.h / 2})) << plate;
        }
    }
}
