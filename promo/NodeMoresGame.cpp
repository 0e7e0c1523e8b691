#include "promo/NodeMoresGame.h"

#include "promo/HttpHelper.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/PromoWidgetKit.h"

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"

namespace {

constexpr const char* kRefreshKey = "moresGameRefresh";
constexpr int kOpenEnd = 65;
constexpr int kOpenFirst = 1, kOpenLast = 89; // frames of an opening or an open panel
constexpr int kCloseStart = 90, kCloseEnd = 110;
constexpr int kButtonPulseEnd = 60;
constexpr int kClosingTag = 0x4d47;
constexpr int kTextDownload = 99;
constexpr int kTextMoreGames = 100;
constexpr engine::Size kPageSize{450, 720};
constexpr engine::Vec2 kPageViewPos{-224, -320};
constexpr float kPageThreshold = 100;
constexpr engine::Vec2 kPagePicturePos{225, 350};
constexpr engine::Vec2 kPageDotPos{420, 683};
constexpr const char* kPageDotImage = "images/layer_setting/red_dot.png";

engine::Size sizeOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * node->getScaleX(), size.height * node->getScaleY()};
}

} // namespace

NodeMoresGame* NodeMoresGame::m_pInstance = nullptr;

NodeMoresGame* NodeMoresGame::getInstance() { return promoInstance(m_pInstance); }

void NodeMoresGame::destroyInstance() { releasePromoInstance(m_pInstance); }

// --- build ------------------------------------------------------------------------------

bool NodeMoresGame::init() {
    if (!Layer::init()) return false;
    setName("NodeMoresGame");
    engine::Node* root = loadDialogLayout(kLayout);
    m_pRoot = root;
    // The panel exists whatever its layouts hold (every scene asks it).
    engine::Node* panel = findLayoutWidgetOrBlank<engine::Node>(root, "game_download", kLayout);
    m_pGrid = findLayoutWidgetOrBlank<engine::Node>(panel, "node_download_1", kLayout, true);
    m_pPages = findLayoutWidgetOrBlank<engine::Node>(panel, "node_download_2", kLayout, true);
    m_pToggles = findLayoutWidgetOrBlank<engine::Node>(panel, "more_game_btn", kLayout, true);
    m_pBtnMores1 = findLayoutWidgetOrBlank<engine::Button>(m_pToggles, "btn_mores_1", kLayout, true);
    m_pBtnMores2 = findLayoutWidgetOrBlank<engine::Button>(m_pToggles, "btn_mores_2", kLayout, true);
    m_pToggleBadge1 = findLayoutWidgetOrBlank<engine::Node>(m_pBtnMores1, "down_num_img", kLayout, true);
    m_pToggleBadge2 = findLayoutWidgetOrBlank<engine::Node>(m_pBtnMores2, "down_num_img", kLayout, true);
    m_pBtnClose = findLayoutWidgetOrBlank<engine::Button>(panel, "btn_close", kLayout, true);
    m_pTitle = findLayoutWidgetOrBlank<engine::Text>(panel, "tx_more_games", kLayout, true);
    m_pPanelBadge = findLayoutWidgetOrBlank<engine::Node>(panel, "down_num_img", kLayout, true);
    buildGrid(m_pGrid);
    buildPages(m_pPages);

    auto toggle = [this](engine::Ref* sender, engine::Widget::TouchEventType type) {
        onBtnShowMoresTypeTouch(sender, type);
    };
    m_pBtnMores1->setTag(1);
    m_pBtnMores1->addTouchEventListener(toggle);
    m_pBtnMores1->setEnabled(false);
    m_pBtnMores2->setTag(2);
    m_pBtnMores2->addTouchEventListener(toggle);
    m_pBtnClose->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnCloseTouch(sender, type); });
    for (engine::Node* badge : {m_pPanelBadge, m_pToggleBadge1, m_pToggleBadge2}) badge->setVisible(false);

    intActAction();
    loadText();
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, Notifications::kMoresGamesInfoRefresh, [this] { onGamesInfoRefresh(this); });
    centre->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    HttpHelper::getInstance()->sendSelectMoresGamesInfoRequest();
    return true;
}

void NodeMoresGame::buildGrid(engine::Node* grid) {
    engine::Node* bigMask = findLayoutWidgetOrBlank<engine::Node>(grid, "sprite_big_mask", kLayout, true);
    engine::Node* smallMask = findLayoutWidgetOrBlank<engine::Node>(grid, "sprite_small_mask1", kLayout, true);
    m_bigMaskSize = sizeOf(bigMask);
    m_smallMaskSize = sizeOf(smallMask);
    for (int s = 0; s < kSlotCount; ++s) {
        Slot& slot = m_aSlot[s];
        slot.node = findLayoutWidgetOrBlank<engine::Node>(grid, "btn_download_" + std::to_string(s + 1), kLayout, true);
        slot.button = findLayoutWidgetOrBlank<engine::Button>(slot.node, "btn_download", kButtonLayout, true);
        slot.redDot = findLayoutWidgetOrBlank<engine::Node>(slot.button, "red_dot", kButtonLayout);
        slot.label = findLayoutWidgetOrBlank<engine::Text>(slot.button, "tx_download", kButtonLayout);
        slot.mask = s == 0 ? bigMask
                           : findLayoutWidgetOrBlank<engine::Node>(grid, "sprite_small_mask" + std::to_string(s),
                                                                   kLayout, true);
        slot.mask->setVisible(false);
        grid->addChild(createPictureClip(s == 0 ? kBigMask : kSmallMask, slot.mask->getPosition(), &slot.picture),
                       slot.mask->getLocalZOrder());
        fitToSize(slot.picture, slotSize(s));
        slot.node->setLocalZOrder(100);
        slot.button->setLocalZOrder(100);
        slot.button->setTag(s);
        slot.button->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnDownloadTouch(sender, type); });
        slot.redDot->setVisible(false);
    }
    engine::RefPtr<engine::SkeletonAnimation> badge = createPromoBadge({-230, 325}, 0.9f);
    grid->addChild(badge, 101);
    m_pNewBadge = badge.get();
}

void NodeMoresGame::buildPages(engine::Node* pages) {
    engine::RefPtr<engine::PageView> view = engine::PageView::create();
    view->setContentSize(kPageSize);
    view->setAnchorPoint({0, 0});
    view->setPosition(kPageViewPos);
    view->setCustomScrollThreshold(kPageThreshold);
    pages->addChild(view);
    m_pPageView = view.get();
    for (int k = 0; k < kPageCount; ++k) {
        engine::RefPtr<engine::Button> button =
            findLayoutWidgetOrBlank<engine::Button>(pages, "btn_down_" + std::to_string(k + 1), kLayout, true);
        m_apPageDot[k] =
            findLayoutWidgetOrBlank<engine::Button>(pages, "btn_page_" + std::to_string(k + 1), kLayout, true);
        PageWidgets& widgets = m_aPageWidgets[k];
        engine::RefPtr<engine::Layout> page = engine::Layout::create();
        page->setContentSize(kPageSize);
        page->addChild(createPictureClip(kPageMask, kPagePicturePos, &widgets.picture));
        widgets.picture->setVisible(false);
        button->removeFromParent();
        button->setPosition(kPagePicturePos);
        button->setTag(k);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnDownloadTouch2(sender, type); });
        page->addChild(button);
        widgets.button = button.get();
        engine::RefPtr<engine::Sprite> dot = engine::Sprite::create(kPageDotImage);
        dot->setScale(0.8f);
        dot->setPosition(kPageDotPos);
        dot->setVisible(false);
        page->addChild(dot);
        widgets.redDot = dot.get();
        view->addPage(page);
        m_apPageDot[k]->setTag(k);
        m_apPageDot[k]->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnPageTouch(sender, type); });
    }
    m_pPageCur = findLayoutWidgetOrBlank<engine::Node>(pages, "btn_page_cur", kLayout, true);
    view->setCurrentPageIndex(getDefaultInt("curpage"));
    m_nCurPage = view->getCurrentPageIndex();
    changePagePoint(m_nCurPage + 1);
}

// Puts the panel at rest for a new scene. A pending close is cancelled first; its callback would
// otherwise hide the panel after it had been shown again. The chosen games and the ready flag
// stay, so no new feed is needed.
void NodeMoresGame::intActAction() {
    stopActionByTag(kClosingTag);
    // A scene that let the panel go cleaned its actions up: the timeline runs again.
    if (!getTimeline()->getTarget()) m_pRoot->runAction(getTimeline());
    getTimeline()->gotoFrameAndPause(0);
    for (Slot& slot : m_aSlot) {
        // The old timeline is stopped before it is replaced, so that a slot node does not end up
        // with two timelines driving the same button.
        if (slot.timeline) slot.node->stopAction(slot.timeline.get());
        slot.timeline = engine::CSLoader::createTimeline(kButtonLayout);
        slot.node->runAction(slot.timeline);
        slot.timeline->gotoFrameAndPause(0);
    }
    m_bOpen = false;
    setVisible(false);
}

void NodeMoresGame::loadText() {
    const char* body = I18N::getBodyFont(I18N::LanguageId);
    for (Slot& slot : m_aSlot) {
        slot.label->setFontName(body);
        setTextStringAndScale(slot.label, kTextDownload);
    }
    m_pTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    setTextStringAndScale(m_pTitle, kTextMoreGames);
}

// --- refresh --------------------------------------------------------------------------------

void NodeMoresGame::startRefresh() {
    schedule([this](float dt) { updateIcon(dt); }, 1.0f, kRefreshKey);
}

void NodeMoresGame::stopRefresh() { unschedule(kRefreshKey); }

// Each tick recounts the pages' untapped games, but it only rewrites numbers or hides badges at
// zero; making a badge visible is left to the show methods. The notification and the page marker
// follow even while the grid is not ready.
void NodeMoresGame::updateIcon(float dt) {
    ++m_nTicks;
    if (m_bReady) {
        checkBShowBigDown();
        if (m_bBigDown) {
            rebuildPageList();
            m_nPageNew = 0;
            // The list may hold more games than there are pages; games past kPageCount have no
            // page and are not counted.
            for (size_t k = 0; k < m_aPage.size() && k < kPageCount; ++k)
                if (!isPromoTapped(m_aPage[k])) ++m_nPageNew;
            // The panel badge belongs to the form on show, so the page count may touch it only
            // while the pages' toggle is disabled.
            const bool pagesShown = !m_pBtnMores2->isEnabled();
            if (m_nPageNew == 0) {
                m_pToggleBadge2->setVisible(false);
                if (pagesShown) m_pPanelBadge->setVisible(false);
            }
            if (pagesShown) setCount(m_pPanelBadge, m_nPageNew);
            setCount(m_pToggleBadge2, m_nPageNew);
        }
    }
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kMoreGamesNumChange);
    updatePagePoint(dt);
}

// Slot 0 takes the first record; the others take small pictures, untapped games first. An empty
// feed keeps the present choice. Otherwise m_bReady drops, and show() is blocked until every new
// picture has arrived.
void NodeMoresGame::onGamesInfoRefresh(engine::Ref*) {
    const std::vector<GameInfo>& feed = HttpHelper::MoresGamesInfo;
    if (feed.empty()) return;
    const size_t count = std::min(feed.size(), kGridCapacity);
    // Requests carry this number, so pictures of an earlier choice that arrive late are neither
    // placed nor counted.
    const int choice = ++m_nChoice;
    m_nLoaded = 0;
    m_bReady = false;
    for (Slot& slot : m_aSlot) {
        slot.game = GameInfo();
        slot.filled = false;
    }
    m_aSlot[0].game = feed[0];
    m_aSlot[0].filled = true;

    // The small picture of slot 0's game: "<word>.jpg" for "<word>b.jpg".
    const std::string large = promoFileName(feed[0].iconUrl);
    // For "catb.jpg" the first b is at 3, word is "cat", and "cat.jpg" is left out of the small
    // slots so that the game does not appear twice. For "bob.jpg" the first b is at 0, the rebuilt
    // name "b.jpg" does not match, and nothing is left out.
    const std::string word = large.substr(0, large.find('b'));
    const std::string companion = large == word + "b.jpg" ? word + ".jpg" : std::string();
    // The number of names with a b serves as the index where small pictures begin, which relies on
    // the feed listing the large ones first: with 3 of them in 10 records, records 3 to 9 are
    // candidates.
    size_t largeCount = 0;
    for (size_t i = 0; i < count; ++i)
        if (promoFileName(feed[i].iconUrl).find('b') != std::string::npos) ++largeCount;
    std::vector<GameInfo> untapped, tapped;
    for (size_t i = largeCount; i < count; ++i) (isPromoTapped(feed[i]) ? tapped : untapped).push_back(feed[i]);
    // Tapped games go to the end, so they fill the slots that untapped ones leave over; feed order
    // holds within each group.
    untapped.insert(untapped.end(), tapped.begin(), tapped.end());
    int next = 1;
    for (const GameInfo& candidate : untapped) {
        if (next == kSlotCount) break;
        if (!companion.empty() && promoFileName(candidate.iconUrl) == companion) continue;
        m_aSlot[next].game = candidate;
        m_aSlot[next].filled = true;
        ++next;
    }
    // next is also the number of filled slots: two small games placed leave it at 3, counting slot
    // 0. It is stored before the requests go out, so that a picture that comes at once meets the
    // right total.
    m_nRequested = next;

    // The requests keep the panel alive until their callbacks.
    for (int s = 0; s < kSlotCount; ++s) {
        Slot& slot = m_aSlot[s];
        slot.node->setVisible(slot.filled);
        slot.picture->getParent()->setVisible(slot.filled);
        if (!slot.filled) continue;
        requestPromoPicture(
            this,
            [this, choice](engine::Node* node, engine::SpriteFrame* frame) {
                if (choice == m_nChoice) onImageDownLoad(node, frame);
            },
            slot.game, slot.picture);
    }
}

engine::Size NodeMoresGame::slotSize(int slot) const { return slot == 0 ? m_bigMaskSize : m_smallMaskSize; }

// The mask size follows the picture's own width, not the slot. A call without a node or frame is
// not counted, so the panel does not become ready while one picture is missing. The last arrival
// counts the untapped games once; after that, taps lower the number.
void NodeMoresGame::onImageDownLoad(engine::Node* node, engine::SpriteFrame* frame) {
    if (!node || !frame) return;
    const bool small = frame->getOriginalSize().width == kSmallPictureWidth;
    putPicture(static_cast<engine::Sprite*>(node), frame, small ? m_smallMaskSize : m_bigMaskSize);
    if (++m_nLoaded != m_nRequested) return;
    m_bReady = true;
    m_nGridNew = 0;
    for (const Slot& slot : m_aSlot)
        if (slot.filled && !isPromoTapped(slot.game)) ++m_nGridNew;
}

void NodeMoresGame::checkBShowBigDown() {
    NodeBigMoresGame* big = NodeBigMoresGame::peekInstance();
    m_bBigDown = big && big->moresGameIsReady();
}

void NodeMoresGame::rebuildPageList() {
    m_aPage = promoCandidates(HttpHelper::BigMoresGamesInfo, kPagesCapacity, kSkippedName);
}

// --- showing ----------------------------------------------------------------------------------

void NodeMoresGame::setCount(engine::Node* badge, int count) {
    setLabelString(badge->getChildByName("down_num"), std::to_string(count));
}

void NodeMoresGame::showCount(engine::Node* badge, int count) {
    setCount(badge, count);
    badge->setVisible(count != 0);
}

// Mode 1 needs the large pictures; without them it falls through to the grid. The pages branch
// returns before the opening steps, so it changes the form of a panel that an earlier grid show
// has opened.
void NodeMoresGame::show(int mode) {
    if (!m_bReady || !canShowAd()) return;
    sendMesseageToAndroid(kMsgPlacement1Show);
    m_pBtnMores1->setEnabled(true);
    m_pBtnMores2->setEnabled(true);
    (mode == 0 ? m_pBtnMores1 : m_pBtnMores2)->setEnabled(false);
    checkBShowBigDown();
    m_pToggles->setVisible(m_bBigDown);
    if (mode == 1 && m_bBigDown) {
        showFourBigAd();
        return;
    }

    m_pGrid->setVisible(true);
    m_pPages->setVisible(false);
    m_pBtnClose->setEnabled(true);
    stopActionByTag(kClosingTag);
    // Switching back from the pages is not a new opening, so the window is marked only on the way
    // from closed to open.
    if (!m_bOpen) markWindowOpened();
    m_bOpen = true;
    setVisible(true);
    const int frame = getTimeline()->getCurrentFrame();
    // A panel open at frame 65 keeps still when the form changes. At frame 0, or at 100 in the
    // middle of closing, the opening plays from the start.
    if (frame < kOpenFirst || frame > kOpenLast) getTimeline()->gotoFrameAndPlay(0, kOpenEnd, false);
    restartPromoBadge(m_pNewBadge, "new");
    m_pNewBadge->setVisible(true);

    bool pulsing = false;
    for (int s = 0; s < kSlotCount; ++s) {
        Slot& slot = m_aSlot[s];
        slot.timeline->gotoFrameAndPause(0);
        // An empty slot counts as tapped and so gets no mark. Slot 0 is marked by the animated
        // badge, the others by a red dot.
        const bool tapped = !slot.filled || isPromoTapped(slot.game);
        slot.redDot->setVisible(!tapped && s != 0);
        if (tapped && s == 0) m_pNewBadge->setVisible(false);
        if (!tapped && !pulsing) {
            pulsing = true;
            slot.timeline->gotoFrameAndPlay(0, kButtonPulseEnd, true);
        }
    }
    showCount(m_pPanelBadge, m_nGridNew);
    showCount(m_pToggleBadge1, m_nGridNew);
    for (int s = 0; s < kSlotCount; ++s)
        if (m_aSlot[s].filled) putCachedPicture(m_aSlot[s].picture, m_aSlot[s].game, slotSize(s));
    loadText();
}

void NodeMoresGame::showFourBigAd() {
    m_pBtnMores1->setEnabled(true);
    m_pBtnMores2->setEnabled(false);
    m_pGrid->setVisible(false);
    m_pPages->setVisible(true);
    rebuildPageList();
    m_nPageNew = 0;
    for (int k = 0; k < kPageCount; ++k) {
        PageWidgets& widgets = m_aPageWidgets[k];
        const bool hasGame = static_cast<size_t>(k) < m_aPage.size();
        // The bounds test comes first and shields the index. A page whose picture is not cached
        // keeps the visibility it had, while its red dot is still worked out from the tap state.
        if (hasGame &&
            putCachedPicture(widgets.picture, m_aPage[static_cast<size_t>(k)], sizeOf(widgets.button)))
            widgets.picture->setVisible(true);
        const bool untapped = hasGame && !isPromoTapped(m_aPage[static_cast<size_t>(k)]);
        if (untapped) ++m_nPageNew;
        widgets.redDot->setVisible(untapped);
    }
    showCount(m_pPanelBadge, m_nPageNew);
    showCount(m_pToggleBadge2, m_nPageNew);
}

void NodeMoresGame::hide() {
    m_bOpen = false;
    setVisible(false); // nothing of the panel is left to see or touch
}

// Polls the page view, so a swipe is noticed at the next tick. The index is saved only when it
// changed, which spares a write every second. A negative index is ignored.
void NodeMoresGame::updatePagePoint(float) {
    const int current = m_pPageView->getCurrentPageIndex();
    if (current < 0) return;
    if (current != m_nCurPage) {
        m_nCurPage = current;
        setDefaultInt("curpage", current);
    }
    changePagePoint(current + 1);
}

// The number counts from 1, so page 3 uses m_apPageDot[2]; a number out of range moves nothing.
// The marker is laid over the current page's dot.
void NodeMoresGame::changePagePoint(int page) {
    if (page < 1 || page > kPageCount) return;
    m_pPageCur->setPosition(m_apPageDot[page - 1]->getPosition());
    for (engine::Button* dot : m_apPageDot) dot->setVisible(true);
}

int NodeMoresGame::getForm() const { return m_pPages->isVisible() ? 1 : 0; }

// The child flags keep their values while the panel is closed or the other form is up, so those
// states are tested as well. The caller must pass a slot from 0 to kSlotCount - 1.
bool NodeMoresGame::isSlotDotShown(int slot) const {
    return m_bOpen && getForm() == 0 && m_aSlot[slot].node->isVisible() && m_aSlot[slot].redDot->isVisible();
}

bool NodeMoresGame::isPageDotShown(int page) const {
    return m_bOpen && getForm() == 1 && m_aPageWidgets[page].redDot->isVisible();
}

bool NodeMoresGame::isNewBadgeShown() const { return m_bOpen && getForm() == 0 && m_pNewBadge->isVisible(); }

std::string NodeMoresGame::getPanelBadge() const {
    return m_pPanelBadge->isVisible() ? getLabelString(m_pPanelBadge->getChildByName("down_num")) : std::string();
}

std::string NodeMoresGame::getToggleBadge(int toggle) const {
    engine::Node* badge = toggle == 1 ? m_pToggleBadge1 : m_pToggleBadge2;
    return badge->isVisible() ? getLabelString(badge->getChildByName("down_num")) : std::string();
}

bool NodeMoresGame::areTogglesShown() const { return m_pToggles->isVisible(); }

// --- taps -------------------------------------------------------------------------------------

void NodeMoresGame::onBtnDownloadTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    const int s = static_cast<engine::Node*>(sender)->getTag();
    if (!m_bReady || HttpHelper::MoresGamesInfo.empty() || s < 0 || s >= kSlotCount || !m_aSlot[s].filled) return;
    const GameInfo game = m_aSlot[s].game;
    openPromoGame(game, "_ad_more_taped");
    m_aSlot[s].redDot->setVisible(false);
    if (s == 0) m_pNewBadge->setVisible(false);
    // The count drops only for a game not tapped before, so this test must come before
    // markPromoTapped() below; marking first would keep the number from falling. With 1 left, the
    // tap takes it to 0 and both badges go.
    if (!isPromoTapped(game) && --m_nGridNew <= 0) {
        m_nGridNew = 0;
        m_pPanelBadge->setVisible(false);
        m_pToggleBadge1->setVisible(false);
    }
    setCount(m_pPanelBadge, m_nGridNew);
    setCount(m_pToggleBadge1, m_nGridNew);
    markPromoTapped(game);
}

void NodeMoresGame::onBtnDownloadTouch2(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    const int k = static_cast<engine::Node*>(sender)->getTag();
    if (!m_bReady || HttpHelper::BigMoresGamesInfo.empty() || k < 0 || static_cast<size_t>(k) >= m_aPage.size())
        return;
    const GameInfo game = m_aPage[static_cast<size_t>(k)];
    sendStatistics("_ad_more_taped");
    m_aPageWidgets[k].redDot->setVisible(false);
    // The same order as for the grid: test, lower, then mark. The link is opened last, when the
    // badges and the tap state are already up to date.
    if (!isPromoTapped(game) && --m_nPageNew <= 0) {
        m_nPageNew = 0;
        m_pPanelBadge->setVisible(false);
        m_pToggleBadge2->setVisible(false);
    }
    setCount(m_pPanelBadge, m_nPageNew);
    setCount(m_pToggleBadge2, m_nPageNew);
    markPromoTapped(game);
    openURL(game.linkUrl.c_str());
}

void NodeMoresGame::onBtnShowMoresTypeTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    m_pBtnMores1->setEnabled(true);
    m_pBtnMores2->setEnabled(true);
    static_cast<engine::Button*>(sender)->setEnabled(false);
    show(tag == 1 ? 0 : 1);
}

void NodeMoresGame::onBtnPageTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    // The dots carry page indexes from 0. The marker and the saved index follow later through
    // updatePagePoint().
    m_pPageView->scrollToPage(static_cast<engine::Node*>(sender)->getTag());
}

void NodeMoresGame::onBtnCloseTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgPlacement2Show);
    getTimeline()->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
    m_pBtnClose->setEnabled(false);
    // m_bOpen stays true while the closing frames play, and hide() clears it after the delay. The
    // timeline is past kOpenLast by then, so a grid show in between cancels this action, enables
    // the close button and plays the opening again.
    engine::RefPtr<engine::Action> closing = engine::Sequence::create(
        engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([this] { hide(); }));
    closing->setTag(kClosingTag);
    runAction(closing);
}
