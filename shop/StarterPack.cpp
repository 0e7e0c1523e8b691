/*
 * Runs the timed starter offer from opening to removal. show opens the dialog and schedules
 * packUpdate, which recomputes the time left from the clock and calls hide when the window has
 * passed. hide stops the countdown and, after a delay, lets requestRemoval hand the offer to its
 * parent. Buying just sends a request to the host and changes nothing in the offer.
 */
#include "shop/StarterPack.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"
#include "shop/ShopCatalogue.h"
#include "shop/StarterPackOwner.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kPackUpdateKey = "packUpdate";

} // namespace

double StarterPack::s_fPackTime = 0;

bool StarterPack::init() {
    if (!Layer::init()) return false;
    setName("StarterPack");
    engine::Node* root = loadDialogLayout(kLayoutName);
    engine::Node* action = findLayoutChild<engine::Node>(root, "action_node", kLayoutName);
    m_pBtnClose = findLayoutChild<engine::Button>(action, "btn_close", kLayoutName);
    m_pBtnBuy = findLayoutChild<engine::Button>(action, "btn_buy", kLayoutName);
    m_pTextBuy = findLayoutChild<engine::Text>(m_pBtnBuy, "text", kLayoutName);
    m_pTextLeftTime = findLayoutChild<engine::Text>(action, "text_left_time", kLayoutName);
    m_pGoldNum = findLayoutChild<engine::Text>(action, "gold_num", kLayoutName);
    m_pTextTitle = findLayoutChild<engine::Text>(action, "text_title", kLayoutName);
    m_pTextNoAds = findLayoutChild<engine::Text>(action, "text_noads", kLayoutName);
    if (!m_pBtnClose || !m_pTextBuy || !m_pTextLeftTime || !m_pGoldNum || !m_pTextTitle || !m_pTextNoAds)
        return false;
    m_pGoldNum->setString(std::to_string(shop::kStarterOfferCoins));
    m_pBtnBuy->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnBuyTouch(sender, type); });
    m_pBtnClose->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnCloseTouch(sender, type); });

    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { onChangeLanguage(this); });
    return true;
}

void StarterPack::show() {
    openDialog(0, kOpenEndFrame);
    showButtonAni(m_pBtnClose, getTimeline(), kOpenEndFrame, kLoopEndFrame);
    // An interval of 0 runs the countdown every frame; the key is what hide and packUpdate use to
    // stop it.
    schedule([this](float dt) { packUpdate(dt); }, 0, kPackUpdateKey);
}

void StarterPack::hide() {
    // closeDialog fails when the offer is not open, so a second hide during the closing animation
    // neither restarts it nor queues another removal.
    if (!closeDialog(kCloseStartFrame, kCloseEndFrame)) return;
    unschedule(kPackUpdateKey);
    // The loop may still be waiting to start; it must not replace the closing.
    stopButtonAni(m_pBtnClose);
    // Queued after stopButtonAni, which works on the same button, so that call cannot cancel the
    // removal.
    m_pBtnClose->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay),
                                                    engine::CallFunc::create([this] { requestRemoval(); })));
}

void StarterPack::packUpdate(float dt) {
    const int window = LevelLayer::kPackWindowSeconds;
    // Widened before the subtraction, so the difference is not computed in int.
    const long long elapsed = static_cast<long long>(getTimeSec()) - LevelLayer::lastPackTime;
    // The comparison is strict: with the window of 115200 s, an elapsed 115200 still shows zero
    // seconds left, and 115201 closes the offer.
    if (elapsed > window) {
        m_pTextLeftTime->setString(formatLeftTime(0, 0));
        // hide unschedules too, but not when it returns early; stopping here ends the countdown in
        // either case.
        unschedule(kPackUpdateKey);
        hide();
        return;
    }
    s_fPackTime += dt;
    // A clock set back before the window's start shows the whole window.
    const int remaining = static_cast<int>(std::min<long long>(window, window - elapsed));
    // This field comes from summed frame time, not from the clock, so it does not change in step
    // with the seconds. It falls from 99 to 0: a sum of 12.25 s gives 12250, then 250, then 25,
    // and shows 74.
    const int hundredths = 99 - (static_cast<long long>(s_fPackTime * 1000) % 1000) / 10;
    m_pTextLeftTime->setString(formatLeftTime(remaining, hundredths));
}

std::string StarterPack::formatLeftTime(int remaining, int hundredths) {
    char text[32];
    // Hours are not split into days, so the full window reads 32:00:00, and 3661 s reads 01:01:01
    // before the hundredths.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", remaining / 3600, remaining % 3600 / 60, remaining % 60,
                  hundredths);
    return text;
}

void StarterPack::requestRemoval() {
    // The parent is looked up when the delay has run, not when closing starts. The owner's call
    // can release the offer, so no member may be used after it.
    if (auto* owner = dynamic_cast<StarterPackOwner*>(getParent())) {
        owner->removeStarterPack();
    } else {
        DialogLayer::requestRemoval();
    }
}

void StarterPack::loadText() {
    m_pTextTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    m_pTextNoAds->setFontName(I18N::getBodyFont(I18N::LanguageId));
    m_pTextBuy->setFontName(I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(m_pTextTitle, kTextTitle);
    setTextStringAndScale(m_pTextNoAds, kTextNoAds);
    setTextStringAndScale(m_pTextBuy, kTextBuy);
}

void StarterPack::onChangeLanguage(engine::Ref* /*sender*/) { loadText(); }

void StarterPack::onBtnBuyTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgBuyProduct + shop::kProductStarterOffer);
}

void StarterPack::onBtnCloseTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    hide();
}
