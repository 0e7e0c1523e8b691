/*
 * Turns frame times into progress from 0 to 1 for update.
 */
#include "engine/actions/ActionInterval.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

void ActionInterval::step(float dt) {
    if (m_done) return;
    m_elapsed += dt;
    // A duration of 0 is done at the first step, so the division below is not reached.
    m_done = m_elapsed + kTimeEpsilon >= m_duration;
    update(m_done ? 1.0 : m_elapsed / m_duration);
}

} // namespace engine
