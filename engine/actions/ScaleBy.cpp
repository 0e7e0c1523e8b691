/*
 * Works out the end scale once, at the start, and interpolates towards it, so the factors do not
 * compound from frame to frame.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool ScaleBy::init(float duration, float fx, float fy, float fz) {
    setDuration(duration);
    m_factor = {fx, fy, fz};
    return true;
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = {target->getScaleX(), target->getScaleY(), target->getScaleZ()};
    const Vec3 base = measuredFrom(m_start);
    // From a base of (2, 2, 1), factors (3, 0.5, 1) end at (6, 1, 1).
    m_end = {base.x * m_factor.x, base.y * m_factor.y, base.z * m_factor.z};
}

void ScaleBy::update(double t) {
    const Vec3 s = interpolation::lerp(m_start, m_end, t);
    m_target->setScale(s.x, s.y);
    m_target->setScaleZ(s.z);
}

RefPtr<Action> ScaleBy::clone() const { return create(getDuration(), m_factor.x, m_factor.y, m_factor.z); }

} // namespace engine
