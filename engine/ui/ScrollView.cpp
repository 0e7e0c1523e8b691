/*
 * Scrolls by moving an inner container, which holds the children, behind a clipped view. Jumps,
 * drags and auto-scrolls all work on that container's position, kept between a lower limit, the
 * view's size minus the container's, and 0. A drag follows one touch id and cancels a running
 * auto-scroll; when it ends, onDragEnded lets subclasses react. An auto-scroll is a scheduled
 * callback that moves the container towards a target clamped at the start.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const std::string kAutoScrollKey = "ScrollView.autoScroll";
} // namespace

bool ScrollView::init() {
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    m_inner = Layout::create();
    // Goes to Node directly because this class's addChild would put the container inside itself.
    Node::addChild(m_inner.get(), 0);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child, int localZOrder) {
    // The container does not exist until Layout::init has returned; before that, children go to
    // the view itself.
    if (m_inner)
        m_inner->addChild(child, localZOrder);
    else
        Layout::addChild(child, localZOrder);
}

Node* ScrollView::getChildByName(std::string_view name) const {
    return m_inner ? m_inner->getChildByName(name) : Layout::getChildByName(name);
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    // Fits the container again, since it may never be smaller than the view.
    if (m_inner) setInnerContainerSize(m_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    const Size old = m_inner->getContentSize();
    const Size fitted{std::max(size.width, view.width), std::max(size.height, view.height)};
    m_inner->setContentSize(fitted);
    // Keep the top-left corner of the content where it was.
    Vec2 p = m_inner->getPosition();
    // The position is that of the lower left corner, so growth must be taken off y. In a view 100
    // high, growing the container from 100 to 300 moves y from 0 to -200, and the top stays in
    // sight.
    setInnerContainerPosition({p.x, p.y + old.height - fitted.height});
}

Size ScrollView::getInnerContainerSize() const { return m_inner->getContentSize(); }

Vec2 ScrollView::getMinInnerPosition() const {
    const Size view = getContentSize();
    const Size inner = m_inner->getContentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampInner(Vec2 p) const {
    const Vec2 lo = getMinInnerPosition();
    return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

// Clamps but does not stop an auto-scroll, which would overwrite the position on its next step;
// the jumps therefore stop it first.
void ScrollView::setInnerContainerPosition(Vec2 position) { m_inner->setPosition(clampInner(position)); }

Vec2 ScrollView::getInnerContainerPosition() const { return m_inner->getPosition(); }

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    // Vertical percent counts from the top, where y is at its minimum. With a minimum of -200, 0
    // percent gives -200, 25 gives -150 and 100 gives 0.
    setInnerContainerPosition({m_inner->getPositionX(), getMinInnerPosition().y * (1 - p)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    setInnerContainerPosition({getMinInnerPosition().x * p, m_inner->getPositionY()});
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    startAutoScroll({m_inner->getPositionX(), getMinInnerPosition().y * (1 - p)}, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    startAutoScroll({getMinInnerPosition().x * p, m_inner->getPositionY()}, time, attenuated);
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = getMinInnerPosition().y;
    // Without room to scroll the limit is 0, and the early result avoids dividing by it.
    return lo == 0 ? 0 : (1 - m_inner->getPositionY() / lo) * 100;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = getMinInnerPosition().x;
    return lo == 0 ? 0 : m_inner->getPositionX() / lo * 100;
}

void ScrollView::startAutoScroll(Vec2 target, float time, bool attenuated) {
    stopAutoScroll();
    if (time <= 0) {
        setInnerContainerPosition(target);
        return;
    }
    m_autoScrolling = true;
    m_autoFrom = m_inner->getPosition();
    // Clamped once here, so the steps below can set the position directly and still stay in range.
    m_autoTo = clampInner(target);
    m_autoTime = time;
    m_autoElapsed = 0;
    m_autoAttenuated = attenuated;
    schedule(
        [this](float dt) {
            m_autoElapsed += dt;
            const bool done = m_autoElapsed + Action::kTimeEpsilon >= m_autoTime;
            // The last step uses exactly 1 and the stored target, so no rounding remains. Halfway
            // through, the attenuated curve has covered 1 - 0.5^3 = 0.875 of the way.
            const float t = done ? 1 : static_cast<float>(m_autoElapsed / m_autoTime);
            // Attenuated: a cubic ease-out, fast at first, settling at the end.
            const float e = m_autoAttenuated ? 1 - std::pow(1 - t, 3.0f) : t;
            m_inner->setPosition(done ? m_autoTo : m_autoFrom + (m_autoTo - m_autoFrom) * e);
            // Comes last because it unschedules the callback that is running.
            if (done) stopAutoScroll();
        },
        0, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!m_autoScrolling) return;
    m_autoScrolling = false;
    unschedule(kAutoScrollKey);
}

// --- dragging ----------------------------------------------------------------
// The drag follows one touch, whether it reaches the view through its own
// listener or from a widget inside it (or both: the calls are idempotent,
// since every move is measured from the last position seen).

void ScrollView::dragBegan(Touch* touch) {
    // A second finger is ignored until the first one is lifted.
    if (m_dragTouch != -1 || !isEnabled()) return;
    stopAutoScroll();
    m_dragTouch = touch->getId();
    m_dragStart = m_dragLast = touch->getLocation();
}

void ScrollView::dragMoved(Touch* touch) {
    if (touch->getId() != m_dragTouch) return;
    const Vec2 location = touch->getLocation();
    // Both points are converted before subtracting, so the container follows the finger even when
    // the view is scaled or rotated.
    const Vec2 delta = convertToNodeSpace(location) - convertToNodeSpace(m_dragLast);
    m_dragLast = location;
    const bool horizontal = m_direction == Direction::HORIZONTAL || m_direction == Direction::BOTH;
    const bool vertical = m_direction == Direction::VERTICAL || m_direction == Direction::BOTH;
    setInnerContainerPosition(m_inner->getPosition() + Vec2(horizontal ? delta.x : 0, vertical ? delta.y : 0));
}

void ScrollView::dragEnded(Touch* touch) {
    if (touch->getId() != m_dragTouch) return;
    // Cleared before the hook runs, so the same touch arriving by the other route does not end the
    // drag twice.
    m_dragTouch = -1;
    onDragEnded(m_dragStart, touch->getLocation());
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    dragBegan(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Layout::onTouchMoved(touch);
    dragMoved(touch);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Layout::onTouchEnded(touch);
    dragEnded(touch);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Layout::onTouchCancelled(touch);
    // A cancelled touch ends the drag like a lifted one, so a page view still settles on a page.
    dragEnded(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* /*sender*/, Touch* touch) {
    switch (type) {
    case TouchEventType::BEGAN:
        // A widget inside can reach beyond the view, so the touch must lie within the view and its
        // clipping parents to start a drag. Later events need no such test, as they are matched by
        // touch id.
        if (hitTest(touch->getLocation()) && isClippingParentContainsPoint(touch->getLocation())) dragBegan(touch);
        break;
    case TouchEventType::MOVED:
        dragMoved(touch);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        dragEnded(touch);
        break;
    }
}

} // namespace engine
