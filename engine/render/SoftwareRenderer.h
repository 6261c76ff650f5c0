#pragma once
// Draws into memory: point-sampled textured quads with alpha blending. The offscreen back end.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class SoftwareRenderer : public RenderBackend {
public:
    // countUploads: false for one-off targets (a screenshot of a window frame) that must not count
    // as the frame's upload.
    SoftwareRenderer(int width, int height, bool countUploads = true);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void begin(Color clear) override;
    void drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) override;
    void end() override {}

    // Rows top to bottom, each left to right.
    const std::vector<Color32>& frame() const { return frame_; }
    Color32 at(int x, int yFromTop) const;

private:
    struct Uploaded {
        std::weak_ptr<const Texture2D> owner;
        uint64_t version = 0;
        int w = 0, h = 0;
        std::vector<Color32> texels;
    };
    const Uploaded& upload(Texture2D& t);

    int width_, height_;
    bool countUploads_;
    std::vector<Color32> frame_;
    std::unordered_map<uint64_t, Uploaded> textures_;
};

}  // namespace engine
