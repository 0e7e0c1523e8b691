#pragma once
// A card's rectangle on the screen: centre, turn about the screen axis
// (degrees, clockwise like the engine's nodes) and scale. The rectangle is
// (−48, −68) … (48, 68) in the card's own units, 96 × 136 before scaling.

#include "table/rules/CardEntry.h"

namespace rules {

class CardPose {
public:
    static constexpr float kHalfWidth = 48;
    static constexpr float kHalfHeight = 68;

    CardPose(float x, float y, float angleDegrees, float scale);
    // Where a table entry rests: its level position, drawn 16 units higher.
    static CardPose atRest(const CardEntry& tableEntry, float scale);

    // The point lies on the rectangle (edges included).
    bool contains(float px, float py) const;
    // The rectangles intersect; rectangles that only touch overlap.
    bool overlaps(const CardPose& other) const;

    float x() const { return m_x; }
    float y() const { return m_y; }

private:
    // True when every corner of `other` lies strictly beyond one side of
    // this rectangle.
    bool separates(const CardPose& other) const;
    void toLocal(float px, float py, float& lx, float& ly) const;

    float m_x, m_y, m_cos, m_sin, m_scale;
};

} // namespace rules
