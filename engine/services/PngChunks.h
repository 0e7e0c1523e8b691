#pragma once
// stb_image sizes its buffer for a PNG's picture data by the lengths its
// IDAT chunks declare, before it reads them: a file of a few hundred bytes
// claiming a 2 GB chunk has 2 GB allocated for it. pngChunksFit says whether
// every chunk up to IEND lies within the bytes; Image::decode refuses a PNG
// for which it does not (stb_image would fail on it anyway, after the
// allocation).

#include <cstddef>
#include <cstdint>

namespace engine {

// True also for bytes that are not a PNG.
bool pngChunksFit(const uint8_t* data, size_t size);

} // namespace engine
