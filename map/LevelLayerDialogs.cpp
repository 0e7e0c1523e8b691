// The map's dialogs: their show/remove pairs, the settings panel's slide,
// the Back key and the touch block.

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Sound.h"
#include "engine/core/Log.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "frontend/SettingLayer.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "map/BuyHeartLayer.h"
#include "map/EvaluateLayer.h"
#include "map/FreeGift.h"
#include "map/ChoseBoxesLayer.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GamePiggyBankSuccessLayer.h"
#include "map/GameTreasureBoxLayer.h"
#include "map/GameTarget.h"
#include "map/LevelLayer.h"
#include "map/PlanetGiftLayer.h"
#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"
#include "promo/PromoWidgetKit.h"
#include "promo/PromoWidgets.h"
#include "shop/ShopLayer.h"

#include <utility>

namespace {

// Ordinary dialogs share z 5, the piggy bank sits above them at 10, and its success window at 11
// so that it draws over the bank when both are on the map.
constexpr int kDialogZ = 5;
constexpr int kPiggyBankZ = 10;
constexpr int kPiggySuccessZ = 11;
// The panel moves between these two x positions: at -590 it is closed, at 0 it is fully in. The
// slide takes 23/60 s, about 0.38 s.
constexpr float kSettingsOpenX = 0, kSettingsClosedX = -590;
constexpr float kSettingsSlideSeconds = 23.0f / 60.0f;
constexpr float kSettingsSettleSeconds = 0.1f;
// Opening and closing slides carry the same tag, so starting one can stop the other; otherwise two
// moves would pull the panel's position in opposite directions.
constexpr int kSettingsSlideTag = 5101;
// The promotion button, just under the promotion panels (z 1001), waits
// below the screen.
constexpr int kNewGameButtonZ = 1000;
constexpr engine::Vec2 kNewGameButtonOut{0, -480};

} // namespace

// Puts a freshly created dialog on the map, keeps it in its slot, shows it and brings in the
// promotion button. addChild has to come before the move, because the move leaves `dialog` empty.
// The slot is filled before show() runs, so isWindowOpen() already counts the dialog by then. A
// null dialog changes nothing and leaves the slot free for another try.
template <class Dialog>
void LevelLayer::attachDialog(engine::RefPtr<Dialog>& slot, engine::RefPtr<Dialog> dialog, int z) {
    if (!dialog) return;
    addChild(dialog, z);
    slot = std::move(dialog);
    slot->show();
    ShowNewGameBtnNode();
}

// Each remove detaches the dialog and forgets it; the pointer is cleared
// first, so a dialog that removes itself twice is harmless.
namespace {
template <class Dialog>
void detach(engine::RefPtr<Dialog>& slot) {
    if (!slot) return;
    // The local reference keeps the dialog alive until removeFromParent() has returned, even
    // though the slot is already empty.
    engine::RefPtr<Dialog> dialog = std::move(slot);
    dialog->removeFromParent();
}
} // namespace

// The slot doubles as the open flag: while it is filled, a second call creates nothing, and the
// matching remove empties it so that the dialog can be shown again. The pairs below follow the
// same rule.
void LevelLayer::showBuyHeartLayer() {
    if (!m_pBuyHeartLayer) attachDialog(m_pBuyHeartLayer, BuyHeartLayer::create(this), kDialogZ);
}
void LevelLayer::removeBuyHeartLayer() { detach(m_pBuyHeartLayer); }

void LevelLayer::showEvaluateLayer() {
    if (!m_pEvaluateLayer) attachDialog(m_pEvaluateLayer, EvaluateLayer::create(this), kDialogZ);
}
void LevelLayer::removeEvaluateLayer() { detach(m_pEvaluateLayer); }

void LevelLayer::showFreeGift() {
    if (!m_pFreeGift) attachDialog(m_pFreeGift, FreeGift::create(this), kDialogZ);
}
void LevelLayer::removeFreeGift() { detach(m_pFreeGift); }

void LevelLayer::showStarterPack() {
    if (!m_pStarterPack) attachDialog(m_pStarterPack, StarterPack::create(), kDialogZ);
}
void LevelLayer::removeStarterPack() { detach(m_pStarterPack); }

void LevelLayer::showPlanetGiftLayer() {
    if (!m_pPlanetGiftLayer) attachDialog(m_pPlanetGiftLayer, PlanetGiftLayer::create(this), kDialogZ);
}
void LevelLayer::removePlanetGiftLayer() { detach(m_pPlanetGiftLayer); }

void LevelLayer::showAchievementLayer() {
    if (!m_pAchievementLayer) attachDialog(m_pAchievementLayer, AchievementLayer::create(this), kDialogZ);
}
void LevelLayer::removeAchievementLayer() { detach(m_pAchievementLayer); }

// Moves the shared piggy-bank instance onto this map instead of creating a dialog. It only
// attaches the layer and readies it; the caller still has to call show() on m_pPiggyBank, and must
// test that pointer first, since it stays null when there is no instance.
void LevelLayer::showPiggyBankLayer() {
    if (m_pPiggyBank) return;
    GamePiggyBankLayer* piggy = GamePiggyBankLayer::getInstance();
    if (piggy == nullptr) return;
    // Leaving the old parent could drop the last reference, so this one holds the layer until
    // addChild has taken it.
    engine::RefPtr<GamePiggyBankLayer> keep = piggy;
    // A node can have only one parent, so it has to leave the old one before addChild. Passing
    // false detaches it without stopping its actions.
    if (piggy->getParent()) piggy->removeFromParentAndCleanup(false);
    addChild(piggy, kPiggyBankZ);
    piggy->InitActAction();
    piggy->setVisible(true);
    m_pPiggyBank = piggy;
    ShowNewGameBtnNode();
}

// Attaches the shared success window on the first call only; later calls go straight to show(1),
// so it can be shown again and again without being moved or readied anew.
void LevelLayer::showPiggyBankSuccessLayer() {
    GamePiggyBankSuccessLayer* success = GamePiggyBankSuccessLayer::getInstance();
    if (success == nullptr) return;
    if (!m_pPiggySuccess) {
        engine::RefPtr<GamePiggyBankSuccessLayer> keep = success;
        if (success->getParent()) success->removeFromParentAndCleanup(false);
        addChild(success, kPiggySuccessZ);
        success->InitActAction();
        m_pPiggySuccess = success;
    }
    success->show(1);
}

void LevelLayer::showTarget() {
    // Zero or a negative number means there is no level to open by itself, and the target window
    // is left alone.
    if (m_nAutoLevel > 0) m_pGameTarget->show(m_nAutoLevel);
}

// Sets m_bLeaving on each call but builds the touch block once. The block's listener claims every
// touch without testing its position, so the node needs no size, and swallowing keeps the touch
// from the listeners behind it.
void LevelLayer::nottouch() {
    m_bLeaving = true;
    if (m_pTouchBlock) return;
    engine::RefPtr<engine::Node> block = engine::Node::create();
    addChild(block, 10000); // over everything of the map
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, block);
    m_pTouchBlock = block.get();
}

// Two kinds of test are mixed here. Dialogs that are dropped on removal count as open while their
// slot is filled; layers that stay attached when hidden must be asked whether they are shown. The
// shop, target and box layers are used without a null test, so they must exist before the first
// call. The settings panel is not counted, which lets the Back key close it.
bool LevelLayer::isWindowOpen() const {
    return m_pBuyHeartLayer || m_pAchievementLayer || m_pStarterPack || m_pShopLayer->isCoinsOpen() ||
           m_pShopLayer->isBoostersOpen() || m_pGameTarget->isShown() || getLanguageLayer() != nullptr ||
           m_pEvaluateLayer || m_pPlanetGiftLayer || m_pFreeGift || (m_pPiggyBank && m_pPiggyBank->isShown()) ||
           (m_pPiggySuccess && m_pPiggySuccess->isShown()) || (m_pTreasureBox && m_pTreasureBox->isShown()) ||
           m_pChoseBoxes->isShown() || NodeBigMoresGame::getInstance()->isWindowShown() ||
           NodeMoresGame::getInstance()->isWindowShown();
}

// --- promotion widgets -------------------------------------------------------------------

void LevelLayer::takeOverPromoWidgets() {
    takeOverPromoPanels(this);
    NewGameBtnNode::bShowPass = -1;
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    takeOverPromoWidget(button, this, kNewGameButtonZ);
    // A slide still running on this shared button would carry it away from the waiting position
    // set below, so it is stopped first.
    button->stopActionByTag(NewGameBtnNode::kSlideTag);
    button->setVisible(false);
    button->setPosition(kNewGameButtonOut);
    button->setScale(1);
    button->stopRefresh();
    button->startRefresh();
    takeOverSettingSlot(SettingLayer::getInstance());
}

void LevelLayer::ShowNewGameBtnNode() {
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    // With no game ready the button stays where it is and bShowPass keeps its value.
    if (!button->newGameIsRead()) return;
    NewGameBtnNode::bShowPass = 2;
    button->slideIn();
}

void LevelLayer::closeNewGameBtnNode() {
    NewGameBtnNode::bShowPass = -1;
    NewGameBtnNode::getInstance()->slideOut();
}

void LevelLayer::showMoresGameLayer() { NodeMoresGame::getInstance()->show(0); }

bool LevelLayer::moresGameIsReady() const { return NodeMoresGame::getInstance()->moresGameIsReady(); }

void LevelLayer::onShowOurBigAd() { showOurBigAd(); }

// --- settings panel ------------------------------------------------------------------

void LevelLayer::onBtnMenuTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    // Press, move and cancel arrive here too; acting on the release alone makes one tap count
    // once.
    if (type != engine::Widget::TouchEventType::ENDED) return;
    if (m_bSettingsOpen) {
        BtnBackToGameTouch();
        return;
    }
    playSoundEffect("Button");
    openSettings();
}

// Used by both the menu button and the Back key. The open flag is set at once rather than when the
// slide ends, so a tap during the slide already closes the panel. The busy flag is cleared by the
// last step, about 0.48 s after the start (0.38 s of slide and 0.1 s of settling).
void LevelLayer::openSettings() {
    SettingLayer* panel = SettingLayer::getInstance();
    panel->OpenSetting();
    NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
    if (canShowAd() && slot->moresGameIsReady())
        slot->show();
    else
        sendMesseageToAndroid(kMsgPlacement2Show);
    // Stopping a slide also discards its remaining steps, including the one that clears
    // m_bSettingsBusy; the new slide ends with the same step, so the flag is still cleared.
    panel->stopActionByTag(kSettingsSlideTag);
    engine::RefPtr<engine::Action> slide = engine::Sequence::create(
        engine::MoveTo::create(kSettingsSlideSeconds, {kSettingsOpenX, 0}),
        engine::DelayTime::create(kSettingsSettleSeconds),
        engine::CallFunc::create([this] { m_bSettingsBusy = false; }));
    slide->setTag(kSettingsSlideTag);
    panel->runAction(slide);
    sendMesseageToAndroid(kMsgInterstitial);
    m_bSettingsOpen = true;
}

// The steps run in order: the panel slides out, then the promotion slot or the host's placement is
// hidden, then after a short pause the busy flag is cleared. Reopening before the slide has
// finished stops the sequence, so the hiding step does not run under the reopened panel.
void LevelLayer::BtnBackToGameTouch() {
    SettingLayer* panel = SettingLayer::getInstance();
    panel->stopActionByTag(kSettingsSlideTag);
    engine::RefPtr<engine::Action> slide = engine::Sequence::create(
        engine::MoveTo::create(kSettingsSlideSeconds, {kSettingsClosedX, 0}), engine::CallFunc::create([] {
            NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
            if (slot->moresGameIsReady())
                slot->hide();
            else
                sendMesseageToAndroid(kMsgPlacement2Hide);
        }),
        engine::DelayTime::create(kSettingsSettleSeconds),
        engine::CallFunc::create([this] { m_bSettingsBusy = false; }));
    slide->setTag(kSettingsSlideTag);
    panel->runAction(slide);
    panel->closeSetting();
    m_bSettingsOpen = false;
}

// Does nothing while a window is open. Otherwise it toggles the settings panel, and the busy flag
// makes further presses wait until the slide's last step clears it. The menu button does not look
// at that flag.
void LevelLayer::onKeyReleased() {
    if (isWindowOpen()) return;
    playSoundEffect("Button");
    if (m_bSettingsBusy) return;
    m_bSettingsBusy = true;
    if (m_bSettingsOpen) {
        BtnBackToGameTouch();
        sendMesseageToAndroid(kMsgPlacement1Hide);
    } else {
        openSettings();
        sendMesseageToAndroid(kMsgPlacement2Show);
    }
}

void LevelLayer::installInputListeners() {
    m_pBtnMenu->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnMenuTouch(sender, type); });
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        // Other keys are ignored. The call goes to the map's own onKeyReleased(), which takes no
        // arguments, not to the listener's field of the same name.
        if (key == engine::KeyCode::Back) onKeyReleased();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}
