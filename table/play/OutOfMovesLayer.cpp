/*
 * Drives a dialog through its opening, warning and closing by pairing a layout timeline with
 * delayed actions run on the layer itself. init() has to succeed first: it finds the widgets that
 * the other methods use unchecked and routes button touches to the owner. show() and hide() both
 * schedule a tagged sequence and drop the pending one that would undo them. The offer flag and the
 * card count are members because the panel is filled some time after show() and refilled when the
 * language changes.
 */
#include "table/play/OutOfMovesLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/LoadSkeleton.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "table/GameLayer.h"

#include <cmath>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

constexpr int kTextTitle = 95; // "Out of Moves"
constexpr int kTextPlayOn = 96; // "Play on"
constexpr int kTextClose = 97;  // "You are so close!"
constexpr int kTextCardsLeft = 98; // "You only have %d card left"
constexpr int kTextFreeCards = 132; // "Free cards"

// Tags of the opening scheduled by show() and of the hiding after the
// closing frames, so that each can drop the other.
constexpr int kOpeningTag = 8801;
constexpr int kHidingTag = 8802;

} // namespace

bool OutOfMovesLayer::init(GameLayer* owner) {
    if (!Layer::init()) return false;
    setName("OutOfMovesLayer");
    // Kept as a plain pointer that the button callbacks and isWindowShown() use without a check,
    // so the owner must be non-null and outlive the layer.
    m_pOwner = owner;
    // "touch_catch" takes the touches while the panel is open.
    Node* root = loadDialogLayout(kLayoutName, false);

    m_pTouchCatch = findLayoutWidget<Layout>(root, "touch_catch", kLayoutName);
    m_pActionNode = findLayoutWidget<Node>(root, "action_node", kLayoutName);
    m_pBtnClose = findLayoutWidget<Button>(m_pActionNode, "btn_close", kLayoutName);
    m_pBtnPlayOn = findLayoutWidget<Button>(m_pActionNode, "btn_play_on", kLayoutName);
    m_pBtnAddCard3 = findLayoutWidget<Button>(m_pActionNode, "btn_add_card_3", kLayoutName);
    m_pJoker0 = findLayoutWidget<Node>(m_pActionNode, "joker_0", kLayoutName);
    m_pJoker = findLayoutWidget<Node>(m_pActionNode, "joker", kLayoutName);
    m_pCard = findLayoutWidget<Node>(m_pActionNode, "card", kLayoutName);
    m_pTextTitle = findLayoutWidget<Text>(m_pActionNode, "text_title", kLayoutName);
    m_pTextPlayOn = findLayoutWidget<Text>(m_pBtnPlayOn, "text", kLayoutName);
    m_pNumPrice = findLayoutWidget<Text>(m_pBtnPlayOn, "num", kLayoutName);
    m_pNodeTips = findLayoutWidget<Node>(m_pActionNode, "node_tips", kLayoutName);
    m_pTextTips1 = findLayoutWidget<Text>(m_pNodeTips, "text_tips_1", kLayoutName);
    m_pTextTips2 = findLayoutWidget<Text>(m_pNodeTips, "text_tips_2", kLayoutName);
    m_pTextFreeCards = findLayoutWidget<Text>(m_pBtnAddCard3, "tx_free_cards", kLayoutName);
    Node* characterAt = findLayoutWidget<Node>(m_pActionNode, "node_ani_pos", kLayoutName);
    // A missing widget ends init() here, before the listeners and loadText() below would
    // dereference it.
    if (!m_pTouchCatch || !m_pBtnClose || !m_pBtnPlayOn || !m_pBtnAddCard3 || !m_pJoker0 || !m_pJoker || !m_pCard ||
        !m_pTextTitle || !m_pTextPlayOn || !m_pNumPrice || !m_pNodeTips || !m_pTextTips1 || !m_pTextTips2 ||
        !m_pTextFreeCards || !characterAt)
        return false;

    m_pTouchCatch->setTouchEnabled(true);
    // Touch handling stays switched on for good; show() and hide() flip only this enabled flag.
    m_pTouchCatch->setEnabled(false);
    m_pBtnPlayOn->setTag(kTagPlayOn);
    m_pBtnAddCard3->setTag(kTagFreeCards);
    // Both offers share one callback, so the tags set above are what tells the owner, through
    // `sender`, which button was pressed.
    auto playOn = [this](Ref* sender, Widget::TouchEventType type) { m_pOwner->onBtnOutOfMovesPlayOnTouch(sender, type); };
    m_pBtnPlayOn->addTouchEventListener(playOn);
    m_pBtnAddCard3->addTouchEventListener(playOn);
    m_pBtnClose->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { m_pOwner->onBtnOutOfMovesCloseTouch(sender, type); });
    addButtonLoop(m_pBtnPlayOn, kPlayOnLoop, kPlayOnLoopEndFrame);
    addButtonLoop(m_pBtnAddCard3, kAddCardsLoop, 0);

    RefPtr<SkeletonAnimation> character = SkeletonAnimation::createWithData(
        LoadSkeleton::getInstance()->GetSkeletonData("spine/in_the_game/", "in_the_game.json", "in_the_game.atlas"));
    character->setAnimation(0, "poor", true);
    characterAt->addChild(character);

    loadText();
    NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    setVisible(false);
    return true;
}

// An `endFrame` of 0 loops the whole timeline, as for the free cards light; the play-on light
// passes 70 and repeats frames 0 to 70 only.
void OutOfMovesLayer::addButtonLoop(Button* button, const char* layout, int endFrame) {
    RefPtr<Node> light = CSLoader::createNode(layout);
    const Size size = button->getContentSize();
    // Child positions count from the button's lower left corner, so half the size is its centre: a
    // 200 × 80 button puts the light at (100, 40).
    light->setPosition(size.width / 2, size.height / 2);
    button->addChild(light, -1);
    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline(layout);
    light->runAction(timeline);
    timeline->gotoFrameAndPlay(0, endFrame > 0 ? endFrame : timeline->getDuration(), true);
}

void OutOfMovesLayer::show(int openCards) {
    // Fixed now, although the pictures appear 2 s later: 5 open cards give a shuffle at price 9, 4
    // give a joker at price 10.
    m_bShuffleOffer = offersShuffle(openCards);
    markWindowOpened();
    m_pTouchCatch->setEnabled(true);
    stopActionByTag(kOpeningTag);
    // A hiding left from a hide() less than about half a second ago would otherwise make the
    // reopened panel invisible.
    stopActionByTag(kHidingTag);
    setVisible(true);
    // One sequence carries both steps, so dropping its tag cancels whatever has not run yet: a
    // hide() after 1 s prevents both the panel and the promotion button, which is due at 2.3 s.
    RefPtr<Action> opening = Sequence::create(
        DelayTime::create(kOpenDelay), CallFunc::create([this] {
            getTimeline()->gotoFrameAndPlay(0, kOpenEndFrame, false);
            showOffer();
        }),
        DelayTime::create(kPromotionDelay), CallFunc::create([] {
            NotificationCenter::getInstance()->postNotification(Notifications::kShowNewGameBtnNode);
        }));
    opening->setTag(kOpeningTag);
    runAction(opening);
}

void OutOfMovesLayer::showOffer() {
    m_pCard->setVisible(m_bShuffleOffer);
    m_pJoker0->setVisible(!m_bShuffleOffer);
    // Neither offer uses this second joker picture, so it is hidden whichever one is shown.
    m_pJoker->setVisible(false);
    m_pNumPrice->setString(std::to_string(offerPrice(m_bShuffleOffer)));
}

void OutOfMovesLayer::hide() {
    // Has to go first: an opening still waiting would later send the timeline back to frame 0 and
    // bring the panel in again.
    stopActionByTag(kOpeningTag);
    getTimeline()->gotoFrameAndPlay(kCloseStartFrame, kCloseEndFrame, false);
    m_pTouchCatch->setEnabled(false);
    // The wait matches the closing frames at 60 per second: (260 − 232) / 60 is about 0.47 s.
    // Hiding at once would cut the animation off.
    RefPtr<Action> hiding =
        Sequence::create(DelayTime::create((kCloseEndFrame - kCloseStartFrame) / 60.0f), Hide::create());
    hiding->setTag(kHidingTag);
    runAction(hiding);
}

// Expects an opening that has already played, because one still pending would restart the timeline
// at frame 0 over the warning. The count is stored before loadText(), which writes it into the
// tip.
void OutOfMovesLayer::showWarning(int tableCards) {
    m_nTableCards = tableCards;
    loadText();
    getTimeline()->gotoFrameAndPlay(kOpenEndFrame, kWarningEndFrame, false);
}

// The warning's frames, 55 to 88, also pass this test, so the offers still count as ready after a
// warning.
bool OutOfMovesLayer::isOfferReady() const { return getTimeline()->getCurrentFrame() >= kOfferReadyFrame; }

bool OutOfMovesLayer::isWindowShown() const { return m_pOwner->isOutOfMovesShown(); }

// No flag is stored: the answer comes from where the timeline has moved the tips, and half a unit
// of tolerance absorbs float rounding. It stays false until they arrive.
bool OutOfMovesLayer::isWarningShown() const { return std::fabs(m_pNodeTips->getPositionX() - kWarningTipsX) < 0.5f; }

void OutOfMovesLayer::loadText() {
    const char* body = I18N::getBodyFont(I18N::LanguageId);
    // The price label is left out and keeps the font it has from the layout.
    for (Text* label : {m_pTextTitle, m_pTextPlayOn, m_pTextTips1, m_pTextTips2, m_pTextFreeCards})
        label->setFontName(body);
    setTextStringAndScale(m_pTextTitle, kTextTitle);
    setTextStringAndScale(m_pTextFreeCards, kTextFreeCards);
    setTextStringAndScale(m_pTextPlayOn, kTextPlayOn);
    setTextStringAndScale(m_pTextTips1, kTextClose);
    setTextStringAndScale(m_pTextTips2, kTextCardsLeft);
    char left[160];
    // The translation itself is the format string, so it may hold no placeholder other than one
    // for an int. Text beyond 159 bytes is cut off. This comes after the call above, which sets
    // the raw pattern with its placeholder.
    std::snprintf(left, sizeof left, getTextStringByIdx(kTextCardsLeft), m_nTableCards);
    m_pTextTips2->setString(left);
}
