#pragma once
// An action with a known length: timed (ActionInterval) or instant
// (ActionInstant). Sequences, spawns, repeats and eases are built from these.

#include "engine/core/Action.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace engine {

class FiniteTimeAction : public Action {
public:
    // Length in seconds; 0 for instant actions.
    float getDuration() const { return static_cast<float>(m_duration); }
    double getExactDuration() const { return m_duration; }

    // Puts the target in the state of progress t (0 = start, 1 = the exact
    // end values). Called after startWithTarget with non-decreasing t; an
    // instant action does its work at the first call.
    virtual void update(double t) = 0;

    // clone(), typed as a finite action.
    RefPtr<FiniteTimeAction> cloneFinite() const {
        RefPtr<Action> copy = clone();
        return RefPtr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(copy.get()));
    }

protected:
    double m_duration = 0;
};

using FiniteTimeActions = std::vector<RefPtr<FiniteTimeAction>>;

// Fresh copies of every action of the list, in order.
inline FiniteTimeActions cloneAll(const FiniteTimeActions& actions) {
    FiniteTimeActions copies;
    copies.reserve(actions.size());
    for (const auto& action : actions) copies.push_back(action->cloneFinite());
    return copies;
}

// Anything that converts to a finite action: a raw pointer or a RefPtr of any
// finite action class (RepeatForever does not).
template <class T>
concept FiniteTimeActionLike = std::convertible_to<const T&, FiniteTimeAction*>;

// The list of a variadic create of Sequence and Spawn.
template <FiniteTimeActionLike... Actions>
FiniteTimeActions makeFiniteTimeActions(const Actions&... actions) {
    return {RefPtr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(actions))...};
}

} // namespace engine
