/*
 * Shows a sprite frame across the node's rectangle, optionally mirrored. Files and registered
 * names are both turned into a SpriteFrame and end in the same setter, which also sizes the node;
 * drawing reads the frame and the current content size.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    RefPtr<Sprite> sprite = create();
    sprite->setTexture(file);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    RefPtr<Sprite> sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) { return makeRef<Sprite>(frame); }

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const std::string& file) { setSpriteFrame(SpriteFrame::createWithFile(file).get()); }

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("sprite frame not found: %s", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

// Replaces any content size set earlier, so a custom size has to be set again after a change of
// frame.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    m_frame = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

const std::string& Sprite::getTexture() const {
    // Static, so the returned reference stays valid when there is no frame.
    static const std::string none;
    return m_frame ? m_frame->getTextureFilename() : none;
}

void Sprite::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    if (!m_frame) return;
    const Size size = getContentSize();
    Mat4 m = world;
    // Scaling by -1 mirrors about the origin, and the translation brings the picture back over its
    // rectangle: at width 100, x = 30 becomes -30, then 70.
    if (m_flipX || m_flipY)
        m = world * Mat4::translation(m_flipX ? size.width : 0, m_flipY ? size.height : 0, 0) *
            Mat4::scaling(m_flipX ? -1 : 1, m_flipY ? -1 : 1, 1);
    renderer.drawImage(m_frame->getTextureFilename(), m_frame->getRect(), m, size, {color.r, color.g, color.b, opacity});
}

} // namespace engine
