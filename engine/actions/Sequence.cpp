/*
 * Turns overall progress into seconds and hands them to one part at a time. init lays out the
 * start times, startWithTarget rewinds to the first part, and update ends each part whose time has
 * passed before giving the current one its share.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

bool Sequence::init(FiniteTimeActions actions) {
    m_actions.clear();
    m_starts.clear();
    double total = 0;
    for (auto& action : actions) {
        if (!action) continue;
        m_starts.push_back(total);
        total += action->getExactDuration();
        m_actions.push_back(std::move(action));
    }
    m_duration = total;
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_currentStarted) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(double t) {
    const double now = t >= 1 ? m_duration : t * m_duration;
    while (m_current < m_actions.size()) {
        if (!m_currentStarted) {
            // May replace the part with a copy, so the pointer below is read afterwards.
            startPart(m_actions[m_current], m_target);
            m_currentStarted = true;
        }
        FiniteTimeAction* action = m_actions[m_current].get();
        const double start = m_starts[m_current];
        const double duration = action->getExactDuration();
        // Parts of 1 s and 2 s at t = 0.5: now is 1.5, so the first ends and the second gets 0.5 /
        // 2 = 0.25. At t = 1 the rest end whatever the rounding.
        if (t < 1 && now + kTimeEpsilon < start + duration) {
            // The tolerance may have ended the previous part with now just below this start; the
            // clamp keeps progress from going negative.
            action->update(std::max(0.0, (now - start) / duration));
            return;
        }
        action->update(1);
        if (!m_target) return; // stopped from inside the action
        action->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

RefPtr<Action> Sequence::clone() const { return create(cloneAll(m_actions)); }

} // namespace engine
