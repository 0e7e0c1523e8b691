#pragma once
// A scrolling panel: children live in an inner container that moves behind
// the view's rectangle (clipped to it). Touch enabled from the start; a drag
// that begins inside the view moves the container with the touch, also when
// the touch was claimed by a widget inside it. The container never leaves
// the view's bounds.
//
// Coordinates: the inner container is anchored at its bottom-left corner and
// its position is relative to the view's. Vertically, 0 % shows the top of the
// content (position y = view height − inner height) and 100 % the bottom
// (y = 0); horizontally, 0 % shows the left end (x = 0) and 100 % the right
// end (x = view width − inner width).
//
// addChild and getChildByName go to the inner container; removing is done
// from the child itself (removeFromParent).

#include "engine/ui/Layout.h"

#include <string_view>

namespace engine {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static RefPtr<ScrollView> create() { return makeRef<ScrollView>(); }
    bool init() override;

    using Node::addChild;
    using Node::getChildByName;
    void addChild(Node* child, int localZOrder) override;
    Node* getChildByName(std::string_view name) const override;

    Layout* getInnerContainer() const { return m_inner.get(); }
    // Never smaller than the view; the top of the content stays in place.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    // Clamped to the bounds above.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;

    void setDirection(Direction d) { m_direction = d; }
    Direction getDirection() const { return m_direction; }

    // Jumps move at once (and stop a running scroll); scrolls move over
    // `time` seconds, linearly or, attenuated, slowing down towards the end.
    // Percentages are clamped to 0 … 100.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
    void scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100, time, attenuated); }
    bool isAutoScrolling() const { return m_autoScrolling; }
    void stopAutoScroll();
    // Where the content stands now, 0 … 100 (0 when it cannot scroll that way).
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    // Headless builds draw no scroll bar; the flag is kept for the backends.
    void setScrollBarEnabled(bool on) { m_scrollBar = on; }
    bool isScrollBarEnabled() const { return m_scrollBar; }

    void setContentSize(Size size) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // After a drag lifts; the page view snaps to a page here.
    virtual void onDragEnded(Vec2 /*dragStartWorld*/, Vec2 /*dragEndWorld*/) {}
    // Moves the container to `target` (clamped) over `time` seconds.
    void startAutoScroll(Vec2 target, float time, bool attenuated);
    // Lowest container position on each axis (the highest is 0).
    Vec2 getMinInnerPosition() const;

private:
    void dragBegan(Touch* touch);
    void dragMoved(Touch* touch);
    void dragEnded(Touch* touch);
    Vec2 clampInner(Vec2 position) const;

    RefPtr<Layout> m_inner;
    Direction m_direction = Direction::VERTICAL;
    bool m_scrollBar = true;

    int m_dragTouch = -1; // id of the touch being followed, -1 for none
    Vec2 m_dragStart, m_dragLast;

    bool m_autoScrolling = false;
    Vec2 m_autoFrom, m_autoTo;
    double m_autoTime = 0, m_autoElapsed = 0;
    bool m_autoAttenuated = false;
};

} // namespace engine
