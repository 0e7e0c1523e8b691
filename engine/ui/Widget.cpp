/*
 * Turns touches into a pressed look and the BEGAN, MOVED, ENDED and CANCELED events of a widget.
 * setTouchEnabled() ties a listener to the node, and its callbacks run the virtual onTouch steps,
 * where onTouchBegan() decides whether the touch is claimed. Each step settles the highlight first
 * and then calls fire(), which tells ancestor widgets before the widget's own callback.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"

namespace engine {

bool Widget::init() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Widget::setTouchEnabled(bool on) {
    if (on == m_touchEnabled) return;
    m_touchEnabled = on;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!on) {
        if (m_listener) dispatcher->removeEventListener(m_listener.get());
        m_listener = nullptr;
        // A widget switched off in mid-touch must not stay pressed, as the listener that would
        // release it is gone.
        setHighlighted(false);
        return;
    }
    // The listener dies with this node (the dispatcher drops a node's
    // listeners when it is destroyed), so `this` stays valid inside.
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(m_swallow);
    m_listener->onTouchBegan = [this](Touch* touch, Event*) {
        // Holds a reference for the length of the step, since a handler may drop the last other
        // one while this widget's code is still running.
        RefPtr<Widget> keep = this;
        return onTouchBegan(touch);
    };
    m_listener->onTouchMoved = [this](Touch* touch, Event*) {
        RefPtr<Widget> keep = this;
        onTouchMoved(touch);
    };
    m_listener->onTouchEnded = [this](Touch* touch, Event*) {
        RefPtr<Widget> keep = this;
        onTouchEnded(touch);
    };
    m_listener->onTouchCancelled = [this](Touch* touch, Event*) {
        RefPtr<Widget> keep = this;
        onTouchCancelled(touch);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
}

void Widget::setEnabled(bool on) {
    m_enabled = on;
    // Cleared directly, not through setHighlighted(), so that onPressStateChanged() runs once for
    // both changes.
    if (!on) m_highlighted = false;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool on) {
    m_swallow = on;
    // With no listener yet, m_swallow keeps the choice until setTouchEnabled() creates one.
    if (m_listener) m_listener->setSwallowTouches(on);
}

void Widget::setHighlighted(bool on) {
    if (on == m_highlighted) return;
    m_highlighted = on;
    onPressStateChanged();
}

// Checks the whole parent chain, passing over plain nodes and widgets that do not clip; with no
// clipping ancestor the answer is true.
bool Widget::isClippingParentContainsPoint(Vec2 worldPoint) const {
    for (const Node* p = getParent(); p; p = p->getParent()) {
        auto* w = dynamic_cast<const Widget*>(p);
        if (w && w->clipsChildren() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch) {
    const Vec2 p = touch->getLocation();
    if (!m_enabled || !m_touchEnabled || !isVisibleInTree() || !hitTest(p) || !isClippingParentContainsPoint(p))
        return false;
    // The end position is set too, so that it does not still show the previous touch.
    m_touchBegan = m_touchEnd = p;
    setHighlighted(true);
    fire(TouchEventType::BEGAN, touch);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    const Vec2 p = touch->getLocation();
    m_touchEnd = p;
    // Dragging out drops the highlight and dragging back restores it, while MOVED is fired either
    // way.
    setHighlighted(m_enabled && hitTest(p) && isClippingParentContainsPoint(p));
    fire(TouchEventType::MOVED, touch);
}

void Widget::onTouchEnded(Touch* touch) {
    const Vec2 p = touch->getLocation();
    m_touchEnd = p;
    // Worked out before setHighlighted(), whose onPressStateChanged() hook may run subclass code.
    // A widget disabled in mid-touch gets CANCELED even when the touch lifts inside it.
    const bool inside = m_enabled && hitTest(p) && isClippingParentContainsPoint(p);
    setHighlighted(false);
    fire(inside ? TouchEventType::ENDED : TouchEventType::CANCELED, touch);
}

void Widget::onTouchCancelled(Touch* touch) {
    setHighlighted(false);
    fire(TouchEventType::CANCELED, touch);
}

void Widget::fire(TouchEventType type, Touch* touch) {
    RefPtr<Widget> keep = this;
    // Ancestors first: a scroll view follows the drag before the handler
    // possibly takes the widget out of the tree.
    if (m_propagate) {
        for (Node* p = getParent(); p; p = p->getParent())
            if (auto* w = dynamic_cast<Widget*>(p)) w->interceptTouchEvent(type, this, touch);
    }
    if (m_callback) {
        TouchCallback callback = m_callback; // the handler may replace itself
        callback(this, type);
    }
}

} // namespace engine
