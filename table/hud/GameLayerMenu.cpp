// GameLayer: the in-game menu (the settings panel's slide and its locks),
// the Back key, the windows of the table, the HUD's guards, the booster
// counts the HUD hands over, and the table's menu and booster events.

#include "table/GameLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "results/ClearLayer.h"
#include "results/EndGameLayer.h"
#include "table/hud/GameUILayer.h"

#include <utility>

using namespace engine;

namespace {

// The settings panel slides in or out in 23 frames, then settles for 0.1 s.
constexpr float kSlideSeconds = 23 / 60.0f;
constexpr float kSettleSeconds = 0.1f;

} // namespace

// --- the menu ---------------------------------------------------------------------------

void GameLayer::on_button_menuTouch() {
    if (m_bMenuOpen) {
        BtnBackToGameTouch();
        return;
    }
    BtnSetting();
    m_bMenuOpen = true;
}

void GameLayer::BtnSetting() {
    ShowNative();
    scheduleOnce([this](float) { m_bMenuOpening = false; }, kSlideSeconds + kSettleSeconds, "menuOpen");
}

void GameLayer::ShowNative() {
    // The settings promotion panel is not built yet, so the host's placement
    // stands in for it.
    sendMesseageToAndroid(kMsgPlacement2Show);
}

void GameLayer::BtnBackToGameTouch() {
    BtnSettingBack();
    m_bMenuOpen = false;
    m_pUILayer->hideSetting();
}

void GameLayer::BtnSettingBack() {
    scheduleOnce([this](float) { SettingBack(); }, kSlideSeconds, "menuClose");
}

void GameLayer::SettingBack() {
    sendMesseageToAndroid(kMsgPlacement2Hide);
    m_bMenuClosing = false;
}

void GameLayer::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || isWindowOpen() || BtnTouchDisable()) return;
    playSoundEffect("Button");
    if (m_bMenuOpen) {
        if (m_bMenuClosing) return;
        m_bMenuClosing = true;
        BtnBackToGameTouch();
        sendMesseageToAndroid(kMsgPlacement1Hide);
    } else {
        if (m_bMenuOpening) return;
        m_bMenuOpening = true;
        m_bMenuOpen = true;
        BtnSetting();
        m_pUILayer->openSetting();
        sendMesseageToAndroid(kMsgPlacement2Show);
    }
}

// --- windows and guards -------------------------------------------------------------------

bool GameLayer::isWindowOpen() const {
    return m_bOutOfMovesShown || getLanguageLayer() != nullptr || m_pAchievementLayer ||
           (m_pClearLayer && m_pClearLayer->isShown()) || (m_pEndGameLayer && m_pEndGameLayer->isShown());
}

void GameLayer::showAchievementLayer() {
    if (m_pAchievementLayer) return;
    engine::RefPtr<AchievementLayer> dialog = AchievementLayer::create(this);
    if (!dialog) return;
    addChild(dialog, 7);
    m_pAchievementLayer = dialog;
    dialog->show();
}

void GameLayer::removeAchievementLayer() {
    if (!m_pAchievementLayer) return;
    engine::RefPtr<AchievementLayer> dialog = std::move(m_pAchievementLayer);
    dialog->removeFromParent();
}

bool GameLayer::BtnTouchDisable() const {
    return m_bGuide1 || m_bGuide6 || m_bGuide3 || m_bOutOfMovesShown || !m_bTouchEnabled;
}

void GameLayer::updateRedDotNum() {
    // The promotion panel that counts new items is not built yet.
    m_pUILayer->updateRedDotNum(0);
}

// --- boosters ----------------------------------------------------------------------------------

void GameLayer::setPropNum(int prop, int count) {
    switch (prop) {
    case GameUILayer::kPropShuffle: m_nShuffleProp = count; break;
    case GameUILayer::kPropJoker: m_nJokerProp = count; break;
    case GameUILayer::kPropUndo: m_nUndoProp = count; break;
    default: break;
    }
}

// --- events ---------------------------------------------------------------------------------------

void GameLayer::observeMenuEvents() {
    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(this, Notifications::kUseShuffleProp, [this] { shuffle(); });
    center->addObserver(this, Notifications::kUseJokerProp, [this] { addJoker(); });
    center->addObserver(this, Notifications::kMoreGamesNumChange, [this] { updateRedDotNum(); });
}
