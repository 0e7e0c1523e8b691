// Feeds arbitrary bytes to the picture decoding, as the engine decodes its
// pictures (Image::decode) and as promotion pictures are (through their
// cache's tighter limits), and checks what every answer promises.

#include "engine/services/Image.h"
#include "promo/PictureCache.h"

#include <cstdint>
#include <vector>

using engine::Image;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::optional<Image> image = Image::decode(bytes);
    if (image) {
        const long width = image->getWidth(), height = image->getHeight();
        if (width <= 0 || height <= 0 || width > Image::kMaxDimension || height > Image::kMaxDimension ||
            width * height > Image::kMaxPixels ||
            image->getPixels().size() != static_cast<std::size_t>(width * height * 4))
            __builtin_trap();
    }
    const std::optional<Image> promo = PictureCache::decodeWithinLimits(bytes);
    const bool promoFits = image && size <= PictureCache::kMaxPictureBytes &&
                           image->getWidth() <= PictureCache::kMaxPictureSide &&
                           image->getHeight() <= PictureCache::kMaxPictureSide;
    if (promo.has_value() != promoFits) __builtin_trap();
    // Sizes only: stb_image leaves palette entries past a short PLTE
    // unset, so the pixels of a bad index may differ from one decode to
    // the next.
    if (promo && (promo->getWidth() != image->getWidth() || promo->getHeight() != image->getHeight()))
        __builtin_trap();
    return 0;
}
