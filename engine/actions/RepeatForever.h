#pragma once
// Runs an action again and again, restarting it each round, and never ends
// by itself (stop it, or the node's actions). Left-over time carries into the
// next round, so rounds do not drift against the frame clock. An action
// without duration runs once a frame.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(FiniteTimeAction* action) { return makeRef<RepeatForever>(action); }
    // False without an action.
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RefPtr<Action> clone() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<FiniteTimeAction> m_inner;
    double m_elapsed = 0; // into the current round
    bool m_innerStarted = false;
};

} // namespace engine
