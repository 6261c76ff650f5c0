/*
 * Creates CPU textures and replaces or duplicates their texels; setPixels() leaves the version
 * alone, so new texels still need apply().
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

// width_ and height_ are declared before pixels_, so the buffer is sized from the raised values.
// The atomic counter gives each texture, copies included, its own id.
Texture2D::Texture2D(int w, int h, Color32 fill)
    : width_(std::max(1, w)), height_(std::max(1, h)), pixels_(static_cast<size_t>(width_) * height_, fill),
      id_(nextTextureId++) {}

std::shared_ptr<Texture2D> Texture2D::create(int width, int height, Color32 fill) {
    return std::shared_ptr<Texture2D>(new Texture2D(width, height, fill));
}

bool Texture2D::setPixels(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = pixels;
    return true;
}

std::shared_ptr<Texture2D> Texture2D::copy() const {
    auto t = create(width_, height_);
    t->pixels_ = pixels_;
    return t;
}

}  // namespace engine
