// The battle screen's labels and buttons, drawn at a 16:9 window, a phone's 19.5:9 and a tablet's
// 4:3: every shown label fits its box, every shown button lies on the screen and clear of the
// others, and the fold button says what it does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BattleRun.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"wide", 1280, 720}, {"phone", 1560, 720}, {"tablet", 960, 720}};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name << " " << s.width << "x" << s.height; }

class LabelFitTest : public ::testing::TestWithParam<Shape> {
protected:
    BattleRun run{1};

    void SetUp() override {
        run.world().system<engine::RenderSystem>().useOffscreen(GetParam().width, GetParam().height);
        draw();
    }
    void draw() { run.world().runFrame(BattleRun::kFrame); }
    void click(const std::string& name) {
        ASSERT_TRUE(run.world().system<engine::UISystem>().clickByName(name)) << name;
        draw();
    }
    engine::GameObject* find(const std::string& name) {
        for (engine::RectTransform* rt : run.world().findObjectsOfType<engine::RectTransform>(true))
            if (rt->gameObject().name() == name) return &rt->gameObject();
        return nullptr;
    }
    static engine::Rect rectOf(engine::GameObject& go) {
        return go.getComponent<engine::RectTransform>()->screenRect();
    }

    // Every label drawn now whose text is larger than its box.
    std::vector<std::string> overflowing() {
        std::vector<std::string> bad;
        for (engine::Text* t : run.world().findObjectsOfType<engine::Text>()) {
            const auto& raster = t->raster();
            if (t->text().empty() || !raster) continue;
            engine::Rect box = rectOf(t->gameObject());
            engine::Transform* parent = t->transform().parent();
            std::string where = parent ? parent->gameObject().name() + "/" : "";
            if (raster->width() > box.w + 1 || raster->height() > box.h + 1)
                bad.push_back(where + t->gameObject().name() + " \"" + t->text() + "\" " +
                              std::to_string(raster->width()) + "x" + std::to_string(raster->height()) + " in " +
                              std::to_string(static_cast<int>(box.w)) + "x" + std::to_string(static_cast<int>(box.h)));
        }
        return bad;
    }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // Every shown button (and counter) that runs off the screen or into another one.
    std::vector<std::string> misplaced() {
        struct Shown {
            std::string name;
            engine::Rect rect;
        };
        std::vector<Shown> shown;
        for (engine::Button* b : run.world().findObjectsOfType<engine::Button>())
            if (b->gameObject().activeInHierarchy()) shown.push_back({b->gameObject().name(), rectOf(b->gameObject())});
        for (const char* counter : {"txtNumberObj_Left", "txtNumberObj_Right"})
            if (engine::GameObject* go = find(counter)) shown.push_back({counter, rectOf(*go)});
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        std::vector<std::string> bad;
        for (size_t i = 0; i < shown.size(); ++i) {
            const engine::Rect& r = shown[i].rect;
            if (r.x < -0.5f || r.y < -0.5f || r.x + r.w > w + 0.5f || r.y + r.h > h + 0.5f)
                bad.push_back(shown[i].name + " off the screen");
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (overlap(r, shown[j].rect)) bad.push_back(shown[i].name + " over " + shown[j].name);
        }
        return bad;
    }
};

const char* const kTabs[] = {"Item_Stabbing", "Item_Ranger", "Item_Colther", "Item_Bom", "Item_Pet", "Item_People"};

TEST_P(LabelFitTest, EveryShownLabelFitsItsBoxOnEveryTab) {
    EXPECT_EQ(overflowing(), std::vector<std::string>{}) << "start";
    for (const char* tab : kTabs) {
        click(tab);
        EXPECT_EQ(overflowing(), std::vector<std::string>{}) << tab;
    }
}

// On a 4:3 screen the last tab and the last column of item buttons ran off its right edge, and the
// Exit button ran into the Right counter.
TEST_P(LabelFitTest, EveryShownButtonLiesOnTheScreenClearOfTheOthers) {
    EXPECT_EQ(misplaced(), std::vector<std::string>{}) << "start";
    for (const char* tab : kTabs) {
        click(tab);
        EXPECT_EQ(misplaced(), std::vector<std::string>{}) << tab;
    }
    click("BtnOnItem");
    EXPECT_EQ(misplaced(), std::vector<std::string>{}) << "folded";
}

// The reward popup's message used to run behind its Watch and Close buttons.
TEST_P(LabelFitTest, TheRewardMessageStaysClearOfItsButtons) {
    click("Item_Stabbing");
    click("Stab_LightRed");
    engine::GameObject* popup = find("panelReward");
    ASSERT_TRUE(popup && popup->activeInHierarchy());
    engine::GameObject* message =
        popup->transform().find("Message") ? &popup->transform().find("Message")->gameObject() : nullptr;
    ASSERT_NE(message, nullptr);
    auto* text = message->getComponent<engine::Text>();
    ASSERT_TRUE(text && text->raster());
    engine::Rect box = rectOf(*message);
    // Where the drawn text lies: centred in its box.
    engine::Rect drawn{box.x + (box.w - text->raster()->width()) / 2, box.y + (box.h - text->raster()->height()) / 2,
                       static_cast<float>(text->raster()->width()), static_cast<float>(text->raster()->height())};
    for (const char* name : {"WatchVideo", "Btn_OffPopup"}) {
        engine::GameObject* b = find(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(overlap(drawn, rectOf(*b))) << name;
    }
    EXPECT_EQ(overflowing(), std::vector<std::string>{});
}

// During a battle the fold button read "Items" while the picker stood open.
TEST_P(LabelFitTest, TheShownFoldButtonMatchesThePicker) {
    auto check = [&](const char* when) {
        engine::GameObject* picker = find("panelItem");
        ASSERT_NE(picker, nullptr);
        bool open = picker->activeInHierarchy();
        engine::GameObject* hide = find("BtnOnItem");
        engine::GameObject* items = find("BtnOffItem");
        ASSERT_TRUE(hide && items);
        EXPECT_EQ(hide->activeInHierarchy(), open) << when;
        EXPECT_EQ(items->activeInHierarchy(), !open) << when;
    };
    check("start");
    click("BtnOnItem");
    check("folded");
    click("BtnOffItem");
    check("unfolded");
    run.place(game::ItemKind::Ragdoll_Xam, true, -4);
    run.place(game::ItemKind::Ragdoll_Xam, false, 4);
    click("Btn_Battle");
    check("battle");
    click("BtnOnItem");
    check("folded in the battle");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LabelFitTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

}  // namespace
