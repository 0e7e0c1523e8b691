/*
 * Makes frames that cover a whole picture, with the extent taken from ImageSizeCache, and turns
 * names into frames, a registered frame winning over a file.
 */
#include "engine/ui/SpriteFrame.h"

#include "engine/ui/ImageSizeCache.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::createWithFile(const std::string& file) {
    Size size = ImageSizeCache::getInstance()->getSize(file);
    return create(file, Rect(0, 0, size.width, size.height));
}

RefPtr<SpriteFrame> SpriteFrame::resolve(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return frame;
    return createWithFile(name);
}

} // namespace engine
