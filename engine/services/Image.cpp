#include "engine/services/Image.h"

#include "engine/services/FileUtils.h"
#include "engine/services/JpegTables.h"
#include "engine/services/PngChunks.h"

#include <algorithm>
#include <climits>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

namespace {

// The game's pictures are PNG and JPEG; stb_image's other decoders are never
// given bytes (its 16-bit PNM one reads past its buffer).
bool isPngOrJpeg(const uint8_t* data, size_t size) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= sizeof kPng && std::equal(kPng, kPng + sizeof kPng, data)) return true;
    // stb_image's JPEG start: 0xFF, any fill bytes 0xFF, 0xD8.
    if (size < 2 || data[0] != 0xFF) return false;
    size_t at = 1;
    while (at < size && data[at] == 0xFF) ++at;
    return at < size && data[at] == 0xD8;
}

} // namespace

Image::Image(int width, int height, std::vector<uint8_t> rgba)
    : m_width(width), m_height(height), m_pixels(std::move(rgba)) {}

std::optional<Image> Image::decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    const auto* data = bytes.data();
    const int size = static_cast<int>(bytes.size());
    if (!isPngOrJpeg(data, bytes.size()) || !pngChunksFit(data, bytes.size()) || !jpegTablesSafe(data, bytes.size()))
        return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The header first, so a picture claiming a huge size is refused before
    // anything is allocated for it.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || width <= 0 || height <= 0 ||
        width > kMaxDimension || height > kMaxDimension || static_cast<long>(width) * height > kMaxPixels)
        return std::nullopt;
    unsigned char* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return Image(width, height, std::move(rgba));
}

std::optional<Image> Image::load(const std::string& name) {
    return decode(FileUtils::getInstance()->getDataFromFile(name));
}

bool Image::savePng(const std::string& path) const {
    // The constructor does not check its pixels, so a mismatch is caught here before the encoder
    // could read past the buffer.
    if (m_width <= 0 || m_height <= 0 || m_pixels.size() != static_cast<size_t>(m_width) * m_height * 4)
        return false;
    std::vector<uint8_t> png;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &png, m_width, m_height, 4, m_pixels.data(), m_width * 4)) return false;
    return FileUtils::getInstance()->writeDataToFile(png, path);
}

} // namespace engine
