#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, u] : textures_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    SDL_DestroyRenderer(renderer_);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w > 0 ? w : 1;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h > 0 ? h : 1;
}

void SdlRenderer::begin(Color clear) {
    std::erase_if(textures_, [](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    Color32 c(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::upload(Texture2D& t) {
    Uploaded& u = textures_[t.id()];
    if (u.texture && u.version == t.version() && !u.owner.expired()) return u.texture;
    if (u.texture && (u.w != t.width() || u.h != t.height())) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
    }
    if (!u.texture) {
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!u.texture) {
            log::error(std::string("cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeNearest);
        u.w = t.width();
        u.h = t.height();
    }
    // Rows go up bottom first, so v counts from the bottom row as in the texture.
    SDL_UpdateTexture(u.texture, nullptr, t.pixels().data(), t.width() * 4);
    u.owner = t.weak_from_this();
    u.version = t.version();
    t.noteUploaded();
    return u.texture;
}

void SdlRenderer::drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) {
    SDL_Texture* tex = texture ? upload(*texture) : nullptr;
    if ((texture && !tex) || !finiteQuad(pos)) return;
    Color32 c(tint);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {pos[i].x, pos[i].y};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {uv[i].x, uv[i].y};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

void SdlRenderer::end() { SDL_RenderPresent(renderer_); }

}  // namespace engine
