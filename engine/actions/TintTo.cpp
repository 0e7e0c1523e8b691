#include "engine/actions/TintTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool TintTo::init(float duration, Color3B color) {
    setDuration(duration);
    m_to = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(double t) {
    m_target->setColor({interpolation::lerpChannel(m_from.r, m_to.r, t),
                        interpolation::lerpChannel(m_from.g, m_to.g, t),
                        interpolation::lerpChannel(m_from.b, m_to.b, t)});
}

RefPtr<Action> TintTo::clone() const { return create(getDuration(), m_to); }

} // namespace engine
