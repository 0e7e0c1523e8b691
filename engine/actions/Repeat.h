#pragma once
// Runs an action a number of times in a row, restarting it each time (so
// "by" actions add up); it lasts times × the action's duration and carries
// left-over time into the next round like a sequence.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times) { return makeRef<Repeat>(action, times); }
    // False without an action.
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    RefPtr<Action> clone() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 0;
    unsigned m_round = 0;
    bool m_innerStarted = false;
};

} // namespace engine
