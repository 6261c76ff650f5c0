#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/render/Adler32.h"
#include "engine/render/RunDeflate.h"

namespace engine {

namespace {
void fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t size) {
    put32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// One band of rows, filtered ("up": each byte less the one above, which turns the game's flat
// colours and vertical gradients into runs of zeros) and deflated on its own (runDeflate). Bands
// end on a byte boundary, so their streams join into one.
struct Band {
    int first = 0, last = 0;  // rows [first, last)
    bool final = false;
    std::vector<unsigned char> packed;
    uLong adler = 1;
    size_t rawSize = 0;
    bool ok = false;

    void run(const std::vector<Color32>& rows, int width) {
        const size_t stride = static_cast<size_t>(width) * 4;
        const auto* px = reinterpret_cast<const unsigned char*>(rows.data());
        // Kept from picture to picture: a frame's filtered rows are megabytes.
        thread_local std::vector<unsigned char> filtered;
        filtered.resize((stride + 1) * static_cast<size_t>(last - first));
        unsigned char* line = filtered.data();
        uint32_t sum = 1;
        for (int y = first; y < last; ++y, line += stride + 1) {
            const unsigned char* row = px + stride * y;
            line[0] = 2;  // up
            if (y == 0) {
                std::memcpy(line + 1, row, stride);
            } else {
                const unsigned char* above = row - stride;
                for (size_t i = 0; i < stride; ++i) line[i + 1] = static_cast<unsigned char>(row[i] - above[i]);
            }
            sum = adler32Of(sum, line, stride + 1);  // while the row is still in the cache
        }
        rawSize = filtered.size();
        adler = sum;
        packed.clear();
        runDeflate(filtered.data(), rawSize, stride + 1, final, packed);
        ok = true;
    }
};
}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<Color32>& rows, std::string* error) {
    static_assert(sizeof(Color32) == 4);
    if (width <= 0 || height <= 0 || rows.size() != static_cast<size_t>(width) * height) {
        fail(error, "no image to write");
        return false;
    }
    // Pictures are written often (tests, scripts) and read rarely: the bands compress side by side.
    const int bands = std::clamp(height / 64, 1, 4);
    std::vector<Band> parts(bands);
    for (int i = 0; i < bands; ++i) {
        parts[i].first = height * i / bands;
        parts[i].last = height * (i + 1) / bands;
        parts[i].final = i == bands - 1;
    }
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i) helpers.emplace_back([&, i] { parts[i].run(rows, width); });
    parts[0].run(rows, width);
    for (auto& t : helpers) t.join();

    std::vector<unsigned char> idat{0x78, 0x01};  // zlib header: deflate, 32 KiB window, fastest
    uLong adler = 1;
    for (auto& p : parts) {
        if (!p.ok) {
            fail(error, "cannot compress the picture");
            return false;
        }
        idat.insert(idat.end(), p.packed.begin(), p.packed.end());
        adler = adler32_combine(adler, p.adler, static_cast<z_off_t>(p.rawSize));
    }
    put32(idat, static_cast<uint32_t>(adler));

    std::vector<unsigned char> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    chunk(file, "IHDR", header.data(), header.size());
    chunk(file, "IDAT", idat.data(), idat.size());
    chunk(file, "IEND", nullptr, 0);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        fail(error, path + ": " + std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    int err = errno;
    if (std::fclose(f) != 0 && written) {
        written = false;
        err = errno;
    }
    if (!written) {
        std::remove(path.c_str());
        fail(error, path + ": " + std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace engine
