#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool ScaleTo::init(float duration, float sx, float sy) {
    init(duration, sx, sy, 1);
    m_hasZ = false;
    return true;
}

bool ScaleTo::init(float duration, float sx, float sy, float sz) {
    setDuration(duration);
    m_scale = {sx, sy, sz};
    m_hasZ = true;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = {target->getScaleX(), target->getScaleY(), target->getScaleZ()};
    m_end = m_scale;
    if (!m_hasZ) m_end.z = m_start.z;
}

void ScaleTo::update(double t) {
    const Vec3 s = interpolation::lerp(m_start, m_end, t);
    m_target->setScale(s.x, s.y);
    m_target->setScaleZ(s.z);
}

RefPtr<Action> ScaleTo::clone() const {
    if (!m_hasZ) return create(getDuration(), m_scale.x, m_scale.y);
    return create(getDuration(), m_scale.x, m_scale.y, m_scale.z);
}

} // namespace engine
