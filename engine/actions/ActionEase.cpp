#include "engine/actions/ActionEase.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    m_inner = inner;
    m_duration = inner->getExactDuration();
    return true;
}

RefPtr<ActionInterval> ActionEase::cloneInner() const {
    RefPtr<Action> copy = m_inner->clone(); // an ActionInterval clones to its own class
    return RefPtr<ActionInterval>(static_cast<ActionInterval*>(copy.get()));
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(double t) { m_inner->update(t >= 1 ? 1.0 : ease(t)); }

} // namespace engine
