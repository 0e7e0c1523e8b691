#pragma once
// A text label: a UTF-8 string in a font (a font file such as "junegull.ttf"
// or a family such as "Arial") at a size in design units.
//
// Its content size is what TextMetrics measures, updated whenever the
// string, font, size or area change. With an area width the text wraps at
// that width; each non-zero side of the area replaces the measured side.

#include "engine/core/Renderer.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Text : public Widget {
public:
    enum class HAlign { LEFT = 0, CENTER = 1, RIGHT = 2 };
    enum class VAlign { TOP = 0, CENTER = 1, BOTTOM = 2 };

    static RefPtr<Text> create() { return makeRef<Text>(); }
    static RefPtr<Text> create(const std::string& text, const std::string& font, float size);
    bool init() override;
    bool init(const std::string& text, const std::string& font, float size);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return m_style.font; }
    void setFontSize(float size);
    float getFontSize() const { return m_style.size; }
    // 0 × 0 (the default) sizes the label to its text.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return m_area; }
    void setTextHorizontalAlignment(HAlign align) { m_style.horizontalAlign = static_cast<int>(align); }
    HAlign getTextHorizontalAlignment() const { return static_cast<HAlign>(m_style.horizontalAlign); }
    void setTextVerticalAlignment(VAlign align) { m_style.verticalAlign = static_cast<int>(align); }
    VAlign getTextVerticalAlignment() const { return static_cast<VAlign>(m_style.verticalAlign); }
    // The glyph colour (the node colour tints on top of it).
    void setTextColor(Color4B color) { m_style.color = color; }
    Color4B getTextColor() const { return m_style.color; }
    void enableOutline(Color4B color, int size);
    void disableOutline();
    const TextStyle& getTextStyle() const { return m_style; }

    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

private:
    void updateSize();

    std::string m_text;
    TextStyle m_style;
    Size m_area;
};

} // namespace engine
