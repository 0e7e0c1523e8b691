/*
 * Takes the node's angles at the start, uses the given ones as the end, and writes a point between
 * them at each update.
 */
#include "engine/actions/RotateTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool RotateTo::init(float duration, float degrees) {
    setDuration(duration);
    m_angle = {0, 0, degrees};
    m_3d = false;
    return true;
}

bool RotateTo::init(float duration, Vec3 degrees) {
    setDuration(duration);
    m_angle = degrees;
    m_3d = true;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation3D();
    m_end = m_angle;
    // The 2D form was given no x or y, so both ends share the node's own and just z differs.
    if (!m_3d) {
        m_end.x = m_start.x;
        m_end.y = m_start.y;
    }
}

void RotateTo::update(double t) {
    // From z = 150 to 1080, t = 0.5 gives 615.
    if (m_3d)
        m_target->setRotation3D(interpolation::lerp(m_start, m_end, t));
    else
        m_target->setRotation(interpolation::lerp(m_start.z, m_end.z, t));
}

RefPtr<Action> RotateTo::clone() const {
    if (m_3d) return create(getDuration(), m_angle);
    return create(getDuration(), m_angle.z);
}

} // namespace engine
