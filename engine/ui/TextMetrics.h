#pragma once
// How big a text is when drawn: the one place labels get their content size
// from. The engine starts with HeadlessTextMetrics; the desktop program
// installs one backed by its font renderer before any label is built.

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
