/*
 * Plays the inner action in endless rounds, timed by the seconds spent in the current round. A
 * long frame may finish several rounds in one step.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

namespace engine {

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) return false;
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_innerStarted = false;
}

void RepeatForever::stop() {
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    const double length = m_inner->getExactDuration();
    m_elapsed += dt;
    for (;;) {
        if (!m_innerStarted) {
            startPart(m_inner, m_target);
            m_innerStarted = true;
        }
        if (m_elapsed + kTimeEpsilon < length) {
            // A round may end a hair early within the tolerance, which leaves a tiny negative
            // remainder; max turns it into 0.
            m_inner->update(std::max(0.0, m_elapsed / length));
            return;
        }
        m_inner->update(1);
        if (!m_target) return; // stopped from inside the action
        m_inner->stop();
        m_innerStarted = false;
        // Without this return, an action of no length would keep the loop running forever within
        // one step.
        if (length <= kTimeEpsilon) {
            m_elapsed = 0;
            return;
        }
        // With rounds of 0.5 seconds, a first step of 1.2 finishes two and leaves 0.2, so the
        // third starts at progress 0.4.
        m_elapsed -= length;
    }
}

RefPtr<Action> RepeatForever::clone() const { return create(m_inner->cloneFinite()); }

} // namespace engine
