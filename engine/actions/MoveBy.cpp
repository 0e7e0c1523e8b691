#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool MoveBy::init(float duration, Vec2 offset) {
    setDuration(duration);
    m_offset = {offset.x, offset.y, 0};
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
    m_end = m_start + m_offset;
}

void MoveBy::update(double t) {
    const Vec3 p = interpolation::lerp(m_start, m_end, t);
    if (m_3d)
        m_target->setPosition3D(p);
    else
        m_target->setPosition(p.x, p.y);
}

RefPtr<Action> MoveBy::clone() const {
    if (m_3d) return create(getDuration(), m_offset);
    return create(getDuration(), Vec2(m_offset.x, m_offset.y));
}

} // namespace engine
