/*
 * Drives one inner timed action with reshaped progress: the inherited step calls update with plain
 * t, and update hands ease(t) to the inner action, whose own step is not used here.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    m_inner = inner;
    // Takes the double, not getDuration()'s float, so both lengths match exactly.
    m_duration = inner->getExactDuration();
    return true;
}

RefPtr<ActionInterval> ActionEase::cloneInner() const {
    RefPtr<Action> copy = m_inner->clone(); // an ActionInterval clones to its own class
    return RefPtr<ActionInterval>(static_cast<ActionInterval*>(copy.get()));
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPart(m_inner, target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(double t) { m_inner->update(ease(t)); }

} // namespace engine
