/*
 * Draws whole texts into SDL textures and caches them under a hash of text, style, wrap width and
 * pixel size. get looks up the hash, confirms the entry field by field and calls render on a miss;
 * endFrame advances the counter that dates entries and drops old ones. render takes its line
 * breaks from TextLayout::designLines, so they stay the same at any scale, and lays those lines
 * out again at the drawing size. The cache owns the textures, and get returns a pointer into it,
 * to be used before the entry is replaced or dropped.
 */
#include "desktop/sdl/TextRenderer.h"

#include "desktop/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace desktop {

namespace {

constexpr size_t kKeepTextures = 256;   // below this many nothing is dropped
constexpr uint64_t kUnusedFrames = 120; // then textures unused this long go
constexpr int kMaxPixels = 320;         // larger texts are drawn at this size and stretched

// The result is passed into the next call, which chains several fields into one hash.
uint64_t mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

// Paints `src` over `dst` at (x, y): both 32-bit ARGB, straight alpha.
void paintOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    // The loop bounds clip the source to the canvas: with y = -3 the first three rows are skipped.
    for (int sy = std::max(0, -y); sy < src->h && sy + y < dst->h; ++sy) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (sy + y) * dst->pitch);
        for (int sx = std::max(0, -x); sx < src->w && sx + x < dst->w; ++sx) {
            uint32_t s = from[sx];
            uint32_t sa = s >> 24;
            if (sa == 0) continue;
            uint32_t& d = to[sx + x];
            uint32_t da = d >> 24;
            if (sa == 255 || da == 0) {
                d = s;
                continue;
            }
            // out = s·sa + d·da·(1 − sa), over the combined alpha.
            uint32_t dw = da * (255 - sa) / 255;
            uint32_t oa = sa + dw;
            auto channel = [&](int shift) {
                uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return ((sc * sa + dc * dw) / oa) << shift;
            };
            d = (oa << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

} // namespace

// Destroying an SDL renderer frees its textures as well, so this has to run before that.
TextRenderer::~TextRenderer() { clear(); }

void TextRenderer::clear() {
    for (auto& [hash, entry] : m_entries)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    m_entries.clear();
}

// Size 20 at 2.5 pixels per unit gives 50; size 200 at 2 would give 400 and is held at 320.
int TextRenderer::pixelSize(float size, float pixelsPerUnit) {
    return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, kMaxPixels);
}

bool TextRenderer::Entry::matches(const std::string& t, const engine::TextStyle& s, float wrap, int px) const {
    return pixels == px && size == s.size && wrapWidth == wrap && color == s.color &&
           outlineColor == s.outlineColor && outline == s.outlineSize && align == s.horizontalAlign && text == t &&
           font == s.font;
}

// Text and font are chained without a separator, so "ab" with "c" hashes like "a" with "bc".
// matches tells such entries apart.
uint64_t TextRenderer::hashOf(const std::string& text, const engine::TextStyle& style, float wrapWidth, int pixels) {
    uint64_t h = 0xcbf29ce484222325ull;
    h = mix(h, text.data(), text.size());
    h = mix(h, style.font.data(), style.font.size());
    const float numbers[] = {style.size, wrapWidth};
    const int ints[] = {pixels, style.outlineSize, style.horizontalAlign};
    h = mix(h, numbers, sizeof numbers);
    h = mix(h, ints, sizeof ints);
    h = mix(h, &style.color, sizeof style.color);
    h = mix(h, &style.outlineColor, sizeof style.outlineColor);
    return h;
}

const TextRenderer::Rendered* TextRenderer::get(const std::string& utf8, const engine::TextStyle& style,
                                                float wrapWidth, float pixelsPerUnit) {
    if (utf8.empty() || style.size <= 0 || pixelsPerUnit <= 0) return nullptr;
    const int pixels = pixelSize(style.size, pixelsPerUnit);
    const uint64_t hash = hashOf(utf8, style, wrapWidth, pixels);
    auto it = m_entries.find(hash);
    // A miss is either an unknown hash or another text with the same hash. In the second case the
    // old texture is destroyed first, as the assignment below overwrites its pointer.
    if (it == m_entries.end() || !it->second.matches(utf8, style, wrapWidth, pixels)) {
        if (it != m_entries.end() && it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
        Entry entry;
        entry.text = utf8;
        entry.font = style.font;
        entry.size = style.size;
        entry.wrapWidth = wrapWidth;
        entry.pixels = pixels;
        entry.color = style.color;
        entry.outlineColor = style.outlineColor;
        entry.outline = style.outlineSize;
        entry.align = style.horizontalAlign;
        // A failed render is stored too, with a null texture, so it isn't repeated on each call.
        entry.rendered = render(utf8, style, wrapWidth, pixels);
        it = m_entries.insert_or_assign(hash, std::move(entry)).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.rendered.texture ? &it->second.rendered : nullptr;
}

void TextRenderer::endFrame() {
    ++m_frame;
    m_fonts.trim();
    // With enough entries, a sweep runs each 30th frame. An entry last used at frame 100 survives
    // the sweep at 210 and goes at 240.
    if (m_entries.size() < kKeepTextures || m_frame % 30 != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed > kUnusedFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

TextRenderer::Rendered TextRenderer::render(const std::string& utf8, const engine::TextStyle& style,
                                            float wrapWidth, int pixels) {
    Rendered result;
    TextLayout layout(m_fonts, style.font, utf8);
    float widest = 0;
    std::vector<std::string_view> lines = layout.designLines(style.size, wrapWidth, widest);
    TTF_Font* primary = m_fonts.primaryFont(style.font, pixels);
    if (!primary || lines.empty()) return result;

    // Based on the clamped pixel size, so a text of size 200 drawn at 320 pixels still reports its
    // size in design units, at 0.625 per pixel.
    const float unitsPerPixel = style.size / pixels;
    const float lineHeight = TextLayout::kLineHeight * pixels;
    // At size 20 drawn with 50 pixels, an outline of 2 becomes 5 pixels. A wanted outline never
    // rounds down to nothing.
    const int outline = style.outlineSize > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineSize / unitsPerPixel))) : 0;
    std::vector<std::vector<TextRun>> runs;
    int blockWidth = 0;
    for (std::string_view line : lines) {
        runs.push_back(layout.layoutLine(line, pixels));
        // Runs are in visual order, so the right edge of the last one is the line's width.
        int width = runs.back().empty() ? 0 : runs.back().back().x + runs.back().back().width;
        blockWidth = std::max(blockWidth, width);
    }
    // Glyphs may reach past their line (accents, fallback fonts, outlines).
    const int marginX = outline + 2 + pixels / 8;
    const int marginY = outline + 2 + pixels / 3;
    const int width = blockWidth + 2 * marginX;
    const int height = static_cast<int>(std::ceil(lines.size() * lineHeight)) + 2 * marginY;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return result;
    SDL_FillRect(canvas, nullptr, 0);

    const int ascent = TTF_FontAscent(primary);
    const int descent = TTF_FontDescent(primary); // negative
    const SDL_Color fill{style.color.r, style.color.g, style.color.b, style.color.a};
    const SDL_Color edge{style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, style.outlineColor.a};
    for (size_t i = 0; i < runs.size(); ++i) {
        const int lineWidth = runs[i].empty() ? 0 : runs[i].back().x + runs[i].back().width;
        // Centres the primary font's height in the line. With a line height of 60, ascent 40 and
        // descent -10, the baseline lies 5 + 40 = 45 below the line's top.
        const float baseline = marginY + i * lineHeight + (lineHeight - (ascent - descent)) / 2 + ascent;
        int left = marginX;
        // Lines are aligned within the widest line, not within wrapWidth.
        if (style.horizontalAlign == 1) left += (blockWidth - lineWidth) / 2;
        else if (style.horizontalAlign == 2) left += blockWidth - lineWidth;
        for (const TextRun& run : runs[i]) {
            if (!run.font || run.text.empty()) continue;
            // layoutLine left the font set up for the last run it measured, so both are set again.
            TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(run.font, run.script);
            const int x = left + run.x;
            // Subtracting the run font's own ascent puts fallback fonts on the same baseline as
            // the primary one.
            const int y = static_cast<int>(std::lround(baseline)) - TTF_FontAscent(run.font);
            if (outline > 0 && edge.a > 0) {
                TTF_SetFontOutline(run.font, outline);
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), edge)) {
                    // The outlined surface is larger by the outline on each side, hence the shift
                    // that keeps it centred behind the fill.
                    paintOver(s, canvas, x - outline, y - outline);
                    SDL_FreeSurface(s);
                }
                // The font is shared, so an outline left on would thicken the fill below and
                // change later measurements.
                TTF_SetFontOutline(run.font, 0);
            }
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), fill)) {
                paintOver(s, canvas, x, y);
                SDL_FreeSurface(s);
            }
        }
    }
    result.texture = SDL_CreateTextureFromSurface(m_renderer, canvas);
    SDL_FreeSurface(canvas);
    if (!result.texture) return result;
    SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(result.texture, m_scaleMode);
    // Width and height leave out the margins that the texture includes; a caller placing the
    // texture has to allow for marginX and marginY around them.
    result.width = blockWidth * unitsPerPixel;
    result.height = lines.size() * TextLayout::kLineHeight * style.size;
    result.marginX = marginX * unitsPerPixel;
    result.marginY = marginY * unitsPerPixel;
    return result;
}

} // namespace desktop
