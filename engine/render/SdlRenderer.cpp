#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
struct Corner {
    double x, y, u, v;
    double shade;  // 0 at a shaded quad's bottom colour, 1 at its top
};

// Keeps the part of a polygon on one side of an axis-aligned line; uv and shade follow linearly.
int clipAgainst(const Corner* in, int n, Corner* out, int axis, double limit, bool keepBelow) {
    auto inside = [&](const Corner& c) {
        return keepBelow ? (axis ? c.y : c.x) <= limit : (axis ? c.y : c.x) >= limit;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % n];
        bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia != ib) {
            double pa = axis ? a.y : a.x, pb = axis ? b.y : b.x;
            double t = (limit - pa) / (pb - pa);
            out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t,
                        a.shade + (b.shade - a.shade) * t};
            (axis ? out[m - 1].y : out[m - 1].x) = limit;
        }
    }
    return m;
}

constexpr int kPageSize = 1024;
constexpr int kMaxPages = 8;
constexpr int kWhite = 3;  // a white block at each page's corner: flat quads sample its middle
// From this many pixels on, an opaque quad is drawn without blending (see drawQuad).
constexpr double kCoverArea = 128 * 128;
// One step of llvmpipe's sub-pixel grid (see drawQuad).
constexpr float kTargetNudge = 1.0f / 256;

double quadArea(const Vec2 p[4]) {
    return std::abs(static_cast<double>(p[1].x - p[0].x) * (p[3].y - p[0].y) -
                    static_cast<double>(p[1].y - p[0].y) * (p[3].x - p[0].x));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool present, bool countUploads)
    : renderer_(renderer), present_(present), countUploads_(countUploads) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "opengl") {
        glReadPixels_ = reinterpret_cast<ReadPixelsFn>(SDL_GL_GetProcAddress("glReadPixels"));
        glPixelStorei_ = reinterpret_cast<PixelStoreFn>(SDL_GL_GetProcAddress("glPixelStorei"));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL's software renderer draws each quad on its own anyway.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE))
        atlas_ = std::make_unique<AtlasPacker>(kPageSize, kMaxPages, kWhite);
}

SdlRenderer::~SdlRenderer() {
    // Back to the default target first: a renderer destroyed while drawing into a texture keeps
    // that target's framebuffer record for good.
    if (target_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(target_);
    }
    for (auto& [id, u] : textures_)
        if (u.texture && u.place.page < 0) SDL_DestroyTexture(u.texture);
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    SDL_DestroyRenderer(renderer_);
}

bool SdlRenderer::drawIntoTexture() {
    if (target_ || !glReadPixels_ || !SDL_RenderTargetSupported(renderer_)) return target_ != nullptr;
    const int w = width(), h = height();
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) return false;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    if (SDL_SetRenderTarget(renderer_, target_) != 0) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
        return false;
    }
    return true;
}

void SdlRenderer::forget(Uploaded& u) {
    if (u.place.page >= 0) atlas_->release(u.place);
    else if (u.texture) SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
    u.place = {};
}

bool SdlRenderer::pack(Texture2D& t, Uploaded& u) {
    // One texel of border, a copy of the edge, keeps the clamp of a texture of its own.
    AtlasPacker::Place place = atlas_->allocate(t.width() + 2, t.height() + 2);
    if (place.page < 0) return false;
    while (static_cast<int>(pages_.size()) <= place.page) {
        SDL_Texture* page =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (!page) {
            atlas_->release(place);
            return false;
        }
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page, SDL_ScaleModeNearest);
        std::vector<Color32> clear(static_cast<size_t>(kPageSize) * kPageSize);
        for (int y = 0; y < kWhite; ++y)
            for (int x = 0; x < kWhite; ++x) clear[static_cast<size_t>(y) * kPageSize + x] = {255, 255, 255, 255};
        SDL_UpdateTexture(page, nullptr, clear.data(), kPageSize * 4);
        pages_.push_back(page);
    }
    u.texture = pages_[place.page];
    u.place = place;
    return true;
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
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            forget(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    lastPage_ = -1;
    Color32 c(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SdlRenderer::Uploaded* SdlRenderer::upload(Texture2D& t) {
    Uploaded& u = textures_[t.id()];
    if (u.texture && u.version == t.version() && !u.owner.expired()) return &u;
    if (u.texture && (u.w != t.width() || u.h != t.height())) forget(u);
    const int w = t.width(), h = t.height();
    if (!u.texture && atlas_ && pack(t, u)) {
        u.w = w;
        u.h = h;
    }
    if (!u.texture) {
        u.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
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
    if (u.place.page >= 0) {
        const int pw = w + 2, ph = h + 2;
        padded_.resize(static_cast<size_t>(pw) * ph);
        const Color32* src = t.pixels().data();
        for (int y = 0; y < ph; ++y) {
            const Color32* row = src + static_cast<size_t>(std::clamp(y - 1, 0, h - 1)) * w;
            Color32* out = &padded_[static_cast<size_t>(y) * pw];
            out[0] = row[0];
            std::memcpy(out + 1, row, static_cast<size_t>(w) * 4);
            out[pw - 1] = row[w - 1];
        }
        SDL_Rect at{u.place.x, u.place.y, pw, ph};
        SDL_UpdateTexture(u.texture, &at, padded_.data(), pw * 4);
    } else {
        SDL_UpdateTexture(u.texture, nullptr, t.pixels().data(), w * 4);
    }
    u.opaque = std::all_of(t.pixels().begin(), t.pixels().end(), [](const Color32& p) { return p.a == 255; });
    u.owner = t.weak_from_this();
    u.version = t.version();
    if (countUploads_) t.noteUploaded();
    return &u;
}

void SdlRenderer::prepare(Texture2D* texture) {
    if (texture) upload(*texture);
}

void SdlRenderer::drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) {
    draw(texture, pos, uv, tint, nullptr);
}

// Shaded by the corners' colours, which GL runs in a straight line across each triangle: a sky's
// gradient costs a software GL far less than sampling a stretched texture at every pixel.
void SdlRenderer::drawShadedQuad(const Vec2 pos[4], const Vec2 uv[4], Color bottom, Color top) {
    const Color shade[2] = {bottom, top};
    draw(nullptr, pos, uv, Color::white(), shade);
}

void SdlRenderer::draw(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint, const Color* shade) {
    Uploaded* up = texture ? upload(*texture) : nullptr;
    if ((texture && (!up || !up->texture)) || !finiteQuad(pos)) return;
    SDL_Texture* tex = up ? up->texture : nullptr;
    Color32 c(tint);
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    // GPUs lose a quad whose corners lie far outside the target (a body flung away, scaled up):
    // such a quad is cut to a margin around the target first, the texture following the cut.
    const float margin = 2 * std::max(w, h);
    bool far = false;
    for (int i = 0; i < 4; ++i)
        far |= pos[i].x < -margin || pos[i].x > w + margin || pos[i].y < -margin || pos[i].y > h + margin;
    Corner a[8], b[8];
    int n = 4;
    for (int i = 0; i < 4; ++i) a[i] = {pos[i].x, pos[i].y, uv[i].x, uv[i].y, uv[i].y};
    if (up && up->place.page >= 0) {
        // Into the texture's place on its page, past the border.
        const double s = 1.0 / kPageSize;
        for (int i = 0; i < 4; ++i) {
            a[i].u = (up->place.x + 1 + a[i].u * up->w) * s;
            a[i].v = (up->place.y + 1 + a[i].v * up->h) * s;
        }
        lastPage_ = up->place.page;
    } else if (!texture && !pages_.empty()) {
        // White times the tint is the tint: a flat quad joins the page drawn before it.
        tex = pages_[lastPage_ >= 0 ? lastPage_ : 0];
        const double mid = kWhite * 0.5 / kPageSize;
        for (int i = 0; i < 4; ++i) a[i].u = a[i].v = mid;
    }
    if (far) {
        n = clipAgainst(a, n, b, 0, -1.0, false);
        n = clipAgainst(b, n, a, 0, w + 1.0, true);
        n = clipAgainst(a, n, b, 1, -1.0, false);
        n = clipAgainst(b, n, a, 1, h + 1.0, true);
        if (n < 3) return;
    }
    SDL_Vertex v[8];
    for (int i = 0; i < n; ++i) {
        v[i].position = {static_cast<float>(a[i].x), static_cast<float>(a[i].y)};
        if (shade) {
            Color32 s(Color::lerp(shade[0], shade[1], static_cast<float>(std::clamp(a[i].shade, 0.0, 1.0))));
            v[i].color = {s.r, s.g, s.b, s.a};
        } else {
            v[i].color = {c.r, c.g, c.b, c.a};
        }
        v[i].tex_coord = {static_cast<float>(a[i].u), static_cast<float>(a[i].v)};
    }
    // GL draws a target texture mirrored from a window's frame, so a pixel centre lying exactly on
    // a flat quad's top or bottom edge (a particle's) falls the other way; one step of llvmpipe's
    // 1/256 pixel grid down gives back the window's rows. Textured quads keep their place: their
    // texels are sampled where they lie.
    if (target_ && !texture && n == 4 && pos[0].y == pos[1].y && pos[2].y == pos[3].y)
        for (int i = 0; i < n; ++i) v[i].position.y += kTargetNudge;
    int indices[18];
    int k = 0;
    for (int i = 1; i + 1 < n; ++i) {
        indices[k++] = 0;
        indices[k++] = i;
        indices[k++] = i + 1;
    }
    // A large opaque quad (the sky, the ground, a panel) blends to its own colour, so it is drawn
    // unblended: the same pixels, and a software GL then neither reads the target under it nor, for
    // a flat one, samples a texture. Small quads keep the blend, which keeps SDL's batches whole.
    // SDL's software renderer blends with its own rounding: it keeps the one path.
    const bool opaque = shade ? shade[0].a >= 1 && shade[1].a >= 1 : c.a == 255;
    if (atlas_ && opaque && (!texture || up->opaque) && quadArea(pos) >= kCoverArea) {
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer_, nullptr, v, n, indices, k);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer_, tex, v, n, indices, k);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    SDL_RenderGeometry(renderer_, tex, v, n, indices, k);
}

void SdlRenderer::clip(const RectInt* area) {
    if (!area) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{area->x, area->y, area->w, area->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::end() {
    if (present_) SDL_RenderPresent(renderer_);
}

// A target texture's alpha is what the blends left, where a window's frame has none: it is opaque.
void SdlRenderer::opaque(std::vector<Color32>& frame) const {
    if (!target_) return;
    auto* px = reinterpret_cast<uint32_t*>(frame.data());
    const uint32_t alpha = std::endian::native == std::endian::little ? 0xFF000000u : 0xFFu;
    size_t i = 0;
    const size_t n = frame.size();
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(alpha));
    for (; i + 4 <= n; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(px + i);
        _mm_storeu_si128(at, _mm_or_si128(_mm_loadu_si128(at), mask));
    }
#endif
    for (; i < n; ++i) px[i] |= alpha;
}

bool SdlRenderer::readPixels(std::vector<Color32>& out) {
    int w = width(), h = height();
    out.resize(static_cast<size_t>(w) * h);
    static_assert(sizeof(Color32) == 4);
    if (glReadPixels_ && glPixelStorei_) {
        // SDL reads OpenGL frames through a fresh buffer, a flip and a conversion each time; the
        // frame is read here straight into a kept buffer. SDL's own read of one pixel first makes
        // the renderer's context current and runs its queued drawing.
        Color32 one;
        SDL_Rect corner{0, 0, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &one, 4) == 0) {
            glPixelStorei_(GL_PACK_ALIGNMENT, 4);
            glPixelStorei_(GL_PACK_ROW_LENGTH, 0);
            if (target_) {
                // SDL keeps a target texture's top row first: it reads back the right way up.
                glReadPixels_(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
                opaque(out);
                return true;
            }
            // Mesa can hand the rows over top first, which spares a copy of the frame.
            if (packInvert_ < 0) packInvert_ = SDL_GL_ExtensionSupported("GL_MESA_pack_invert") ? 1 : 0;
            if (packInvert_ == 1) {
                constexpr unsigned kPackInvert = 0x8758;  // GL_PACK_INVERT_MESA
                glPixelStorei_(kPackInvert, 1);
                glReadPixels_(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
                glPixelStorei_(kPackInvert, 0);
                return true;
            }
            bottomUp_.resize(out.size());
            glReadPixels_(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp_.data());
            for (int y = 0; y < h; ++y)
                std::memcpy(&out[static_cast<size_t>(y) * w], &bottomUp_[static_cast<size_t>(h - 1 - y) * w],
                            static_cast<size_t>(w) * 4);
            return true;
        }
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0) {
        log::error(std::string("cannot read the frame back: ") + SDL_GetError());
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine
