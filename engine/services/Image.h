#pragma once
// A decoded picture: width × height RGBA8 pixels, rows top to bottom.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    Image(int width, int height, std::vector<uint8_t> rgba);

    // PNG or JPEG; nothing when the bytes are not one of them, are
    // truncated or claim a size past the limits below.
    static std::optional<Image> decode(const std::vector<uint8_t>& bytes);
    // Decodes the file found through FileUtils; nothing when missing or broken.
    static std::optional<Image> load(const std::string& name);

    // Writes a PNG atomically; false on failure.
    bool savePng(const std::string& path) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // width × height × 4 bytes.
    const std::vector<uint8_t>& getPixels() const { return m_pixels; }

    // Larger pictures are refused by decode.
    static constexpr int kMaxDimension = 16384;
    static constexpr long kMaxPixels = 4096L * 4096L;

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
};

} // namespace engine
