#include "promo/NodeBigMoresGame.h"

#include "promo/HttpHelper.h"
#include "promo/PromoWidgetKit.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"

#include <cstdlib>

namespace {

constexpr int kOpenEnd = 65;
constexpr int kPulseStart = 66, kPulseEnd = 120;
constexpr int kCloseStart = 121, kCloseEnd = 141;
// Marks the delayed close action, so that show(), showFullScreen() and intActAction() can cancel
// it before it hides a window that was opened again.
constexpr int kClosingTag = 0x4249;
constexpr const char* kCounterPrefix = "enterGameTouchTimes_";
constexpr int kMapScene = 1;

void (*g_exitHandler)() = nullptr;

// The size a placeholder stands for: its content at its scale.
engine::Size sizeOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * node->getScaleX(), size.height * node->getScaleY()};
}

} // namespace

NodeBigMoresGame* NodeBigMoresGame::m_pInstance = nullptr;

NodeBigMoresGame* NodeBigMoresGame::getInstance() { return promoInstance(m_pInstance); }

void NodeBigMoresGame::destroyInstance() { releasePromoInstance(m_pInstance); }

void NodeBigMoresGame::setExitHandler(void (*handler)()) { g_exitHandler = handler; }

// Several buttons share one handler, which reads the tag back from the sender to tell them apart.
// The listener captures a raw this, so the panel has to outlive the buttons that can still fire.
void NodeBigMoresGame::wireButton(engine::Button* button, int tag,
                                  void (NodeBigMoresGame::*handler)(engine::Ref*, engine::Widget::TouchEventType)) {
    button->setTag(tag);
    button->addTouchEventListener(
        [this, handler](engine::Ref* sender, engine::Widget::TouchEventType type) { (this->*handler)(sender, type); });
}

bool NodeBigMoresGame::init() {
    if (!Layer::init()) return false;
    setName("NodeBigMoresGame");
    setVisible(false);
    engine::Node* root = loadDialogLayout(kLayout);
    m_pRoot = root;
    // The panel exists whatever its layout holds (the game asks it at every turn).
    m_pDialog = findLayoutWidgetOrBlank<engine::Node>(root, "game_download", kLayout);
    m_pBtnDownload = findLayoutWidgetOrBlank<engine::Button>(m_pDialog, "btn_download", kLayout, true);
    m_pBtnClose = findLayoutWidgetOrBlank<engine::Button>(m_pDialog, "btn_close", kLayout, true);
    m_pBtnExitOk = findLayoutWidgetOrBlank<engine::Button>(m_pDialog, "btn_exit_ok", kLayout, true);
    m_pBtnExitCancel = findLayoutWidgetOrBlank<engine::Button>(m_pDialog, "btn_exit_cancel", kLayout, true);
    m_pMaskPlaceholder = findLayoutWidgetOrBlank<engine::Node>(m_pDialog, "sprite_mask", kLayout, true);
    m_pFullScreen = findLayoutWidgetOrBlank<engine::Node>(root, "game_download_2", kLayout);
    m_pFullClose = findLayoutWidgetOrBlank<engine::Button>(m_pFullScreen, "btn_close", kLayout, true);
    wireButton(m_pBtnDownload, 1, &NodeBigMoresGame::onBtnDownloadTouch);
    wireButton(m_pBtnClose, 1, &NodeBigMoresGame::onBtnCloseTouch);
    wireButton(m_pBtnExitOk, 0, &NodeBigMoresGame::onBtnExitOkTouch);
    wireButton(m_pBtnExitCancel, 2, &NodeBigMoresGame::onBtnCloseTouch);

    // The dialog's picture, and a transparent button over it.
    engine::RefPtr<engine::ClippingNode> clip =
        createPictureClip(kDialogMask, m_pMaskPlaceholder->getPosition(), &m_pDialogPicture);
    engine::RefPtr<engine::Button> pictureButton = engine::Button::create(kDialogMask);
    pictureButton->setOpacity(0);
    wireButton(pictureButton.get(), 2, &NodeBigMoresGame::onBtnDownloadTouch);
    clip->addChild(pictureButton);
    m_pPictureButton = pictureButton.get();
    m_pDialog->addChild(clip, m_pMaskPlaceholder->getLocalZOrder());
    m_pMaskPlaceholder->setVisible(false);

    // The full screen: its picture, a transparent button over all of it, its
    // close button on top and the badge.
    m_pFullScreen->setVisible(false);
    engine::RefPtr<engine::Sprite> full = engine::Sprite::create();
    m_pFullScreen->addChild(full);
    m_pFullPicture = full.get();
    engine::RefPtr<engine::Button> fullButton = engine::Button::create(kDialogMask);
    fullButton->setContentSize(kFullScreenSize);
    fullButton->setScale(1.5f);
    fullButton->setOpacity(0);
    wireButton(fullButton.get(), 3, &NodeBigMoresGame::onBtnDownloadTouch);
    m_pFullScreen->addChild(fullButton);
    m_pFullButton = fullButton.get();
    wireButton(m_pFullClose, 3, &NodeBigMoresGame::onBtnCloseTouch);
    m_pFullClose->setLocalZOrder(10);
    engine::RefPtr<engine::SkeletonAnimation> badge = createPromoBadge({-300, 590}, 1.0f);
    m_pFullScreen->addChild(badge);
    m_pBadge = badge.get();

    m_pPreloadSprite = engine::Sprite::create();
    m_pPreloadSprite->setVisible(false);

    intActAction();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kBigMoresGamesInfoRefresh,
                                                           [this] { onBigGamesInfoRefresh(this); });
    HttpHelper::getInstance()->sendSelectBigMoresGamesInfoRequest();
    return true;
}

// Cancels a pending close first, because its callback would otherwise hide the panel and might
// post the close notification in the next scene. The drawn games and the ready flags are left
// alone, so the panel can be shown again without a new feed.
void NodeBigMoresGame::intActAction() {
    stopActionByTag(kClosingTag);
    stopButtonAni(m_pBtnDownload);
    // A scene that let the panel go cleaned its actions up: the timeline runs again.
    if (!getTimeline()->getTarget()) m_pRoot->runAction(getTimeline());
    getTimeline()->gotoFrameAndPause(0);
    m_nMode = 0;
    m_bDialogOpen = false;
    m_pFullScreen->setVisible(false);
    setVisible(false);
}

// --- the draw ---------------------------------------------------------------------------

void NodeBigMoresGame::onBigGamesInfoRefresh(engine::Ref*) {
    const std::vector<GameInfo> candidates = promoCandidates(HttpHelper::BigMoresGamesInfo, kCapacity, kSkippedName);
    const int n = static_cast<int>(candidates.size());
    if (n == 0) return;
    // Each picture callback carries the number of its draw. If draw 4 starts while pictures of
    // draw 3 are under way, the late ones fail the comparison and cannot raise the new counters.
    const int draw = ++m_nDraw;
    m_nLoaded = 0;
    m_nPreloaded = 0;
    m_bReady = false;
    m_bFeaturedReady = false;

    engine::Random::seed(getTimeSec());
    m_featured = candidates[static_cast<size_t>(engine::Random::next() % n)];
    std::vector<int> order(static_cast<size_t>(n));
    GetArray(order.data(), n, n + 1);
    // The values in order are used as positions from 1, hence the - 1. With three candidates k % n
    // runs 0, 1, 2, 0, 1, so the last two entries repeat the first two.
    for (int k = 0; k < kEntryCount; ++k) m_aEntry[k] = candidates[static_cast<size_t>(order[k % n] - 1)];

    // The requests keep the panel alive until their callbacks.
    using Handler = void (NodeBigMoresGame::*)(engine::Node*, engine::SpriteFrame*);
    auto ofThisDraw = [this, draw](Handler handler) {
        return [this, draw, handler](engine::Node* node, engine::SpriteFrame* frame) {
            if (draw == m_nDraw) (this->*handler)(node, frame);
        };
    };
    requestPromoPicture(this, ofThisDraw(&NodeBigMoresGame::onImageDownLoad2), m_featured, m_pFullPicture);
    // Five requests go out even when entries repeat, so the ready count can be reached with fewer
    // than five games. They share one sprite; show() later puts the chosen entry's picture back
    // from the cache.
    for (const GameInfo& entry : m_aEntry)
        requestPromoPicture(this, ofThisDraw(&NodeBigMoresGame::onImageDownLoad), entry, m_pDialogPicture);
    for (const GameInfo& candidate : candidates)
        requestPromoPicture(this, ofThisDraw(&NodeBigMoresGame::onImageDownLoad3), candidate, m_pPreloadSprite.get());
}

// A call without a node or frame is not counted, so four pictures out of five leave m_bReady
// false, and modes 1 and 3 show nothing.
void NodeBigMoresGame::onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame) {
    if (!node || !frame) return;
    putPicture(static_cast<engine::Sprite*>(node), frame, sizeOf(m_pMaskPlaceholder));
    if (++m_nLoaded == kEntryCount) m_bReady = true;
}

void NodeBigMoresGame::onImageDownLoad2(engine::Node* node, engine::SpriteFrame* frame) {
    if (!node || !frame) return;
    putPicture(static_cast<engine::Sprite*>(node), frame, sizeOf(m_pMaskPlaceholder));
    m_bFeaturedReady = true;
}

void NodeBigMoresGame::onImageDownLoad3(engine::Node* node, engine::SpriteFrame* frame) {
    if (!node || !frame) return;
    putPicture(static_cast<engine::Sprite*>(node), frame, sizeOf(m_pMaskPlaceholder));
    ++m_nPreloaded;
}

// --- showing --------------------------------------------------------------------------------

int NodeBigMoresGame::nextEntry() const {
    // The stored value is the index to show next. After the last entry it is 5, which fails the
    // range test and starts again at 0; a stored 3 gives entry 3.
    const int index = getDefaultInt("download_img_index");
    return index >= 0 && index < m_nLoaded && index < kEntryCount ? index : 0;
}

// The stored value is one past the entry shown last: 3 means entry 2, and 5 means entry 4. A
// stored 0 gives -1, which becomes 0, so the result can index m_aEntry.
int NodeBigMoresGame::getShownEntry() const {
    const int index = getDefaultInt("download_img_index") - 1;
    return index >= 0 && index < kEntryCount ? index : 0;
}

// The window is up before the cache is asked. When the picture is missing, false tells show() not
// to advance the index, and the badge stays as it was.
bool NodeBigMoresGame::showFullScreen(const GameInfo& game) {
    stopActionByTag(kClosingTag);
    getTimeline()->gotoFrameAndPause(0);
    setVisible(true);
    m_pDialog->setVisible(false); // at frame 0 it is folded away; nothing of it may catch a touch
    m_pFullScreen->setVisible(true);
    markWindowOpened();
    if (!putCachedPicture(m_pFullPicture, game, kFullScreenSize)) return false;
    restartPromoBadge(m_pBadge, "new");
    // The badge marks a game whose counter is still 0. A tap in the full screen raises that
    // counter, so the badge stays away next time.
    m_pBadge->setVisible(getPromoCounter(kCounterPrefix, game) == 0);
    return true;
}

// The mode is stored before the pictures are checked, so the tap handlers test the ready flags as
// well as the mode. When canShowAd() refuses, the mode and the window stay unchanged.
void NodeBigMoresGame::show(int mode) {
    if (!canShowAd()) return;
    m_nMode = mode;
    if (mode == 1 && m_bReady) {
        stopActionByTag(kClosingTag);
        m_bDialogOpen = true;
        markWindowOpened();
        m_pFullScreen->setVisible(false);
        m_pDialog->setVisible(true);
        setVisible(true);
        getTimeline()->gotoFrameAndPlay(0, kOpenEnd, false);
        // onBtnCloseTouch() and onBtnExitOkTouch() disable these against a second tap, so each
        // opening of the dialog has to enable them again.
        for (engine::Button* button : {m_pBtnClose, m_pBtnExitOk, m_pBtnExitCancel}) button->setEnabled(true);
        stopButtonAni(m_pBtnDownload);
        showButtonAni(m_pBtnDownload, getTimeline(), kPulseStart, kPulseEnd);
        const int i = nextEntry();
        // The index moves on only when the picture was put, so an entry that could not be shown is
        // tried again next time.
        if (putCachedPicture(m_pDialogPicture, m_aEntry[i], sizeOf(m_pMaskPlaceholder)))
            setDefaultInt("download_img_index", i + 1);
    } else if (mode == 2 && m_bFeaturedReady) {
        showFullScreen(m_featured);
    } else if (mode == 3 && m_bReady) {
        const int i = nextEntry();
        if (showFullScreen(m_aEntry[i])) setDefaultInt("download_img_index", i + 1);
    }
}

// Clears the mark that makes the dialog swallow touches. Hiding the node is left to the caller.
void NodeBigMoresGame::hide() { m_bDialogOpen = false; }

void NodeBigMoresGame::showBottomButtom() {
    m_pBtnExitOk->setVisible(true);
    m_pBtnExitCancel->setVisible(true);
}

void NodeBigMoresGame::hideBottomButtom() {
    m_pBtnExitOk->setVisible(false);
    m_pBtnExitCancel->setVisible(false);
}

// Both flags are needed: the panel may be visible for the dialog alone, and the child keeps its
// own flag when the panel is hidden.
bool NodeBigMoresGame::isFullScreenShown() const { return isVisible() && m_pFullScreen->isVisible(); }

bool NodeBigMoresGame::isBadgeShown() const { return isFullScreenShown() && m_pBadge->isVisible(); }

bool NodeBigMoresGame::swallowsTouches() const { return m_bDialogOpen || isFullScreenShown(); }

// --- taps --------------------------------------------------------------------------------------

void NodeBigMoresGame::onBtnDownloadTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    if (HttpHelper::BigMoresGamesInfo.empty()) return;
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    const GameInfo& shown = m_aEntry[getShownEntry()];
    if (tag == 1 || tag == 2) {
        if (m_bReady && m_nMode == 1) openPromoGame(shown, "_ad_big_taped");
    } else if (tag == 3) {
        if (m_bFeaturedReady && m_nMode == 2) {
            m_pBadge->setVisible(false);
            raisePromoCounter(kCounterPrefix, m_featured);
            openPromoGame(m_featured, "_ad_start_taped");
        } else if (m_bReady && m_nMode == 3) {
            m_pBadge->setVisible(false);
            raisePromoCounter(kCounterPrefix, shown);
            openPromoGame(shown, "_ad_big_taped_2");
        }
    }
}

void NodeBigMoresGame::onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == 1 || tag == 2) {
        sendMesseageToAndroid(kMsgPlacement2Hide);
        sendMesseageToAndroid(kMsgPlacement1Hide);
        stopButtonAni(m_pBtnDownload);
        getTimeline()->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
        // Disabled until the next opening of the dialog, so a second tap cannot queue another
        // closing action and post the notification twice.
        m_pBtnClose->setEnabled(false);
        m_pBtnExitCancel->setEnabled(false);
        // The delay leaves the closing frames time to play before the panel is hidden. Until the
        // callback runs, m_bDialogOpen stays true and touches are still swallowed.
        engine::RefPtr<engine::Action> closing = engine::Sequence::create(
            engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([this] {
                hide();
                setVisible(false); // nothing of the dialog is left to see or touch
                if (gameType == kMapScene)
                    engine::NotificationCenter::getInstance()->postNotification(Notifications::kBigAddClose);
            }));
        closing->setTag(kClosingTag);
        runAction(closing);
    } else if (tag == 3) {
        m_pFullScreen->setVisible(false);
        setVisible(false);
        engine::NotificationCenter::getInstance()->postNotification(Notifications::kBigAddClose);
    }
    // Cleared at once rather than in the delayed callback, so the picture and download buttons
    // open nothing while the closing frames play.
    m_nMode = 0;
}

void NodeBigMoresGame::onBtnExitOkTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    m_pBtnExitOk->setEnabled(false);
    // std::exit runs static destructors and atexit handlers but does not unwind the stack, so
    // locals of the callers are not destroyed.
    if (g_exitHandler)
        g_exitHandler();
    else
        std::exit(0);
}
