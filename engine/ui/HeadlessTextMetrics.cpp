#include "engine/ui/HeadlessTextMetrics.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kLineHeight = 1.2f;

// Decodes one code point at `pos` and moves past it; a malformed byte
// counts as one U+FFFD.
char32_t nextCodePoint(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// A wide character can break a line before and after it, like a space.
bool isBreak(char32_t c) { return c == ' ' || c == '\t' || isWide(c); }

struct Lines {
    float widest = 0;
    int count = 0;
};

// Lays out one paragraph (no '\n') greedily into lines no wider than maxEm
// (0 = no limit).
void layoutParagraph(std::string_view text, float maxEm, Lines& out) {
    ++out.count;
    float line = 0;    // width of the line up to its last word
    float spaces = 0;  // spaces after that word
    bool hasWord = false;
    const auto newLine = [&] {
        out.widest = std::max(out.widest, line);
        ++out.count;
        line = spaces = 0;
        hasWord = false;
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        char32_t c = nextCodePoint(text, pos);
        if (c == ' ' || c == '\t') {
            spaces += HeadlessTextMetrics::advance(c);
            continue;
        }
        // A word: one wide character, or a run of other non-space characters.
        size_t end = pos;
        float word = HeadlessTextMetrics::advance(c);
        if (!isWide(c)) {
            while (end < text.size()) {
                size_t next = end;
                char32_t d = nextCodePoint(text, next);
                if (isBreak(d)) break;
                word += HeadlessTextMetrics::advance(d);
                end = next;
            }
        }
        pos = end;
        if (maxEm > 0 && hasWord && line + spaces + word > maxEm) newLine();
        if (maxEm > 0 && line + spaces + word > maxEm) {
            // Longer than a whole line: break it between characters.
            line += spaces;
            spaces = 0;
            for (size_t i = start; i < end;) {
                float a = HeadlessTextMetrics::advance(nextCodePoint(text, i));
                if (line > 0 && line + a > maxEm) newLine();
                line += a;
            }
        } else {
            line += spaces + word;
            spaces = 0;
        }
        hasWord = true;
    }
    out.widest = std::max(out.widest, line);
}

} // namespace

float HeadlessTextMetrics::advance(char32_t c) {
    if (isWide(c)) return 1.0f;
    switch (c) {
    case ' ':
    case '\t':
    case 'i':
    case 'j':
    case 'l':
    case 'I':
    case '.':
    case ',':
    case ':':
    case ';':
    case '!':
    case '|':
    case '\'':
        return 0.3f;
    case 'm':
    case 'w':
    case 'M':
    case 'W':
        return 0.85f;
    default:
        return c >= 'A' && c <= 'Z' ? 0.65f : 0.55f;
    }
}

Size HeadlessTextMetrics::measure(std::string_view utf8, const std::string& /*font*/, float size,
                                  float maxWidth) const {
    if (utf8.empty() || size <= 0) return {};
    const float maxEm = maxWidth > 0 ? maxWidth / size : 0;
    Lines lines;
    size_t pos = 0;
    while (true) {
        size_t nl = utf8.find('\n', pos);
        layoutParagraph(utf8.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos), maxEm,
                        lines);
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return {lines.widest * size, lines.count * kLineHeight * size};
}

} // namespace engine
