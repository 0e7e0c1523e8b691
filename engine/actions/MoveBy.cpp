/*
 * Fixes both ends of a straight path at the start; each update then interpolates between them and
 * places the node. Subclasses change the end through measuredFrom.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool MoveBy::init(float duration, Vec2 offset) {
    init(duration, Vec3(offset.x, offset.y, 0));
    // Must follow the 3D init, which sets the flag to true.
    m_3d = false;
    return true;
}

bool MoveBy::init(float duration, Vec3 offset) {
    setDuration(duration);
    m_offset = offset;
    m_3d = true;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition3D();
    // From (10, 20), an offset of (5, 0) ends at (15, 20); with MoveTo's override it ends at (5,
    // 0).
    m_end = measuredFrom(m_start) + m_offset;
}

void MoveBy::update(double t) { place(pathPoint(t)); }

Vec3 MoveBy::pathPoint(double t) const { return interpolation::lerp(m_start, m_end, t); }

void MoveBy::place(Vec3 position) const {
    if (m_3d)
        m_target->setPosition3D(position);
    else
        m_target->setPosition(position.x, position.y);
}

} // namespace engine
