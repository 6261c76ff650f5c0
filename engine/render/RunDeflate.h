#pragma once
// A deflate encoder for filtered picture rows: bytes that repeat the pixel before them or the row
// above become matches one pixel or one row back, everything else literals, all in deflate's
// fixed Huffman codes. It looks for no other match, so it costs a few instructions a byte:
// "up"-filtered frames of flat colours and gradients are mostly such repeats.
#include <cstddef>
#include <vector>

namespace engine {

// Appends `data` (rows of `rowBytes` bytes, filter byte included; 4 bytes a pixel) as raw deflate
// blocks (no zlib header) to `out`. The last piece of a stream is `final`; any other ends on a byte
// boundary (an empty stored block after it), so that pieces made apart join into one stream.
void runDeflate(const unsigned char* data, size_t size, size_t rowBytes, bool final, std::vector<unsigned char>& out);

}  // namespace engine
