/*
 * Keeps a label's content size in step with its string, font and area. The setters for these end
 * in updateSize(), which measures the text and stores the result; draw() later hands that stored
 * size to the renderer as the text's box.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

RefPtr<Text> Text::create(const std::string& text, const std::string& font, float size) {
    return makeRef<Text>(text, font, size);
}

bool Text::init() {
    if (!Widget::init()) return false;
    m_style.font = "Arial";
    updateSize();
    return true;
}

bool Text::init(const std::string& text, const std::string& font, float size) {
    if (!Widget::init()) return false;
    m_text = text;
    m_style.font = font;
    m_style.size = size;
    updateSize();
    return true;
}

void Text::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    updateSize();
}

void Text::setFontName(const std::string& font) {
    m_style.font = font;
    updateSize();
}

void Text::setFontSize(float size) {
    m_style.size = size;
    updateSize();
}

void Text::setTextAreaSize(Size area) {
    m_area = area;
    updateSize();
}

// No new measuring here: measure() takes no outline, so the content size would come out the same.
void Text::enableOutline(Color4B color, int size) {
    m_style.outlineColor = color;
    m_style.outlineSize = size;
}

void Text::disableOutline() {
    m_style.outlineColor = {0, 0, 0, 0};
    m_style.outlineSize = 0;
}

void Text::updateSize() {
    Size measured = TextMetrics::get().measure(m_text, m_style.font, m_style.size, m_area.width);
    // Each side is chosen on its own: an area of 200 × 0 wraps at 200, reports a width of 200 and
    // takes the measured height.
    setContentSize({m_area.width > 0 ? m_area.width : measured.width,
                    m_area.height > 0 ? m_area.height : measured.height});
}

void Text::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    if (m_text.empty()) return;
    renderer.drawText(m_text, m_style, world, getContentSize(), {color.r, color.g, color.b, opacity});
}

} // namespace engine
