#pragma once
// Touch and key delivery.
//
// Touch listeners are one-by-one: a listener claims a touch by returning true
// from onTouchBegan and then receives its moves and its end (or cancel).
// A swallowing listener that claims a touch hides it from the listeners after
// it. Listeners attached to a node are ordered by drawing order, topmost
// first (higher global z first, then later in the last visit first); they hear
// touches only while their node is running. Fixed-priority listeners with a
// negative priority come before them, the others after, lowest first.
// Listeners are removed when their node is destroyed.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

class Touch {
public:
    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

private:
    friend class EventDispatcher;
    int m_id = 0;
    Vec2 m_location, m_previous, m_start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back, Space, Z, H, Enter, Other };

class Event {
public:
    // Listeners after the current one do not hear this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    bool m_stopped = false;
};

class EventListener : public Ref {
public:
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    Node* getNode() const { return m_node; }

protected:
    friend class EventDispatcher;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    bool m_enabled = true;
    bool m_registered = false;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static RefPtr<EventListenerTouchOneByOne> create() { return makeRef<EventListenerTouchOneByOne>(); }
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool on) { m_swallow = on; }
    bool isSwallowTouches() const { return m_swallow; }

private:
    friend class EventDispatcher;
    bool m_swallow = false;
    std::vector<int> m_claimed;
};

class EventListenerKeyboard : public EventListener {
public:
    static RefPtr<EventListenerKeyboard> create() { return makeRef<EventListenerKeyboard>(); }
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
public:
    // The node's drawing order decides the listener's place. The dispatcher
    // holds the listener until it is removed; a listener registers once
    // (adding it again, or a null listener or node, is a no-op).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0 (0 marks scene-graph listeners); 0 is a no-op.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Removal is safe from inside a handler: a removed listener hears
    // nothing more, also of the event being delivered.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    // Delivery from the platform, in design coordinates, on the game thread.
    // A touch is identified by its id from Began to Ended or Cancelled.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchKey(KeyCode key, bool pressed);

    // Turns delivery off and on (the director does while a fade runs). Off,
    // new touches and keys are dropped; touches already claimed still reach
    // their listeners, so every claimed touch hears its end.
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

private:
    std::vector<EventListener*> orderedListeners() const;
    bool isActive(const EventListener* l) const;
    Touch& touchFor(int id);

    std::vector<RefPtr<EventListener>> m_listeners;
    std::vector<Touch> m_touches;
    bool m_enabled = true;
    int m_dispatching = 0;
};

} // namespace engine
