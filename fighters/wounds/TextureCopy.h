#pragma once
// The private texture a painted sprite draws from: a texel-for-texel copy of its sheet, so that
// wounds on one fighter never show on another that shares the sheet.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class Texture2D;
}  // namespace engine

namespace game::wounds {

// A new texture of the source's size with every texel copied row by row, marked for upload
// (textures are point-filtered and clamped). Null for a null source.
std::shared_ptr<engine::Texture2D> copyTexture(const engine::Texture2D* source);

// Rebuilds the renderer's sprite on `copy` with the old rectangle, `pivot` and texels per unit,
// and makes the copy the renderer's own texture. False when the renderer shows no sprite.
bool showOnCopy(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Texture2D>& copy, engine::Vec2 pivot);

}  // namespace game::wounds
