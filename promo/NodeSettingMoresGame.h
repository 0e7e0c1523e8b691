#pragma once
// The settings panel's promotion slot: one large picture of a game of the
// maker from feed 4, with a download button; a tap opens the game's store
// page. It lives inside the settings panel, which every scene takes over.
//
// One object for the process (getInstance builds it, which also asks for
// feed 4). The scene that holds the settings panel adds the slot into it
// (takeOverPromoWidget(slot, panel, 10000)), calls intActAction() and
// restarts its refresh; the panel's opening shows it when it is ready, its
// closing hides it:
//
//   NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
//   if (canShowAd() && slot->moresGameIsReady()) slot->show();   // opening
//   else sendMesseageToAndroid(kMsgPlacement2Show);
//   ...
//   if (slot->moresGameIsReady()) slot->hide();                     // closing
//   else sendMesseageToAndroid(kMsgPlacement2Hide);
//
// The game shown is the one with the fewest taps ("_touch_times"; the
// earlier record wins a tie), chosen again at each feed arrival and every
// 60th refresh tick, so a tapped game gives way to one tapped less. The
// slot is ready once that game's picture arrived. Its layout puts it in the
// foot of the settings panel: the picture (drawn at 0.44) with its middle at
// (199, 113) of the parent, the download button to its right.

#include "promo/GameInfo.h"

#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class SkeletonAnimation;
class Sprite;
class Text;
} // namespace engine

class NodeSettingMoresGame : public engine::Layer {
public:
    static constexpr const char* kLayout = "layer_game_menu_download_setting.csb";
    static constexpr const char* kMask = "img/down_mask_setting.png";
    static constexpr engine::Size kPictureSize{412, 430};

    // Built on first use (and feed 4 asked for); kept for the process.
    static NodeSettingMoresGame* getInstance();
    // Lets the instance go (tests, the driver's sessions).
    static void destroyInstance();
    static engine::RefPtr<NodeSettingMoresGame> create() { return engine::makeRef<NodeSettingMoresGame>(); }
    bool init() override;

    // Builds the slot's timeline anew at frame 0 (the button still, the slot
    // at rest); each scene calls it when it takes the slot over.
    void intActAction();
    // updateIcon every second while the slot is in the running scene.
    void startRefresh();
    void stopRefresh();
    // Counts ticks; the 59th, 119th … clears the readiness and chooses anew.
    void updateIcon(float dt);
    // Chooses the game with the fewest taps from the feed-4 list (nothing
    // when it is empty) and asks for its picture; also the observer of
    // "settingMoresGamesInfoRefresh".
    void onGamesInfoRefresh(engine::Ref* sender);

    // Only when ready and canShowAd(): the slot shows the chosen game's
    // picture with its "free" badge (while the game was never tapped) and
    // its download button pulsing (frames 0 … 60).
    void show();
    // The button stops, the slot plays its closing frames (190 … 210) and is
    // hidden when they have run.
    void hide();
    // The chosen game's picture arrived.
    bool moresGameIsReady() const { return m_bReady; }

    // The download button and the picture: sound "Button"; when ready,
    // "_ad_left_taped", the badge goes, the game's "_touch_times" counter
    // rises and its link goes to the host.
    void onBtnDownloadTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The panel closed the slot by its own buttons: sound "Button", placement
    // codes 23 and 21, then hide().
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The chosen game's picture: put on the slot at 412 × 430; the slot is
    // ready and shows.
    void onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame);

    // --- state, for the driver and tests ------------------------------------------
    const GameInfo& getGame() const { return m_info; }
    // Visible in the running scene's tree.
    bool isSlotShown() const;
    bool isBadgeShown() const;
    engine::Button* getDownloadButton() const { return m_pBtnDownload; }
    engine::Button* getPictureButton() const { return m_pPictureButton; }

private:
    static NodeSettingMoresGame* m_pInstance;

    GameInfo m_info;
    bool m_bReady = false;
    int m_nTicks = 0;
    int m_nChoice = 0; // raised by every choice; earlier pictures are ignored

    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::ActionTimeline> m_pTimeline;
    engine::Button* m_pBtnDownload = nullptr;
    engine::Text* m_pTxDownload = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Button* m_pPictureButton = nullptr;
    engine::SkeletonAnimation* m_pBadge = nullptr;
};
