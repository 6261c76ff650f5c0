#pragma once
// The zlib stream's checksum of a picture's filtered rows, sixteen bytes a step: zlib's own sums a
// byte at a time, which cost as much as compressing the rows.
#include <cstddef>
#include <cstdint>

namespace engine {

// Continues `adler` (1 to start) over `size` bytes; the same value as zlib's adler32().
uint32_t adler32Of(uint32_t adler, const unsigned char* data, size_t size);

}  // namespace engine
