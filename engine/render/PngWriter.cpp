#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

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
// colours and vertical gradients into runs of zeros) and deflated on its own at zlib's fastest
// level. Bands end on a byte boundary (a full flush), so their streams join into one.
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
        std::vector<unsigned char> line(stride + 1);
        line[0] = 2;  // up
        z_stream z{};
        if (deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return;
        packed.resize(stride * 4 + 1024);
        z.next_out = packed.data();
        z.avail_out = static_cast<uInt>(packed.size());
        int status = Z_OK;
        for (int y = first; y < last && status == Z_OK; ++y) {
            const unsigned char* row = px + stride * y;
            if (y == 0) {
                std::memcpy(line.data() + 1, row, stride);
            } else {
                const unsigned char* above = row - stride;
                for (size_t i = 0; i < stride; ++i) line[i + 1] = static_cast<unsigned char>(row[i] - above[i]);
            }
            adler = adler32(adler, line.data(), static_cast<uInt>(line.size()));
            rawSize += line.size();
            z.next_in = line.data();
            z.avail_in = static_cast<uInt>(line.size());
            int flush = y + 1 < last ? Z_NO_FLUSH : final ? Z_FINISH : Z_FULL_FLUSH;
            do {
                if (z.avail_out == 0) {
                    size_t used = packed.size();
                    packed.resize(used * 2);
                    z.next_out = packed.data() + used;
                    z.avail_out = static_cast<uInt>(packed.size() - used);
                }
                status = deflate(&z, flush);
            } while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0 || (flush == Z_FINISH)));
            if (status == Z_BUF_ERROR) status = Z_OK;  // no progress possible: more input wanted
        }
        ok = final ? status == Z_STREAM_END : status == Z_OK;
        packed.resize(z.total_out);
        deflateEnd(&z);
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
