/*
 * Fades from the opacity the node has at the start to a fixed value, one rounded channel step at a
 * time.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/core/Node.h"

namespace engine {

bool FadeTo::init(float duration, uint8_t opacity) {
    setDuration(duration);
    m_to = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

// From 255 to 0, t = 0.5 gives 127.5, which rounds to 128.
void FadeTo::update(double t) { m_target->setOpacity(interpolation::lerpChannel(m_from, m_to, t)); }

RefPtr<Action> FadeTo::clone() const { return create(getDuration(), m_to); }

} // namespace engine
