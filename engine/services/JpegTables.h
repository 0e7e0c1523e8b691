#pragma once
// stb_image (Debian's copy) trusts a JPEG's tables: it builds a Huffman
// table in a 257-entry array without checking that the table declares at
// most 256 codes, so a DHT segment with more writes past it; and it decodes
// a scan with whatever tables it names, so one naming a Huffman table never
// defined reads past that table's arrays, and one naming a quantisation table
// never defined, or a component no scan carries, gives pixels of memory never
// written. jpegTablesSafe walks the segments stb_image reads, as it reads
// them, and says whether none of this happens; Image::decode refuses a
// picture for which it does not.

#include <cstddef>
#include <cstdint>

namespace engine {

// True also for bytes that are not a JPEG, and for a JPEG that stb_image
// would refuse before reaching a fault.
bool jpegTablesSafe(const uint8_t* data, size_t size);

} // namespace engine
