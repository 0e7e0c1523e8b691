#pragma once
// Text metrics from the fonts the desktop draws with: the same line breaks
// and widths as TextRenderer, so a label's content size is what it shows.
// Widths come from the shaped text; lines are TextLayout::kLineHeight em
// apart, as in the headless metrics.

#include "desktop/sdl/FontLibrary.h"
#include "engine/ui/TextMetrics.h"

namespace desktop {

class SdlTextMetrics : public engine::TextMetrics {
public:
    // The library must outlive the metrics.
    explicit SdlTextMetrics(FontLibrary& fonts) : m_fonts(fonts) {}

    engine::Size measure(std::string_view utf8, const std::string& font, float size, float maxWidth) const override;

private:
    FontLibrary& m_fonts;
};

} // namespace desktop
