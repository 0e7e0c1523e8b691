#pragma once
// The base of actions without duration. Run alone, one does its work at the
// first frame step; inside a sequence, in the frame that reaches it.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;
};

} // namespace engine
