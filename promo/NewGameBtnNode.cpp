#include "promo/NewGameBtnNode.h"

#include "promo/HttpHelper.h"
#include "promo/PromoWidgetKit.h"

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "host/HostBridge.h"

#include <vector>

namespace {

constexpr const char* kRefreshKey = "newGameRefresh";
constexpr int kTicksPerRefresh = 60;
constexpr int kPictureCount = 1 + NewGameBtnNode::kListSize;
constexpr int kMaxShowTimes = 4;
constexpr const char* kCounterPrefix = "newGameTouchTimes_";
// The slides over the popups: from below the screen up into its foot.
constexpr engine::Vec2 kSlideOut{0, -480};
// Starting at y = -480, the rise ends at -270; slideOut runs the same distance downwards.
constexpr engine::Vec2 kSlideRise{0, 210};
constexpr float kSlideInSeconds = 0.2f, kSlideOutSeconds = 0.1f;

} // namespace

int NewGameBtnNode::bShowPass = -1;
NewGameBtnNode* NewGameBtnNode::m_pInstance = nullptr;

NewGameBtnNode* NewGameBtnNode::getInstance() { return promoInstance(m_pInstance); }

void NewGameBtnNode::destroyInstance() {
    bShowPass = -1;
    releasePromoInstance(m_pInstance);
}

bool NewGameBtnNode::init() {
    if (!Node::init()) return false;
    setName("NewGameBtnNode");
    setVisible(false);

    engine::RefPtr<engine::Node> holder = engine::Node::create();
    holder->setPosition(kHolderPos);
    addChild(holder);
    m_pHolder = holder.get();
    engine::RefPtr<engine::Button> main = engine::Button::create(kMainImage);
    main->setTag(0);
    main->setName("btn_new_game");
    main->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnNewGameTouch(sender, type); });
    holder->addChild(main);
    m_pMainButton = main.get();
    engine::RefPtr<engine::Sprite> dot = engine::Sprite::create("res/images/layer_setting/red_dot.png");
    dot->setScale(0.5f);
    dot->setPosition({105, 105});
    dot->setVisible(false);
    main->addChild(dot);
    m_pRedDot = dot.get();
    engine::RefPtr<engine::SkeletonAnimation> badge = createPromoBadge({110, 115}, 0.7f);
    main->addChild(badge);
    m_pMainBadge = badge.get();
    // Behind the button, whose picture frames it.
    holder->addChild(createPictureClip(kMainMask, {0, 7}, &m_pMainPicture), -1);

    buildList();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kGamesInfoRefresh,
                                                           [this] { onGamesInfoRefresh(this); });
    HttpHelper::getInstance()->sendSelectGamesInfoRequest();
    return true;
}

void NewGameBtnNode::buildList() {
    engine::RefPtr<engine::Node> list = engine::CSLoader::createNode(kListLayout);
    list->setVisible(false);
    addChild(list);
    m_pList = list.get();
    // The button exists whatever the list's layout holds (every scene asks it).
    engine::Node* panel = findLayoutWidgetOrBlank<engine::Node>(list.get(), "game_download", kListLayout);
    for (int k = 0; k < kListSize; ++k) {
        engine::Button* button =
            findLayoutWidgetOrBlank<engine::Button>(panel, "btn_download_" + std::to_string(k + 1), kListLayout);
        button->setTag(k + 1);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnNewGameTouch(sender, type); });
        engine::RefPtr<engine::SkeletonAnimation> badge = createPromoBadge({115, 105}, 0.7f);
        button->addChild(createPictureClip(kListMask, {58.28f, 59.62f}, &m_apListPicture[k]));
        button->addChild(badge);
        m_apListButton[k] = button;
        m_apListBadge[k] = badge.get();
    }
    for (int b = 0; b < 3; ++b) {
        m_apBackground[b] =
            findLayoutWidgetOrBlank<engine::Node>(panel, "image_bg_" + std::to_string(b + 1), kListLayout);
        m_apBackground[b]->setVisible(false);
    }
}

// --- refresh ------------------------------------------------------------------------------

void NewGameBtnNode::startRefresh() {
    schedule([this](float dt) { updateIcon(dt); }, 1.0f, kRefreshKey);
}

// m_nTicks is not reset, so the count carries on after a restart: stopped at 40, the next timed
// draw comes 19 ticks later.
void NewGameBtnNode::stopRefresh() { unschedule(kRefreshKey); }

void NewGameBtnNode::updateIcon(float) {
    ++m_nTicks;
    if (m_nTicks % kTicksPerRefresh == kTicksPerRefresh - 1) onGamesInfoRefresh(this);
}

void NewGameBtnNode::onGamesInfoRefresh(engine::Ref*) {
    const std::vector<GameInfo> candidates = promoCandidates(HttpHelper::GamesInfo, kCapacity, kSkippedName);
    const int j = static_cast<int>(candidates.size());
    if (j == 0) return; // nothing to promote: the button stays as it is
    // The callbacks below carry this number. If draw 8 starts while two pictures of draw 7 are
    // outstanding, those arrive with 7, differ from m_nDraw and are neither shown nor counted.
    const int draw = ++m_nDraw;
    m_nLoaded = 0;
    m_bReady = false; // the pictures shown are no longer those of the games drawn
    m_mainInfo = candidates[static_cast<size_t>(engine::Random::next() % j)];
    // With j = 3 there are two entries: list slots 1 and 2 use them, and slots 3 and 4 fall back
    // to candidate 0. With j = 1 it is empty and all five icons get candidate 0.
    std::vector<int> order(static_cast<size_t>(j - 1));
    GetArray(order.data(), j - 1, j);
    for (int k = 0; k < kListSize; ++k)
        m_aListInfo[k] = candidates[k < j - 1 ? static_cast<size_t>(order[k]) : 0];

    // The request keeps the node alive until its callback.
    auto arrival = [this, draw](engine::Node* node, engine::SpriteFrame* frame) {
        if (draw == m_nDraw) onImageDownLoad(node, frame);
    };
    // A cached picture can call back before its request returns, so the games, the count and the
    // draw number have to be set by now.
    requestPromoPicture(this, arrival, m_mainInfo, m_pMainPicture);
    for (int k = 0; k < kListSize; ++k) requestPromoPicture(this, arrival, m_aListInfo[k], m_apListPicture[k]);
}

void NewGameBtnNode::onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame) {
    // A null frame is not counted, so the count stops short of five and the button waits for a
    // later draw.
    if (!node || !frame) return;
    putPicture(static_cast<engine::Sprite*>(node), frame, kPictureSize);
    if (++m_nLoaded != kPictureCount) return;
    m_bReady = true;
    show();
}

// --- showing ------------------------------------------------------------------------------

void NewGameBtnNode::showBadge(int slot) {
    engine::SkeletonAnimation* badge = badgeOf(slot);
    restartPromoBadge(badge, "free");
    badge->setVisible(getPromoCounter(kCounterPrefix, getGame(slot)) == 0);
}

void NewGameBtnNode::show() {
    // A refusal changes nothing: a node that is already visible stays so, in the form it had.
    if (bShowPass == -1 || getDefaultBool("noads") || !m_bReady || !canShowAd()) return;
    setVisible(true);
    // An earlier call in another mode may have left a different background on.
    for (engine::Node* background : m_apBackground) background->setVisible(false);
    if (bShowPass >= 1 && bShowPass <= 4) {
        m_pList->setVisible(true);
        m_pHolder->setVisible(false);
        m_pMainButton->setVisible(false);
        // Mode 1 gives index 0, modes 2 and 3 give 1, and mode 4 gives 2.
        m_apBackground[bShowPass == 1 ? 0 : bShowPass == 4 ? 2 : 1]->setVisible(true);
        for (int slot = 1; slot <= kListSize; ++slot) showBadge(slot);
        return;
    }
    sendStatistics("mew_game_taped");
    m_pHolder->setVisible(true);
    m_pMainButton->setVisible(true);
    m_pList->setVisible(false);
    const int times = getDefaultInt("bShowNewGameTimes");
    // show() runs again after each completed draw, so m_bCounted holds the rise to one per
    // instance. A stored 3 becomes 4; from 4 on the value stays.
    if (times < kMaxShowTimes && !m_bCounted) {
        m_bCounted = true;
        setDefaultInt("bShowNewGameTimes", times + 1);
    }
    showBadge(0);
}

// A later show() in single-icon mode, such as the one after a redraw, turns the button on again.
void NewGameBtnNode::hide() { m_pMainButton->setVisible(false); }

void NewGameBtnNode::slideIn() {
    stopActionByTag(kSlideTag);
    // Set outright because MoveBy is relative: a slide cut off halfway would otherwise shift the
    // ones after it. The node moves even when show() refuses, so it already stands in place if the
    // pictures arrive later.
    setPosition(kSlideOut);
    show();
    engine::RefPtr<engine::Action> slide = engine::MoveBy::create(kSlideInSeconds, kSlideRise);
    slide->setTag(kSlideTag);
    runAction(slide);
}

void NewGameBtnNode::slideOut() {
    // Stopping by tag cancels the whole sequence, so when slideIn interrupts this slide, the
    // pending Hide cannot blank the node afterwards.
    stopActionByTag(kSlideTag);
    engine::RefPtr<engine::Action> slide =
        engine::Sequence::create(engine::MoveBy::create(kSlideOutSeconds, kSlideRise * -1), engine::Hide::create());
    slide->setTag(kSlideTag);
    runAction(slide);
}

bool NewGameBtnNode::isListShown() const { return isVisible() && m_pList->isVisible(); }

bool NewGameBtnNode::isIconShown() const {
    return isVisible() && m_pHolder->isVisible() && m_pMainButton->isVisible();
}

bool NewGameBtnNode::isBadgeShown(int slot) const {
    // A badge keeps its own visible flag while its form is hidden, so the form is checked as well.
    const bool formShown = slot == 0 ? isIconShown() : isListShown();
    return formShown && badgeOf(slot)->isVisible();
}

// --- taps -------------------------------------------------------------------------------------

void NewGameBtnNode::onBtnNewGameTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    const int slot = static_cast<engine::Node*>(sender)->getTag();
    // Between a draw and its fifth picture the records are already the new games while old
    // pictures may still show, so a tap then must not open a link. The range check keeps slot - 1
    // inside the four-entry arrays.
    if (!m_bReady || slot < 0 || slot > kListSize) return;
    // A copy, since getGame returns a reference to a record that the next draw overwrites.
    const GameInfo game = getGame(slot);
    // Hidden by hand, because the raised counter is not looked at again until the next show().
    badgeOf(slot)->setVisible(false);
    raisePromoCounter(kCounterPrefix, game);
    openURL(game.linkUrl.c_str());
    sendStatistics("_ad_icon_taped");
}
