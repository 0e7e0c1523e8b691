#include "engine/services/PngChunks.h"

#include <algorithm>

namespace engine {

bool pngChunksFit(const uint8_t* data, size_t size) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof kSignature || !std::equal(kSignature, kSignature + sizeof kSignature, data)) return true;
    // Each chunk: length (4 bytes, big-endian), type (4), data, CRC (4).
    size_t at = sizeof kSignature;
    while (size - at >= 8) {
        const uint32_t length = uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 |
                                uint32_t{data[at + 2]} << 8 | data[at + 3];
        if (std::equal(data + at + 4, data + at + 8, "IEND")) return true;
        if (length > size - at - 8) return false;
        at += 8 + static_cast<size_t>(length);
        at += std::min<size_t>(4, size - at);
    }
    return true;
}

} // namespace engine
