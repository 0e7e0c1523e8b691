#pragma once
// The base of every timed action. An action is started on a target node,
// stepped once per frame with the frame's (scaled) time until it reports
// done, then stopped. Concrete actions live in engine/actions.
//
// An action object runs on one target at a time: it is bound from
// startWithTarget until stop. Running one that is bound (Node::runAction, or
// as a part of a sequence, spawn, repeat or ease) runs a fresh copy of it.

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // Tolerance of every "have d seconds passed" test of the engine (actions,
    // timers, the scene fade, the stand-ins' clocks), in seconds. Frame times
    // are sums of 1/60 s in float; the tolerance keeps something of d seconds
    // from ending a frame late through rounding, and is far below one frame.
    // Clocks that sum frame times keep them in double, so the tolerance holds
    // however long they run.
    static constexpr double kTimeEpsilon = 1e-5;

    // Binds the action to its target and resets its progress.
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Unbinds the action; called once when it finishes or is removed.
    virtual void stop() { m_target = nullptr; }
    // A fresh, unstarted copy with the same parameters.
    virtual RefPtr<Action> clone() const = 0;

    // The node it runs on; null while it is not running.
    Node* getTarget() const { return m_target; }
    // This action when it is free to start (not running), else a fresh copy
    // with the same tag. Whatever is about to be started goes through here.
    RefPtr<Action> freeOrCopy() {
        if (!m_target) return RefPtr<Action>(this);
        RefPtr<Action> copy = clone();
        copy->setTag(m_tag);
        return copy;
    }
    // Finds or stops it among its node's actions (Node::getActionByTag);
    // -1 when untagged.
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // Starts a part of this action (of a sequence, spawn, repeat or ease) on
    // the target; a part that runs elsewhere is first replaced by its copy.
    template <class Part>
    static void startPart(RefPtr<Part>& part, Node* target) {
        RefPtr<Action> free = part->freeOrCopy(); // of the part's own class
        part = RefPtr<Part>(static_cast<Part*>(free.get()));
        part->startWithTarget(target);
    }

    Node* m_target = nullptr;
    int m_tag = -1;
};

} // namespace engine
