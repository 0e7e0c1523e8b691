#pragma once
// stb_image (Debian's copy) builds a JPEG Huffman table in a 257-entry array
// without checking that the table declares at most 256 codes, so a DHT
// segment with more writes past it. jpegTablesFit walks the segments
// stb_image reads, as it reads them, and says whether every Huffman table
// in them fits; Image::decode refuses a picture whose tables do not.

#include <cstddef>
#include <cstdint>

namespace engine {

// True also for bytes that are not a JPEG, and for a JPEG that stb_image
// would refuse before reaching a table too large.
bool jpegTablesFit(const uint8_t* data, size_t size);

} // namespace engine
