#include "engine/render/Adler32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
constexpr uint32_t kBase = 65521;
// The most bytes before the 32-bit sums must be reduced (zlib's NMAX), a whole number of steps.
constexpr size_t kBlock = 5552 / 16 * 16;
}  // namespace

uint32_t adler32Of(uint32_t adler, const unsigned char* data, size_t size) {
    uint32_t a = adler & 0xffff, b = adler >> 16;
    while (size > 0) {
        size_t n = size < kBlock ? size : kBlock;
        size -= n;
#if defined(__SSE2__)
        // Over a step of 16 bytes x0..x15: a gains their sum, b gains 16 a + 16 x0 + 15 x1 + ... + x15.
        const __m128i zero = _mm_setzero_si128();
        const __m128i lowWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
        const __m128i highWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
        __m128i sums = zero, weighted = zero, aBefore = zero;  // aBefore: a at each step's start
        const size_t steps = n / 16;
        for (size_t s = 0; s < steps; ++s, data += 16) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
            aBefore = _mm_add_epi32(aBefore, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(x, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(x, zero), lowWeights));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(x, zero), highWeights));
        }
        auto total = [](__m128i v) {
            v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
            v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
            return static_cast<uint32_t>(_mm_cvtsi128_si32(v));
        };
        // sums holds two 64-bit lanes whose low halves count; the sums of aBefore likewise.
        b += static_cast<uint32_t>(steps) * 16 * a + 16 * total(aBefore) + total(weighted);
        a += total(sums);
        n -= steps * 16;
#endif
        for (; n > 0; --n) {
            a += *data++;
            b += a;
        }
        a %= kBase;
        b %= kBase;
    }
    return b << 16 | a;
}

}  // namespace engine
