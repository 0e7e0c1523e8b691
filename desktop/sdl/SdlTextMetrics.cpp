/*
 * Builds a throwaway TextLayout for each query and returns its widest line and line count as a
 * size in design units.
 */
#include "desktop/sdl/SdlTextMetrics.h"

#include "desktop/sdl/TextLayout.h"

namespace desktop {

engine::Size SdlTextMetrics::measure(std::string_view utf8, const std::string& font, float size,
                                     float maxWidth) const {
    if (utf8.empty() || size <= 0) return {};
    TextLayout layout(m_fonts, font, utf8);
    float widest = 0;
    size_t lines = layout.designLines(size, maxWidth, widest).size();
    // Two lines at size 10 are 24 high.
    return {widest, lines * TextLayout::kLineHeight * size};
}

} // namespace desktop
