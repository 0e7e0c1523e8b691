// The status bar (lives and their timer, coins), the side buttons and their
// layout, and the starter-pack window.

#include "app/common/Helpers.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/Log.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/GamePiggyBankLayer.h"
#include "map/LevelLayer.h"
#include "map/Lives.h"
#include "map/PiggyBank.h"
#include "shop/ShopLayer.h"

#include <cstdio>

namespace {

constexpr int kTextFull = 2; // "Full"

// Level numbers on which a new starter-pack cycle starts.
constexpr int kPackCycleLevels[] = {15, 30, 60, 90};

// Side-button rows.
constexpr float kPiggyYWithRate = 159.72f, kPiggyY = 270;
// Heights from the top row down; updateButtomPos() fills them in order, so a hidden button leaves
// no gap.
constexpr float kColumnY[] = {245, 98, -37};

// The meaning of the pair is the caller's: minutes and seconds for the next life, hours and
// minutes for unlimited lives. Two digits are a minimum, so 100 is printed in full.
std::string clockText(int a, int b) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", a, b);
    return text;
}

// Loops frames `from` … `to` of the button timeline `layout` on `node`.
void loopButtonTimeline(engine::Node* node, const char* layout, int from, int to) {
    engine::RefPtr<engine::ActionTimeline> timeline = engine::CSLoader::createTimeline(layout);
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(from, to, true);
}

} // namespace

// --- lives --------------------------------------------------------------------------

void LevelLayer::startHeartUpdate() {
    // heartUpdate() adds its per-frame entry only when none is scheduled under this name. A
    // pending 60-second call left from unlimited lives would hold that place and could leave the
    // countdown standing still, so it is dropped first.
    unschedule("heartUpdate");
    heartUpdate(0);
}

// Reads the saved life count and time again, then redraws. With nothing saved the count defaults
// to the maximum, so a new player starts full.
void LevelLayer::onFlushHeart() {
    lastHeart = getDefaultInt("lastHeart", getMaxLives());
    lastHeartTime = getDefaultInt("lastHeartTime", 0);
    startHeartUpdate();
}

// Draws one of three states: a countdown while lives are below the maximum, the full label, or the
// unlimited sign with its time left. Each state sets the visibility of the parts it shares with
// the others, so they can follow one another in any order. It also sets its own next call: every
// frame for the countdown, none when full, one after a minute when unlimited.
void LevelLayer::heartUpdate(float /*dt*/) {
    const int maximum = getMaxLives();
    const LifeMark mark{lastHeart, lastHeartTime};
    const int now = getTimeSec();
    m_nLives = getLivesAt(mark, now, maximum);
    m_pUnlimited->setVisible(false);
    m_pLivesNum->setVisible(true);
    if (m_nLives < maximum) {
        m_pTxFull->setVisible(false);
        m_pNumTime->setVisible(true);
        m_pLivesNum->setString(std::to_string(m_nLives));
        const int next = getSecondsToNextLife(mark, now);
        // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, shown as "02:05".
        m_pNumTime->setString(clockText(next / 60, next % 60));
        // An interval of 0 means every frame. The test keeps the calls that come from this very
        // entry from scheduling it again.
        if (!isScheduled("heartUpdate")) schedule([this](float dt) { heartUpdate(dt); }, 0, "heartUpdate");
        return;
    }
    // Ends the per-frame countdown once lives are full, and frees the name for the one-shot call
    // below.
    unschedule("heartUpdate");
    m_pTxFull->setVisible(true);
    m_pNumTime->setVisible(false);
    m_pLivesNum->setString(std::to_string(maximum));
    if (!isUnlimitedLives()) return;
    m_pTxFull->setVisible(false);
    m_pLivesNum->setVisible(false);
    m_pNumTime->setVisible(true);
    m_pUnlimited->setVisible(true);
    const int left = getUnlimitedSecondsLeft();
    // Hours and minutes only: 5400 seconds give 1 and 1800 / 60 = 30, shown as "01:30".
    m_pNumTime->setString(clockText(left / 3600, left % 3600 / 60));
    // Seconds are not shown, so one call a minute is enough. It uses the countdown's name so that
    // startHeartUpdate() can cancel either.
    scheduleOnce([this](float dt) { heartUpdate(dt); }, 60, "heartUpdate");
}

// --- coins --------------------------------------------------------------------------

void LevelLayer::stepGoldCounter() {
    // The label is rebuilt only when step() reports true, which spares the text work on the other
    // calls.
    if (m_gold.step()) m_pGoldNum->setString(std::to_string(m_gold.shown()));
}

// --- side buttons -------------------------------------------------------------------

void LevelLayer::bindSideButtons() {
    m_pBtnAddLives->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        showBuyHeartLayer();
        for (int code : {kMsgPlacement2Hide, kMsgPlacement1Show, kMsgPlacement3Hide}) sendMesseageToAndroid(code);
    });
    m_pBtnAddGold->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        m_pShopLayer->show(ShopLayer::kCoinsPage);
    });

    // The rate button appears from level 9 on, and no longer once "rateclick" is stored as true.
    m_pGoodNode->setVisible(!getDefaultBool("rateclick") && m_nCurLevel > 8);
    loopButtonTimeline(m_pGoodNode, "node_btn_good.csb", 0, 105);
    m_pBtnGood->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        showEvaluateLayer();
    });

    m_pBtnPiggyBank->setVisible(getDefaultBool("bBiggyBankOpen"));
    m_pBtnPiggyBank->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        showPiggyBankLayer();
        // showPiggyBankLayer() only attaches the bank, so it is shown here; the pointer is still
        // null if there was no instance to attach.
        if (m_pPiggyBank) m_pPiggyBank->show(1);
    });

    m_pBtnRanking->addTouchEventListener([](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        sendMesseageToAndroid(kMsgRankingList);
    });

    setDefaultBool("bShowAsd", true);
    m_bShowAsd = true;
    loopButtonTimeline(m_pWatchNode, "node_btn_watch.csb", 0, 135);
    m_pBtnWatch->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        showFreeGift();
    });

    m_pBtnPlanetGift->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        showPlanetGiftLayer();
    });

    m_pBtnStarterPack->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        playSoundEffect("ButtonShow");
        showStarterPack();
    });
}

// Lays out the side buttons from their present visibility, so it has to run after that visibility
// has been set. The piggy bank's height depends on the rate button, the other three share the
// rows.
void LevelLayer::updateButtomPos() {
    m_pBtnPiggyBank->setPositionY(m_pGoodNode->isVisible() ? kPiggyYWithRate : kPiggyY);
    const bool starter = m_pStarterPackNode->isVisible();
    const bool video = m_pWatchNode->isVisible();
    const bool ranking = m_pBtnRanking->isVisible();
    const int shown = starter + video + ranking;
    // A single video or ranking button moves to the top row. The starter pack is left where it is,
    // being first in line for that row anyway.
    if (shown == 1 && !starter) {
        (video ? m_pWatchNode : static_cast<engine::Node*>(m_pBtnRanking))->setPositionY(kColumnY[0]);
    } else if (shown >= 2) {
        int row = 0;
        // With only video and ranking visible they get 245 and 98; with all three the rows are
        // 245, 98 and -37. The cast gives the list a single element type.
        for (engine::Node* button : {m_pStarterPackNode, m_pWatchNode, static_cast<engine::Node*>(m_pBtnRanking)})
            if (button->isVisible()) button->setPositionY(kColumnY[row++]);
    }
}

// The piggy content changes only on a result screen (another scene) and
// through the payout, which posts "updatePiggyBankState"; the label is
// refreshed then and at build.
void LevelLayer::updatePiggyLabel() {
    const int gold = getBiggyBankGold();
    // Skips the work when the amount has not changed. The first call therefore draws the label
    // only if m_nPiggyGold starts out different from the stored amount.
    if (gold == m_nPiggyGold) return;
    m_nPiggyGold = gold;
    if (gold < kPiggyBankCapacity) {
        m_pPiggyRedCircle->setVisible(false);
        // The full label may have left its own scale on the text, so a number sets it back to 1.
        m_pPiggyGold->setScale(1);
        m_pPiggyGold->setString(std::to_string(gold));
        return;
    }
    // Font and text are set before measuring, because the size depends on both.
    m_pPiggyGold->setFontName(I18N::getBodyFont(I18N::LanguageId));
    m_pPiggyGold->setString(I18N::getText(kTextFull, I18N::LanguageId));
    const engine::Size size = m_pPiggyGold->getContentSize();
    // Fits the word into 65 by 26 by taking the smaller ratio: a text of 130 by 26 gives 0.5 and
    // 1, so it is halved. Small texts are enlarged the same way. The test avoids dividing by zero.
    if (size.width > 0 && size.height > 0) m_pPiggyGold->setScale(std::min(65 / size.width, 26 / size.height));
    m_pPiggyRedCircle->setVisible(true);
}

// --- starter pack ---------------------------------------------------------------------

void LevelLayer::initStarterPack() {
    lastPackTime = getDefaultInt("lastPackTime");
    loopButtonTimeline(m_pStarterPackNode, "node_btn_starter_pack.csb", 0, 60);
    const int now = getTimeSec();
    const bool cycleLevel = std::find(std::begin(kPackCycleLevels), std::end(kPackCycleLevels), m_nCurLevel) !=
                            std::end(kPackCycleLevels);
    bool shown = false;
    // One of the listed levels, or no stored first showing, begins a new cycle: both times become
    // now and a full window opens.
    if (cycleLevel || getDefaultInt("first_show") == 0) {
        setDefaultInt("first_show", now);
        setDefaultInt("lastPackTime", now);
        lastPackTime = now;
        shown = true;
    } else if (static_cast<long long>(now) - getDefaultInt("first_show") <= kPackCycleSeconds &&
               static_cast<long long>(now) - lastPackTime >= kPackRestartSeconds) {
        // Still inside the cycle and long enough after the last window: another window opens, but
        // "first_show" stays, so the cycle itself is not prolonged.
        setDefaultInt("lastPackTime", now);
        lastPackTime = now;
        shown = true;
    } else {
        // Otherwise only a window that is still running is shown. If the clock was set back, the
        // difference is negative and the button stays hidden.
        const long long since = static_cast<long long>(now) - lastPackTime;
        shown = since > 0 && since <= kPackWindowSeconds;
    }
    m_pStarterPackNode->setVisible(shown);
    if (!shown) return;
    // Fills in the time at once, so the label is right before the first scheduled update.
    showPackTime(kPackWindowSeconds - (now - lastPackTime));
    schedule([this](float dt) { packUpdate(dt); }, 0, "packUpdate");
}

void LevelLayer::packUpdate(float /*dt*/) {
    const long long since = static_cast<long long>(getTimeSec()) - lastPackTime;
    // The extra second lets the label stand at 00:00:00 before the button disappears; after that
    // the update unschedules itself.
    if (since < kPackWindowSeconds + 1) {
        m_pStarterPackNode->setVisible(true);
        showPackTime(static_cast<int>(kPackWindowSeconds - since));
        return;
    }
    m_pStarterPackNode->setVisible(false);
    m_pStarterPackNum->setString("00:00:00");
    unschedule("packUpdate");
}

// 3725 seconds give 1, then 125 / 60 = 2, then 5, shown as "01:02:05". Called every frame, so the
// label is set only when the text differs, about once a second.
void LevelLayer::showPackTime(int secondsLeft) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", secondsLeft / 3600, secondsLeft % 3600 / 60, secondsLeft % 60);
    if (m_pStarterPackNum->getString() != text) m_pStarterPackNum->setString(text);
}
