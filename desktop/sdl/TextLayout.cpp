/*
 * Cuts a text into lines, and a line into positioned runs that SDL_ttf can shape one by one.
 * designLines turns design units into measuring pixels, breakLines splits paragraphs, and
 * wrapParagraph fills lines by asking lineWidth, which lays out the whole candidate through
 * layoutLine. Paragraph direction and CJK script are settled in the constructor from the full
 * text, so its lines share them. Lines are views into the caller's text, which must outlive both
 * the layout and the returned views.
 */
#include "desktop/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// ASCII, Arabic-Indic and extended Arabic-Indic digits.
bool isDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9); }

enum class Direction : uint8_t { LEFT, RIGHT, NEUTRAL, NUMBER };

// Digits are tested first, so an Arabic-Indic digit is a number whatever the later tests would say
// of it.
Direction directionOf(char32_t c) {
    if (isDigit(c)) return Direction::NUMBER;
    if (isRightToLeft(c) && !isNeutral(c)) return Direction::RIGHT;
    if (isNeutral(c)) return Direction::NEUTRAL;
    return Direction::LEFT;
}

struct Unit {
    size_t begin, end; // bytes of one code point with its combining marks
    char32_t codePoint;
    Direction direction;
    int level = 0;
    TTF_Font* font = nullptr;
    Script script = Script::LATIN;
};

} // namespace

// A text with no strong character, such as "12:30", keeps the default direction, left to right.
TextLayout::TextLayout(FontLibrary& fonts, const std::string& face, std::string_view text)
    : m_fonts(fonts), m_face(face), m_text(text), m_cjk(cjkScriptFor(text)) {
    for (size_t pos = 0; pos < text.size();) {
        Direction d = directionOf(nextCodePoint(text, pos));
        if (d == Direction::LEFT || d == Direction::RIGHT) {
            m_rightToLeft = d == Direction::RIGHT;
            break;
        }
    }
}

// Direction and script are state of the font, which other runs may share, so they are set again
// before the text is measured.
int TextLayout::measureRun(TTF_Font* font, const TextRun& run) {
    if (!font || run.text.empty()) return 0;
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
    return w;
}

std::vector<TextRun> TextLayout::layoutLine(std::string_view line, int pixels) {
    // Code points with their marks, each with a direction and a font.
    std::vector<Unit> units;
    for (size_t pos = 0; pos < line.size();) {
        size_t begin = pos;
        char32_t c = nextCodePoint(line, pos);
        // A mark joins the unit before it and so can't end up in another font or run. At the start
        // of a line there is nothing to join, and it becomes a unit itself.
        if (isCombining(c) && !units.empty()) {
            units.back().end = pos;
            continue;
        }
        Unit u{begin, pos, c, directionOf(c)};
        Script script = scriptOf(c);
        // CJK_SC gives way to the script chosen for the whole text, so that one text doesn't mix
        // regional glyph forms.
        if (script == Script::CJK_SC) script = m_cjk;
        u.script = script;
        units.push_back(u);
    }
    if (units.empty()) return {};

    // Levels: 0 left to right, 1 right to left, 2 left to right inside right to left.
    const bool rtl = m_rightToLeft;
    // Left-to-right text in a right-to-left paragraph needs level 2: the reordering below reverses
    // it twice, which restores its own order.
    const int leftLevel = rtl ? 2 : 0;
    Direction lastStrong = rtl ? Direction::RIGHT : Direction::LEFT;
    std::vector<Direction> effective(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        Direction d = units[i].direction;
        if (d == Direction::LEFT || d == Direction::RIGHT) lastStrong = d;
        // A number after left-to-right text counts as left to right, else as right to left.
        effective[i] = d == Direction::NUMBER ? lastStrong : d;
        if (d == Direction::LEFT) units[i].level = leftLevel;
        else if (d == Direction::RIGHT) units[i].level = 1;
        else if (d == Direction::NUMBER) units[i].level = lastStrong == Direction::RIGHT ? 2 : leftLevel;
    }
    for (size_t i = 0; i < units.size();) {
        if (effective[i] != Direction::NEUTRAL) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < units.size() && effective[end] == Direction::NEUTRAL) ++end;
        // The line's edges count as characters of the paragraph direction.
        Direction before = i > 0 ? effective[i - 1] : (rtl ? Direction::RIGHT : Direction::LEFT);
        Direction after = end < units.size() ? effective[end] : (rtl ? Direction::RIGHT : Direction::LEFT);
        // In a left-to-right paragraph, a space between two Arabic words gets level 1 and stays
        // inside their stretch; between an Arabic and a Latin word it gets 0. In a right-to-left
        // paragraph, a space between two Latin words gets 2.
        int level = before == after ? (before == Direction::RIGHT ? 1 : leftLevel) : (rtl ? 1 : 0);
        for (size_t k = i; k < end; ++k) units[k].level = level;
        i = end;
    }

    // Fonts: strong characters pick theirs; neutral ones keep the font
    // around them when it has the glyph.
    TTF_Font* previous = nullptr;
    for (Unit& u : units) {
        if (u.direction == Direction::NEUTRAL || u.direction == Direction::NUMBER) {
            // Staying with the previous font avoids splitting a run at a space or digit that
            // another font would also supply.
            if (previous && TTF_GlyphIsProvided32(previous, u.codePoint)) {
                u.font = previous;
                continue;
            }
        }
        u.font = m_fonts.fontFor(m_face, u.script, u.codePoint, pixels);
        previous = u.font;
    }
    // Neutral characters before the first strong one take its font when it has them.
    auto strong = std::find_if(units.begin(), units.end(), [](const Unit& u) {
        return u.direction == Direction::LEFT || u.direction == Direction::RIGHT;
    });
    // These were given a font before the strong one was known, and would otherwise start a run of
    // their own.
    if (strong != units.end() && strong->font) {
        for (auto it = units.begin(); it != strong; ++it)
            if (TTF_GlyphIsProvided32(strong->font, it->codePoint)) it->font = strong->font;
    }

    // Runs of one font and level, in logical order.
    std::vector<TextRun> runs;
    std::vector<int> levels;
    char32_t firstStrong = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        bool same = !runs.empty() && levels.back() == u.level && runs.back().font == u.font;
        if (!same) {
            TextRun run;
            run.font = u.font;
            // Odd levels run right to left.
            run.rightToLeft = (u.level % 2) == 1;
            runs.push_back(std::move(run));
            levels.push_back(u.level);
            firstStrong = 0;
        }
        TextRun& run = runs.back();
        run.text.append(line.substr(u.begin, u.end - u.begin));
        // The first strong character names the script for the run, replacing a tag taken from a
        // neutral or digit before it.
        if (!firstStrong && u.direction != Direction::NEUTRAL && u.direction != Direction::NUMBER) {
            firstStrong = u.codePoint;
            run.script = scriptTag(u.script, firstStrong);
        }
        if (!*run.script) run.script = scriptTag(u.script, u.codePoint);
    }

    // Visual order: from the highest level down, reverse every stretch at or above it.
    int maxLevel = *std::max_element(levels.begin(), levels.end());
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Runs with levels 0 1 2 1 0, called A B C D E, come out as A D C B E: level 2 reverses C
    // alone, then level 1 reverses B C D.
    for (int level = maxLevel; level >= 1; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    std::vector<TextRun> visual;
    visual.reserve(runs.size());
    int x = 0;
    for (size_t index : order) {
        TextRun& run = runs[index];
        // Measured before the move below, which empties the run's text. Each index occurs once in
        // the order, so no moved run is read again.
        run.width = measureRun(run.font, run);
        run.x = x;
        x += run.width;
        visual.push_back(std::move(run));
    }
    return visual;
}

int TextLayout::lineWidth(std::string_view line, int pixels) {
    int width = 0;
    for (const TextRun& run : layoutLine(line, pixels)) width += run.width;
    return width;
}

std::vector<std::string_view> TextLayout::designLines(float size, float maxWidth, float& widest) {
    // Size 12 is measured at 24 pixels, half a unit per pixel, so a maxWidth of 100 becomes 200
    // pixels. The ratio uses the rounded pixel size, which keeps rounding out of the result; tiny
    // sizes are held at 1 pixel.
    const int pixels = std::max(1, static_cast<int>(std::lround(size * kMeasureScale)));
    const float unitsPerPixel = size / pixels;
    std::vector<std::string_view> lines = breakLines(pixels, maxWidth > 0 ? maxWidth / unitsPerPixel : 0);
    int widestPixels = 0;
    for (std::string_view line : lines) widestPixels = std::max(widestPixels, lineWidth(line, pixels));
    widest = widestPixels * unitsPerPixel;
    return lines;
}

std::vector<std::string_view> TextLayout::breakLines(int pixels, float maxWidth) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        // A trailing newline yields an empty last line: "a\n" gives "a" and "". An empty text
        // gives one empty line.
        size_t newline = m_text.find('\n', start);
        std::string_view paragraph =
            m_text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        if (maxWidth > 0) wrapParagraph(paragraph, pixels, maxWidth, lines);
        else lines.push_back(paragraph);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

// Prefixes are measured whole because shaping and kerning keep character widths from simply adding
// up.
size_t TextLayout::fitPrefix(std::string_view word, int pixels, float maxWidth) {
    // The longest prefix (whole characters with their marks, at least one) that fits.
    size_t best = 0;
    for (size_t pos = 0; pos < word.size();) {
        nextCodePoint(word, pos);
        size_t end = pos;
        while (end < word.size()) {
            size_t peek = end;
            if (!isCombining(nextCodePoint(word, peek))) break;
            end = peek;
        }
        pos = end;
        // The first character is accepted unmeasured. Without that, a width narrower than one
        // character would return 0 and the loop in wrapParagraph would never end.
        if (best > 0 && lineWidth(word.substr(0, end), pixels) > maxWidth) break;
        best = end;
    }
    return best;
}

// Fills lines greedily. With words 20 wide, spaces 5 and maxWidth 50, "aa bb cc" becomes "aa bb"
// (45) and "cc", since all three would need 70.
void TextLayout::wrapParagraph(std::string_view paragraph, int pixels, float maxWidth,
                               std::vector<std::string_view>& out) {
    size_t lineStart = std::string_view::npos; // start of the line being filled
    size_t lineEnd = 0;
    size_t pos = 0;
    const auto flush = [&] {
        if (lineStart != std::string_view::npos) out.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
        lineStart = std::string_view::npos;
    };
    bool any = false;
    while (pos <= paragraph.size()) {
        size_t space = paragraph.find(' ', pos);
        size_t wordEnd = space == std::string_view::npos ? paragraph.size() : space;
        // Consecutive, leading and trailing spaces give empty words, which are skipped. Spaces
        // inside a line stay in its view and count towards its width.
        if (wordEnd > pos) {
            any = true;
            size_t wordStart = pos;
            if (lineStart != std::string_view::npos &&
                lineWidth(paragraph.substr(lineStart, wordEnd - lineStart), pixels) <= maxWidth) {
                lineEnd = wordEnd;
            } else {
                flush();
                // A word wider than the line breaks between characters.
                while (wordEnd > wordStart &&
                       lineWidth(paragraph.substr(wordStart, wordEnd - wordStart), pixels) > maxWidth) {
                    size_t cut = fitPrefix(paragraph.substr(wordStart, wordEnd - wordStart), pixels, maxWidth);
                    out.push_back(paragraph.substr(wordStart, cut));
                    wordStart += cut;
                }
                // The rest of a split word opens a line that later words may still join. If the
                // cuts used up the word, no line is open.
                if (wordStart < wordEnd) {
                    lineStart = wordStart;
                    lineEnd = wordEnd;
                }
            }
        }
        if (space == std::string_view::npos) break;
        pos = space + 1;
    }
    // An empty paragraph, or one of spaces alone, is kept as a line so that blank lines take up
    // height.
    if (!any) out.push_back(paragraph);
    else flush();
}

} // namespace desktop
