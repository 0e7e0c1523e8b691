/*
 * Builds the buy panel from its layout, fills in its texts and plays its opening and closing.
 * init() finds the widgets and sends both buttons' touches to the owning table, which then calls
 * show() and hide(). The table's own flag, not this layer's visibility, decides whether touches
 * are swallowed. Hiding is delayed until the closing frames have run, so show() has to cancel a
 * hiding that is still waiting.
 */
#include "table/play/AddReserveLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "table/GameLayer.h"

#include <string>

using namespace engine;

namespace {

// Tag of the hiding after the closing frames.
constexpr int kHidingTag = 8803;

// Title and description text ids of the two offers.
constexpr int kTurnoverTitle = 58, kTurnoverDescription = 59;
constexpr int kReserveTitle = 60, kReserveDescription = 61;

// A label missing from the offer is skipped, so it doesn't stop the panel from being built.
void loadOffer(Node* offer, int title, int description) {
    auto* titleText = dynamic_cast<Text*>(offer->getChildByName("text_title"));
    auto* descriptionText = dynamic_cast<Text*>(offer->getChildByName("text_des"));
    if (titleText) {
        titleText->setFontName(I18N::getTitleFont(I18N::LanguageId));
        setTextStringAndScale(titleText, title);
    }
    if (descriptionText) {
        descriptionText->setFontName(I18N::getBodyFont(I18N::LanguageId));
        setTextStringAndScale(descriptionText, description);
    }
}

} // namespace

bool AddReserveLayer::init(GameLayer* owner) {
    if (!Layer::init()) return false;
    setName("AddReserveLayer");
    m_pOwner = owner;
    Node* root = loadDialogLayout(kLayoutName);

    m_pActionNode = findLayoutChild<Node>(root, "action_node", kLayoutName);
    m_pTurnover = findLayoutChild<Node>(m_pActionNode, "turnover", kLayoutName);
    m_pReserve = findLayoutChild<Node>(m_pActionNode, "reserve", kLayoutName);
    m_pJoker = findLayoutChild<Node>(m_pActionNode, "joker", kLayoutName);
    m_pBtnBuy = findLayoutChild<Button>(m_pActionNode, "btn_buy", kLayoutName);
    m_pBtnClose = findLayoutChild<Button>(m_pActionNode, "btn_close", kLayoutName);
    m_pNumPrice = findLayoutChild<Text>(m_pBtnBuy, "num", kLayoutName);
    // The later methods use these widgets without checking them, so a missing one makes init()
    // fail here.
    if (!m_pTurnover || !m_pReserve || !m_pJoker || !m_pBtnBuy || !m_pBtnClose || !m_pNumPrice) return false;

    m_pBtnBuy->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { m_pOwner->onBtnBuyAddReserveTouch(sender, type); });
    m_pBtnClose->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { m_pOwner->onBtnCloseAddReserveNodeTouch(sender, type); });

    // Needs both offer nodes, so it runs after the check above. The observer repeats it when the
    // language changes.
    loadText();
    NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    setVisible(false);
    return true;
}

void AddReserveLayer::show(int type, int price) {
    // If the panel reopens while it is closing, the old hiding would otherwise make it vanish
    // during its opening.
    stopActionByTag(kHidingTag);
    setVisible(true);
    markWindowOpened();
    // All offers go off first, so the one from an earlier call can't stay visible. The joker offer
    // is not turned on here.
    for (Node* offer : {m_pTurnover, m_pReserve, m_pJoker}) offer->setVisible(false);
    (type == kTurnover ? m_pTurnover : m_pReserve)->setVisible(true);
    m_pNumPrice->setString(std::to_string(price));
    getTimeline()->gotoFrameAndPlay(0, kOpenEndFrame, false);
}

void AddReserveLayer::hide() {
    getTimeline()->gotoFrameAndPlay(kCloseStartFrame, kCloseEndFrame, false);
    // 20 frames at 60 a second: the panel turns invisible after about 0.33 s.
    RefPtr<Action> hiding =
        Sequence::create(DelayTime::create((kCloseEndFrame - kCloseStartFrame) / 60.0f), Hide::create());
    hiding->setTag(kHidingTag);
    runAction(hiding);
}

void AddReserveLayer::loadText() {
    loadOffer(m_pTurnover, kTurnoverTitle, kTurnoverDescription);
    loadOffer(m_pReserve, kReserveTitle, kReserveDescription);
}

Node* AddReserveLayer::getOffer(const char* name) const { return m_pActionNode->getChildByName(name); }

// The table clears its flag before it calls hide(), so touches pass through while the closing
// frames still play.
bool AddReserveLayer::swallowsTouches() const { return m_pOwner->isAddReserveShown(); }
