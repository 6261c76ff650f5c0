#include "engine/render/RunDeflate.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr size_t kMinRun = 3, kMaxRun = 258;

uint32_t reversed(uint32_t code, int bits) {
    uint32_t r = 0;
    for (int i = 0; i < bits; ++i) r |= ((code >> i) & 1u) << (bits - 1 - i);
    return r;
}

// A code as it goes into the stream: bits in the order they are written, and how many.
struct Code {
    uint32_t bits = 0;
    uint32_t count = 0;
};

// Fixed literal and length codes (RFC 1951, 3.2.6); Huffman codes go most significant bit first.
Code symbol(int s) {
    if (s < 144) return {reversed(0x30 + s, 8), 8};
    if (s < 256) return {reversed(0x190 + (s - 144), 9), 9};
    if (s < 280) return {reversed(s - 256, 7), 7};
    return {reversed(0xC0 + (s - 280), 8), 8};
}

// Distance d (1..32768) as its five-bit code and extra bits.
Code distance(size_t d) {
    static constexpr int kBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int k = 29;
    while (kBase[k] > static_cast<int>(d)) --k;
    const int extra = k < 4 ? 0 : k / 2 - 1;
    return {reversed(k, 5) | static_cast<uint32_t>(d - kBase[k]) << 5, static_cast<uint32_t>(5 + extra)};
}

struct Tables {
    std::array<Code, 256> literal;
    std::array<Code, kMaxRun + 1> length;  // length code and its extra bits, by length
    Tables() {
        for (int v = 0; v < 256; ++v) literal[v] = symbol(v);
        static constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (size_t len = kMinRun; len <= kMaxRun; ++len) {
            int k = 28;
            while (kBase[k] > static_cast<int>(len)) --k;
            Code c = symbol(257 + k);
            c.bits |= static_cast<uint32_t>(len - kBase[k]) << c.count;
            c.count += kExtra[k];
            length[len] = c;
        }
    }
};

class BitWriter {
public:
    explicit BitWriter(std::vector<unsigned char>& out) : out_(out) {}
    void put(uint32_t bits, uint32_t count) {
        acc_ |= static_cast<uint64_t>(bits) << used_;
        used_ += count;
        if (used_ >= 32) {
            for (int i = 0; i < 4; ++i) out_.push_back(static_cast<unsigned char>(acc_ >> (8 * i)));
            acc_ >>= 32;
            used_ -= 32;
        }
    }
    void put(Code c) { put(c.bits, c.count); }
    // Pads with zero bits to the next byte and writes out what is held.
    void align() {
        while (used_ > 0) {
            out_.push_back(static_cast<unsigned char>(acc_));
            acc_ >>= 8;
            used_ = used_ > 8 ? used_ - 8 : 0;
        }
        acc_ = 0;
    }

private:
    std::vector<unsigned char>& out_;
    uint64_t acc_ = 0;
    uint32_t used_ = 0;
};

// How many bytes from a on repeat those from b, up to most; eight at a time where it can.
size_t matching(const unsigned char* a, const unsigned char* b, size_t most) {
    size_t n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; n + 8 <= most; n += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (uint64_t d = x ^ y) return n + static_cast<size_t>(std::countr_zero(d) / 8);
        }
    }
    while (n < most && a[n] == b[n]) ++n;
    return n;
}
}  // namespace

void runDeflate(const unsigned char* data, size_t size, size_t rowBytes, bool final, std::vector<unsigned char>& out) {
    static const Tables tables;
    constexpr size_t kPixel = 4;
    const bool rows = rowBytes > kPixel && rowBytes <= 32768;
    const Code pixelBack = distance(kPixel), rowBack = rows ? distance(rowBytes) : Code{};
    out.reserve(out.size() + size / 8 + 64);
    BitWriter w(out);
    w.put(final ? 1u : 0u, 1);  // the last block of the stream, or not
    w.put(1u, 2);               // fixed Huffman codes
    for (size_t i = 0; i < size;) {
        // Most bytes of a sprite's texels repeat neither neighbour: a literal, without a full look.
        const unsigned char here = data[i];
        if ((i < kPixel || data[i - kPixel] != here) && (!rows || i < rowBytes || data[i - rowBytes] != here)) {
            w.put(tables.literal[here]);
            ++i;
            continue;
        }
        const size_t most = size - i < kMaxRun ? size - i : kMaxRun;
        size_t best = 0;
        const Code* back = nullptr;
        if (i >= kPixel) {
            best = matching(data + i, data + i - kPixel, most);
            back = &pixelBack;
        }
        if (rows && i >= rowBytes && best < most) {
            size_t n = matching(data + i, data + i - rowBytes, most);
            if (n > best) {
                best = n;
                back = &rowBack;
            }
        }
        if (best >= kMinRun) {
            w.put(tables.length[best]);
            w.put(*back);
            i += best;
        } else {
            w.put(tables.literal[data[i]]);
            ++i;
        }
    }
    w.put(symbol(256));  // end of block
    if (!final) {
        w.put(0u, 3);  // an empty stored block brings the stream to a byte boundary
        w.align();
        for (unsigned char b : {0x00, 0x00, 0xFF, 0xFF}) out.push_back(b);
    } else {
        w.align();
    }
}

}  // namespace engine
