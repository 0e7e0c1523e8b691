#pragma once
// The base of the touchable widgets (buttons, labels, bars, panels, scroll
// and page views).
//
// A touch-enabled widget owns a one-by-one touch listener attached to itself,
// so widgets hear touches in drawing order, topmost first. A touch is claimed
// when it begins inside the widget's content rectangle (through the world
// transform, inside every clipping ancestor) while the widget is visible in
// the tree, enabled and touch enabled; a claimed touch is swallowed unless
// swallowing is turned off. The widget's callback then hears BEGAN, MOVED
// for each move and, when the touch lifts, ENDED if it lifts inside the
// widget or CANCELED if it lifts outside (or the platform cancels it).
// The callback may remove or destroy the widget.
//
// Widgets cascade opacity and colour to their children and are anchored at
// their centre unless a subclass says otherwise.

#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"

#include <functional>

namespace engine {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static RefPtr<Widget> create() { return makeRef<Widget>(); }
    bool init() override;

    // Off by default, except for buttons and scroll views.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A disabled widget takes no touches; a pressed one is released at once.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // On by default.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return m_swallow; }
    // On by default: the phases of a claimed touch also go to the
    // interceptTouchEvent of every ancestor widget (a scroll view drags
    // under its buttons this way).
    void setPropagateTouchEvents(bool on) { m_propagate = on; }
    bool isPropagateTouchEvents() const { return m_propagate; }

    // One callback; a new one replaces the old.
    void addTouchEventListener(TouchCallback callback) { m_callback = std::move(callback); }

    // True from a claimed touch's beginning until it ends, while the touch
    // is over the widget.
    bool isHighlighted() const { return m_highlighted; }
    // World positions of the last claimed touch.
    Vec2 getTouchBeganPosition() const { return m_touchBegan; }
    Vec2 getTouchEndPosition() const { return m_touchEnd; }

    // A descendant's claimed touch; the default ignores it.
    virtual void interceptTouchEvent(TouchEventType /*type*/, Widget* /*sender*/, Touch* /*touch*/) {}

    // The world point lies inside every clipping ancestor widget.
    bool isClippingParentContainsPoint(Vec2 worldPoint) const;

protected:
    // Listener steps; overrides call the base first.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // Called whenever the highlight or the enabled flag changes.
    virtual void onPressStateChanged() {}
    // True for a widget that clips its children to its content rectangle.
    virtual bool clipsChildren() const { return false; }

private:
    void setHighlighted(bool on);
    void fire(TouchEventType type, Touch* touch);

    RefPtr<EventListenerTouchOneByOne> m_listener;
    TouchCallback m_callback;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_swallow = true;
    bool m_propagate = true;
    bool m_highlighted = false;
    Vec2 m_touchBegan, m_touchEnd;
};

} // namespace engine
