#include "engine/render/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
void fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}
}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<Color32>& rows, std::string* error) {
    if (width <= 0 || height <= 0 || rows.size() != static_cast<size_t>(width) * height) {
        fail(error, "no image to write");
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        fail(error, path + ": " + std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        std::remove(path.c_str());
        fail(error, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::remove(path.c_str());
        fail(error, path + ": write failed");
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Pictures are written often (tests, scripts) and read rarely: speed over size. The game's flat
    // colours compress well with one filter and zlib's fastest level.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(rows.data() + static_cast<size_t>(y) * width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f) != 0) {
        std::remove(path.c_str());
        fail(error, path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
