#pragma once
// A sprite, or a flat colour when it has none, stretched over its rectangle. With horizontal fill
// it shows only the left part given by the fill amount (loading bars).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

    // Always within 0 to 1; values outside are clamped.
    float fillAmount() const { return fill_; }
    void setFillAmount(float amount);
    bool fillHorizontal() const { return fillHorizontal_; }
    void setFillHorizontal(bool on) { fillHorizontal_ = on; }

    void draw(RectTransform& rt, std::vector<UIDrawCommand>& out) override;

private:
    std::shared_ptr<Sprite> sprite_;
    float fill_ = 1;
    bool fillHorizontal_ = false;
};

}  // namespace engine
