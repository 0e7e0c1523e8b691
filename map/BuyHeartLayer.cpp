/*
 * Shows the countdown to the next life and sells three life items. show starts a timer that
 * recomputes the lives from LevelLayer's lastHeart and lastHeartTime and stops itself once they
 * are full. onBtnItemTouch charges through ShopLayer, applies the item and calls hide, which stops
 * the timer and schedules the removal that ends in requestRemoval. The price, button and text
 * arrays share one index, which is also the button's tag.
 */
#include "map/BuyHeartLayer.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"
#include "map/Lives.h"
#include "shop/ShopLayer.h"

#include <cstdio>
#include <string>

using engine::Widget;

namespace {

constexpr int kTextTitle = 29, kTextFull = 94, kTextNext = 31;
constexpr int kItemTexts[] = {91, 92, 93};
constexpr int kMostLives = 7;
constexpr engine::Color3B kWhite{255, 255, 255}, kGrey{128, 128, 128};

} // namespace

bool BuyHeartLayer::init(LevelLayer* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("BuyHeartLayer");
    m_pOwner = owner;
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    engine::Node* panel = findLayoutWidget<engine::Node>(root, "buy_lives", L);
    m_pTime = findLayoutWidget<engine::Text>(panel, "num_time", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(panel, "btn_close", L);
    m_pTitle = findLayoutWidget<engine::Text>(panel, "text_title", L);
    m_pNextText = findLayoutWidget<engine::Text>(panel, "text_next", L);
    if (!m_pTime || !m_pBtnClose || !m_pTitle || !m_pNextText) return false;
    m_pFullText = findLayoutChild<engine::Text>(panel, "text_des", L);
    for (int tag = 0; tag < 3; ++tag) {
        engine::Node* item = findLayoutWidget<engine::Node>(panel, "item" + std::to_string(tag + 1), L);
        m_apItems[tag] = findLayoutWidget<engine::Button>(item, "btn", L);
        m_apPrices[tag] = findLayoutWidget<engine::Text>(m_apItems[tag], "num", L);
        m_apItemTexts[tag] = findLayoutWidget<engine::Text>(item, "text_des", L);
        if (!m_apItems[tag] || !m_apPrices[tag] || !m_apItemTexts[tag]) return false;
        // onBtnItemTouch tells the items apart by this tag alone.
        m_apItems[tag]->setTag(tag);
        m_apPrices[tag]->setString(std::to_string(kPrices[tag]));
        m_apItems[tag]->addTouchEventListener(
            [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnItemTouch(sender, type); });
    }
    if (!m_pFullText) return false;
    m_pFullText->setVisible(false);
    m_pBtnClose->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnCloseTouch(sender, type); });

    // The slot item is on below 7 slots, the unlimited item only while no unlimited period runs.
    // The refill item is left to timerUpdate, which show calls.
    enableItem(1, getMaxLives() < kMostLives);
    enableItem(2, !isUnlimitedLives());
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void BuyHeartLayer::loadText() {
    const int language = I18N::LanguageId;
    m_pTitle->setFontName(I18N::getTitleFont(language));
    setTextStringAndScale(m_pTitle, kTextTitle);
    m_pFullText->setFontName(I18N::getBodyFont(language));
    setTextStringAndScale(m_pFullText, kTextFull);
    m_pNextText->setFontName(I18N::getBodyFont(language));
    setTextStringAndScale(m_pNextText, kTextNext);
    for (int tag = 0; tag < 3; ++tag) {
        m_apItemTexts[tag]->setFontName(I18N::getBodyFont(language));
        setTextStringAndScale(m_apItemTexts[tag], kItemTexts[tag]);
    }
}

void BuyHeartLayer::enableItem(int tag, bool on) {
    m_apItems[tag]->setEnabled(on);
    m_apPrices[tag]->setColor(on ? kWhite : kGrey);
}

// The running flag keeps a repeated show from scheduling a second timer. The stored life count is
// read again, with a full set as the default when nothing is stored.
void BuyHeartLayer::show() {
    openDialog(0, kOpenEndFrame);
    if (!m_bTimerRunning) {
        m_bTimerRunning = true;
        m_bFull = false;
        LevelLayer::lastHeart = getDefaultInt("lastHeart", getMaxLives());
        schedule([this](float dt) { timerUpdate(dt); }, 0, "timerUpdate");
        // Fills in the countdown at once instead of waiting for the first tick. It must follow
        // schedule: with full lives this call unschedules the timer and clears the flag, which
        // would be undone if the scheduling came after it.
        timerUpdate(0);
    }
    showButtonAni(m_pBtnClose, getTimeline(), kOpenEndFrame, kCloseLoopEndFrame);
}

// Derives everything from the stored mark and the current time, and writes neither lastHeart nor
// lastHeartTime. While lives are missing it keeps the countdown visible and the refill on sale; at
// the maximum it swaps the countdown for the full text and ends the timer.
void BuyHeartLayer::timerUpdate(float) {
    const LifeMark mark{LevelLayer::lastHeart, LevelLayer::lastHeartTime};
    const int now = getTimeSec();
    if (getLivesAt(mark, now, getMaxLives()) < getMaxLives()) {
        m_pFullText->setVisible(false);
        m_pTime->setVisible(true);
        m_pNextText->setVisible(true);
        enableItem(0, true);
        const int next = getSecondsToNextLife(mark, now);
        char text[16];
        // Minutes and seconds: 754 seconds left gives 754 / 60 = 12 and 754 % 60 = 34, shown as
        // 12:34.
        std::snprintf(text, sizeof text, "%02d:%02d", next / 60, next % 60);
        m_pTime->setString(text);
        return;
    }
    m_pTime->setString("00:00");
    unschedule("timerUpdate");
    m_bTimerRunning = false;
    // Makes a refill tap return without charging. show clears it again when it restarts the timer.
    m_bFull = true;
    enableItem(0, false);
    m_pTime->setVisible(false);
    m_pNextText->setVisible(false);
    m_pFullText->setVisible(true);
}

// Completed purchases return from their case with their own sound. A refused one breaks out of the
// switch to the plain button sound at the end and leaves the dialog open.
void BuyHeartLayer::onBtnItemTouch(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (button == nullptr) return;
    switch (button->getTag()) {
    case 0:
        if (m_bFull) return;
        if (!ShopLayer::paygold(kPrices[0])) break;
        playSoundEffect("buy_items");
        refillLives();
        hide();
        return;
    case 1: {
        // The limit is tested first, so at 7 slots paygold is not called and nothing is charged.
        // With 6 slots, 6 <= 6 passes, 199 coins are asked for and the maximum becomes 7.
        const bool bought = getMaxLivesFromDefaut() <= kMostLives - 1 && ShopLayer::paygold(kPrices[1]);
        if (bought) {
            playSoundEffect("buy_items");
            setMaxLives(getMaxLives() + 1);
            refillLives();
            // Read after setMaxLives, so the mark holds the raised maximum and not the old one.
            LevelLayer::lastHeart = getMaxLives();
        }
        // Runs after a refused purchase too, so an item tapped at the limit is greyed out as well.
        if (getMaxLives() >= kMostLives) enableItem(1, false);
        if (!bought) break;
        hide();
        return;
    }
    case 2:
        // A running unlimited period stops the purchase before paygold, so a second day cannot be
        // charged on top of it.
        if (isUnlimitedLives() || !ShopLayer::paygold(kPrices[2])) break;
        savetUnlimitedStartTime();
        enableItem(2, false);
        playSoundEffect("buy_items");
        refillLives();
        hide();
        return;
    default: return;
    }
    playSoundEffect("Button");
}

void BuyHeartLayer::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    hide();
}

// The shown check makes a second call harmless: the host message and the removal are issued once
// per closing. Clearing the timer flag lets a later show schedule the countdown again.
void BuyHeartLayer::hide() {
    if (!isShown()) return;
    if (m_bTimerRunning) {
        unschedule("timerUpdate");
        m_bTimerRunning = false;
    }
    stopButtonAni(m_pBtnClose);
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    scheduleRemoval();
}

void BuyHeartLayer::requestRemoval() { m_pOwner->removeBuyHeartLayer(); }
