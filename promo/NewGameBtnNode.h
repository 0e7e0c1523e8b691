#pragma once
// The new-game button: other games of the maker from feed 1, either one
// icon (the play scene's HUD corner) or a list of four icons (over the
// popups of the map, the play scene and the title screen). A tap opens the
// game's store page.
//
// One object for the process (getInstance builds it, which also asks for
// feed 1). Each scene takes it over (takeOverPromoWidget), places it, sets
// bShowPass and calls show(); the scenes also slide it in and out.
//
//   NewGameBtnNode* button = NewGameBtnNode::getInstance();
//   takeOverPromoWidget(button, scene, 1000);
//   button->stopRefresh(); button->startRefresh();
//   NewGameBtnNode::bShowPass = 2;          // the list on image_bg_2
//   if (button->newGameIsRead()) button->show();
//
// Every feed arrival and every 60th refresh tick draws the games anew: the
// single icon's game at random among the candidates (feed-1 records, at
// most 200, whose file name is not "32.png"), the four list icons in a
// random order of the others (candidate 0 fills the list when there are
// fewer than five). The button is ready once the five pictures of the last
// draw arrived; until then show() and taps do nothing but the tap's sound.
// With "noads" true it never shows.

#include "promo/GameInfo.h"

#include "engine/core/Node.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Button;
class SkeletonAnimation;
class Sprite;
} // namespace engine

class NewGameBtnNode : public engine::Node {
public:
    static constexpr const char* kListLayout = "layer_game_menu_download_list.csb";
    static constexpr const char* kMainImage = "img/newgame.png";
    static constexpr const char* kMainMask = "img/newgame2.png";
    static constexpr const char* kListMask = "download_list/down_mask_small_2.png";
    static constexpr const char* kSkippedName = "32.png";
    static constexpr int kListSize = 4;
    static constexpr size_t kCapacity = 200;
    static constexpr engine::Size kPictureSize{110, 110};
    // Where the single icon's holder stands in the node: a node placed at a
    // point + (−153, 8) shows the icon on that point.
    static constexpr engine::Vec2 kHolderPos{153, -8};
    // The tag of the slides (slideIn, slideOut); a scene that takes the
    // button over stops the one under way.
    static constexpr int kSlideTag = 0x4e47;

    // The display mode the scenes set before show():
    //   -1 closed (show() does nothing), 0 the single icon,
    //   1 the list on "image_bg_1", 2 and 3 on "image_bg_2", 4 on "image_bg_3".
    static int bShowPass;

    // Built on first use (and feed 1 asked for); kept for the process.
    static NewGameBtnNode* getInstance();
    // Lets the instance go and restores bShowPass (tests, the driver's
    // sessions); the next getInstance() builds a new one.
    static void destroyInstance();
    static engine::RefPtr<NewGameBtnNode> create() { return engine::makeRef<NewGameBtnNode>(); }
    bool init() override;

    // updateIcon every second while the node is in the running scene.
    void startRefresh();
    void stopRefresh();
    // Counts ticks; the 59th, 119th … runs onGamesInfoRefresh.
    void updateIcon(float dt);
    // Draws the games anew from the feed-1 list (nothing when it has no
    // candidate) and asks for their five pictures; also the observer of
    // "gamesInfoRefresh".
    void onGamesInfoRefresh(engine::Ref* sender);

    // Only when bShowPass is not -1, "noads" is false, the button is ready
    // and canShowAd(): makes the node visible in bShowPass's form; each
    // icon's "free" badge shows while its game was never tapped. The single
    // icon sends "mew_game_taped" and raises "bShowNewGameTimes" once per
    // process, up to 4.
    void show();
    // Hides the single icon's button only.
    void hide();
    // The scenes' slides over their popups. In: from (0, -480) the node
    // shows (show()) and rises by 210 in 0.2 s. Out: it sinks by 210 in
    // 0.1 s and hides. A slide stops the one under way.
    void slideIn();
    void slideOut();
    // The five pictures of the last draw arrived.
    bool newGameIsRead() const { return m_bReady; }

    // The icons' buttons (tag 0 the single icon, 1 … 4 the list): sound
    // "Button"; when ready, the game's badge goes, its "newGameTouchTimes_"
    // counter rises, its link goes to the host and "_ad_icon_taped" is sent.
    void onBtnNewGameTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // A picture of the last draw: put on its sprite at 110 × 110 and counted.
    void onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame);

    // --- state, for the driver and tests ------------------------------------------
    // Slot 0 the single icon's game, 1 … 4 the list's.
    const GameInfo& getGame(int slot) const { return slot == 0 ? m_mainInfo : m_aListInfo[slot - 1]; }
    bool isListShown() const;
    bool isIconShown() const;
    bool isBadgeShown(int slot) const;
    // The slot's button.
    engine::Button* getSlotButton(int slot) const { return slot == 0 ? m_pMainButton : m_apListButton[slot - 1]; }
    int getLoadedCount() const { return m_nLoaded; }

private:
    void buildList();
    engine::SkeletonAnimation* badgeOf(int slot) const { return slot == 0 ? m_pMainBadge : m_apListBadge[slot - 1]; }
    void showBadge(int slot);

    static NewGameBtnNode* m_pInstance;

    GameInfo m_mainInfo;
    std::array<GameInfo, kListSize> m_aListInfo;
    bool m_bReady = false;
    int m_nLoaded = 0;
    bool m_bCounted = false;
    int m_nTicks = 0;
    // Raised by every draw; pictures asked for by an earlier draw are ignored.
    int m_nDraw = 0;

    engine::Node* m_pHolder = nullptr;
    engine::Button* m_pMainButton = nullptr;
    engine::Node* m_pRedDot = nullptr;
    engine::SkeletonAnimation* m_pMainBadge = nullptr;
    engine::Sprite* m_pMainPicture = nullptr;
    engine::Node* m_pList = nullptr;
    std::array<engine::Button*, kListSize> m_apListButton{};
    std::array<engine::SkeletonAnimation*, kListSize> m_apListBadge{};
    std::array<engine::Sprite*, kListSize> m_apListPicture{};
    std::array<engine::Node*, 3> m_apBackground{};
};
