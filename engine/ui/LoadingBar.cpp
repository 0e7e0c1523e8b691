/*
 * Shows a fraction of a picture by cutting the source rectangle and the drawn rectangle by the
 * same factor, so the picture is revealed rather than squeezed. Loading sets the frame and,
 * without a custom size, the content size; draw works from both.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/core/Renderer.h"

#include <algorithm>

namespace engine {

RefPtr<LoadingBar> LoadingBar::create(const std::string& image, float percent) {
    RefPtr<LoadingBar> bar = create();
    bar->loadTexture(image);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() { return Widget::init(); }

void LoadingBar::loadTexture(const std::string& image) {
    m_frame = SpriteFrame::resolve(image);
    // Calls the base version on purpose: the override would set m_customSize, and later pictures
    // could no longer change the size.
    if (!m_customSize) Widget::setContentSize(m_frame ? m_frame->getOriginalSize() : Size());
}

void LoadingBar::setPercent(float percent) { m_percent = std::clamp(percent, 0.0f, 100.0f); }

void LoadingBar::setContentSize(Size size) {
    m_customSize = true;
    Widget::setContentSize(size);
}

void LoadingBar::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    if (!m_frame || m_percent <= 0) return;
    const float f = m_percent / 100;
    const Size size = getContentSize();
    const Rect& full = m_frame->getRect();
    // The shown part of the picture and of the bar's rectangle.
    const float srcWidth = full.size.width * f;
    // For RIGHT at 25 percent, a picture and bar 200 wide use the last 50 units of the picture,
    // drawn at x = 150.
    const float srcX = m_direction == Direction::LEFT ? full.origin.x : full.origin.x + full.size.width - srcWidth;
    const float x = m_direction == Direction::LEFT ? 0 : size.width * (1 - f);
    const Rect source = full.size.width > 0 ? Rect(srcX, full.origin.y, srcWidth, full.size.height) : Rect();
    renderer.drawImage(m_frame->getTextureFilename(), source, world * Mat4::translation(x, 0, 0),
                       {size.width * f, size.height}, {color.r, color.g, color.b, opacity});
}

} // namespace engine
