#pragma once
// The big promotion panel, with games of the maker from feed 3, in three
// modes of show(mode):
//   1  the quit dialog: one of five pictures, shown in turn across runs
//      ("download_img_index"), with close, download and (on the title
//      screen) OK / Cancel buttons that quit or stay;
//   2  the featured game in full screen, after the title screen's loading;
//   3  one of the five pictures in full screen, when the host asks for the
//      game's own panel ("showOurBigAd").
// A tap on a picture or the download button opens the game's store page.
//
// One object for the process (getInstance builds it, which also asks for
// feed 3). Each scene takes it over at z 1001 and calls intActAction():
//
//   NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
//   takeOverPromoWidget(big, scene, 1001);
//   big->intActAction();
//   big->hideBottomButtom();                         // no OK / Cancel here
//   if (big->moresGameIsReady()) big->show(1);      // the quit dialog
//   if (big->featuredIsReady()) big->show(2);       // the featured game
//
// At each feed arrival the candidates (feed-3 records, at most 100, whose
// file name is not "v32.jpg") are drawn: the featured game at random, the
// five dialog entries in a random order (repeated when there are fewer
// than five), and every candidate's picture is fetched into the cache. The
// panel is ready once the five entries' pictures arrived, the featured form
// once its picture did. Closing posts "big_add_close" (from the dialog only
// on the map, gameType 1); the dialog's close takes 1/3 s, during which it
// still counts as open. While open (either form) the panel is a modal
// window that swallows touches.

#include "promo/GameInfo.h"

#include "app/common/DialogLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class SkeletonAnimation;
} // namespace engine

class NodeBigMoresGame : public DialogLayer {
public:
    static constexpr const char* kLayout = "layer_big_ad.csb";
    static constexpr const char* kDialogMask = "res/images/img_common/down_mask_bigs.png";
    static constexpr const char* kSkippedName = "v32.jpg";
    static constexpr int kEntryCount = 5;
    static constexpr size_t kCapacity = 100;
    static constexpr engine::Size kFullScreenSize{720, 1280};

    // Built on first use (and feed 3 asked for); kept for the process.
    static NodeBigMoresGame* getInstance();
    // The instance when it was built, else null (nothing is built).
    static NodeBigMoresGame* peekInstance() { return m_pInstance; }
    // Lets the instance go (tests, the driver's sessions).
    static void destroyInstance();
    static engine::RefPtr<NodeBigMoresGame> create() { return engine::makeRef<NodeBigMoresGame>(); }
    bool init() override;

    // The panel closed and at rest: timeline at frame 0, mode 0, hidden.
    // Each scene calls it when it takes the panel over.
    void intActAction();
    // Draws the featured game and the five entries from the feed-3 list
    // (nothing when it has no candidate) and asks for their pictures; the
    // observer of "bigMoresGamesInfoRefresh".
    void onBigGamesInfoRefresh(engine::Ref* sender);

    // Only when canShowAd(); remembers the mode. Mode 1 when ready, 2 when
    // the featured picture arrived, 3 when ready; any other mode, or a mode
    // whose pictures did not arrive, shows nothing. Modes 1 and 3 show entry
    // "download_img_index" (0 once it reaches the entries loaded) and store
    // the next index.
    void show(int mode);
    // Clears the dialog's open mark.
    void hide();
    // The five dialog pictures arrived.
    bool moresGameIsReady() const { return m_bReady; }
    // The featured game's picture arrived.
    bool featuredIsReady() const { return m_bFeaturedReady; }
    // The quit dialog is open (the scenes leave the Back key alone).
    bool isDialogOpen() const { return m_bDialogOpen; }
    // The full-screen form is shown.
    bool isFullScreenShown() const;
    // The dialog's OK and Cancel buttons.
    void showBottomButtom();
    void hideBottomButtom();

    // Tags 1 (the dialog's download button) and 2 (its picture) in mode 1,
    // and 3 (the full-screen picture) in modes 2 and 3: sound "Button", a
    // statistics event ("_ad_big_taped", "_ad_start_taped",
    // "_ad_big_taped_2"), the full-screen forms' badge goes and the game's
    // "enterGameTouchTimes_" counter rises, and the link goes to the host.
    void onBtnDownloadTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Tags 1 and 2 (the dialog's close and Cancel) close the dialog; tag 3
    // closes the full screen.
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The dialog's OK: the process ends with exit status 0.
    void onBtnExitOkTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // A dialog entry's picture, the featured picture, a pre-loaded one.
    void onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame);
    void onImageDownLoad2(engine::Node* node, engine::SpriteFrame* frame);
    void onImageDownLoad3(engine::Node* node, engine::SpriteFrame* frame);

    // What OK runs instead of ending the process (tests); null restores it.
    static void setExitHandler(void (*handler)());

    // --- state, for the driver and tests ------------------------------------------
    int getMode() const { return m_nMode; }
    const std::array<GameInfo, kEntryCount>& getEntries() const { return m_aEntry; }
    const GameInfo& getFeatured() const { return m_featured; }
    // The entry shown last ("download_img_index" − 1, within the entries).
    int getShownEntry() const;
    bool isBadgeShown() const;
    int getPreloadedCount() const { return m_nPreloaded; }
    engine::Sprite* getDialogPicture() const { return m_pDialogPicture; }
    engine::Sprite* getFullScreenPicture() const { return m_pFullPicture; }
    engine::Button* getDialogDownloadButton() const { return m_pBtnDownload; }
    engine::Button* getDialogPictureButton() const { return m_pPictureButton; }
    engine::Button* getDialogCloseButton() const { return m_pBtnClose; }
    engine::Button* getExitOkButton() const { return m_pBtnExitOk; }
    engine::Button* getExitCancelButton() const { return m_pBtnExitCancel; }
    engine::Button* getFullScreenButton() const { return m_pFullButton; }
    engine::Button* getFullScreenCloseButton() const { return m_pFullClose; }

protected:
    bool swallowsTouches() const override;

private:
    void wireButton(engine::Button* button, int tag,
                    void (NodeBigMoresGame::*handler)(engine::Ref*, engine::Widget::TouchEventType));
    // "download_img_index" when it names a loaded entry, else 0.
    int nextEntry() const;
    // Shows the full screen; false when the game's picture is not cached
    // (the sprite keeps what it showed).
    bool showFullScreen(const GameInfo& game);

    static NodeBigMoresGame* m_pInstance;

    std::array<GameInfo, kEntryCount> m_aEntry;
    int m_nLoaded = 0;
    bool m_bReady = false;
    GameInfo m_featured;
    bool m_bFeaturedReady = false;
    int m_nPreloaded = 0;
    int m_nMode = 0;
    bool m_bDialogOpen = false;
    int m_nDraw = 0; // raised by every draw; earlier pictures are ignored

    engine::Node* m_pRoot = nullptr; // the layout's root, which runs the timeline
    engine::Node* m_pDialog = nullptr;
    engine::Node* m_pFullScreen = nullptr;
    engine::Button* m_pBtnDownload = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Button* m_pBtnExitOk = nullptr;
    engine::Button* m_pBtnExitCancel = nullptr;
    engine::Node* m_pMaskPlaceholder = nullptr;
    engine::Sprite* m_pDialogPicture = nullptr;
    engine::Button* m_pPictureButton = nullptr;
    engine::Sprite* m_pFullPicture = nullptr;
    engine::Button* m_pFullButton = nullptr;
    engine::Button* m_pFullClose = nullptr;
    engine::SkeletonAnimation* m_pBadge = nullptr;
    engine::RefPtr<engine::Sprite> m_pPreloadSprite; // in no tree
};
