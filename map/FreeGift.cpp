/*
 * Runs two independent panels in one layer, each with its own timeline and its own shown flag.
 * Watch only sends a request to the host; the result comes back through checkVideoIsWatched, which
 * opens the collect panel, and the Collect button then pays. Closing the offer starts a delayed
 * call to the owner, which removes the whole layer. The flags also decide which button touches
 * count and whether touches are kept from what lies below.
 */
#include "map/FreeGift.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"
#include "shop/ShopLayer.h"

#include <string>

using engine::Widget;

namespace {

constexpr int kOpenEndFrame = 65, kLoopEndFrame = 125;
// The two layouts keep their closing frames in different places, so these ranges are not
// interchangeable: the collect panel closes over 90 to 110, the offer over 190 to 210.
constexpr int kCollectCloseStart = 90, kCollectCloseEnd = 110;
constexpr int kOfferCloseStart = 190, kOfferCloseEnd = 210;
constexpr int kTextTitle = 39, kTextDescription = 40, kTextWatch = 41, kTextThanks = 42, kTextCollect = 43;

// Loads `layout` under `parent` with its timeline paused at frame 0.
engine::Node* loadPanel(engine::Node* parent, const char* layout, engine::RefPtr<engine::ActionTimeline>& timeline) {
    // The local reference ends with this function. The parent keeps the panel alive after
    // addChild, so the returned plain pointer is valid as long as the panel stays attached.
    engine::RefPtr<engine::Node> root = engine::CSLoader::createNode(layout);
    parent->addChild(root);
    timeline = engine::CSLoader::createTimeline(layout);
    root->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    return root.get();
}

} // namespace

bool FreeGift::init(LevelLayer* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("FreeGift");
    m_pOwner = owner;
    m_pOffer = loadPanel(this, kOfferLayout, m_pOfferTimeline);
    m_pCollect = loadPanel(this, kCollectLayout, m_pCollectTimeline);
    engine::Node* offer = findLayoutWidget<engine::Node>(m_pOffer, "action_node", kOfferLayout);
    m_pBtnWatch = findLayoutWidget<engine::Button>(offer, "btn_watch", kOfferLayout);
    m_pBtnClose = findLayoutWidget<engine::Button>(offer, "btn_close", kOfferLayout);
    m_pTitle = findLayoutWidget<engine::Text>(offer, "text_title", kOfferLayout);
    m_pDescription = findLayoutWidget<engine::Text>(offer, "text_des", kOfferLayout);
    m_pWatchText = findLayoutWidget<engine::Text>(m_pBtnWatch, "text", kOfferLayout);
    engine::Node* collect = findLayoutWidget<engine::Node>(m_pCollect, "action_node", kCollectLayout);
    // The collect layout also calls its button "btn_watch"; searching under `collect` is what
    // tells it from the offer's button.
    m_pBtnCollect = findLayoutWidget<engine::Button>(collect, "btn_watch", kCollectLayout);
    m_pCollectText = findLayoutWidget<engine::Text>(m_pBtnCollect, "text", kCollectLayout);
    m_pCollectDescription = findLayoutWidget<engine::Text>(collect, "text_des", kCollectLayout);
    engine::Node* reward = findLayoutWidget<engine::Node>(collect, "game_gold_mub", kCollectLayout);
    // loadText and the show and hide methods use these pointers without a null check, so a single
    // missing widget makes init fail here, before listeners are attached.
    if (!m_pBtnWatch || !m_pBtnClose || !m_pTitle || !m_pDescription || !m_pWatchText || !m_pBtnCollect ||
        !m_pCollectText || !m_pCollectDescription || !reward)
        return false;
    setLabelString(reward, std::to_string(kReward));
    // Both panels are loaded at once, so the collect panel has to stay invisible until
    // showCollect.
    m_pCollect->setVisible(false);

    m_pBtnWatch->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnWatchTouch(s, t); });
    m_pBtnClose->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCloseTouch(s, t); });
    m_pBtnCollect->addTouchEventListener(
        [this](engine::Ref* s, Widget::TouchEventType t) { onBtnCollectTouch(s, t); });
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims a touch while either panel is open, and swallowing then keeps it from the map. With
    // both closed it returns false and the touch passes on; this already holds during the offer's
    // closing frames, as hideGift clears its flag first.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return m_bShown || m_bCollectShown; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void FreeGift::loadText() {
    const int language = I18N::LanguageId;
    // Only the title takes the title font; the labels in the table below share the body font.
    m_pTitle->setFontName(I18N::getTitleFont(language));
    setTextStringAndScale(m_pTitle, kTextTitle);
    const std::pair<engine::Text*, int> body[] = {{m_pDescription, kTextDescription},
                                                  {m_pWatchText, kTextWatch},
                                                  {m_pCollectDescription, kTextThanks},
                                                  {m_pCollectText, kTextCollect}};
    for (auto [label, id] : body) {
        label->setFontName(I18N::getBodyFont(language));
        setTextStringAndScale(label, id);
    }
}

// The flag is set at once, so Watch and Close respond while the opening frames still play. Frames
// 65 to 125 then serve the animation of the Watch button.
void FreeGift::showGift() {
    m_bShown = true;
    markWindowOpened();
    m_pOffer->setVisible(true);
    m_pOfferTimeline->gotoFrameAndPlay(0, kOpenEndFrame, false);
    showButtonAni(m_pBtnWatch, m_pOfferTimeline, kOpenEndFrame, kLoopEndFrame);
}

void FreeGift::hideGift() {
    if (!m_bShown) return;
    // Cleared before anything else, so a second call returns above and cannot queue another
    // removal.
    m_bShown = false;
    stopButtonAni(m_pBtnWatch);
    m_pOfferTimeline->gotoFrameAndPlay(kOfferCloseStart, kOfferCloseEnd, false);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
    // The wait leaves time for the 20 closing frames, which last 1/3 s at 60 frames per second.
    // m_pOwner is a plain pointer, so the owner must still exist when the callback runs.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f),
                                       engine::CallFunc::create([this] { m_pOwner->removeFreeGift(); })));
}

void FreeGift::showCollect() {
    m_bCollectShown = true;
    markWindowOpened();
    m_pCollect->setVisible(true);
    m_pCollectTimeline->gotoFrameAndPlay(0, kOpenEndFrame, false);
}

void FreeGift::hideCollect() {
    m_bCollectShown = false;
    m_pCollectTimeline->gotoFrameAndPlay(kCollectCloseStart, kCollectCloseEnd, false);
}

void FreeGift::checkVideoIsWatched(float) {
    if (!isVideoWatched()) return;
    // The report is marked as read before the panel opens; otherwise the poll of the next frame
    // would find it again and reopen the panel.
    setVideoWatchedRead();
    showCollect();
}

// Nothing is paid or closed here: the offer stays open while the host handles the request.
void FreeGift::onBtnWatchTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !m_bShown) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgRewardedVideo);
}

// The m_bCollectShown test is what limits the payment: hideCollect clears the flag, so a second
// tap during the closing frames pays nothing.
void FreeGift::onBtnCollectTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !m_bCollectShown) return;
    playSoundEffect("OpenGoldShop");
    ShopLayer::getgold(kReward);
    hideCollect();
}

void FreeGift::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !m_bShown) return;
    playSoundEffect("Button");
    // The placements are hidden here and not in hideGift, so code that calls hideGift directly has
    // to send these messages itself if it needs them.
    for (int code : {kMsgPlacement3Hide, kMsgPlacement2Hide, kMsgPlacement1Hide}) sendMesseageToAndroid(code);
    hideGift();
}
