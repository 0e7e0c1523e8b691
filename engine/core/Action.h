#pragma once
// The base of every timed action. An action is started on a target node,
// stepped once per frame with the frame's (scaled) time until it reports
// done, then stopped. Concrete actions live in engine/actions.

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // Binds the action to its target and resets its progress.
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Unbinds the action; called once when it finishes or is removed.
    virtual void stop() { m_target = nullptr; }
    // A fresh, unstarted copy with the same parameters.
    virtual RefPtr<Action> clone() const = 0;

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    int m_tag = -1;
};

} // namespace engine
