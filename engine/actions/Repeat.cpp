/*
 * Maps overall progress onto rounds of the inner action. One update may finish several rounds,
 * each started, brought to 1 and stopped in turn, before it leaves the current one part-way.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

namespace engine {

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    m_inner = action;
    m_times = times;
    m_duration = action->getExactDuration() * times;
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_round = 0;
    m_innerStarted = false;
}

void Repeat::stop() {
    // Finished rounds are already stopped, so only an open one is stopped here.
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

void Repeat::update(double t) {
    const double now = t >= 1 ? m_duration : t * m_duration;
    const double length = m_inner->getExactDuration();
    while (m_round < m_times) {
        if (!m_innerStarted) {
            startPart(m_inner, m_target);
            m_innerStarted = true;
        }
        const double start = m_round * length;
        // With 3 rounds of 2 seconds, t = 0.5 is second 3: round 0 is finished and round 1 gets (3
        // - 2) / 2 = 0.5. At t >= 1 this branch is skipped, so all remaining rounds finish despite
        // rounding.
        if (t < 1 && now + kTimeEpsilon < start + length) {
            // The tolerance can end a round slightly early, leaving now just below the next start;
            // max keeps progress from going negative.
            m_inner->update(std::max(0.0, (now - start) / length));
            return;
        }
        m_inner->update(1);
        if (!m_target) return; // stopped from inside the action
        m_inner->stop();
        m_innerStarted = false;
        ++m_round;
    }
}

RefPtr<Action> Repeat::clone() const { return create(m_inner->cloneFinite(), m_times); }

} // namespace engine
