#pragma once
// Runs every started action once per frame, in the order they were started.
// Actions started during a frame take their first step on the next frame,
// so an action of duration d started between frames is done after exactly
// d seconds of frames. Actions of a target that is not running are paused.

#include "engine/core/Action.h"

#include <cstddef>
#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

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
