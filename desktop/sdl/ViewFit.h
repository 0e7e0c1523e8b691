#pragma once
// Where the design area lands in an output of some pixel size: as large as
// fits, centred and undistorted. On an output of the design's shape it fills
// everything (the exact fit the game expects); on another shape bars fill
// the rest. Design coordinates have their origin bottom left, pixels top left.

#include "engine/core/Math.h"

namespace desktop {

class ViewFit {
public:
    ViewFit() = default;
    // A zero or negative output size gives an empty fit (scale 0).
    ViewFit(int outputWidth, int outputHeight, engine::Size design);

    // Pixels per design unit.
    float getScale() const { return m_scale; }
    int getOutputWidth() const { return m_outputWidth; }
    int getOutputHeight() const { return m_outputHeight; }
    engine::Size getDesignSize() const { return m_design; }
    // The design area in pixels: left, top, width, height.
    float getLeft() const { return m_left; }
    float getTop() const { return m_top; }
    float getWidth() const { return m_design.width * m_scale; }
    float getHeight() const { return m_design.height * m_scale; }

    engine::Vec2 toPixels(engine::Vec2 design) const;
    engine::Vec2 toDesign(engine::Vec2 pixels) const;
    // True when the pixel lies on the design area (not on a bar).
    bool containsPixel(engine::Vec2 pixels) const;
    // The nearest design point inside the design area.
    engine::Vec2 clampToDesign(engine::Vec2 design) const;

private:
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    engine::Size m_design{720, 1280};
    float m_scale = 0;
    float m_left = 0;
    float m_top = 0;
};

} // namespace desktop
