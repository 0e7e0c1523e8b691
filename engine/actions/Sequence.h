#pragma once
// Runs actions one after the other. It lasts the sum of their durations and
// ends exactly that long after it starts: time left over past the end of one
// action goes to the next in the same frame. Each action starts when it is
// reached; instant actions run in the frame that reaches them. Null entries
// are skipped; an empty sequence ends at its first step.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    template <FiniteTimeActionLike... Actions>
    static RefPtr<Sequence> create(const Actions&... actions) {
        return create(makeFiniteTimeActions(actions...));
    }
    static RefPtr<Sequence> create(FiniteTimeActions actions) { return makeRef<Sequence>(std::move(actions)); }
    bool init(FiniteTimeActions actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    FiniteTimeActions m_actions;
    std::vector<double> m_starts; // start time of each action
    size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
