/*
 * Presents the stored piggy-bank gold and lets the player ask to buy it. The object is reused:
 * init binds the widgets once, InitActAction readies it for the scene that takes over, and each
 * show rebuilds the visible state from the stored gold. Collect only sends a purchase request; the
 * display changes when updatePiggyBankState is called. Closing plays its frames and posts a
 * notification after a delay, from a tagged action that reopening or a change of scene cancels.
 */
#include "map/GamePiggyBankLayer.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/LoadSkeleton.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/PiggyBank.h"

#include <algorithm>
#include <string>
#include <utility>

using engine::Widget;

namespace {

constexpr int kTextTitle = 106, kTextFull = 107, kTextGather = 108, kTextCanBuy = 109, kTextGot = 110,
              kTextFirstIndro = 111, kTextCollect = 43;
// "Collect" fits 210 × 46.
constexpr float kCollectBoxWidth = 210, kCollectBoxHeight = 46;
constexpr float kFigureScale = 0.95f;
constexpr engine::Vec2 kFigurePos{0, -150};
// Marks the delayed close notification, so that InitActAction and show can find it and stop it.
constexpr int kCloseTag = 7701;

} // namespace

bool GamePiggyBankLayer::init() {
    if (!Layer::init()) return false;
    setName("GamePiggyBankLayer");
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    engine::Node* game = findLayoutWidget<engine::Node>(root, "game_node", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(game, "btn_close", L);
    m_pTxTitle = findLayoutWidget<engine::Text>(game, "tx_title", L);
    engine::Node* figurePlace = findLayoutWidget<engine::Node>(game, "piggy_ani_pos", L);
    m_pMainPage = findLayoutWidget<engine::Node>(game, "piggy_bank_node_1", L);
    m_pFirstPage = findLayoutWidget<engine::Node>(game, "piggy_bank_node_2", L);
    m_pBtnCollect = findLayoutWidget<engine::Button>(m_pMainPage, "btn_collect", L);
    m_pTxCollect = findLayoutWidget<engine::Text>(m_pBtnCollect, "tx_collect", L);
    m_pTxCost = findLayoutWidget<engine::Node>(m_pBtnCollect, "tx_cost", L);
    m_pTxCollectGray = findLayoutWidget<engine::Text>(m_pBtnCollect, "tx_collect_gray", L);
    m_pTxCostGray = findLayoutWidget<engine::Node>(m_pBtnCollect, "tx_cost_gray", L);
    engine::Node* top = findLayoutWidget<engine::Node>(m_pMainPage, "top_panel", L);
    m_pTxCollectGold = findLayoutWidget<engine::Text>(top, "tx_collect_gold", L);
    m_pTxFull = findLayoutWidget<engine::Text>(m_pMainPage, "tx_piggy_bank_full", L);
    m_pTxIndro = findLayoutWidget<engine::Text>(m_pMainPage, "tx_indro", L);
    m_pTxGotPiggyBank = findLayoutWidget<engine::Text>(m_pFirstPage, "tx_got_piggy_bank", L);
    m_pTxFirstIndro = findLayoutWidget<engine::Text>(m_pFirstPage, "tx_indro", L);
    // updateLanguage, show and enableCollect use these widgets without a null check, so one
    // missing entry fails init.
    for (engine::Node* widget : std::initializer_list<engine::Node*>{
             m_pBtnClose, m_pTxTitle, figurePlace, m_pTxCollect, m_pTxCost, m_pTxCollectGray, m_pTxCostGray,
             m_pTxCollectGold, m_pTxFull, m_pTxIndro, m_pTxGotPiggyBank, m_pTxFirstIndro})
        if (widget == nullptr) return false;
    m_pMainPage->setVisible(false);
    m_pFirstPage->setVisible(false);

    engine::SkeletonData* data =
        LoadSkeleton::getInstance()->GetSkeletonData("spine/piggybank/", "piggybank.json", "piggybank.atlas");
    // The figure is created even without skeleton data; only the start of its animation depends on
    // the data.
    engine::RefPtr<engine::SkeletonAnimation> figure = engine::SkeletonAnimation::createWithData(data);
    figure->setAnchorPoint({0.5f, 0.5f});
    figure->setScale(kFigureScale);
    figure->setPosition(kFigurePos);
    if (data) figure->setAnimation(0, "animation", true);
    figurePlace->addChild(figure);

    m_pBtnCollect->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCollectTouch(s, t); });
    m_pBtnClose->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCloseTouch(s, t); });
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { updateLanguage(); });
    setVisible(false);
    // Runs after the null checks above, as it writes to the labels directly.
    updateLanguage();
    return true;
}

void GamePiggyBankLayer::InitActAction() {
    // A closing begun in the previous scene may still be waiting to post its notification;
    // stopping it keeps the new scene from receiving it.
    stopActionByTag(kCloseTag);
    restartDialog();
}

void GamePiggyBankLayer::updateLanguage() {
    const int language = I18N::LanguageId;
    m_pTxTitle->setFontName(I18N::getTitleFont(language));
    setTextStringAndScale(m_pTxTitle, kTextTitle);
    // The normal and the grey Collect label get the same text and font, so switching between them
    // changes only the look.
    for (auto [label, id] : {std::pair{m_pTxIndro, kTextGather}, std::pair{m_pTxFull, kTextFull},
                             std::pair{m_pTxGotPiggyBank, kTextGot}, std::pair{m_pTxFirstIndro, kTextFirstIndro},
                             std::pair{m_pTxCollect, kTextCollect}, std::pair{m_pTxCollectGray, kTextCollect}}) {
        label->setFontName(I18N::getBodyFont(language));
        setTextStringAndScale(label, id);
    }
    const engine::Size size = m_pTxCollect->getContentSize();
    // The smaller ratio makes the text fit both ways: a label of 300 × 40 gives min(0.7, 1.15) =
    // 0.7. A small label is enlarged by the same rule. The test avoids dividing by zero for an
    // empty label, and one measurement serves both labels because their text is equal.
    if (size.width > 0 && size.height > 0) {
        const float scale = std::min(kCollectBoxWidth / size.width, kCollectBoxHeight / size.height);
        m_pTxCollect->setScale(scale);
        m_pTxCollectGray->setScale(scale);
    }
    // Must follow the loop, which has just put kTextGather into the same label. With gameType 2,
    // 450 coins switch it to kTextCanBuy, while 299 or 600 keep the general text.
    const int gold = getBiggyBankGold();
    if (gold >= kPiggyBankBuyMinimum && gold < kPiggyBankCapacity && gameType == 2)
        setTextStringAndScale(m_pTxIndro, kTextCanBuy);
}

// Each state has its own pair of caption and cost; exactly one pair is visible, matching whether
// the button accepts touches.
void GamePiggyBankLayer::enableCollect(bool on) {
    m_pBtnCollect->setEnabled(on);
    m_pTxCollect->setVisible(on);
    m_pTxCost->setVisible(on);
    m_pTxCollectGray->setVisible(!on);
    m_pTxCostGray->setVisible(!on);
}

void GamePiggyBankLayer::show(int /*page*/) {
    // Repeated at every opening because the introduction text depends on the gold, which may have
    // changed since the last time.
    updateLanguage();
    sendMesseageToAndroid(kMsgPlacement1Hide);
    sendMesseageToAndroid(kMsgPlacement1Show);
    // When the dialog is reopened within the delay after a closing, the pending notification would
    // otherwise report it closed while it is open.
    stopActionByTag(kCloseTag);
    // Undoes the disabling in onBtnCloseTouch; without it a reused dialog could not be closed a
    // second time.
    m_pBtnClose->setEnabled(true);
    openDialog(0, kOpenEndFrame);
    showButtonAni(m_pBtnClose, getTimeline(), kOpenEndFrame, kCloseLoopEndFrame);
    // Both pages are cleared first, since the previous opening may have left either one visible.
    // Exactly one is turned on below.
    m_pMainPage->setVisible(false);
    m_pFirstPage->setVisible(false);

    const int gold = getBiggyBankGold();
    m_pTxCollectGold->setString(std::to_string(gold));
    // With limits of 300 and 600: 299 coins leave the button grey, 300 enable it, and 600 also
    // show the full notice.
    enableCollect(gold >= kPiggyBankBuyMinimum);
    m_pTxFull->setVisible(gold >= kPiggyBankCapacity);

    if (getDefaultBool("biggyBankOpen")) {
        m_pMainPage->setVisible(true);
        return;
    }
    // Stored during the first opening, so the introduction page is not chosen again, even if the
    // player closes it at once.
    setDefaultBool("biggyBankOpen", true);
    m_pFirstPage->setVisible(true);
}

// Writes the empty state straight to the widgets and does not read the stored gold.
void GamePiggyBankLayer::updatePiggyBankState() {
    enableCollect(false);
    m_pTxCollectGold->setString("0");
}

void GamePiggyBankLayer::onBtnCollectTouch(engine::Ref*, Widget::TouchEventType type) {
    // The gold is read again at the touch, so the request depends on the current content and not
    // on what show displayed earlier.
    if (type != Widget::TouchEventType::ENDED || !isShown() || getBiggyBankGold() < kPiggyBankBuyMinimum) return;
    playSoundEffect("Button");
    // The product number travels inside the message code, as an offset of 14 from kMsgBuyProduct.
    sendMesseageToAndroid(kMsgBuyProduct + kProduct);
}

void GamePiggyBankLayer::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    // Disabled before the closing starts, so further taps cannot start it again; show enables it
    // for the next opening.
    m_pBtnClose->setEnabled(false);
    playSoundEffect("Button");
    stopButtonAni(m_pBtnClose);
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    engine::RefPtr<engine::Action> closed =
        engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                     engine::NotificationCenter::getInstance()->postNotification(
                                         Notifications::kClosePiggyBank);
                                 }));
    // The tag has to be on the action before it runs, or stopActionByTag could not cancel it.
    closed->setTag(kCloseTag);
    runAction(closed);
}

// Reads the visibility of the pages and not whether the dialog is open, so the answer reflects the
// choice made by the last show.
int GamePiggyBankLayer::getPage() const {
    if (m_pMainPage->isVisible()) return 1;
    return m_pFirstPage->isVisible() ? 2 : 0;
}

// show sets the full notice from the gold on either page, so the main page must be tested too: 600
// coins on the introduction page give false.
bool GamePiggyBankLayer::isFullShown() const { return m_pMainPage->isVisible() && m_pTxFull->isVisible(); }

bool GamePiggyBankLayer::isGreyShown() const { return m_pTxCollectGray->isVisible() && !m_pTxCollect->isVisible(); }
