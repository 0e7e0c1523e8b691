/*
 * Feeds one clock to all its parts, scaling it to each part's own duration. Parts are bound
 * together in startWithTarget; m_running then records which still need a stop, so that update and
 * stop do not both end the same part.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

bool Spawn::init(FiniteTimeActions actions) {
    m_actions.clear();
    double longest = 0;
    for (auto& action : actions) {
        if (!action) continue;
        longest = std::max(longest, action->getExactDuration());
        m_actions.push_back(std::move(action));
    }
    m_running.assign(m_actions.size(), 0);
    m_duration = longest;
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        // An action listed twice is already bound at its second place, so a copy takes over there.
        startPart(m_actions[i], target);
        m_running[i] = 1;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (m_running[i]) m_actions[i]->stop();
    std::fill(m_running.begin(), m_running.end(), 0);
    ActionInterval::stop();
}

void Spawn::update(double t) {
    const double now = t >= 1 ? m_duration : t * m_duration;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_running[i]) continue;
        FiniteTimeAction* action = m_actions[i].get();
        const double duration = action->getExactDuration();
        // Parts of 1 s and 2 s at t = 0.75: now is 1.5, so the first ends and the second gets
        // 0.75. A part of zero duration fails this test and so is not divided by.
        if (t < 1 && now + kTimeEpsilon < duration) {
            action->update(now / duration);
            if (!m_target) return;
            continue;
        }
        action->update(1);
        if (!m_target) return; // stopped from inside the action
        action->stop();
        m_running[i] = 0;
    }
}

RefPtr<Action> Spawn::clone() const { return create(cloneAll(m_actions)); }

} // namespace engine
