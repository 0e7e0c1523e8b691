/*
 * The constructor works out one scale and the two bar offsets, and the conversions use nothing
 * else but the design size, turning y over on the way.
 */
#include "desktop/sdl/ViewFit.h"

#include <algorithm>

namespace desktop {

ViewFit::ViewFit(int outputWidth, int outputHeight, engine::Size design)
    : m_outputWidth(std::max(outputWidth, 0)), m_outputHeight(std::max(outputHeight, 0)), m_design(design) {
    // Returning here leaves the scale at 0, which toDesign() checks before dividing and
    // containsPixel() answers with false.
    if (m_outputWidth == 0 || m_outputHeight == 0 || design.width <= 0 || design.height <= 0) return;
    // The tighter axis decides: 720 x 1280 in a 1440 x 1280 output gives min(2, 1) = 1, so left is
    // 360 and top 0.
    m_scale = std::min(m_outputWidth / design.width, m_outputHeight / design.height);
    m_left = (m_outputWidth - design.width * m_scale) / 2;
    m_top = (m_outputHeight - design.height * m_scale) / 2;
}

engine::Vec2 ViewFit::toPixels(engine::Vec2 design) const {
    return {m_left + design.x * m_scale, m_top + (m_design.height - design.y) * m_scale};
}

engine::Vec2 ViewFit::toDesign(engine::Vec2 pixels) const {
    if (m_scale <= 0) return {};
    return {(pixels.x - m_left) / m_scale, m_design.height - (pixels.y - m_top) / m_scale};
}

bool ViewFit::containsPixel(engine::Vec2 pixels) const {
    return m_scale > 0 && pixels.x >= m_left && pixels.x < m_left + getWidth() && pixels.y >= m_top &&
           pixels.y < m_top + getHeight();
}

engine::Vec2 ViewFit::clampToDesign(engine::Vec2 design) const {
    return {std::clamp(design.x, 0.0f, m_design.width), std::clamp(design.y, 0.0f, m_design.height)};
}

} // namespace desktop
