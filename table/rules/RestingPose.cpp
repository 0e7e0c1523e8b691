/*
 * Derives an entry's resting position and rotation from its stored fields without changing it. The
 * place selects the rule in both functions: table entries use their own coordinates, pile entries
 * are offset from the given anchors.
 */
#include "table/rules/RestingPose.h"

namespace rules {

Point3 pilePoint(float anchorX, float anchorY, int slot) {
    // Slot 10 on an anchor at (100, 200) gives (102, 197, 50).
    const float s = static_cast<float>(slot);
    return {anchorX + 0.2f * s, anchorY - 0.3f * s, 5.0f * s};
}

Point3 restingPoint(const CardEntry& e, const PileAnchors& a) {
    switch (e.place) {
    case kPlaceRemoved: return kRemovedPoint;
    case kPlaceTable:
        return {static_cast<float>(e.x), static_cast<float>(e.y) + 16.0f, 5.0f * static_cast<float>(e.slot)};
    case kPlaceStock: return pilePoint(a.stockX, a.stockY, e.slot);
    case kPlaceOpen: return pilePoint(a.openX, a.openY, e.slot);
    case kPlaceOpen2: return pilePoint(a.open2X, a.open2Y, e.slot);
    default: return {};
    }
}

Point3 restingRotation(const CardEntry& e) {
    const float angle = static_cast<float>(e.angle);
    switch (e.place) {
    case kPlaceRemoved: return {0, 180, angle};
    case kPlaceTable:
        // The kind is asked as well because some kinds show their back even while faceUp is 1.
        if (showsBackOnTable(e.kind) || e.faceUp != 1) return {0, 180, angle};
        return {0, 0, angle};
    case kPlaceStock: return {0, 180, 0};
    default: return {}; // open piles and out of play
    }
}

} // namespace rules
