/*
 * Delivers touches and keys to the registered listeners, one after another in a single order. A
 * dispatch copies m_listeners into references of its own, gets the order from orderedListeners,
 * then picks listeners by type and tests isActive just before calling a handler. Removal during a
 * dispatch only clears m_registered and leaves the element in place; the sweep that drops it runs
 * when m_dispatching is back at zero, so handlers may remove listeners or start another dispatch.
 * A touch keeps its positions in m_touches until it ends, while each touch listener keeps the ids
 * it claimed.
 */
#include "engine/core/EventDispatcher.h"

#include "engine/core/EraseDeferred.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

// The node is held as a raw pointer, so removeEventListenersForTarget has to run before the node
// dies; Node's destructor does this.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->m_registered) return;
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    listener->m_registered = true;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0 || listener->m_registered) return;
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    listener->m_registered = true;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (auto& l : m_listeners)
        if (l.get() == listener) l->m_registered = false;
    // During a dispatch the cleared flag is enough: isActive tests it before a handler is called,
    // and the outermost dispatch erases the element at its end.
    if (!m_dispatching)
        eraseDeferred(m_listeners, [](const RefPtr<EventListener>& l) { return !l->m_registered; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (auto& l : m_listeners)
        if (l->m_node == node) {
            l->m_registered = false;
            // The node may be in the middle of its destruction, so the listener must not keep a
            // pointer to it while it waits for the sweep.
            l->m_node = nullptr;
        }
    if (!m_dispatching)
        eraseDeferred(m_listeners, [](const RefPtr<EventListener>& l) { return !l->m_registered; });
}

void EventDispatcher::removeAllEventListeners() {
    // A listener that a handler adds after this keeps its flag and survives the sweep at the end
    // of the dispatch.
    for (auto& l : m_listeners) l->m_registered = false;
    if (!m_dispatching) eraseDeferred(m_listeners, [](const RefPtr<EventListener>&) { return true; });
}

bool EventDispatcher::isActive(const EventListener* l) const {
    if (!l->m_registered || !l->m_enabled) return false;
    if (l->m_fixedPriority != 0) return true;
    return l->m_node && l->m_node->isRunning();
}

std::vector<EventListener*> EventDispatcher::orderedListeners() const {
    // The sort of the scene-graph listeners reads visit orders, so they are refreshed before it.
    Director::getInstance()->refreshDrawingOrder();
    std::vector<EventListener*> fixedLow, graph, fixedHigh;
    for (auto& l : m_listeners) {
        if (!l->m_registered) continue;
        if (l->m_fixedPriority < 0)
            fixedLow.push_back(l.get());
        else if (l->m_fixedPriority > 0)
            fixedHigh.push_back(l.get());
        else
            graph.push_back(l.get());
    }
    // The stable sort keeps equal priorities in order of registration. Priorities 7, -1, 2 and -5
    // give -5, -1, then the scene-graph listeners, then 2 and 7.
    auto byPriority = [](EventListener* a, EventListener* b) { return a->m_fixedPriority < b->m_fixedPriority; };
    std::stable_sort(fixedLow.begin(), fixedLow.end(), byPriority);
    std::stable_sort(fixedHigh.begin(), fixedHigh.end(), byPriority);
    std::stable_sort(graph.begin(), graph.end(), [](EventListener* a, EventListener* b) {
        if (a->m_node->getGlobalZOrder() != b->m_node->getGlobalZOrder())
            return a->m_node->getGlobalZOrder() > b->m_node->getGlobalZOrder();
        return a->m_node->getVisitOrder() > b->m_node->getVisitOrder();
    });
    std::vector<EventListener*> all = std::move(fixedLow);
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), fixedHigh.begin(), fixedHigh.end());
    return all;
}

Touch& EventDispatcher::touchFor(int id) {
    for (auto& t : m_touches)
        if (t.m_id == id) return t;
    Touch t;
    t.m_id = id;
    m_touches.push_back(t);
    return m_touches.back();
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    if (!m_enabled && phase == TouchPhase::Began) return;
    Touch& touch = touchFor(id);
    if (phase == TouchPhase::Began) {
        // Setting all three positions makes the first delta zero and clears what an earlier touch
        // with the same id left.
        touch.m_start = touch.m_previous = touch.m_location = location;
    } else {
        touch.m_previous = touch.m_location;
        touch.m_location = location;
    }
    // Handlers get a copy: one that dispatches another touch can grow or shrink m_touches, which
    // would invalidate the reference.
    Touch current = touch;

    ++m_dispatching;
    // Keep every listener alive through the dispatch: handlers may remove them.
    std::vector<RefPtr<EventListener>> keep(m_listeners.begin(), m_listeners.end());
    // The order is worked out once, before the first handler runs, so a listener added by a
    // handler does not hear this event.
    for (EventListener* base : orderedListeners()) {
        auto* l = dynamic_cast<EventListenerTouchOneByOne*>(base);
        if (!l) continue;
        Event event;
        if (phase == TouchPhase::Began) {
            if (!isActive(l) || !l->onTouchBegan) continue;
            if (l->onTouchBegan(&current, &event)) {
                l->m_claimed.push_back(id);
                if (l->m_swallow) break;
            }
        } else {
            auto it = std::find(l->m_claimed.begin(), l->m_claimed.end(), id);
            if (it == l->m_claimed.end()) continue;
            bool finished = phase != TouchPhase::Moved;
            // The claim goes before the isActive test and the handler, so a disabled listener
            // gives it up too and no stale id is left to match a later touch.
            if (finished) l->m_claimed.erase(it);
            if (!isActive(l)) continue;
            if (phase == TouchPhase::Moved && l->onTouchMoved) l->onTouchMoved(&current, &event);
            if (phase == TouchPhase::Ended && l->onTouchEnded) l->onTouchEnded(&current, &event);
            if (phase == TouchPhase::Cancelled && l->onTouchCancelled) l->onTouchCancelled(&current, &event);
            if (l->m_swallow) break;
        }
        if (event.isStopped()) break;
    }
    // A nested dispatch leaves the count above zero and so does not sweep under the outer loop.
    if (--m_dispatching == 0)
        eraseDeferred(m_listeners, [](const RefPtr<EventListener>& l) { return !l->m_registered; });
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        eraseDeferred(m_touches, [id](const Touch& t) { return t.m_id == id; });
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!m_enabled) return;
    ++m_dispatching;
    std::vector<RefPtr<EventListener>> keep(m_listeners.begin(), m_listeners.end());
    for (EventListener* base : orderedListeners()) {
        auto* l = dynamic_cast<EventListenerKeyboard*>(base);
        if (!l || !isActive(l)) continue;
        Event event;
        if (pressed && l->onKeyPressed) l->onKeyPressed(key, &event);
        if (!pressed && l->onKeyReleased) l->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
    if (--m_dispatching == 0)
        eraseDeferred(m_listeners, [](const RefPtr<EventListener>& l) { return !l->m_registered; });
}

} // namespace engine
