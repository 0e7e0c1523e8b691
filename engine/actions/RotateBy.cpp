/*
 * Fixes both ends of the turn when the action starts, then places the node between them at each
 * update, writing either all three angles or z alone.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool RotateBy::init(float duration, float degrees) {
    init(duration, Vec3(0, 0, degrees));
    // Must follow the call above, which sets the flag to true.
    m_3d = false;
    return true;
}

bool RotateBy::init(float duration, Vec3 degrees) {
    setDuration(duration);
    m_angle = degrees;
    m_3d = true;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation3D();
    m_end = measuredFrom(m_start) + m_angle;
}

void RotateBy::update(double t) {
    if (m_3d)
        m_target->setRotation3D(interpolation::lerp(m_start, m_end, t));
    else
        m_target->setRotation(interpolation::lerp(m_start.z, m_end.z, t));
}

} // namespace engine
