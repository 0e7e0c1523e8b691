/*
 * Lays pages out in a row inside the scroll view's inner container and shows one by moving that
 * container to minus the index times the view's width. Changes to the pages or the view's size go
 * through layoutPages, which places everything again and jumps to the current page. Drags and
 * scrollToPage meet in turnTo, which slides and notifies the listener.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {

bool PageView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::HORIZONTAL);
    return true;
}

void PageView::addPage(Widget* page) { insertPage(page, static_cast<int>(m_pages.size())); }

void PageView::insertPage(Widget* page, int index) {
    if (!page) return;
    // A widget can be a page only once; adding it again does not move it.
    if (std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end()) return;
    if (page->getContentSize() == Size()) page->setContentSize(getContentSize());
    index = std::clamp(index, 0, static_cast<int>(m_pages.size()));
    m_pages.insert(m_pages.begin() + index, page);
    ScrollView::addChild(page, 0);
    if (m_current < 0) m_current = 0;
    layoutPages();
}

void PageView::removePageAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
    RefPtr<Widget> page = m_pages[index];
    m_pages.erase(m_pages.begin() + index);
    page->removeFromParent();
    // Keeps the index in range after the last page goes, and back at -1 when none are left.
    m_current = m_pages.empty() ? -1 : std::min(m_current, static_cast<int>(m_pages.size()) - 1);
    layoutPages();
}

void PageView::removeAllPages() {
    for (auto& page : m_pages) page->removeFromParent();
    m_pages.clear();
    m_current = -1;
    layoutPages();
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[index].get() : nullptr;
}

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::layoutPages() {
    const Size view = getContentSize();
    for (size_t i = 0; i < m_pages.size(); ++i) {
        Widget* page = m_pages[i].get();
        const Size s = page->getContentSize();
        const Vec2 a = page->getAnchorPoint();
        // Offsets by the anchor so the page's lower left corner lands on its slot: page 1, 400
        // wide with anchor 0.5 in a 400 wide view, gets x = 600.
        page->setPosition(view.width * static_cast<float>(i) + a.x * s.width, a.y * s.height);
    }
    // The inner size must be set before the position, which is clamped against it.
    setInnerContainerSize({view.width * static_cast<float>(std::max<size_t>(m_pages.size(), 1)), view.height});
    stopAutoScroll();
    setInnerContainerPosition({-view.width * static_cast<float>(std::max(m_current, 0)), 0});
}

void PageView::setCurrentPageIndex(int index) {
    if (m_pages.empty()) return;
    m_current = std::clamp(index, 0, static_cast<int>(m_pages.size()) - 1);
    stopAutoScroll();
    setInnerContainerPosition({-getContentSize().width * static_cast<float>(m_current), 0});
}

void PageView::scrollToPage(int index, float time) {
    if (m_pages.empty()) return;
    turnTo(std::clamp(index, 0, static_cast<int>(m_pages.size()) - 1), time);
}

void PageView::turnTo(int index, float time) {
    const bool changed = index != m_current;
    // Set before the callback runs, so the listener already reads the new index.
    m_current = index;
    startAutoScroll({-getContentSize().width * static_cast<float>(index), 0}, time, true);
    if (changed && m_listener) {
        EventCallback callback = m_listener; // the listener may replace itself
        callback(this, EventType::TURNING);
    }
}

void PageView::onDragEnded(Vec2 dragStartWorld, Vec2 dragEndWorld) {
    if (m_pages.empty()) return;
    // Measured in the view's own units, like the threshold. In a view 400 wide, a move of -250
    // passes the default 200 and turns to the next page; -150 slides back.
    const float moved = convertToNodeSpace(dragEndWorld).x - convertToNodeSpace(dragStartWorld).x;
    const float threshold = m_threshold > 0 ? m_threshold : getContentSize().width / 2;
    int target = m_current;
    if (moved < -threshold) ++target;
    if (moved > threshold) --target;
    turnTo(std::clamp(target, 0, static_cast<int>(m_pages.size()) - 1), kTurnTime);
}

} // namespace engine
