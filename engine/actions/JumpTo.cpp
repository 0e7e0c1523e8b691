/*
 * Moves the node along a straight line to a fixed position with hops added to y. The given
 * position is kept apart from the end point, which is worked out again at each start.
 */
#include "engine/actions/JumpTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    init(duration, Vec3(position.x, position.y, 0), height, jumps);
    // Must follow the 3D init, which sets the flag to true.
    m_3d = false;
    return true;
}

bool JumpTo::init(float duration, Vec3 position, float height, int jumps) {
    setDuration(duration);
    m_position = position;
    m_height = height;
    m_jumps = jumps;
    m_3d = true;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition3D();
    m_end = m_position;
    // The 2D form has no z of its own, so the path stays at the node's z.
    if (!m_3d) m_end.z = m_start.z;
}

void JumpTo::update(double t) {
    Vec3 p = interpolation::lerp(m_start, m_end, t);
    p.y += interpolation::jumpHeight(t, m_height, m_jumps);
    if (m_3d)
        m_target->setPosition3D(p);
    else
        m_target->setPosition(p.x, p.y);
}

RefPtr<Action> JumpTo::clone() const {
    // Copies the position as given, not the end point, whose z may come from a node.
    if (m_3d) return create(getDuration(), m_position, m_height, m_jumps);
    return create(getDuration(), Vec2(m_position.x, m_position.y), m_height, m_jumps);
}

} // namespace engine
