/*
 * Draws a string as a row of equal cells cut from one glyph sheet. setProperty() derives the
 * sheet's grid from the picture size, and draw() finds the cell of each byte by its distance from
 * the start character. The content size depends on the byte count and item size, not on the sheet.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/core/Renderer.h"
#include "engine/ui/ImageSizeCache.h"

namespace engine {

RefPtr<TextAtlas> TextAtlas::create(const std::string& text, const std::string& sheetFile, float itemWidth,
                                    float itemHeight, const std::string& startChar) {
    RefPtr<TextAtlas> label = create();
    label->setProperty(text, sheetFile, itemWidth, itemHeight, startChar);
    return label;
}

bool TextAtlas::init() { return Widget::init(); }

void TextAtlas::setProperty(const std::string& text, const std::string& sheetFile, float itemWidth,
                            float itemHeight, const std::string& startChar) {
    m_sheet = sheetFile;
    m_item = {itemWidth > 0 ? itemWidth : 0, itemHeight > 0 ? itemHeight : 0};
    m_start = startChar.empty() ? '0' : startChar[0];
    // Cleared first so that the grid of an earlier sheet does not linger when the new one cannot
    // be measured.
    m_columns = m_cells = 0;
    const Size sheet = sheetFile.empty() ? Size() : ImageSizeCache::getInstance()->getSize(sheetFile);
    if (m_item.width > 0 && m_item.height > 0 && sheet.width >= m_item.width && sheet.height >= m_item.height) {
        // Partial cells at the edges are dropped: a 100 × 50 sheet with 30 × 20 items has 3
        // columns and 3 * 2 = 6 cells.
        m_columns = static_cast<int>(sheet.width / m_item.width);
        m_cells = m_columns * static_cast<int>(sheet.height / m_item.height);
    }
    // Set directly, since setString() returns early on an equal text and would miss a changed item
    // size.
    m_text = text;
    updateSize();
}

void TextAtlas::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    updateSize();
}

void TextAtlas::updateSize() {
    setContentSize({m_item.width * static_cast<float>(m_text.size()), m_text.empty() ? 0 : m_item.height});
}

void TextAtlas::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    if (m_sheet.empty() || m_item.width <= 0) return;
    const Color4B tint{color.r, color.g, color.b, opacity};
    for (size_t i = 0; i < m_text.size(); ++i) {
        // Unsigned, so that bytes above 127 do not turn negative. With start '0', the character
        // '7' is cell 7, which on a sheet of 4 columns is column 3, row 1.
        const int cell = static_cast<unsigned char>(m_text[i]) - static_cast<unsigned char>(m_start);
        // An unknown sheet size: assume one row.
        const bool onSheet = cell >= 0 && (m_cells == 0 || cell < m_cells);
        if (!onSheet) continue;
        const int column = m_columns > 0 ? cell % m_columns : cell;
        const int row = m_columns > 0 ? cell / m_columns : 0;
        const Rect source(column * m_item.width, row * m_item.height, m_item.width, m_item.height);
        renderer.drawImage(m_sheet, source, world * Mat4::translation(m_item.width * static_cast<float>(i), 0, 0),
                           m_item, tint);
    }
}

} // namespace engine
