#pragma once
// A small pixel pen for the item pictures: flat shapes on a transparent texture with a one-texel
// margin, then a dark outline around everything drawn, as the fighter sheets have.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace content::items {

using engine::Color32;

// The side's accent colours: Left green, Right red (the fighters' shirts).
struct SideInk {
    Color32 side, dark, light;
};
SideInk sideInk(bool left);

inline constexpr Color32 kEdge{24, 22, 28};
inline constexpr Color32 kSteel{190, 198, 210};
inline constexpr Color32 kSteelLight{236, 240, 246};
inline constexpr Color32 kSteelDark{112, 120, 134};
inline constexpr Color32 kIron{72, 76, 86};
inline constexpr Color32 kWood{160, 108, 60};
inline constexpr Color32 kWoodDark{110, 70, 38};
inline constexpr Color32 kGold{234, 190, 64};
inline constexpr Color32 kGoldDark{170, 124, 30};
inline constexpr Color32 kLeather{140, 92, 52};
inline constexpr Color32 kWhite{250, 250, 250};

class Pen {
public:
    // A picture of w x h texels (the margin for the outline is added around it).
    Pen(int w, int h);

    void px(int x, int y, Color32 c);
    void rect(int x, int y, int w, int h, Color32 c);
    // A line of square dots `thick` texels wide.
    void line(float x0, float y0, float x1, float y1, Color32 c, int thick = 1);
    void disc(float cx, float cy, float r, Color32 c);
    // Texels whose distance to the centre lies in [r0, r1].
    void ring(float cx, float cy, float r0, float r1, Color32 c);
    void tri(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color32 col);
    void quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, Color32 col);
    // Clears texels back to transparent.
    void clear(int x, int y, int w, int h);

    // Outlines what is drawn and hands the texture over.
    std::shared_ptr<engine::Texture2D> finish();

    int width() const { return w_; }
    int height() const { return h_; }

private:
    std::shared_ptr<engine::Texture2D> t_;
    int w_, h_;
};

}  // namespace content::items
