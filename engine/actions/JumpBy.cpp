/*
 * Adds hops to the straight path of MoveBy: update takes the path point, raises its y and lets
 * place write it to the node.
 */
#include "engine/actions/JumpBy.h"

#include "engine/actions/Interpolation.h"

namespace engine {

bool JumpBy::init(float duration, Vec2 offset, float height, int jumps) {
    return MoveBy::init(duration, offset) && initHops(height, jumps);
}

bool JumpBy::init(float duration, Vec3 offset, float height, int jumps) {
    return MoveBy::init(duration, offset) && initHops(height, jumps);
}

bool JumpBy::initHops(float height, int jumps) {
    m_height = height;
    m_jumps = jumps;
    return true;
}

void JumpBy::update(double t) {
    Vec3 p = pathPoint(t);
    // With 2 jumps, t = 0.25 is the middle of the first hop, so the full height is added.
    p.y += interpolation::jumpHeight(t, m_height, m_jumps);
    place(p);
}

} // namespace engine
