#pragma once
// The title screen, the first scene of a launch and where the map's quit
// returns: the animated background with the logo and the fox, the main
// menu (Play, More games, the music and sound pairs, Rate, Share and the
// settings button), the settings panel, the shop and the popups opened
// from the panel.
//
// Building the scene marks it as the running one (gameType 0), stores the
// first visit ("hasRun", "start_time") and starts the music. When the card
// models of the chosen back ("cardbacktype") are not all built yet, a
// loading screen swallows every touch and builds one model per frame; then
// (or at once) the intro runs: 2.5 s later the menu enters, the logo plays
// and the fox appears, and the menu idles in its loop.
//
// The promotion widgets are not ready here (none is built yet), so "More"
// asks the host (code 7) and counts its badge down, the settings panel's
// promotion slot is the host's placement (codes 22 and 23), and the
// panel's quit asks the host to end the game (code 2).
//
// Sections of the implementation:
//   LoginLayer.cpp     — build, loading screen, intro, texts, badges
//   LoginLayerMenu.cpp — the menu buttons, the settings panel's slide, the
//                        Back key, the popups

#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Widget.h"
#include "frontend/SettingLayerOwner.h"
#include "i18n/LanguageLayerOwner.h"
#include "i18n/LanguageSelect.h"
#include "map/AchievementLayer.h"
#include "map/AchievementLayerOwner.h"

namespace engine {
class Button;
class LoadingBar;
class SkeletonAnimation;
class Text;
enum class KeyCode;
} // namespace engine

class ShopLayer;

class LoginLayer : public engine::Layer,
                   public LanguageLayerOwner,
                   public AchievementLayerOwner,
                   public SettingLayerOwner {
public:
    static constexpr const char* kBackgroundLayout = "layer_bg.csb";
    static constexpr const char* kMenuLayout = "scene_main_menu.csb";
    static constexpr const char* kLogoLayout = "node_sprite_logo.csb";
    static constexpr const char* kLoadingLayout = "layer_loading.csb";
    // Frames: the background's run, the menu's entry and idle loop, the
    // logo's entry, the loading screen's loop.
    static constexpr int kBackgroundEndFrame = 460;
    static constexpr int kMenuEnterEndFrame = 60;
    static constexpr int kMenuIdleStartFrame = 78;
    static constexpr int kMenuIdleEndFrame = 132;
    static constexpr int kLogoEndFrame = 45;
    static constexpr int kLoadingEndFrame = 85;
    // Seconds: the intro's wait before the menu enters and after it; the
    // settings panel's slide and the settling after it; one turn of the kite.
    static constexpr float kIntroWaitSeconds = 2.5f;
    static constexpr float kIntroTailSeconds = 0.6f;
    static constexpr float kSettingsSlideSeconds = 23.0f / 60.0f;
    static constexpr float kSettingsSettleSeconds = 0.1f;
    static constexpr float kKiteTurnSeconds = 3.0f;
    // Where the settings panel waits while closed.
    static constexpr float kSettingsClosedX = -580;
    // The number the "more" badge starts with in a process.
    static constexpr int kMoreBadgeStart = 3;

    // A scene holding a new title; never null.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<LoginLayer> create() { return engine::makeRef<LoginLayer>(); }
    // Builds the title as the class comment says. False when one of its
    // layouts lacks a widget the menu needs (logged).
    bool init() override;
    // Gives the settings panel back (the next scene takes it over).
    ~LoginLayer() override;

    // --- loading (LoginLayer.cpp) ---
    // Shows the loading screen (touches swallowed, its loop playing) and
    // builds the models of back type `type` from the next frame on.
    void showLoad(int type);
    // One model per frame; when the bank is complete (or the type is 0)
    // the loading screen goes.
    void updateLoad(float dt);
    // Hides the loading screen, then runs the intro.
    void hideLoad();

    // Every frame: the achievements popup's coin counter, while it is open.
    void update(float dt) override;
    // Captions of the menu in the current language.
    void loadText();
    // On "languageChange": the menu's and the settings panel's captions.
    void onChangeLanguage();
    // The badges: the settings button's and the settings panel's, from the
    // achievements to collect.
    void updateRedDotNum();

    // --- the menu (LoginLayerMenu.cpp) ---
    // Button handlers: the action runs when the touch ends (the button
    // tints itself while pressed); every action plays "Button" first.
    void on_button_playTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void on_button_moreTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void on_button_music_onTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void on_button_music_offTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void on_button_sound_onTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void on_button_sound_offTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void on_button_goodTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void on_button_shareTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The settings button: opens the panel, or closes it when open.
    void on_button_menuTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The Back key opens or closes the settings panel, unless a window is
    // open over the title or a slide it started still runs.
    void onKeyReleased(engine::KeyCode key);

    // The settings slide: in (BtnSetting), out (BtnSettingBack), with the
    // panel's promotion slot (ShowNative, SettingBack).
    void BtnSetting();
    void BtnSettingBack();
    void ShowNative();
    void SettingBack();

    // AchievementLayerOwner: the achievements popup at z 10, at most one;
    // showing it raises the new-game list.
    void showAchievementLayer() override;
    void removeAchievementLayer() override;
    AchievementLayer* getAchievementLayer() const { return m_pAchievementLayer.get(); }

    // SettingLayerOwner
    void BtnBackToGameTouch() override;
    bool getBSettingBack() const override { return m_bSettingsBusy; }
    bool moresGameIsReady() const override;
    void showMoresGameLayer() override;
    void ShowNewGameBtnNode() override;
    void closeNewGameBtnNode();
    bool bigMoreGameIsReady() const override;
    void showBigMoreGameLayer() override;
    ShopLayer* getShopLayer() const override { return m_pShopLayer; }

    // --- state, for the tests and the driver ---
    bool isLoading() const { return m_bLoading; }
    // The menu has entered and idles.
    bool isIntroDone() const { return m_bIntroDone; }
    bool isMusicOn() const { return m_bMusic; }
    bool isSoundOn() const { return m_bSound; }
    bool isSettingsOpen() const { return m_bSettingsOpen; }
    // The number on the "more" badge, 0 while it is hidden.
    int getMoreBadge() const;
    // A window is open over the title (the Back key leaves it alone).
    bool isWindowOpen() const;
    // The count the "more" badge shows in this process.
    static int s_nMoreBadge;

protected:
    // LanguageLayerOwner
    engine::Node* getLanguageLayerParent() override { return this; }
    int getLanguageLayerZOrder() const override { return kPopupZ; }
    void onLanguageLayerShown() override { ShowNewGameBtnNode(); }

private:
    static constexpr int kPopupZ = 10;

    // LoginLayer.cpp
    bool buildBackground();
    void buildLoadingLayer();
    bool lookUpMenu();
    void takeSettingsPanelOver();
    void runIntro();
    void enterMenu();

    // LoginLayerMenu.cpp
    void bindMenuButtons();
    void installKeyListener();
    // Shows each of the two pairs as the switches stand.
    void showMusicButtons();
    void showSoundButtons();
    void slideSettings(float x, bool closing);

    engine::Node* m_pBackground = nullptr;
    engine::RefPtr<engine::ActionTimeline> m_pBackgroundTimeline;
    engine::Node* m_pMenu = nullptr;
    engine::RefPtr<engine::ActionTimeline> m_pMenuTimeline;
    engine::Node* m_pLogo = nullptr;
    engine::RefPtr<engine::ActionTimeline> m_pLogoTimeline;
    engine::SkeletonAnimation* m_pFox = nullptr;
    engine::Node* m_pLoading = nullptr;
    engine::RefPtr<engine::ActionTimeline> m_pLoadingTimeline;
    engine::LoadingBar* m_pLoadingBar = nullptr;

    engine::Button* m_pBtnPlay = nullptr;
    engine::Text* m_pTextPlay = nullptr;
    engine::Button* m_pBtnMore = nullptr;
    engine::Text* m_pTextMore = nullptr;
    engine::Node* m_pMoreDot = nullptr;
    engine::Node* m_pMoreNum = nullptr;
    engine::Button* m_pBtnMusicOn = nullptr;
    engine::Button* m_pBtnMusicOff = nullptr;
    engine::Button* m_pBtnSoundOn = nullptr;
    engine::Button* m_pBtnSoundOff = nullptr;
    engine::Button* m_pBtnGood = nullptr;
    engine::Button* m_pBtnShare = nullptr;
    engine::Button* m_pBtnSettings = nullptr;
    engine::Node* m_pSettingsDot = nullptr;
    engine::Node* m_pSettingsNum = nullptr;
    ShopLayer* m_pShopLayer = nullptr;
    engine::RefPtr<AchievementLayer> m_pAchievementLayer;

    bool m_bMusic = true;
    bool m_bSound = true;
    bool m_bLoading = false;
    int m_nLoadBackType = 0;
    bool m_bIntroDone = false;
    bool m_bSettingsOpen = false;
    bool m_bSettingsBusy = false;
};
