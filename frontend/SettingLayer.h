#pragma once
// The settings panel that slides in from the left edge on every scene: the
// sound and music switches, the language, achievements ("trophy") and shop
// buttons, more games (share on the title), quit and back, and the slot of
// the game's own promotion picture.
//
// One object for the process, built by the first getInstance() from
// "layer_game_settings.csb" ("node_setting_1" shown, "node_setting_2"
// hidden). Each scene takes it over when it is built: detaches it from the
// previous scene, adds it to itself, calls InitActAction() and parks it off
// screen; it slides the panel in and out itself and receives the buttons'
// actions through its SettingLayerOwner side (the panel's parent). Which
// labels show and what quit does follow gameType (0 title, 1 map, 2 table).
//
// Closed (m_bClosed) the panel lets every touch through; open it swallows
// them all, so nothing behind it can be touched, and a tap that ends right
// of kPanelRightX closes it. A missing widget of the layout is logged and
// left out; the panel then works without it.

#include "app/common/KeyboardTargets.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Widget.h"
#include "i18n/I18N.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

class SettingLayerOwner;

class SettingLayer : public engine::Layer, public KeyboardButtonOrder {
public:
    static constexpr const char* kLayoutName = "layer_game_settings.csb";
    // The panel's idle loop.
    static constexpr int kLoopStartFrame = 2;
    static constexpr int kLoopEndFrame = 70;
    // A tap ending right of this x (design units) is outside the panel.
    static constexpr float kPanelRightX = 582;
    // The share and more-games captions fit this box, measured on the
    // caption as it stood before its text changed.
    static constexpr float kCaptionBoxWidth = 290;
    static constexpr float kCaptionBoxHeight = 49;

    // Created on first use (then retained); lives until the process ends.
    static SettingLayer* getInstance();
    static engine::RefPtr<SettingLayer> create() { return engine::makeRef<SettingLayer>(); }
    // Closed; the layout's widgets, the switches as "sound" and "music"
    // say, the touch listener (not swallowing) and the captions.
    bool init() override;

    // Each scene, after taking the panel over: the timeline loops frames
    // 2 … 70 on the panel root; the panel is closed (mask hidden, touches
    // let through); its touch listeners are registered (again).
    void InitActAction();
    // The panel shows itself with the mask, the quit and back captions and
    // the buttons of the running scene, and swallows touches.
    void OpenSetting();
    // Hides the mask; the panel is closed and lets touches through.
    void closeSetting();
    bool isClosed() const { return m_bClosed; }
    // The keyboard: the panel's buttons top to bottom, and only they while it is open.
    std::vector<engine::Widget*> getKeyboardButtons() override;
    bool holdsTheKeyboard() const override { return !m_bClosed; }

    // Fonts and captions of the current language, the language's flag.
    // The scenes call it on "languageChange".
    void loadText();
    // The trophy badge shows `achievements` (hidden below 1), the
    // more-games badge `games` (hidden below 1).
    void updateRedDotNum(int achievements, int games);

    // The switches as drawn: knob, lit track and caption of on or off.
    void showSoundStatus(bool on);
    void showMusicStatus(bool on);

    // Button handlers: the action runs when the touch ends, after the sound
    // "Button"; the other phases do nothing (the button tints itself).
    void onBtnSoundTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnMusicTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnLanguageTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnTrophyTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnShopTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnMoreTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnShareTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnQuitTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnBackTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The panel's listener: every touch is claimed; one that ends outside
    // the open panel closes it unless the owner's Back-key slide runs.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // --- read access for the driver and tests -------------------------------
    // The panel swallows touches (it is open).
    bool isSwallowing() const;
    // The knob stands at the on position.
    bool isSoundShownOn() const;
    bool isMusicShownOn() const;
    // The visible flag's number (language id + 1), 0 when none shows.
    int getShownFlag() const;
    // A badge's number, 0 while it is hidden.
    int getTrophyBadge() const;
    int getMoreGamesBadge() const;
    // The names of the captions and buttons the panel shows now.
    std::vector<std::string> getVisibleLabels() const;
    engine::Node* getMask() const { return m_pMask; }
    engine::ActionTimeline* getTimeline() const { return m_pTimeline.get(); }

private:
    // One of the two switches.
    struct Switch {
        engine::Button* button = nullptr;
        engine::Node* onBottom = nullptr;
        engine::Node* knob = nullptr;
        engine::Node* textOn = nullptr;
        engine::Node* textOff = nullptr;
        engine::Text* caption = nullptr;
    };

    SettingLayerOwner* owner() const;
    void lookUpWidgets(engine::Node* panel);
    void bindButtons();
    void showSwitch(const Switch& s, bool on);
    void setSwallowing(bool on);
    // A button's release while the panel is open; a closed panel, still
    // sliding out, takes no presses.
    bool pressed(engine::Widget::TouchEventType type) const;
    // The caption takes its text, then the scale that fits its former size
    // into the caption box.
    static void fitCaption(engine::Text* label, int id);
    // The quit of the running scene.
    void quitByScene(SettingLayerOwner* scene);

    engine::RefPtr<engine::Node> m_pRoot;
    engine::RefPtr<engine::ActionTimeline> m_pTimeline;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_pListener;
    bool m_bClosed = true;
    float m_fSwitchOnX = 0;
    float m_fSwitchOffX = 0;

    Switch m_sound, m_music;
    engine::Button* m_pBtnLanguage = nullptr;
    engine::Text* m_pTextLanguage = nullptr;
    std::array<engine::Node*, I18N::kLanguageCount> m_apFlags{};
    engine::Button* m_pBtnTrophy = nullptr;
    engine::Node* m_pTrophyHint = nullptr;
    engine::Node* m_pTrophyNum = nullptr;
    engine::Button* m_pBtnStore = nullptr;
    engine::Button* m_pBtnQuit = nullptr;
    engine::Text* m_pTxQuit = nullptr;
    engine::Text* m_pTxMainMenu = nullptr;
    engine::Text* m_pTxQuitLevel = nullptr;
    engine::Button* m_pBtnBack = nullptr;
    engine::Text* m_pTxBackToMain = nullptr;
    engine::Text* m_pTxBackToMap = nullptr;
    engine::Text* m_pTxBackToGame = nullptr;
    engine::Button* m_pBtnMoreGames = nullptr;
    engine::Text* m_pTxMoreGames = nullptr;
    engine::Node* m_pMoreDot = nullptr;
    engine::Node* m_pMoreNum = nullptr;
    engine::Button* m_pBtnShare = nullptr;
    engine::Text* m_pTxShare = nullptr;
    engine::Node* m_pMask = nullptr;
};
