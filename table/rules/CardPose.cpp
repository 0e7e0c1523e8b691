/*
 * Tests points and card rectangles against each other by moving everything into one card's own
 * unrotated frame, where a side is a plain limit on x or y. overlaps() first rejects distant
 * pairs, then looks for a separating side on both cards.
 */
#include "table/rules/CardPose.h"

#include <cmath>

namespace rules {

namespace {
// Slack in card units so that rectangles which only touch still overlap
// after rounding.
constexpr float kTouchSlack = 1e-3f;
constexpr float kPi = 3.14159265358979323846f;
} // namespace

CardPose::CardPose(float x, float y, float angleDegrees, float scale)
    : m_x(x), m_y(y), m_cos(std::cos(angleDegrees * kPi / 180.0f)), m_sin(std::sin(angleDegrees * kPi / 180.0f)),
      m_scale(scale) {}

CardPose CardPose::atRest(const CardEntry& e, float scale) {
    return CardPose(static_cast<float>(e.x), static_cast<float>(e.y) + 16.0f, static_cast<float>(e.angle), scale);
}

// For a card at (100, 100) turned 90° with scale 0.5, the point (134, 100) becomes (0, 68), the
// middle of its top edge. A scale of 0 gives the factor 0 instead of a division by zero.
void CardPose::toLocal(float px, float py, float& lx, float& ly) const {
    // Inverse of: world = centre + scale · R_clockwise(angle) · local.
    const float dx = px - m_x, dy = py - m_y;
    const float inv = m_scale != 0 ? 1.0f / m_scale : 0.0f;
    lx = (dx * m_cos - dy * m_sin) * inv;
    ly = (dx * m_sin + dy * m_cos) * inv;
}

bool CardPose::contains(float px, float py) const {
    float lx, ly;
    toLocal(px, py, lx, ly);
    return std::fabs(lx) <= kHalfWidth + kTouchSlack && std::fabs(ly) <= kHalfHeight + kTouchSlack;
}

bool CardPose::separates(const CardPose& o) const {
    static constexpr float kCorners[4][2] = {
        {-kHalfWidth, -kHalfHeight}, {kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight}, {-kHalfWidth, kHalfHeight}};
    // A flag survives only if all four corners lie beyond that same side. Upright cards at scale 1
    // whose centres are 96 apart still touch (48 is within the slack); at 97 they separate.
    bool left = true, right = true, below = true, above = true;
    for (const auto& c : kCorners) {
        const float wx = o.m_x + o.m_scale * (c[0] * o.m_cos + c[1] * o.m_sin);
        const float wy = o.m_y + o.m_scale * (-c[0] * o.m_sin + c[1] * o.m_cos);
        float lx, ly;
        toLocal(wx, wy, lx, ly);
        left = left && lx < -kHalfWidth - kTouchSlack;
        right = right && lx > kHalfWidth + kTouchSlack;
        below = below && ly < -kHalfHeight - kTouchSlack;
        above = above && ly > kHalfHeight + kTouchSlack;
    }
    return left || right || below || above;
}

bool CardPose::overlaps(const CardPose& o) const {
    // Cheap reject: centres further apart than the two half diagonals.
    static const float kHalfDiagonal = std::sqrt(kHalfWidth * kHalfWidth + kHalfHeight * kHalfHeight);
    // Two cards at scale 1 reach about 166.5 units.
    const float reach = kHalfDiagonal * (std::fabs(m_scale) + std::fabs(o.m_scale)) + kTouchSlack;
    const float dx = o.m_x - m_x, dy = o.m_y - m_y;
    if (dx * dx + dy * dy > reach * reach) return false;
    // Both directions are needed, since with turned cards the separating side may belong to just
    // one of them.
    return !separates(o) && !o.separates(*this);
}

} // namespace rules
