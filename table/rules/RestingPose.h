#pragma once
// Where and how an entry's model rests in its current place. Cards in flight
// are raised to z = 900; at rest z is the drawing depth 5 × slot.

#include "table/rules/CardEntry.h"

namespace rules {

struct Point3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Point3&) const = default;
};

// Screen anchors of the three piles (taken from the HUD).
struct PileAnchors {
    float stockX = 0, stockY = 0;
    float openX = 0, openY = 0;
    float open2X = 0, open2Y = 0;
};

inline constexpr float kFlightZ = 900;
// Where removed cards fly to.
inline constexpr Point3 kRemovedPoint{-300, 640, 900};

// Resting position (x, y, z) of an entry in its place.
Point3 restingPoint(const CardEntry& e, const PileAnchors& anchors);
// Resting rotation (degrees about x, y, z): y = 180 shows the back, 0 the face.
Point3 restingRotation(const CardEntry& e);
// A pile card stacked at depth `slot` on an anchor.
Point3 pilePoint(float anchorX, float anchorY, int slot);

} // namespace rules
