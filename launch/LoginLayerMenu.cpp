// LoginLayer: the menu buttons, the settings panel's slide, the Back key
// and the popups opened from the panel.

#include "launch/LoginLayer.h"

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/ModalWindow.h"
#include "app/common/SceneFlow.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/Button.h"
#include "frontend/SettingLayer.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/LanguageSelect.h"
#include "map/LevelLayer.h"
#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"

#include <string>
#include <utility>

namespace {

// Marks the slide among the actions of the shared panel, so that a new slide can stop the running
// one and leave the panel's other actions alone.
constexpr int kSettingsSlideTag = 9102;

// Only the end of a touch counts as a tap. The handlers return on the other event types, so one
// press acts once.
bool released(engine::Widget::TouchEventType type) { return type == engine::Widget::TouchEventType::ENDED; }

// A window of the title shows, at any depth below `node`.
bool hasShownWindow(const engine::Node* node) {
    // The cast gives null for a node that is no ModalWindow. A hidden window does not end the
    // search: its children are still looked at.
    if (auto* window = dynamic_cast<const ModalWindow*>(node); window && window->isWindowShown()) return true;
    for (const auto& child : node->getChildren())
        if (hasShownWindow(child.get())) return true;
    return false;
}

} // namespace

// The button pointers must be set before this runs, since each one is dereferenced here. One
// lambda form serves the whole table by calling the paired member function on this layer.
void LoginLayer::bindMenuButtons() {
    using Handler = void (LoginLayer::*)(engine::Ref*, engine::Widget::TouchEventType);
    const std::pair<engine::Button*, Handler> bindings[] = {
        {m_pBtnPlay, &LoginLayer::on_button_playTouch},          {m_pBtnMore, &LoginLayer::on_button_moreTouch},
        {m_pBtnMusicOn, &LoginLayer::on_button_music_onTouch},   {m_pBtnMusicOff, &LoginLayer::on_button_music_offTouch},
        {m_pBtnSoundOn, &LoginLayer::on_button_sound_onTouch},   {m_pBtnSoundOff, &LoginLayer::on_button_sound_offTouch},
        {m_pBtnGood, &LoginLayer::on_button_goodTouch},          {m_pBtnShare, &LoginLayer::on_button_shareTouch},
        {m_pBtnSettings, &LoginLayer::on_button_menuTouch},
    };
    for (auto [button, handler] : bindings)
        button->addTouchEventListener(
            [this, handler](engine::Ref* sender, engine::Widget::TouchEventType type) { (this->*handler)(sender, type); });
}

// Passes on every key release; onKeyReleased itself drops all keys but Back.
void LoginLayer::installKeyListener() {
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { onKeyReleased(key); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// --- the menu ---------------------------------------------------------------------

void LoginLayer::on_button_playTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    replaceSceneWithFade(LevelLayer::createScene(0, true, false));
}

void LoginLayer::on_button_moreTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    // When the promotion layer can open, the tap ends here and the badge keeps its number.
    if (moresGameIsReady() && canShowAd()) {
        showMoresGameLayer();
        return;
    }
    // The count stops at 0 and is never negative. Starting from 3, the taps that reach this point
    // show 2, then 1, and the third brings 0 and hides the dot; later taps only message the host.
    if (s_nMoreBadge >= 1) {
        --s_nMoreBadge;
        setLabelString(m_pMoreNum, std::to_string(s_nMoreBadge));
    }
    if (s_nMoreBadge == 0) m_pMoreDot->setVisible(false);
    sendMesseageToAndroid(kMsgMoreGames);
}

// This button is the one visible while music is on, so tapping it turns the music off; the "off"
// button does the reverse. The sound pair works the same way.
void LoginLayer::on_button_music_onTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    m_bMusic = false;
    // Stored before playBgMusic, which takes no argument and is also the call that starts the
    // music in the other handler, so the new value must already be in place.
    setDefaultBool("music", false);
    showMusicButtons();
    playBgMusic(); // stops it
}

void LoginLayer::on_button_music_offTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    m_bMusic = true;
    setDefaultBool("music", true);
    engine::AudioEngine::getInstance()->stopBackgroundMusic(); // so it starts from the beginning
    showMusicButtons();
    playBgMusic();
}

void LoginLayer::on_button_sound_onTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    m_bSound = false;
    setDefaultBool("sound", false);
    showSoundButtons();
}

void LoginLayer::on_button_sound_offTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    m_bSound = true;
    setDefaultBool("sound", true);
    showSoundButtons();
}

void LoginLayer::on_button_goodTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgRateGame);
}

void LoginLayer::on_button_shareTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgShareGame);
}

// Exactly one button of the pair is visible, so the visible one tells the state and offers the
// opposite.
void LoginLayer::showMusicButtons() {
    m_pBtnMusicOn->setVisible(m_bMusic);
    m_pBtnMusicOff->setVisible(!m_bMusic);
}

void LoginLayer::showSoundButtons() {
    m_pBtnSoundOn->setVisible(m_bSound);
    m_pBtnSoundOff->setVisible(!m_bSound);
}

// --- the settings panel --------------------------------------------------------------

void LoginLayer::on_button_menuTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!released(type)) return;
    // A tap is accepted even while the panel is still sliding: slideSettings then drops the
    // running slide and moves the panel from where it stands. BtnBackToGameTouch clears the open
    // flag itself, while the opening branch below sets it here.
    if (m_bSettingsOpen) {
        BtnBackToGameTouch();
        return;
    }
    playSoundEffect("Button");
    SettingLayer::getInstance()->OpenSetting();
    BtnSetting();
    m_bSettingsOpen = true;
}

// The promotion slot is shown before the panel starts to move; on the way out it is hidden only
// after the move has ended.
void LoginLayer::BtnSetting() {
    ShowNative();
    slideSettings(0, false);
}

void LoginLayer::BtnSettingBack() { slideSettings(kSettingsClosedX, true); }

void LoginLayer::slideSettings(float x, bool closing) {
    SettingLayer* panel = SettingLayer::getInstance();
    // Stopping the old slide also drops its remaining steps. When a closing panel is reopened in
    // time, the pending SettingBack does not run and cannot hide the slot that ShowNative has just
    // shown.
    panel->stopActionByTag(kSettingsSlideTag);
    // The target is absolute, so an interrupted slide still ends at the right place. The move
    // takes 23/60 s, about 0.38 s, then a closing slide hides the slot, and after 0.1 s more the
    // busy flag falls, about 0.48 s after the start.
    engine::RefPtr<engine::Action> slide = engine::Sequence::create(
        engine::MoveTo::create(kSettingsSlideSeconds, {x, 0}), engine::CallFunc::create([this, closing] {
            if (closing) SettingBack();
        }),
        engine::DelayTime::create(kSettingsSettleSeconds),
        engine::CallFunc::create([this] { m_bSettingsBusy = false; }));
    slide->setTag(kSettingsSlideTag);
    panel->runAction(slide);
}

// The panel's promotion slot is not built yet: the host's placement stands
// in for it.
void LoginLayer::ShowNative() {
    NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
    if (canShowAd() && slot->moresGameIsReady())
        slot->show();
    else
        sendMesseageToAndroid(kMsgPlacement2Show);
}

// Keep this test the same as the one in ShowNative. With a different one the hide could go to the
// slot while the host's placement stays up.
void LoginLayer::SettingBack() {
    NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
    if (canShowAd() && slot->moresGameIsReady())
        slot->hide();
    else
        sendMesseageToAndroid(kMsgPlacement2Hide);
}

void LoginLayer::BtnBackToGameTouch() {
    BtnSettingBack();
    SettingLayer::getInstance()->closeSetting();
    // Cleared at once and not at the end of the slide, so a tap on the settings button during the
    // slide opens the panel again.
    m_bSettingsOpen = false;
    // The panel's switches may have changed the two pairs.
    m_bMusic = getDefaultBool("music");
    m_bSound = getDefaultBool("sound");
    showMusicButtons();
    showSoundButtons();
}

// --- the Back key ------------------------------------------------------------------

bool LoginLayer::isWindowOpen() const { return hasShownWindow(this); }

void LoginLayer::onKeyReleased(engine::KeyCode key) {
    // The key is tested first, so other keys do not cost a walk through the whole node tree.
    if (key != engine::KeyCode::Back || isWindowOpen()) return;
    playSoundEffect("Button");
    // The click is heard even when the press is ignored. The flag is raised just below and lowered
    // by the last step of the slide, so a second Back within about half a second changes nothing.
    // Without that last step the Back key would stay blocked.
    if (m_bSettingsBusy) return;
    m_bSettingsBusy = true;
    SettingLayer* panel = SettingLayer::getInstance();
    if (m_bSettingsOpen) {
        panel->closeSetting();
        BtnBackToGameTouch();
        sendMesseageToAndroid(kMsgPlacement3Hide);
        sendMesseageToAndroid(kMsgPlacement1Hide);
    } else {
        m_bSettingsOpen = true;
        panel->OpenSetting();
        BtnSetting();
        sendMesseageToAndroid(kMsgPlacement2Show);
    }
}

// --- popups ---------------------------------------------------------------------------

void LoginLayer::showAchievementLayer() {
    if (m_pAchievementLayer) return;
    // When no dialog can be created, nothing has changed yet: the member stays null and a later
    // call can try again.
    engine::RefPtr<AchievementLayer> dialog = AchievementLayer::create(this);
    if (!dialog) return;
    addChild(dialog, kPopupZ);
    m_pAchievementLayer = dialog;
    dialog->show();
    ShowNewGameBtnNode();
}

void LoginLayer::removeAchievementLayer() {
    if (!m_pAchievementLayer) return;
    // The member is given up first, so the title no longer counts a popup as open during the
    // removal. The local reference keeps the dialog alive until this method returns, even if the
    // dialog itself made the call.
    engine::RefPtr<AchievementLayer> dialog = std::move(m_pAchievementLayer);
    dialog->removeFromParent();
}

// --- promotion widgets ------------------------------------------------------------------

bool LoginLayer::moresGameIsReady() const { return NodeMoresGame::getInstance()->moresGameIsReady(); }

void LoginLayer::showMoresGameLayer() { NodeMoresGame::getInstance()->show(0); }

bool LoginLayer::bigMoreGameIsReady() const { return NodeBigMoresGame::getInstance()->moresGameIsReady(); }

void LoginLayer::showBigMoreGameLayer() { NodeBigMoresGame::getInstance()->show(1); }

// Over a popup the new-game list rises in its popup form; when the popup
// closes it sinks and goes back to rest beside the menu.
void LoginLayer::ShowNewGameBtnNode() {
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    if (!button->newGameIsRead() || !canShowAd()) return;
    // The value 3 marks the popup form, and closeNewGameBtnNode acts only when it finds it.
    NewGameBtnNode::bShowPass = 3;
    button->show();
    button->setLocalZOrder(100);
    button->setScale(1);
    // The rise is relative, so the start is set anew each time: from y -480 it goes up 210 and
    // rests at -270. Without this, a repeated call would lift the list higher.
    button->setPosition({0, -480});
    // A sink still running would otherwise pull against the rise and then put the list back beside
    // the menu under the open popup.
    button->stopActionByTag(NewGameBtnNode::kSlideTag);
    engine::RefPtr<engine::Action> rise = engine::MoveBy::create(0.2f, {0, 210});
    rise->setTag(NewGameBtnNode::kSlideTag);
    button->runAction(rise);
}

void LoginLayer::closeNewGameBtnNode() {
    // Without a list in popup form there is nothing to sink, and a second call in a row ends here
    // too.
    if (NewGameBtnNode::bShowPass != 3) return;
    NewGameBtnNode::bShowPass = 4;
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    button->stopActionByTag(NewGameBtnNode::kSlideTag);
    // From -270 the list sinks back to -480. If the rise was cut short it ends lower, which does
    // no harm, as the last step sets an absolute position, scale and order.
    engine::RefPtr<engine::Action> sink = engine::Sequence::create(
        engine::MoveBy::create(0.1f, {0, -210}), engine::Hide::create(), engine::CallFunc::create([button] {
            button->setLocalZOrder(9);
            button->setPosition({100, -240});
            button->setScale(0.9f);
            button->show();
        }));
    sink->setTag(NewGameBtnNode::kSlideTag);
    button->runAction(sink);
}
