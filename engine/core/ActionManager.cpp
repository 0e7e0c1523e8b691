/*
 * Keeps started actions in a main list, with a second list for those started during update.
 * Removal stops an action and marks its entry dead; the entry itself is erased later, so the
 * stepping loop's indices stay valid. Lookups and counts search both lists and skip dead entries.
 */
#include "engine/core/ActionManager.h"

#include "engine/core/EraseDeferred.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

Action* ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return nullptr;
    // When a copy is started, the caller must use the returned pointer: removeAction compares
    // pointers and would not find the copy through the original.
    RefPtr<Action> started = action->freeOrCopy();
    started->startWithTarget(target);
    (m_updating ? m_added : m_entries).push_back({started, target, paused, false});
    return started.get();
}

void ActionManager::finish(Entry& e) {
    if (e.dead) return;
    // Marked before stop, so a removal made from inside stop returns at the check above instead of
    // stopping the action twice.
    e.dead = true;
    RefPtr<Action> keep = e.action;
    keep->stop();
}

void ActionManager::removeAction(Action* action) {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (e.action.get() == action) finish(e);
}

// Untagged actions carry -1, so passing -1 removes the target's first untagged action.
void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (!e.dead && e.target == target && e.action->getTag() == tag) {
                finish(e);
                return;
            }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (e.target == target) finish(e);
    // Entries hold a plain pointer to the target, so outside update they are dropped at once
    // rather than left until the next frame. During update, erasing would shift the entries being
    // stepped.
    if (!m_updating) {
        eraseDeferred(m_entries, [](const Entry& e) { return e.dead; });
        eraseDeferred(m_added, [](const Entry& e) { return e.dead; });
    }
}

void ActionManager::removeAllActions() {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list) finish(e);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

// Paused actions count too, as do those started during the current update.
size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (!e.dead && e.target == target) ++n;
    return n;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (!e.dead) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list)
            if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    // From here addAction appends to m_added, so m_entries neither grows nor reallocates under the
    // loop.
    m_updating = true;
    // Index loop: entries may be appended to m_added, never to m_entries.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].dead || m_entries[i].paused) continue;
        // Keep the target and the action alive through the step: a call
        // inside it may remove either from the tree.
        RefPtr<Node> target = m_entries[i].target;
        RefPtr<Action> action = m_entries[i].action;
        action->step(dt);
        // A step may have removed its own action; that entry is already stopped and needs no
        // isDone test.
        if (!m_entries[i].dead && action->isDone()) finish(m_entries[i]);
    }
    m_updating = false;
    // Releasing an action may destroy a node it held, whose destructor
    // removes that node's actions from these same lists.
    eraseDeferred(m_entries, [](const Entry& e) { return e.dead; });
    // Joined after the loop, so their first step comes with the next update; those removed in the
    // meantime are dropped without one.
    for (auto& e : m_added)
        if (!e.dead) m_entries.push_back(std::move(e));
    eraseDeferred(m_added, [](const Entry&) { return true; });
}

} // namespace engine
