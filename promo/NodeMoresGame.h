#pragma once
// The more-games panel, the game's own stand-in for the host's more-games
// offer, in two forms that two toggles switch between:
//   grid (show(0))   one large picture and four small ones from feed 2,
//                    each with a download button;
//   pages (show(1))  four large pictures from feed 3 in a paged view,
//                    offered only while the big panel (NodeBigMoresGame) is
//                    ready.
// Every picture's button opens the game's store page. The panel counts the
// games not tapped yet (tapped flags under each file name) and posts
// "more_games_num_change" every second; the scenes show getDownNum() as a
// badge on their "more" buttons.
//
// One object for the process (getInstance builds it, which also asks for
// feed 2). Each scene takes it over at z 1001, calls intActAction() and
// restarts its refresh:
//
//   NodeMoresGame* more = NodeMoresGame::getInstance();
//   takeOverPromoWidget(more, scene, 1001);
//   more->intActAction();
//   more->stopRefresh(); more->startRefresh();
//   if (more->moresGameIsReady() && canShowAd()) more->show(0);
//   else sendMesseageToAndroid(kMsgMoreGames);
//
// The grid is chosen at each feed arrival: slot 0 is feed entry 0; the
// small slots take the entries after the large pictures (those whose file
// name has a "b"), untapped ones first, leaving out the small picture of
// slot 0's game ("<word>.jpg" beside "<word>b.jpg"). Slots without a game
// stay empty. The panel is ready once the pictures of its slots arrived.
// While open it is a modal window that swallows touches.

#include "promo/GameInfo.h"

#include "app/common/DialogLayer.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class PageView;
class SkeletonAnimation;
class Sprite;
class Text;
} // namespace engine

class NodeMoresGame : public DialogLayer {
public:
    static constexpr const char* kLayout = "layer_game_menu_download.csb";
    static constexpr const char* kButtonLayout = "node_btn_download.csb";
    static constexpr const char* kBigMask = "images/layer_game_menu_download/down_mask_big.png";
    static constexpr const char* kSmallMask = "images/layer_game_menu_download/down_mask_small.png";
    static constexpr const char* kPageMask = "images/layer_game_menu_download/down_mask_bigs_2.png";
    static constexpr const char* kSkippedName = "v32.jpg";
    static constexpr int kSlotCount = 5;
    static constexpr int kPageCount = 4;
    static constexpr size_t kGridCapacity = 100;
    static constexpr size_t kPagesCapacity = 200;
    // A picture this wide goes into a small slot's size, any other into the
    // large one's.
    static constexpr float kSmallPictureWidth = 312;

    // Built on first use (and feed 2 asked for); kept for the process.
    static NodeMoresGame* getInstance();
    // Lets the instance go (tests, the driver's sessions).
    static void destroyInstance();
    static engine::RefPtr<NodeMoresGame> create() { return engine::makeRef<NodeMoresGame>(); }
    bool init() override;

    // The panel and the five download buttons at frame 0, the panel closed.
    // Each scene calls it when it takes the panel over.
    void intActAction();
    // updateIcon every second while the panel is in the running scene.
    void startRefresh();
    void stopRefresh();
    // Once a second: while ready and the big panel is ready, the pages'
    // list and count are brought up to date (and their badges); then
    // "more_games_num_change" is posted and the page dots follow the view.
    void updateIcon(float dt);
    // Chooses the grid from the feed-2 list (nothing when it is empty) and
    // asks for its pictures; the observer of "moresGamesInfoRefresh".
    void onGamesInfoRefresh(engine::Ref* sender);

    // Only when ready and canShowAd(): sends placement code 20 and opens the
    // panel in the grid form (mode 0), or, for mode 1 while the big panel is
    // ready, switches to the pages form. The toggles show only while the big
    // panel is ready. Red dots and the panel's badge mark untapped games.
    void show(int mode);
    // The pages form: the feed-3 games (at most 200, without "v32.jpg") on
    // the four pages, their pictures from the cache.
    void showFourBigAd();
    // Marks the panel closed (the close button's end).
    void hide();
    // The pictures of the grid's games arrived.
    bool moresGameIsReady() const { return m_bReady; }
    // Untapped games among the grid's slots and the four pages.
    int getDownNum() const { return m_nGridNew + m_nPageNew; }
    // Whether the big panel is ready, so that the pages may be offered.
    void checkBShowBigDown();

    // Puts the current-page marker on the dot of page p (1 … 4).
    void changePagePoint(int page);
    // Follows the paged view: a new current page is stored in "curpage".
    void updatePagePoint(float dt);

    // A grid slot's download button (tag 0 … 4): sound "Button"; when ready,
    // "_ad_more_taped", the link goes to the host and the game is marked
    // tapped (its red dot goes, the counts drop once).
    void onBtnDownloadTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // A page's button (tag 0 … 3), the same for the pages' games.
    void onBtnDownloadTouch2(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The toggles: tag 1 the grid, tag 2 the pages.
    void onBtnShowMoresTypeTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // A page dot (tag 0 … 3) scrolls to its page.
    void onBtnPageTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Closes the panel: placement code 22, the closing frames (90 … 110),
    // closed 1/3 s later.
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // A grid picture, fitted to its slot.
    void onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame);
    // "Download" on the five buttons (text 99) and "More Games" (text 100).
    void loadText();

    // --- state, for the driver and tests ------------------------------------------
    bool isOpen() const { return m_bOpen; }
    // The form shown while open: 0 grid, 1 pages.
    int getForm() const;
    const GameInfo& getSlotGame(int slot) const { return m_aSlot[slot].game; }
    bool isSlotFilled(int slot) const { return m_aSlot[slot].filled; }
    const std::vector<GameInfo>& getPageGames() const { return m_aPage; }
    int getGridNew() const { return m_nGridNew; }
    int getPageNew() const { return m_nPageNew; }
    bool isBigDown() const { return m_bBigDown; }
    int getCurPage() const { return m_nCurPage; }
    bool isSlotDotShown(int slot) const;
    bool isPageDotShown(int page) const;
    bool isNewBadgeShown() const;
    // The panel's badge, and the toggles' (1 grid, 2 pages); "" when hidden.
    std::string getPanelBadge() const;
    std::string getToggleBadge(int toggle) const;
    bool areTogglesShown() const;
    engine::Button* getSlotButton(int slot) const { return m_aSlot[slot].button; }
    engine::Button* getPageButton(int page) const { return m_aPageWidgets[page].button; }
    engine::Button* getToggle(int toggle) const { return toggle == 1 ? m_pBtnMores1 : m_pBtnMores2; }
    engine::Button* getPageDot(int page) const { return m_apPageDot[page]; }
    engine::Button* getCloseButton() const { return m_pBtnClose; }
    engine::PageView* getPageView() const { return m_pPageView; }

protected:
    bool swallowsTouches() const override { return m_bOpen; }

private:
    struct Slot {
        GameInfo game;
        bool filled = false;
        engine::Node* node = nullptr; // "btn_download_%d", which runs the timeline
        engine::Button* button = nullptr;
        engine::Node* redDot = nullptr;
        engine::Text* label = nullptr;
        engine::Node* mask = nullptr;
        engine::Sprite* picture = nullptr;
        engine::RefPtr<engine::ActionTimeline> timeline;
    };
    struct PageWidgets {
        engine::Button* button = nullptr;
        engine::Sprite* picture = nullptr;
        engine::Node* redDot = nullptr;
    };

    void buildGrid(engine::Node* grid);
    void buildPages(engine::Node* pages);
    void rebuildPageList();
    // Sets the count on a badge ("down_num_img" with "down_num") and shows
    // it unless the count is 0.
    static void showCount(engine::Node* badge, int count);
    static void setCount(engine::Node* badge, int count);
    engine::Size slotSize(int slot) const;

    static NodeMoresGame* m_pInstance;

    std::array<Slot, kSlotCount> m_aSlot;
    std::vector<GameInfo> m_aPage;
    int m_nLoaded = 0;
    int m_nRequested = 0;
    bool m_bReady = false;
    int m_nGridNew = 0;
    int m_nPageNew = 0;
    bool m_bBigDown = false;
    bool m_bOpen = false;
    int m_nCurPage = 0;
    int m_nTicks = 0;
    int m_nChoice = 0; // raised by every choice; earlier pictures are ignored
    engine::Size m_bigMaskSize, m_smallMaskSize;

    engine::Node* m_pRoot = nullptr; // the layout's root, which runs the timeline
    engine::Node* m_pGrid = nullptr;
    engine::Node* m_pPages = nullptr;
    engine::Node* m_pToggles = nullptr;
    engine::Button* m_pBtnMores1 = nullptr;
    engine::Button* m_pBtnMores2 = nullptr;
    engine::Node* m_pToggleBadge1 = nullptr;
    engine::Node* m_pToggleBadge2 = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Node* m_pPanelBadge = nullptr;
    engine::SkeletonAnimation* m_pNewBadge = nullptr;
    engine::PageView* m_pPageView = nullptr;
    std::array<PageWidgets, kPageCount> m_aPageWidgets;
    std::array<engine::Button*, kPageCount> m_apPageDot{};
    engine::Node* m_pPageCur = nullptr;
};
