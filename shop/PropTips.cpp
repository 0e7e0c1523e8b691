/*
 * Shows a short animated tip for a purchased bundle and takes touches while it is up. Two flags
 * carry the state: one says the tip is shown, the other that a touch may close it. Timeline
 * callbacks move them on, so the animation itself decides when touches begin to close the tip and
 * when they pass through again.
 */
#include "shop/PropTips.h"

#include "app/common/LayoutWidget.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/CSLoader.h"

#include <cstring>

namespace {

// The picture and the label of each kind 1 … 6, as indices into
// PropTips::kWidgetNames.
struct KindWidgets {
    size_t picture;
    size_t label;
};
constexpr size_t kX3 = 5, kX10 = 6;
// Row kind - 1 belongs to a kind. Kind 5 takes row 4, which is {2, 5}: the "3_reshfuffles" picture
// with the "x3" label. Reordering kWidgetNames would silently change these pairs.
constexpr std::array<KindWidgets, 6> kKinds = {{
    {1, kX10}, // ten jokers
    {3, kX10}, // ten shuffles
    {4, kX10}, // ten undos, on the undo picture
    {0, kX3},  // three jokers
    {2, kX3},  // three shuffles
    {4, kX3},  // three undos
}};

} // namespace

bool PropTips::init() {
    if (!Layer::init()) return false;
    setName("PropTips");
    engine::RefPtr<engine::Node> root = engine::CSLoader::createNode(kLayoutName);
    addChild(root);
    m_pTimeline = engine::CSLoader::createTimeline(kLayoutName);
    root->runAction(m_pTimeline);
    m_pTimeline->gotoFrameAndPause(0);
    engine::Node* tips = findLayoutWidget<engine::Node>(root, "shop_tips1", kLayoutName);
    for (size_t i = 0; i < kWidgetNames.size(); ++i) {
        m_apWidgets[i] = findLayoutWidget<engine::Node>(tips, kWidgetNames[i], kLayoutName);
        if (!m_apWidgets[i]) return false;
    }
    m_pTimeline->addFrameEndCallFunc(kClosableFrame, "closable", [this] {
        if (m_bShown) m_bCanClose = true;
    });
    // Both a full run and an early close finish on this frame, so this one callback ends either.
    m_pTimeline->addFrameEndCallFunc(kEndFrame, "end", [this] { m_bShown = m_bCanClose = false; });

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // Returning false lets the touch go on to what lies behind. A touch before the closable
        // frame, or during the fade-out, is still taken but closes nothing.
        if (!m_bShown) return false;
        if (m_bCanClose) hide();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void PropTips::show(int kind) {
    // Clears whatever the previous kind left visible before the new pair is turned on.
    for (engine::Node* widget : m_apWidgets) widget->setVisible(false);
    if (kind >= 1 && kind <= static_cast<int>(kKinds.size())) {
        m_apWidgets[kKinds[kind - 1].picture]->setVisible(true);
        m_apWidgets[kKinds[kind - 1].label]->setVisible(true);
    }
    m_nKind = kind;
    m_bShown = true;
    m_bCanClose = false;
    m_pTimeline->gotoFrameAndPlay(0, kEndFrame, false);
}

void PropTips::hide() {
    // One touch closes it; the fade-out is not restarted by the next.
    m_bCanClose = false;
    // The shown flag stays set here, so touches remain blocked until the end frame. Starting at
    // 155 also skips frame 30, whose callback would allow closing again.
    m_pTimeline->gotoFrameAndPlay(kCloseStartFrame, kEndFrame, false);
}

engine::Node* PropTips::getWidget(const char* name) const {
    for (size_t i = 0; i < kWidgetNames.size(); ++i)
        if (std::strcmp(kWidgetNames[i], name) == 0) return m_apWidgets[i];
    return nullptr;
}
