#pragma once
// Sprites drawn by code: flat shapes painted into small textures.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace content::art {

using engine::Color32;

void fillRect(engine::Texture2D& t, int x, int y, int w, int h, Color32 c);
void fillCircle(engine::Texture2D& t, int cx, int cy, int r, Color32 c);
// Filled triangle with corners a, b, c (texel coordinates, y up).
void fillTriangle(engine::Texture2D& t, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color32 col);
// Vertical gradient from `bottom` to `top` over the whole texture.
void gradient(engine::Texture2D& t, Color32 bottom, Color32 top);

// A w x h texel box of one colour with a border of another (border 0: none).
std::shared_ptr<engine::Sprite> box(int w, int h, Color32 fill, Color32 border = {}, int borderTexels = 0,
                                    float pixelsPerUnit = 100, engine::Vec2 pivot = {0.5f, 0.5f});
// The whole texture as a sprite.
std::shared_ptr<engine::Sprite> sprite(std::shared_ptr<engine::Texture2D> t, float pixelsPerUnit = 100,
                                       engine::Vec2 pivot = {0.5f, 0.5f});

}  // namespace content::art
