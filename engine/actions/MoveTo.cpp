/*
 * Interpolates from the node's position at the start to a fixed end; a flag set by init tells
 * whether z takes part.
 */
#include "engine/actions/MoveTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool MoveTo::init(float duration, Vec2 position) {
    setDuration(duration);
    m_end = {position.x, position.y, 0};
    m_3d = false;
    return true;
}

bool MoveTo::init(float duration, Vec3 position) {
    setDuration(duration);
    m_end = position;
    m_3d = true;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition3D();
    // The 2D form takes over the node's z at each start, so a rerun does not keep the z of an
    // earlier one.
    if (!m_3d) m_end.z = m_start.z;
}

void MoveTo::update(double t) {
    const Vec3 p = interpolation::lerp(m_start, m_end, t);
    if (m_3d)
        m_target->setPosition3D(p);
    else
        m_target->setPosition(p.x, p.y);
}

RefPtr<Action> MoveTo::clone() const {
    if (m_3d) return create(getDuration(), m_end);
    // Drops z, which may have come from this action's node; the copy reads its own at its start.
    return create(getDuration(), Vec2(m_end.x, m_end.y));
}

} // namespace engine
