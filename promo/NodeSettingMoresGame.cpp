#include "promo/NodeSettingMoresGame.h"

#include "promo/HttpHelper.h"
#include "promo/PromoWidgetKit.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"

#include <algorithm>

namespace {

constexpr const char* kRefreshKey = "settingMoresGameRefresh";
constexpr int kTicksPerRefresh = 60;
constexpr const char* kCounterSuffix = "_touch_times";
constexpr int kCloseStart = 190, kCloseEnd = 210;
// Marks the delayed hide, so that show() and a repeated hide() can find and cancel it.
constexpr int kHidingTag = 0x5345;
// The box the download caption is fitted into.
constexpr float kCaptionWidth = 170, kCaptionHeight = 39;

} // namespace

NodeSettingMoresGame* NodeSettingMoresGame::m_pInstance = nullptr;

NodeSettingMoresGame* NodeSettingMoresGame::getInstance() { return promoInstance(m_pInstance); }

void NodeSettingMoresGame::destroyInstance() { releasePromoInstance(m_pInstance); }

bool NodeSettingMoresGame::init() {
    if (!Layer::init()) return false;
    setName("NodeSettingMoresGame");
    setVisible(false);
    engine::RefPtr<engine::Node> root = engine::CSLoader::createNode(kLayout);
    addChild(root);
    m_pRoot = root.get();
    // The slot exists whatever its layout holds (every settings panel asks it).
    engine::Node* panel = findLayoutWidgetOrBlank<engine::Node>(m_pRoot, "game_download", kLayout);
    m_pBtnDownload = findLayoutWidgetOrBlank<engine::Button>(panel, "btn_download", kLayout);
    m_pTxDownload = findLayoutWidgetOrBlank<engine::Text>(m_pBtnDownload, "tx_download", kLayout);
    auto onDownload = [this](engine::Ref* sender, engine::Widget::TouchEventType type) {
        onBtnDownloadTouch(sender, type);
    };
    m_pBtnDownload->addTouchEventListener(onDownload);

    engine::RefPtr<engine::ClippingNode> clip = createPictureClip(kMask, {-3, 7}, &m_pPicture);
    engine::RefPtr<engine::Button> pictureButton = engine::Button::create(kMask);
    pictureButton->setOpacity(0); // the picture itself takes the tap
    pictureButton->addTouchEventListener(onDownload);
    clip->addChild(pictureButton);
    m_pPictureButton = pictureButton.get();
    panel->addChild(clip, -1);
    engine::RefPtr<engine::SkeletonAnimation> badge = createPromoBadge({-150, 175}, 0.9f);
    panel->addChild(badge, 3); // over the layout's frame
    m_pBadge = badge.get();

    intActAction();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kSettingMoresGamesInfoRefresh,
                                                           [this] { onGamesInfoRefresh(this); });
    HttpHelper::getInstance()->sendSelectSettingMoresGamesInfoRequest();
    return true;
}

void NodeSettingMoresGame::intActAction() {
    // The old timeline has to leave the root before its replacement runs, or both would drive the
    // same nodes. On the call from init there is none yet.
    if (m_pTimeline) m_pRoot->stopAction(m_pTimeline.get());
    m_pTimeline = engine::CSLoader::createTimeline(kLayout);
    m_pRoot->runAction(m_pTimeline);
    m_pTimeline->gotoFrameAndPause(0);
}

// --- refresh ------------------------------------------------------------------------------

void NodeSettingMoresGame::startRefresh() {
    schedule([this](float dt) { updateIcon(dt); }, 1.0f, kRefreshKey);
}

void NodeSettingMoresGame::stopRefresh() { unschedule(kRefreshKey); }

void NodeSettingMoresGame::updateIcon(float) {
    ++m_nTicks;
    // Passes on ticks 59, 119, 179 and so on: the first refresh comes after 59 seconds, the
    // following ones 60 apart.
    if (m_nTicks % kTicksPerRefresh != kTicksPerRefresh - 1) return;
    m_bReady = false;
    onGamesInfoRefresh(this);
}

void NodeSettingMoresGame::onGamesInfoRefresh(engine::Ref*) {
    const std::vector<GameInfo>& feed = HttpHelper::SettingMoresGamesInfo;
    if (feed.empty()) return;
    size_t choice = 0;
    int fewest = getPromoCounter({}, feed[0], kCounterSuffix);
    for (size_t i = 1; i < feed.size(); ++i) {
        const int taps = getPromoCounter({}, feed[i], kCounterSuffix);
        // The strict comparison lets the earlier entry win a tie: counters 2, 1, 1 choose index 1.
        if (taps < fewest) {
            fewest = taps;
            choice = i;
        }
    }
    // Kept as a copy, so a tap still counts for the game on show after the feed list changes.
    m_info = feed[choice];
    m_bReady = false;
    // Each request carries its own number. If choice 3 is made while picture 2 is loading, the
    // late callback compares 2 with 3 and is dropped, so the old picture cannot appear with the
    // new game's link.
    const int current = ++m_nChoice;
    requestPromoPicture(
        this,
        [this, current](engine::Node* node, engine::SpriteFrame* frame) {
            if (current == m_nChoice) onImageDownLoad(node, frame);
        },
        m_info, m_pPicture);
}

void NodeSettingMoresGame::onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame) {
    // A failed picture leaves m_bReady false, and show() then does nothing until a later choice
    // succeeds.
    if (!node || !frame) return;
    putPicture(static_cast<engine::Sprite*>(node), frame, kPictureSize);
    m_bReady = true;
    show();
}

// --- showing ------------------------------------------------------------------------------

void NodeSettingMoresGame::show() {
    if (!m_bReady || !canShowAd()) return;
    const engine::Size caption = m_pTxDownload->getContentSize();
    // The smaller ratio keeps the caption inside the box both ways: 340 by 39 gives min(0.5, 1) =
    // 0.5. The check avoids dividing by zero for an empty caption.
    if (caption.width > 0 && caption.height > 0)
        m_pTxDownload->setScale(std::min(kCaptionWidth / caption.width, kCaptionHeight / caption.height));
    // A hide still waiting from hide() would otherwise make the reopened panel vanish a moment
    // later.
    stopActionByTag(kHidingTag);
    setVisible(true);
    stopButtonAni(m_pBtnDownload);
    showButtonAni(m_pBtnDownload, m_pTimeline.get(), 0, 60);
    if (putCachedPicture(m_pPicture, m_info, kPictureSize)) {
        restartPromoBadge(m_pBadge, "free");
        // The badge marks only games whose counter is still 0.
        m_pBadge->setVisible(getPromoCounter({}, m_info, kCounterSuffix) == 0);
    }
}

// Plays the closing frames and hides the node after (210 - 190) / 60, a third of a second, so they
// can be seen. The button animation stops first because it was given the same timeline. m_bReady
// and the refresh timer stay as they are, so the next picture to arrive can open the panel again.
void NodeSettingMoresGame::hide() {
    stopButtonAni(m_pBtnDownload);
    m_pTimeline->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
    stopActionByTag(kHidingTag);
    engine::RefPtr<engine::Action> hiding = engine::Sequence::create(
        engine::DelayTime::create((kCloseEnd - kCloseStart) / 60.0f), engine::Hide::create());
    hiding->setTag(kHidingTag);
    runAction(hiding);
}

bool NodeSettingMoresGame::isSlotShown() const { return isRunning() && isVisibleInTree(); }

bool NodeSettingMoresGame::isBadgeShown() const { return isSlotShown() && m_pBadge->isVisible(); }

// --- taps -------------------------------------------------------------------------------------

void NodeSettingMoresGame::onBtnDownloadTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    // Before a picture is ready, a tap only makes the sound.
    if (!m_bReady || HttpHelper::SettingMoresGamesInfo.empty()) return;
    m_pBadge->setVisible(false);
    raisePromoCounter({}, m_info, kCounterSuffix);
    openPromoGame(m_info, "_ad_left_taped");
}

void NodeSettingMoresGame::onBtnCloseTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    hide();
}
