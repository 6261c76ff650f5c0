/*
 * Packs byte buffers with runDeflate and unpacks them with zlib, an independent reader, so that an
 * error made the same way in packing and unpacking cannot hide. One test sends many shapes of data
 * through the round trip, whole and in three pieces appended to one stream; the other only
 * measures how small a flat buffer gets.
 */
#include "engine/render/RunDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

// Raw inflate of a whole stream; empty with ok false when zlib refuses it.
Bytes inflateAll(const Bytes& packed, size_t expected, bool& ok) {
    // The 16 spare bytes let a stream that unpacks to too much show up as a longer result instead
    // of stopping at the right length. They also give zlib a real buffer when nothing is expected.
    Bytes out(expected + 16);
    z_stream z{};
    // Negative window bits ask zlib for a raw deflate stream, without header or checksum, with a
    // window of 2^15 bytes.
    ok = inflateInit2(&z, -15) == Z_OK;
    if (!ok) return {};
    z.next_in = const_cast<unsigned char*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // Z_STREAM_END means that a block marked as final was read, and avail_in at 0 that no bytes
    // trail behind it.
    ok = inflate(&z, Z_FINISH) == Z_STREAM_END && z.avail_in == 0;
    // Drops the unused tail, so that comparing the vectors compares their lengths too.
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}

Bytes repeated(size_t n, unsigned char v) { return Bytes(n, v); }
}  // namespace

// Every kind of input comes back as it went in, cut into pieces made apart or not.
TEST(RunDeflate, WhatItPacksInflatesBackExactly) {
    // A fixed seed makes the same noise on each run. The lambda holds it by reference, so
    // successive calls carry the sequence on and give different bytes.
    uint32_t seed = 12345;
    auto noise = [&seed](size_t n) {
        Bytes b(n);
        // Takes the top byte of the state, as the low bits of such a generator repeat after short
        // periods.
        for (auto& v : b) v = static_cast<unsigned char>((seed = seed * 1664525u + 1013904223u) >> 24);
        return b;
    };
    auto pixels = [](size_t count, Bytes px) {
        Bytes b;
        for (size_t i = 0; i < count; ++i) b.insert(b.end(), px.begin(), px.end());
        return b;
    };
    struct Case {
        std::string what;
        Bytes data;
        size_t rowBytes;
    };
    std::vector<Case> cases = {
        {"nothing", {}, 9},
        {"one byte", {7}, 9},
        {"a run of zeros", repeated(10000, 0), 41},
    };
    // Runs that leave one or two bytes past a longest match.
    for (size_t n : {4, 5, 6, 7, 258, 259, 260, 261, 262, 263, 516, 517, 518})
        cases.push_back({"a run of " + std::to_string(n), repeated(n, 0), 5121});
    cases.push_back({"a repeated pixel", pixels(700, {1, 2, 0, 0}), 5121});
    cases.push_back({"noise", noise(5000), 101});
    Bytes rows;
    Bytes row = noise(101);
    // With rowBytes also 101, each row after the first equals the bytes exactly one row back.
    for (int r = 0; r < 30; ++r) rows.insert(rows.end(), row.begin(), row.end());
    cases.push_back({"a row repeated", rows, 101});
    Bytes mixed = noise(300);
    for (int k = 0; k < 20; ++k) {
        // Every third round adds noise, the others a run: k = 1 gives 98 bytes of value 1, k = 3
        // gives 53 bytes of noise.
        Bytes r = k % 3 ? repeated(97 + k, static_cast<unsigned char>(k)) : noise(50 + k);
        mixed.insert(mixed.end(), r.begin(), r.end());
    }
    cases.push_back({"runs and noise", mixed, 61});
    // Deflate matches reach back 32768 bytes at most, so a distance of one 40001-byte row cannot
    // be coded. The 36000 bytes of data do not fill even one such row.
    cases.push_back({"rows wider than a match can reach", pixels(9000, {0, 0, 0, 0}), 40001});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t pieces : {1, 3}) {
            SCOPED_TRACE(pieces);
            Bytes packed;
            for (size_t p = 0; p < pieces; ++p) {
                // Each piece starts where the one before ended, so no byte is lost or packed
                // twice. Four bytes in three pieces split as 0-1, 1-2 and 2-4; a single byte
                // leaves the first two pieces empty. Only the last piece is passed as the end of
                // the stream.
                size_t from = c.data.size() * p / pieces, to = c.data.size() * (p + 1) / pieces;
                engine::runDeflate(c.data.data() + from, to - from, c.rowBytes, p + 1 == pieces, packed);
            }
            bool ok = false;
            Bytes back = inflateAll(packed, c.data.size(), ok);
            EXPECT_TRUE(ok);
            EXPECT_EQ(back, c.data);
        }
    }
}

// Flat colours are what the pictures are made of: they must pack far below their size.
TEST(RunDeflate, RepeatsPackTight) {
    Bytes flat = repeated(1 << 20, 0);
    Bytes packed;
    engine::runDeflate(flat.data(), flat.size(), 5121, true, packed);
    // 1 << 20 is 1048576 bytes, so the packed form has to stay below 10485.
    EXPECT_LT(packed.size(), flat.size() / 100);
}
