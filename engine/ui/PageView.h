#pragma once
// Pages side by side, one view wide each, scrolled horizontally. A drag that
// lifts more than the scroll threshold away from where it began turns to the
// next or previous page; a shorter one slides back. The current page index
// changes when a turn starts, and the TURNING listener hears it then.

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace engine {

class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;
    static constexpr float kTurnTime = 0.3f;

    static RefPtr<PageView> create() { return makeRef<PageView>(); }
    bool init() override;

    // A page of zero size takes the view's size.
    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<RefPtr<Widget>>& getPages() const { return m_pages; }
    // Null when out of range.
    Widget* getPage(int index) const;

    // -1 while there are no pages.
    int getCurrentPageIndex() const { return m_current; }
    // Jumps (no animation); out-of-range indices are clamped.
    void setCurrentPageIndex(int index);
    // Slides to the page over `time` seconds; clamped like the jump.
    void scrollToPage(int index, float time = kTurnTime);

    // Drag distance that turns a page; 0 (the default) means half the view's width.
    void setCustomScrollThreshold(float distance) { m_threshold = distance; }
    float getCustomScrollThreshold() const { return m_threshold; }

    void addEventListener(EventCallback callback) { m_listener = std::move(callback); }

    void setContentSize(Size size) override;

protected:
    void onDragEnded(Vec2 dragStartWorld, Vec2 dragEndWorld) override;

private:
    void layoutPages();
    void turnTo(int index, float time);

    std::vector<RefPtr<Widget>> m_pages;
    int m_current = -1;
    float m_threshold = 0;
    EventCallback m_listener;
};

} // namespace engine
