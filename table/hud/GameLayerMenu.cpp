// GameLayer: the in-game menu (the settings panel's slide and its locks),
// the Back key, the windows of the table, the HUD's guards, the booster
// counts the HUD hands over, and the table's menu and booster events.

#include "table/GameLayer.h"

#include "app/common/Helpers.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "frontend/SettingLayer.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GamePiggyBankSuccessLayer.h"
#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"
#include "promo/PromoWidgetKit.h"
#include "promo/PromoWidgets.h"
#include "results/ClearLayer.h"
#include "results/EndGameLayer.h"
#include "shop/QuickBuyProp.h"
#include "shop/ShopLayer.h"
#include "table/hud/GameUILayer.h"

#include <utility>

using namespace engine;

namespace {

// The settings panel slides in or out in 23 frames, then settles for 0.1 s.
constexpr float kSlideSeconds = 23 / 60.0f;
constexpr float kSettleSeconds = 0.1f;
// Where the panel stands open and waits closed; its z order on the table.
constexpr float kPanelOpenX = 0, kPanelClosedX = -592;
constexpr int kPanelZ = 10;
// Marks the slide so that it can be stopped without touching other actions on the panel.
constexpr int kSlideTag = 9201;

// A new slide replaces one under way; the locks have timers of their own.
void slidePanel(float x) {
    SettingLayer* panel = SettingLayer::getInstance();
    panel->stopActionByTag(kSlideTag);
    // MoveTo starts from wherever the panel is, so reversing a half-finished slide does not jump.
    // It still takes the full 23 frames, about 0.38 s, for the shorter way.
    RefPtr<Action> slide = MoveTo::create(kSlideSeconds, {x, 0});
    slide->setTag(kSlideTag);
    panel->runAction(slide);
}

// The promotion button's list over the table's popups; it slides out in
// 0.1 s, then returns to the HUD's corner.
constexpr int kNewGameButtonZ = 20;
constexpr float kNewGameButtonOutSeconds = 0.1f;
// Scheduling the button's return and cancelling it must use the same key.
constexpr const char* kCornerKey = "newGameCorner";

} // namespace

// --- the menu ---------------------------------------------------------------------------

void GameLayer::takeSettingPanelOver() {
    // The settings panel is a shared instance that may still hang under another parent, and a node
    // must leave its old parent before addChild.
    SettingLayer* panel = SettingLayer::getInstance();
    // Passing false detaches the panel without the usual cleanup, so its leftover actions have to
    // be stopped separately on the next line.
    if (panel->getParent()) panel->removeFromParentAndCleanup(false);
    panel->stopAllActions();
    addChild(panel, kPanelZ);
    panel->InitActAction();
    // Starts off to the left, where the first opening slide picks it up.
    panel->setPosition({kPanelClosedX, 0});
}

// The button toggles the menu according to m_bMenuOpen, which changes at the touch and not when
// the slide ends.
void GameLayer::on_button_menuTouch() {
    if (m_bMenuOpen) {
        BtnBackToGameTouch();
        return;
    }
    SettingLayer::getInstance()->OpenSetting();
    BtnSetting();
    m_bMenuOpen = true;
}

void GameLayer::BtnSetting() {
    ShowNative();
    slidePanel(kPanelOpenX);
    // Releases the Back key's opening lock after the slide and the settling time, about 0.48 s in
    // all.
    scheduleOnce([this](float) { m_bMenuOpening = false; }, kSlideSeconds + kSettleSeconds, "menuOpen");
}

void GameLayer::ShowNative() {
    NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
    // The in-game slot is used only when ads are allowed and it has something ready; otherwise the
    // host is asked to show its own placement.
    if (canShowAd() && slot->moresGameIsReady())
        slot->show();
    else
        sendMesseageToAndroid(kMsgPlacement2Show);
}

void GameLayer::BtnBackToGameTouch() {
    BtnSettingBack();
    SettingLayer::getInstance()->closeSetting();
    // The menu counts as closed from here on, although the panel is still sliding out.
    m_bMenuOpen = false;
    m_pUILayer->hideSetting();
}

void GameLayer::BtnSettingBack() {
    slidePanel(kPanelClosedX);
    // Hiding the promotion waits for the end of the slide, so it does not vanish from a panel
    // still in view.
    scheduleOnce([this](float) { SettingBack(); }, kSlideSeconds, "menuClose");
}

void GameLayer::SettingBack() {
    NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
    if (slot->moresGameIsReady())
        slot->hide();
    else
        sendMesseageToAndroid(kMsgPlacement2Hide);
    // The closing lock opens only now, when the panel has had time to leave the screen.
    m_bMenuClosing = false;
}

void GameLayer::onKeyReleased(KeyCode key) {
    // Back does nothing while a window is up, a guide flag is set or touches are off, so it cannot
    // open the menu behind them.
    if (key != KeyCode::Back || isWindowOpen() || BtnTouchDisable()) return;
    playSoundEffect("Button");
    SettingLayer* panel = SettingLayer::getInstance();
    if (m_bMenuOpen) {
        if (m_bMenuClosing) return;
        // The lock drops further Back presses aimed at closing until SettingBack clears it.
        m_bMenuClosing = true;
        panel->closeSetting();
        BtnBackToGameTouch();
        sendMesseageToAndroid(kMsgPlacement1Hide);
    } else {
        if (m_bMenuOpening) return;
        // Set before BtnSetting, whose timer clears it again. A Back press in between finds
        // m_bMenuOpen set and takes the closing branch.
        m_bMenuOpening = true;
        m_bMenuOpen = true;
        panel->OpenSetting();
        BtnSetting();
        m_pUILayer->openSetting();
        sendMesseageToAndroid(kMsgPlacement2Show);
    }
}

ShopLayer* GameLayer::getShopLayer() const {
    // The shop is found by type among the direct children, so one nested deeper would be missed.
    // The result is null when there is none.
    for (const RefPtr<Node>& child : getChildren())
        if (auto* shop = dynamic_cast<ShopLayer*>(child.get())) return shop;
    return nullptr;
}

// --- windows and guards -------------------------------------------------------------------

bool GameLayer::isWindowOpen() const {
    const ShopLayer* shop = getShopLayer();
    // A shop in the tree is not enough: one of its panels must be showing for it to count as open.
    const bool shopOpen = shop && (shop->isCoinsOpen() || shop->isBoostersOpen() || shop->isPurchaseSuccessShown());
    // The achievement dialog counts as open just by existing, because closing it empties the
    // member. The other layers may stay around while hidden, so they are asked whether they are
    // shown.
    return m_bOutOfMovesShown || getLanguageLayer() != nullptr || m_pAchievementLayer ||
           (m_pClearLayer && m_pClearLayer->isShown()) || (m_pEndGameLayer && m_pEndGameLayer->isShown()) ||
           shopOpen || isPopupUnderShopOpen() || (m_pPiggyBank && m_pPiggyBank->isShown()) ||
           (m_pPiggySuccess && m_pPiggySuccess->isShown()) || NodeBigMoresGame::getInstance()->isWindowShown() ||
           NodeMoresGame::getInstance()->isWindowShown();
}

bool GameLayer::isPopupUnderShopOpen() const {
    return m_pAchievementLayer || (m_pQuickBuyProp && m_pQuickBuyProp->isShown());
}

void GameLayer::showAchievementLayer() {
    // Only one dialog at a time; a repeated request keeps the one already there.
    if (m_pAchievementLayer) return;
    engine::RefPtr<AchievementLayer> dialog = AchievementLayer::create(this);
    if (!dialog) return;
    addChild(dialog, 7);
    // Storing the dialog is what makes isWindowOpen report it, so a failed create must return
    // before this point.
    m_pAchievementLayer = dialog;
    dialog->show();
}

void GameLayer::removeAchievementLayer() {
    if (!m_pAchievementLayer) return;
    // The move empties the member first, so the guards see the dialog as closed during removal.
    // The local reference keeps it alive until this method returns, even if the dialog itself made
    // the call.
    engine::RefPtr<AchievementLayer> dialog = std::move(m_pAchievementLayer);
    dialog->removeFromParent();
}

bool GameLayer::BtnTouchDisable() const {
    // One flag is enough to block. The last is inverted: touches must be enabled for the answer to
    // be false.
    return m_bGuide1 || m_bGuide6 || m_bGuide3 || m_bOutOfMovesShown || !m_bTouchEnabled;
}

void GameLayer::updateRedDotNum() {
    const int games = NodeMoresGame::getInstance()->getDownNum();
    m_pUILayer->updateRedDotNum(games);
    // The HUD gets the game count regardless of ads, while the settings panel gets it only when
    // they are allowed. With 3 games and ads off, the HUD is passed 3 and the panel 0.
    SettingLayer::getInstance()->updateRedDotNum(AchievementLayer::notReceiveNum, canShowAd() ? games : 0);
}

// --- promotion widgets -------------------------------------------------------------------------

void GameLayer::takeOverPromoWidgets() {
    takeOverPromoPanels(this);
    takeOverSettingSlot(SettingLayer::getInstance());
}

bool GameLayer::moresGameIsReady() const { return NodeMoresGame::getInstance()->moresGameIsReady(); }

void GameLayer::showMoresGameLayer() { NodeMoresGame::getInstance()->show(0); }

void GameLayer::ShowNewGameBtnNode() {
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    if (!button->newGameIsRead()) return; // it stays in the HUD's corner
    unschedule(kCornerKey);               // a close just before does not take it back
    takeOverPromoWidget(button, this, kNewGameButtonZ);
    // The value 3 records that the button is out over this layer, and closeNewGameBtnNode acts on
    // no other value.
    NewGameBtnNode::bShowPass = 3;
    button->setScale(1);
    button->slideIn();
}

void GameLayer::closeNewGameBtnNode() {
    // The button stays out while either of these two popups is still shown. After a close the
    // value is -1, so a second close event has no effect.
    if (NewGameBtnNode::bShowPass != 3 || m_bAddReserveShown || m_bOutOfMovesShown) return;
    NewGameBtnNode::bShowPass = -1;
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    button->stopRefresh();
    button->slideOut();
    // Moving the button back to the HUD waits 0.1 s for the slide to finish; doing it at once
    // would cut the slide short.
    scheduleOnce([this](float) { m_pUILayer->placeNewGameButton(); }, kNewGameButtonOutSeconds, kCornerKey);
}

void GameLayer::onShowOurBigAd() { showOurBigAd(); }

// --- boosters ----------------------------------------------------------------------------------

void GameLayer::setPropNum(int prop, int count) {
    // The count replaces the stored one and is not added to it. An unknown booster id is ignored.
    switch (prop) {
    case GameUILayer::kPropShuffle: m_nShuffleProp = count; break;
    case GameUILayer::kPropJoker: m_nJokerProp = count; break;
    case GameUILayer::kPropUndo: m_nUndoProp = count; break;
    default: break;
    }
}

// --- events ---------------------------------------------------------------------------------------

void GameLayer::observeMenuEvents() {
    // The callbacks capture this layer, so their registrations must not outlive it.
    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(this, Notifications::kUseShuffleProp, [this] { shuffle(); });
    center->addObserver(this, Notifications::kUseJokerProp, [this] { addJoker(); });
    center->addObserver(this, Notifications::kMoreGamesNumChange, [this] { updateRedDotNum(); });
    center->addObserver(this, Notifications::kShowNewGameBtnNode, [this] { ShowNewGameBtnNode(); });
    center->addObserver(this, Notifications::kCloseNewGameBtnNode, [this] { closeNewGameBtnNode(); });
    center->addObserver(this, Notifications::kShowOurBigAd, [this] { onShowOurBigAd(); });
}
