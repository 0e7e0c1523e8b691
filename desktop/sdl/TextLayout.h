#pragma once
// Line breaking and shaping of one text in one face: the same rules for
// measuring (the text metrics) and for drawing, so that a label's measured
// size is the size it is drawn at.
//
// Lines break at '\n'; with a width they also wrap at spaces, and a word
// wider than the line breaks between characters (never before a combining
// mark). A line is cut into runs of one font, script and direction; runs are
// shaped by HarfBuzz through SDL_ttf. Right-to-left text (Arabic) is ordered
// by a reduced bidirectional algorithm: the first strong character sets the
// paragraph direction, digits run left to right, and neutral characters take
// the direction of their neighbours when both agree, else the paragraph's.
//
// Lines are kLineHeight em apart (as the headless metrics have it).

#include "desktop/sdl/FontLibrary.h"

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct TextRun {
    TTF_Font* font = nullptr;
    std::string text;        // UTF-8, logical order
    const char* script = ""; // ISO 15924 tag
    bool rightToLeft = false;
    int x = 0;               // pixels from the line's left edge
    int width = 0;
};

class TextLayout {
public:
    static constexpr float kLineHeight = 1.2f;
    // Design sizes are measured at this many pixels per unit.
    static constexpr float kMeasureScale = 2.0f;

    TextLayout(FontLibrary& fonts, const std::string& face, std::string_view text);

    // The lines at `pixels`, wrapped at maxWidth pixels (0 or less: only at
    // '\n'). Views into the text; wrap spaces are left out.
    std::vector<std::string_view> breakLines(int pixels, float maxWidth);
    // The runs of one line at `pixels`, in visual order, left to right.
    std::vector<TextRun> layoutLine(std::string_view line, int pixels);
    int lineWidth(std::string_view line, int pixels);

    // The lines every scale draws: broken as measured at the font size in
    // design units (maxWidth likewise; 0 or less: only at '\n'), with the
    // widest line's width in design units.
    std::vector<std::string_view> designLines(float size, float maxWidth, float& widest);

    // True when the text's first strong character is right to left.
    bool isRightToLeft() const { return m_rightToLeft; }

private:
    void wrapParagraph(std::string_view paragraph, int pixels, float maxWidth, std::vector<std::string_view>& out);
    size_t fitPrefix(std::string_view word, int pixels, float maxWidth);
    static int measureRun(TTF_Font* font, const TextRun& run);

    FontLibrary& m_fonts;
    std::string m_face;
    std::string_view m_text;
    Script m_cjk;
    bool m_rightToLeft = false;
};

} // namespace desktop
