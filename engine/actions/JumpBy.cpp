#include "engine/actions/JumpBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool JumpBy::init(float duration, Vec2 offset, float height, int jumps) {
    init(duration, Vec3(offset.x, offset.y, 0), height, jumps);
    m_3d = false;
    return true;
}

bool JumpBy::init(float duration, Vec3 offset, float height, int jumps) {
    setDuration(duration);
    m_offset = offset;
    m_height = height;
    m_jumps = jumps;
    m_3d = true;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition3D();
    m_end = m_start + m_offset;
}

void JumpBy::update(double t) {
    Vec3 p = interpolation::lerp(m_start, m_end, t);
    p.y += interpolation::jumpHeight(t, m_height, m_jumps);
    if (m_3d)
        m_target->setPosition3D(p);
    else
        m_target->setPosition(p.x, p.y);
}

RefPtr<Action> JumpBy::clone() const {
    if (m_3d) return create(getDuration(), m_offset, m_height, m_jumps);
    return create(getDuration(), Vec2(m_offset.x, m_offset.y), m_height, m_jumps);
}

} // namespace engine
