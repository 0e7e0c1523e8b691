#pragma once
// Runs every started action once per frame, in the order they were started.
// Actions started during a frame take their first step on the next frame,
// so an action of duration d started between frames is done after exactly
// d seconds of frames. Actions of a target that is not running are paused.
// A finished or removed action is stopped once and released; the manager
// keeps the target and the action alive through each step, so a step may
// remove either.

#include "engine/core/Action.h"

#include <cstddef>
#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    // Starts the action on the target (paused or not) and returns what
    // runs: the action itself, or its copy when it already runs somewhere
    // (Action::freeOrCopy). Null for a null action or target.
    Action* addAction(Action* action, Node* target, bool paused);
    // Stop the running action(s) matched; a no-op when none matches. By tag
    // the first match only; everything of the target or of every target.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // The first running action of the target with the tag; null when none.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // Paused actions keep their progress and take no steps.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: steps every unpaused action by dt seconds.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        bool paused = false;
        bool dead = false;
    };
    void finish(Entry& e);
    std::vector<Entry> m_entries;
    std::vector<Entry> m_added; // started during update, joined at its end
    bool m_updating = false;
};

} // namespace engine
