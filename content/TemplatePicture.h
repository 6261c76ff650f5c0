#pragma once
// A template's look as one still picture (the picker's item buttons show them): the template's
// object is built out of play (World::inspectTemplate), so none of its parts wakes (no body, no
// sound, no game logic), every sprite it shows is drawn into one texture as the field would draw
// it, and the object goes again.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace content {

// Texels per world unit of the pictures: the fighters', items' and machines' own texel size.
inline constexpr float kPictureTexelsPerUnit = 10;

// The picture of the named template, its pivot at the centre; null when the template is unknown
// or shows no sprite. `keepTop` below 1 keeps only that top part of its height (a portrait of a
// tall figure). A picture larger than `maxSide` texels is drawn at a coarser scale to fit.
std::shared_ptr<engine::Sprite> templatePicture(const std::string& templateName, float keepTop = 1, int maxSide = 160);

}  // namespace content
