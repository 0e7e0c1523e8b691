#pragma once
// A number label drawn from a glyph sheet: cells of itemWidth × itemHeight
// pixels, left to right and then row by row, the first cell showing
// `startChar` and each next cell the next character code. Its content size
// is (number of characters × itemWidth) × itemHeight. Characters outside the
// sheet take their place but draw nothing.

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class TextAtlas : public Widget {
public:
    static RefPtr<TextAtlas> create() { return makeRef<TextAtlas>(); }
    // startChar: the first character of the sheet ("0", "/", ...); only
    // its first byte counts.
    static RefPtr<TextAtlas> create(const std::string& text, const std::string& sheetFile, float itemWidth,
                                    float itemHeight, const std::string& startChar);
    bool init() override;

    void setProperty(const std::string& text, const std::string& sheetFile, float itemWidth, float itemHeight,
                     const std::string& startChar);
    // Single-byte characters (digits and signs).
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const std::string& getSheetFile() const { return m_sheet; }
    Size getItemSize() const { return m_item; }
    char getStartChar() const { return m_start; }

    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

private:
    void updateSize();

    std::string m_text;
    std::string m_sheet;
    Size m_item;
    char m_start = '0';
    int m_columns = 0; // cells per sheet row; 0 while the sheet size is unknown
    int m_cells = 0;   // cells on the sheet; 0 while unknown
};

} // namespace engine
