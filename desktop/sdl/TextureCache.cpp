#include "desktop/sdl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/ui/SpriteFrameCache.h"

namespace desktop {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [name, entry] : m_files)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    m_files.clear();
    m_entries.clear();
}

const TextureCache::Texture* TextureCache::get(const std::string& name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) it = m_entries.emplace(name, load(name)).first;
    return it->second.texture ? &it->second : nullptr;
}

TextureCache::Texture TextureCache::load(const std::string& name) {
    Texture result;
    std::string file = name;
    if (!engine::FileUtils::getInstance()->isFileExist(name)) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            file = frame->getTextureFilename();
            result.frame = frame->getRect();
        }
    }
    auto it = m_files.find(file);
    if (it == m_files.end()) {
        Texture picture;
        picture.texture = upload(file, picture.width, picture.height);
        it = m_files.emplace(file, picture).first;
    }
    result.texture = it->second.texture;
    result.width = it->second.width;
    result.height = it->second.height;
    return result;
}

SDL_Texture* TextureCache::upload(const std::string& file, int& width, int& height) {
    if (file.empty()) return nullptr;
    std::optional<engine::Image> image = engine::Image::load(file);
    if (!image) {
        engine::log("missing picture: %s", file.c_str());
        return nullptr;
    }
    width = image->getWidth();
    height = image->getHeight();
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        engine::log("cannot make a texture of %s (%d x %d): %s", file.c_str(), width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image->getPixels().data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace desktop
