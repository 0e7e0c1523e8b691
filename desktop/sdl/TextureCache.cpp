#include "desktop/sdl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/ui/ImageSizeCache.h"
#include "engine/ui/SpriteFrameCache.h"

#include <cmath>

namespace desktop {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    // m_files owns the textures. m_entries holds copies of the same pointers, several of which may
    // share one texture, so destroying through it would free a texture twice.
    for (auto& [name, entry] : m_files)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    m_files.clear();
    m_entries.clear();
}

const TextureCache::Texture* TextureCache::get(const std::string& name) {
    auto it = m_entries.find(name);
    // The returned pointer outlives later lookups, since unordered_map does not move its elements
    // when it grows; clear() ends it.
    if (it == m_entries.end()) it = m_entries.emplace(name, load(name)).first;
    return it->second.texture ? &it->second : nullptr;
}

TextureCache::Texture TextureCache::load(const std::string& name) {
    std::string file = name;
    engine::Rect frame;
    // A picture file wins over a sprite frame of the same name. A name that is neither goes on to
    // upload(), which logs it.
    if (!engine::FileUtils::getInstance()->isFileExist(name)) {
        if (engine::SpriteFrame* registered = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            file = registered->getTextureFilename();
            frame = registered->getRect();
        }
    }
    auto it = m_files.find(file);
    if (it == m_files.end()) it = m_files.emplace(file, upload(file)).first;
    Texture result = it->second;
    // The rectangle is set on the copy, so the shared file entry keeps its empty frame for the
    // next name that uses it.
    result.frame = frame;
    return result;
}

TextureCache::Texture TextureCache::upload(const std::string& file) {
    Texture result;
    if (file.empty()) return result;
    std::optional<engine::Image> image = engine::Image::load(file);
    if (!image) {
        engine::ImageSizeCache::getInstance()->reportUnreadable(file);
        return result;
    }
    result.width = image->getWidth();
    result.height = image->getHeight();
    result.texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, result.width, result.height);
    if (!result.texture) {
        engine::log("cannot make a texture of %s (%d x %d): %s", file.c_str(), result.width, result.height,
                    SDL_GetError());
        return result;
    }
    // Stored as the output's pixels are (ARGB8888): SDL's software renderer
    // then copies and blends without converting every pixel.
    const std::vector<uint8_t>& pixels = image->getPixels();
    std::vector<uint8_t> argb(pixels.size());
    SDL_ConvertPixels(result.width, result.height, SDL_PIXELFORMAT_RGBA32, pixels.data(), result.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), result.width * 4);
    SDL_UpdateTexture(result.texture, nullptr, argb.data(), result.width * 4);
    SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(result.texture, m_scaleMode);
    result.opaque = true;
    for (size_t i = 3; i < pixels.size() && result.opaque; i += 4) result.opaque = pixels[i] == 255;
    if (!result.opaque) result.opaqueMiddle = findOpaqueMiddle(pixels, result.width, result.height);
    return result;
}

engine::Rect TextureCache::findOpaqueMiddle(const std::vector<uint8_t>& pixels, int width, int height) {
    // Tries the thinnest margin first, so the largest opaque middle wins. A 64 x 64 picture is
    // tested with margins of 7, 13 and 20 texels, leaving middles of 50, 38 and 24.
    for (float margin : {0.1f, 0.2f, 0.3f}) {
        const int mx = static_cast<int>(std::ceil(width * margin)), my = static_cast<int>(std::ceil(height * margin));
        // Wider margins only leave less, so a middle under 8 texels ends the search.
        if (width - 2 * mx < 8 || height - 2 * my < 8) break;
        bool opaque = true;
        for (int y = my; y < height - my && opaque; ++y)
            for (int x = mx; x < width - mx && opaque; ++x) opaque = pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] == 255;
        if (opaque) return engine::Rect(mx, my, width - 2 * mx, height - 2 * my);
    }
    return {};
}

} // namespace desktop
