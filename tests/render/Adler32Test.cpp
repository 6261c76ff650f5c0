#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/render/Adler32.h"

using engine::adler32Of;

namespace {
std::vector<unsigned char> bytes(size_t n, int kind) {
    std::vector<unsigned char> v(n);
    uint32_t s = 12345;
    for (size_t i = 0; i < n; ++i) {
        s = s * 1664525u + 1013904223u;
        v[i] = kind == 0 ? static_cast<unsigned char>(s >> 24) : kind == 1 ? 0xFF : 0;
    }
    return v;
}
}  // namespace

// Lengths around the sixteen-byte steps and the block at which the sums are reduced; all 0xFF is
// the largest sum a block can reach.
TEST(Adler32, MatchesZlibOverLengthsAndContents) {
    for (size_t n : {0, 1, 15, 16, 17, 31, 5551, 5552, 5553, 11104, 11105, 100003})
        for (int kind : {0, 1, 2}) {
            auto v = bytes(n, kind);
            EXPECT_EQ(adler32Of(1, v.data(), n), adler32(1, v.data(), static_cast<uInt>(n)))
                << n << " bytes of kind " << kind;
        }
}

TEST(Adler32, ContinuesFromAnEarlierSum) {
    auto v = bytes(70001, 0);
    uint32_t head = adler32Of(1, v.data(), 333);
    EXPECT_EQ(adler32Of(head, v.data() + 333, v.size() - 333), adler32(1, v.data(), static_cast<uInt>(v.size())));
}
