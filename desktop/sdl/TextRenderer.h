#pragma once
// Texts as SDL textures: laid out by TextLayout, drawn glyph by glyph with
// SDL_ttf in the style's colours (outline under the fill), at the pixel size
// the text is shown at, and kept while they are in use. Textures unused for
// a while are dropped at the end of a frame. Looking up a text drawn in the
// frame before does not allocate.

#include "desktop/sdl/FontLibrary.h"
#include "engine/core/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace desktop {

class TextRenderer {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        // The text block in design units (lines × line height high), and the
        // transparent margin the texture has around it on every side.
        float width = 0;
        float height = 0;
        float marginX = 0;
        float marginY = 0;
    };

    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : m_renderer(renderer), m_fonts(fonts) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text wrapped at wrapWidth design units (0: only at '\n'), drawn
    // for `pixelsPerUnit` output pixels per design unit; null when there is
    // nothing to draw (empty text, no font).
    const Rendered* get(const std::string& utf8, const engine::TextStyle& style, float wrapWidth,
                        float pixelsPerUnit);
    // Ends a frame: drops textures unused for a while once there are many.
    void endFrame();
    void clear();
    size_t size() const { return m_entries.size(); }
    // How textures made from now on are filtered when scaled (linear by default).
    void setScaleMode(SDL_ScaleMode mode) { m_scaleMode = mode; }

    // Output pixel size a text of `size` design units is drawn at.
    static int pixelSize(float size, float pixelsPerUnit);

private:
    struct Entry {
        std::string text;
        std::string font;
        float size = 0;
        float wrapWidth = 0;
        int pixels = 0;
        engine::Color4B color;
        engine::Color4B outlineColor;
        int outline = 0;
        int align = 0;
        uint64_t lastUsed = 0;
        Rendered rendered;
        bool matches(const std::string& t, const engine::TextStyle& s, float wrap, int px) const;
    };
    static uint64_t hashOf(const std::string& text, const engine::TextStyle& style, float wrapWidth, int pixels);
    Rendered render(const std::string& utf8, const engine::TextStyle& style, float wrapWidth, int pixels);

    SDL_Renderer* m_renderer;
    SDL_ScaleMode m_scaleMode = SDL_ScaleModeLinear;
    FontLibrary& m_fonts;
    std::unordered_map<uint64_t, Entry> m_entries;
    uint64_t m_frame = 0;
};

} // namespace desktop
