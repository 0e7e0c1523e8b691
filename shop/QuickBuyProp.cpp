/*
 * Sells a single shuffle or joker for coins and asks for it to be used straight away. The type
 * given to show is kept in m_nType and later decides the price, the stored counter and the
 * notification, so a purchase always follows a show. Opening and closing also tell the host which
 * placements to show or hide. A purchase that cannot be paid leaves the dialog open; a successful
 * one closes it.
 */
#include "shop/QuickBuyProp.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "shop/ShopLayer.h"

#include <climits>
#include <string>

namespace {

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

// Fills one booster's panel. The casts are not checked here: init rejects a layout whose panels
// lack either text, and must do so before loadText first runs.
void loadPanel(engine::Node* panel, int title, int description) {
    auto* titleText = dynamic_cast<engine::Text*>(panel->getChildByName("text_title"));
    auto* descriptionText = dynamic_cast<engine::Text*>(panel->getChildByName("text_des"));
    titleText->setFontName(I18N::getTitleFont(I18N::LanguageId));
    setTextStringAndScale(titleText, title);
    descriptionText->setFontName(I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(descriptionText, description);
}

} // namespace

bool QuickBuyProp::init() {
    if (!Layer::init()) return false;
    setName("QuickBuyProp");
    engine::Node* root = loadDialogLayout(kLayoutName);
    engine::Node* action = findLayoutChild<engine::Node>(root, "action_node", kLayoutName);
    m_pShuffle = findLayoutChild<engine::Node>(action, "shuffle", kLayoutName);
    m_pJoker = findLayoutChild<engine::Node>(action, "joker", kLayoutName);
    auto* turnover = findLayoutChild<engine::Node>(action, "turnover", kLayoutName);
    auto* reserve = findLayoutChild<engine::Node>(action, "reserve", kLayoutName);
    m_pBtnBuy = findLayoutChild<engine::Button>(action, "btn_buy", kLayoutName);
    m_pBtnClose = findLayoutChild<engine::Button>(action, "btn_close", kLayoutName);
    m_pNumPrice = findLayoutChild<engine::Text>(m_pBtnBuy, "num", kLayoutName);
    if (!m_pShuffle || !m_pJoker || !turnover || !reserve || !m_pBtnClose || !m_pNumPrice) return false;
    for (engine::Node* panel : {m_pShuffle, m_pJoker}) {
        if (!findLayoutChild<engine::Text>(panel, "text_title", kLayoutName) ||
            !findLayoutChild<engine::Text>(panel, "text_des", kLayoutName))
            return false;
    }
    // These two panels stay hidden for good, since show switches only between the shuffle and
    // joker panels.
    turnover->setVisible(false);
    reserve->setVisible(false);
    m_pBtnBuy->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnBuyTouch(sender, type); });
    m_pBtnClose->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnCloseTouch(sender, type); });

    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { onChangeLanguage(this); });
    setVisible(false);
    return true;
}

void QuickBuyProp::show(int type) {
    // The type is also the index into m_anPrice, so an unknown one is turned away first. Nothing
    // has changed by then: no message is sent and the earlier type is kept.
    if (type != kShuffle && type != kJoker) {
        engine::log("quick buy: no booster of type %d", type);
        return;
    }
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement3Show);
    m_nType = type;
    m_pNumPrice->setString(std::to_string(m_anPrice[type]));
    // Exactly one of the two panels is visible after this, whichever was shown last time.
    m_pShuffle->setVisible(type == kShuffle);
    m_pJoker->setVisible(type == kJoker);
    openDialog(0, kOpenEndFrame);
}

void QuickBuyProp::hide() {
    // Without this test, a call on a closed dialog would still send the host its hide messages.
    if (!isShown()) return;
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    // All three placements are hidden on closing, although show turns on only the third.
    sendMesseageToAndroid(kMsgPlacement3Hide);
    closeDialog(kCloseStartFrame, kCloseEndFrame);
}

void QuickBuyProp::loadText() {
    loadPanel(m_pShuffle, kTextShuffleTitle, kTextShuffleDes);
    loadPanel(m_pJoker, kTextJokerTitle, kTextJokerDes);
}

void QuickBuyProp::onChangeLanguage(engine::Ref* /*sender*/) { loadText(); }

void QuickBuyProp::onBtnBuyTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED || !isShown()) return;
    // Any type other than shuffle means joker here, which holds because show admits just those
    // two.
    const char* key = m_nType == kShuffle ? "shuffleprop" : "jokerprop";
    {
        // The coins and the booster are stored together, or neither is.
        engine::UserDefault::Transaction purchase;
        // Returning here leaves the block without a commit, so the booster count is untouched and
        // the player can still close the dialog or try again.
        if (!ShopLayer::paygold(m_anPrice[m_nType])) {
            playSoundEffect("CantPick");
            return;
        }
        playSoundEffect("buy_items");
        const int stock = getDefaultInt(key);
        // A count of 2 becomes 3, while one already at INT_MAX stays there, because adding to it
        // would overflow.
        setDefaultInt(key, stock == INT_MAX ? stock : stock + 1);
        purchase.commit();
    }
    // Posted after the transaction's block has ended, so observers that read the store find the
    // finished purchase. The general refresh goes out before the request to use the booster.
    post(Notifications::kPropFlush);
    post(m_nType == kShuffle ? Notifications::kUseShuffleProp : Notifications::kUseJokerProp);
    hide();
}

void QuickBuyProp::onBtnCloseTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    // Closing this way spends nothing and posts no request to use a booster.
    hide();
}
