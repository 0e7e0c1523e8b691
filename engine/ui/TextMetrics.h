#pragma once
// How big a text is when drawn: the one place labels get their content size
// from. The engine starts with HeadlessTextMetrics; the desktop program
// installs one backed by its font renderer before any label is built.
//
// Every implementation must provide measure() with these properties:
//   - the same answer for the same arguments, every time (labels measure
//     again whenever they change; layouts and tests rely on stable sizes);
//   - the line breaks and widths of what the installed Renderer draws for
//     that text, style and box, so that a label's content size is what it
//     shows;
//   - no failure: an unknown font measures as the backend's fallback font;
//     an empty text, or a size of 0 or less, measures 0 × 0;
//   - a call from the game thread at any time, also before the first frame.

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Size of the UTF-8 text in `font` at `size` design units. Lines break at
    // '\n'; with maxWidth > 0 lines also wrap at spaces (or anywhere inside a
    // word longer than maxWidth) so that none is wider than maxWidth.
    // An empty text measures 0 × 0.
    virtual Size measure(std::string_view utf8, const std::string& font, float size, float maxWidth) const = 0;

    // The installed metrics; never null.
    static const TextMetrics& get();
    // Replaces the installed metrics; null restores the headless ones.
    // Labels built earlier keep the size they measured.
    static void set(std::unique_ptr<TextMetrics> metrics);
};

} // namespace engine
