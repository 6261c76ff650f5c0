#include "fighters/wounds/TextureCopy.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace game::wounds {

std::shared_ptr<engine::Texture2D> copyTexture(const engine::Texture2D* source) {
    if (!source) return nullptr;
    auto copy = engine::Texture2D::create(source->width(), source->height());
    for (int y = 0; y < source->height(); ++y)
        for (int x = 0; x < source->width(); ++x) copy->setPixel(x, y, source->getPixel(x, y));
    copy->apply();
    return copy;
}

bool showOnCopy(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Texture2D>& copy, engine::Vec2 pivot) {
    const auto& old = renderer.sprite();
    if (!old || !copy) return false;
    // The old picture's pixels per unit (100 on every battle fighter), so a piece built at another
    // scale keeps its size.
    renderer.setSprite(engine::Sprite::create(copy, old->rect(), pivot, old->pixelsPerUnit()));
    renderer.setMainTexture(copy);
    return true;
}

}  // namespace game::wounds
