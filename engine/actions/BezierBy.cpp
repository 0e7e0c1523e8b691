/*
 * Fixes the four curve points when the action starts, then places the node on that curve at each
 * update.
 */
#include "engine/actions/BezierBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool BezierBy::init(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    setDuration(duration);
    m_control1 = control1;
    m_control2 = control2;
    m_end = end;
    return true;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_p0 = target->getPosition();
    // With the node at (10, 5) and an end of (100, 0), the curve ends at (110, 5); BezierTo's
    // override makes it (100, 0).
    const Vec2 origin = measuredFrom(m_p0);
    m_p1 = origin + m_control1;
    m_p2 = origin + m_control2;
    m_p3 = origin + m_end;
}

void BezierBy::update(double t) {
    m_target->setPosition(interpolation::cubicBezier(m_p0, m_p1, m_p2, m_p3, t));
}

} // namespace engine
