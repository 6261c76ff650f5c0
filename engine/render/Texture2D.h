#pragma once
// RGBA8 texels kept on the CPU. Always point-filtered and clamp-wrapped.
//
// Writes change the CPU copy only; apply() marks the texture for upload, and the renderer uploads
// it the next time it draws it: at most one upload a frame however many writes and applies.
// Held by std::shared_ptr; the renderer's copy goes with the last owner.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D : public std::enable_shared_from_this<Texture2D> {
public:
    // Width and height below 1 are raised to 1.
    static std::shared_ptr<Texture2D> create(int width, int height, Color32 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }

    // (x, y) with y from the bottom row; coordinates outside the texture are clamped to its edge.
    // Coordinates outside are moved onto the nearest edge texel. Inline: painters call them per texel.
    Color32 getPixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Color32 c) { pixels_[index(x, y)] = c; }
    void setPixel(int x, int y, Color c) { setPixel(x, y, Color32(c)); }
    // Replaces every texel (row 0 = bottom); a list of the wrong size is ignored.
    bool setPixels(const std::vector<Color32>& pixels);

    // Mark for upload; the renderer sends the texels the next time it draws this texture.
    void apply() { ++version_; }

    // A new texture with the same size and texels (not yet uploaded).
    std::shared_ptr<Texture2D> copy() const;

    // Rows bottom to top, each left to right.
    const std::vector<Color32>& pixels() const { return pixels_; }

    // How many times a renderer has uploaded this texture.
    int uploadCount() const { return uploads_; }

    // --- for renderer back ends ---
    uint64_t id() const { return id_; }
    // Rises at every apply(); a back end uploads when its copy is of an older version.
    uint64_t version() const { return version_; }
    void noteUploaded() { ++uploads_; }

private:
    Texture2D(int w, int h, Color32 fill);
    int index(int x, int y) const {
        x = x < 0 ? 0 : x >= width_ ? width_ - 1 : x;
        y = y < 0 ? 0 : y >= height_ ? height_ - 1 : y;
        return y * width_ + x;
    }

    int width_, height_;
    std::vector<Color32> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
    int uploads_ = 0;
};

}  // namespace engine
