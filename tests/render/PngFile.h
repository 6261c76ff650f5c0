#pragma once
// Reading back the PNG files the game writes, and file names of the test process's own.
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct PngFile {
    unsigned width = 0, height = 0;
    std::vector<engine::Color32> rows;  // top row first
    bool ok = false;

    explicit PngFile(const std::string& path) {
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&img, path.c_str())) return;
        img.format = PNG_FORMAT_RGBA;
        std::vector<engine::Color32> px(static_cast<size_t>(img.width) * img.height);
        if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return;
        width = img.width;
        height = img.height;
        rows = std::move(px);
        ok = true;
    }
    // x from the left, y from the top.
    engine::Color32 at(unsigned x, unsigned y) const { return rows.at(static_cast<size_t>(y) * width + x); }
};

// Test processes run side by side (and from several build folders): each names its files apart.
inline std::string tempPngPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("ragfield_" + name + "_" + std::to_string(getpid()) + ".png"))
        .string();
}
