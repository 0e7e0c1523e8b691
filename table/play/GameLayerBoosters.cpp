// GameLayer: the boosters in play (the shuffle, the joker, the three free
// cards of a rewarded video), the buy panel of a turnover or a reserve, the
// out-of-moves panel and the notice that no video is available.

#include "table/GameLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/Random.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "table/hud/GameUILayer.h"
#include "table/play/AddReserveLayer.h"
#include "table/play/LimitAdsLayer.h"
#include "table/play/OutOfMovesLayer.h"
#include "shop/QuickBuyProp.h"
#include "table/rules/Boosters.h"
#include "table/rules/Hints.h"
#include "table/rules/Shuffle.h"

using namespace engine;

namespace {

// Above the HUD and the guides, below the result screen.
constexpr int kPanelZ = 5;
// Higher than kPanelZ, because the notice opens from the out-of-moves panel and has to cover it.
constexpr int kLimitAdsZ = 100;
// Flying cards are drawn 6 % larger and shrink to the normal card scale on landing.
constexpr float kLiftScale = 1.06f;
// "version" above this refuses the turnover offer.
constexpr int kTurnoverLastVersion = 6;
// Seconds from closing the out-of-moves panel to what follows.
constexpr float kAfterPanelDelay = 0.5f;

// Wraps the engine's random numbers in the form the rules take for shuffling and for drawing free
// cards.
rules::RandomSource gameRandom() {
    return [] { return Random::next(); };
}

void post(const char* name) { NotificationCenter::getInstance()->postNotification(name); }

} // namespace

// --- set-up ---------------------------------------------------------------------

void GameLayer::initPlayAids() {
    // Each panel that can't be created is left out and its pointer is not set, which is why the
    // show methods test it. The layer's child list owns the panels; the members are plain pointers
    // to them.
    m_fTipDelay = rules::tipDelayFor(m_nLevel);
    if (RefPtr<OutOfMovesLayer> panel = OutOfMovesLayer::create(this)) {
        addChild(panel, kPanelZ);
        m_pOutOfMovesLayer = panel.get();
    }
    if (RefPtr<AddReserveLayer> panel = AddReserveLayer::create(this)) {
        addChild(panel, kPanelZ);
        m_pAddReserveNode = panel.get();
    }
    if (RefPtr<QuickBuyProp> quickBuy = QuickBuyProp::create()) {
        addChild(quickBuy, kPanelZ);
        m_pQuickBuyProp = quickBuy.get();
    }
    RefPtr<Sprite> finger = Sprite::create("img/finger.png");
    finger->setOpacity(0);
    addChild(finger, 4);
    m_pFinger = finger.get();
    // Guides 1 and 6 belong to levels 1 and 4, while guide 3 opens on whatever level is played
    // until its flag is stored.
    if (!getDefaultBool("guide1") && m_nLevel == 1) openGuide1();
    if (!getDefaultBool("guide6") && m_nLevel == 4) openGuide6();
    if (!getDefaultBool("guide3")) openGuide3();
    buildCharacter();
}

// --- shuffle ----------------------------------------------------------------------

void GameLayer::shuffle() {
    hideGuide2();
    hideGuide4();
    // The guides close even when touches are off; the booster itself then does nothing.
    if (!m_bTouchEnabled) return;
    // If playProp answers false, the purchase panel opens instead of the shuffle.
    if (playProp(GameUILayer::kPropShuffle)) {
        justShuffle();
        return;
    }
    playSoundEffect("Button");
    openQuickBuy(GameUILayer::kPropShuffle);
}

void GameLayer::openQuickBuy(int type) {
    if (m_pQuickBuyProp) m_pQuickBuyProp->show(type);
    post(Notifications::kShowNewGameBtnNode);
}

// Runs as one timed sequence: the cards spin to the middle, gather, get their new places, stack
// up, change faces and are dealt again. The state changes halfway through, while the cards lie
// together.
void GameLayer::justShuffle() {
    playSoundEffect("UseTool");
    clearSelected();
    // Touches stay off during the whole sequence, and no step written here turns them on again.
    m_bTouchEnabled = false;
    m_nTipState = rules::kTipOff;

    // The indices are collected once and copied into the later gathering step, so both steps move
    // the same cards.
    std::vector<int> inPlay;
    for (int i = 0; i < static_cast<int>(m_state.cards.size()); ++i)
        if (rules::isInPlay(m_state.cards[i])) inPlay.push_back(i);

    FiniteTimeActions steps;
    for (int i : inPlay) {
        rules::CardEntry& e = m_state.cards[i];
        // Bonuses are cleared before the two calls below, which therefore work with zeros.
        e.extraScore = e.extraGold = e.spare = 0;
        showExtraScore(i);
        showExtraGold(i);
        // The remainder is at most 60, so a card goes to x 330 to 390 and y 290 to 350, scattered
        // around the gathering point (360, 320).
        const Vec2 spinTo(330.0f + Random::next() % 61, 290.0f + Random::next() % 61);
        steps.push_back(CallFunc::create([this, i, spinTo] {
            Sprite3D* model = getCardModel(i);
            const Vec3 r = model->getRotation3D();
            // Ends earlier movements, which would otherwise pull the card away from its new path.
            model->stopAllActions();
            model->runAction(Spawn::create(
                MoveTo::create(0.3f, spinTo),
                Sequence::create(RotateTo::create(0.1f, Vec3(r.x, 180, r.z)), RotateTo::create(0.2f, Vec3(0, 180, 180)),
                                 RotateTo::create(0, Vec3(0, 180, 0)))));
        }));
        // Cards start 0.01 s apart. With 30 cards the deal begins after 0.3 + 0.35 + 0.2 + 0.2 +
        // 0.3 = 1.35 s.
        steps.push_back(DelayTime::create(0.01f));
    }
    // Longer than the 0.3 s spin, so the last card has arrived before the gathering starts.
    steps.push_back(DelayTime::create(0.35f));
    steps.push_back(CallFunc::create([this, inPlay] {
        for (int i : inPlay) getCardModel(i)->runAction(MoveTo::create(0.1f, Vec2(360, 320)));
    }));
    steps.push_back(DelayTime::create(0.2f));
    steps.push_back(CallFunc::create([this] {
        // Saved states describe the cards as they lay before the shuffle, so they are dropped
        // together with that order.
        m_history.clear();
        ++m_nStateEpoch;
        rules::redistributeCards(m_state, gameRandom());
        updateCardsNumState();
        // Table cards are piled above the stock. With 20 on the table and 10 in the stock, k runs
        // from 30 down to 11: the first table card lies highest, at z = 150, and the last at z =
        // 55.
        const int stacked = m_state.count(rules::kPlaceTable) + m_state.count(rules::kPlaceStock);
        int k = stacked;
        for (int i = 0; i < static_cast<int>(m_state.cards.size()); ++i) {
            const rules::CardEntry& e = m_state.cards[i];
            Sprite3D* model = getCardModel(i);
            if (e.place == rules::kPlaceStock) {
                model->runAction(Spawn::create(MoveTo::create(0.2f, getPos(i)), RotateTo::create(0.2f, getRotate3D(i))));
            } else if (e.place == rules::kPlaceTable) {
                model->runAction(
                    MoveTo::create(0.2f, Vec3(m_stockPos.x + 0.2f * k, m_stockPos.y - 0.3f * k, 5.0f * k)));
                --k;
            }
        }
    }));
    steps.push_back(DelayTime::create(0.2f));
    // The cards have had new values since redistributeCards, but the models are updated here,
    // after the 0.2 s move to the pile. The tag has to follow the card value as well.
    steps.push_back(CallFunc::create([this] {
        for (int i = 0; i < static_cast<int>(m_state.cards.size()); ++i) {
            updateModel(i);
            getCardModel(i)->setTag(m_state.cards[i].card);
        }
    }));
    steps.push_back(DelayTime::create(0.3f));
    steps.push_back(CallFunc::create([this] {
        dealCards();
        if (m_state.count(rules::kPlaceStock) < 5 && !m_bWorried) {
            m_bWorried = true;
            showInTheGameSkeletonState(4);
        } else {
            m_bWorried = false;
            showInTheGameSkeletonState(1);
        }
    }));
    runAction(Sequence::create(std::move(steps)));
}

// --- joker ------------------------------------------------------------------------

void GameLayer::addJoker() {
    hideGuide2();
    hideGuide4();
    // The same gate as in shuffle(): no booster while touches are off.
    if (!m_bTouchEnabled) return;
    if (playProp(GameUILayer::kPropJoker)) {
        justAddJoker();
        return;
    }
    playSoundEffect("Button");
    openQuickBuy(GameUILayer::kPropJoker);
}

void GameLayer::justAddJoker() {
    playSoundEffect("UseTool");
    clearSelected();
    // Saved before the joker is added, so the entry holds the state without it. The shuffle and
    // the free cards empty the history instead.
    m_history.push_back(m_state);
    // The index names the new card in both the state and the models, so the callback below
    // captures it and looks the model up again.
    const int i = rules::addJokerCard(m_state);
    updateCardsNumState();
    calculatetip();
    m_nTipState = rules::kTipRestart;

    attachNewModel(i);
    Sprite3D* model = getCardModel(i);
    const Vec3 rest = getPos(i);
    // Starts left of the origin, at the depth used for flights. The hop changes x and y alone, so
    // the callback has to set the resting depth.
    model->setPosition3D(Vec3(-100, 300, rules::kFlightZ));
    model->setScale(kLiftScale * m_fCardScale);
    // 1080 degrees are three full turns, so the card ends at the angle it began with. After 0.7 +
    // 0.1 s the callback reads place and rotation from the state again, and then setBusy frees the
    // card.
    model->runAction(Sequence::create(
        Spawn::create(JumpTo::create(0.7f, Vec2(rest.x, rest.y), 400, 1), RotateBy::create(0.7f, Vec3(0, 0, 1080))),
        ScaleTo::create(0.1f, m_fCardScale), CallFunc::create([this, i] {
            Sprite3D* m = getCardModel(i);
            m->setPosition3D(getPos(i));
            m->setRotation3D(getRotate3D(i));
            setBusy(i, false);
        })));
}

// --- three free cards ---------------------------------------------------------------

void GameLayer::addThreeCards() {
    // Earlier states lack the cards added below, so the history is emptied.
    m_history.clear();
    hideGuide2();
    hideGuide4();
    clearSelected();
    // The rules choose the cards and add them to the stock; `added` holds their indices. The
    // flights below follow the length of this list, not a fixed three.
    const std::vector<int> added = rules::addStockCards(m_state, rules::drawHelpfulCards(m_state, gameRandom()));
    m_fTipDelay = rules::kTipDelayAfterFreeCards;
    updateCardsNumState();
    calculatetip();
    m_nTipState = rules::kTipRestart;

    // Flights start 0.2 s apart. The third, k = 2, is finished and no longer busy after 0.4 + 0.7
    // + 0.1 + 0.3 = 1.5 s.
    for (size_t k = 0; k < added.size(); ++k) {
        const int i = added[k];
        attachNewModel(i);
        Sprite3D* model = getCardModel(i);
        const Vec3 rest = getPos(i);
        model->setPosition3D(Vec3(-100, 200, rules::kFlightZ));
        model->setRotation3D(Vec3(0, 180, 150));
        model->setScale(kLiftScale * m_fCardScale);
        // Each lands on its own place in the stock, so the pile is drawn as
        // the state has it.
        model->runAction(Sequence::create(
            DelayTime::create(0.2f * k),
            Spawn::create(JumpTo::create(0.7f, Vec2(rest.x, rest.y), 250, 1), RotateTo::create(0.7f, Vec3(0, 180, 1080))),
            ScaleTo::create(0.1f, m_fCardScale), DelayTime::create(0.3f), CallFunc::create([this, i] {
                Sprite3D* m = getCardModel(i);
                m->setPosition3D(getPos(i));
                m->setRotation3D(getRotate3D(i));
                setBusy(i, false);
            })));
    }
}

// --- the buy panel -------------------------------------------------------------------

void GameLayer::showAddReserveNode(int type) {
    if (type != AddReserveLayer::kTurnover && type != AddReserveLayer::kReserve) return;
    // A missing "version" reads as 7, which is above the limit, so the turnover is refused then
    // too.
    if (type == AddReserveLayer::kTurnover && getDefaultInt("version", 7) > kTurnoverLastVersion) return;
    if (m_bAddReserveShown || !m_pAddReserveNode) return;
    m_nAddReserveType = type;
    // Set before show(), because the panel asks this flag whether to swallow touches. It is set
    // here just when the panel exists, and hideAddReserveNode relies on that.
    m_bAddReserveShown = true;
    m_pAddReserveNode->show(type, m_nAddReservePrice);
    post(Notifications::kShowNewGameBtnNode);
}

void GameLayer::hideAddReserveNode() {
    if (!m_bAddReserveShown) return;
    // Cleared before the closing plays, so the panel stops taking touches at once and its buttons
    // do nothing more.
    m_bAddReserveShown = false;
    m_pAddReserveNode->hide();
    post(Notifications::kCloseNewGameBtnNode);
}

void GameLayer::onBtnBuyAddReserveTouch(Ref* /*sender*/, Widget::TouchEventType type) {
    // Acts on the finger's release. The flag check stops a second tap during the closing frames
    // from paying again.
    if (type != Widget::TouchEventType::ENDED || !m_bAddReserveShown) return;
    // Nothing is granted when paygold answers false, and the panel stays open.
    if (!paygold(m_nAddReservePrice)) {
        playSoundEffect("CantPick");
        return;
    }
    playSoundEffect("buy_items");
    if (m_nAddReserveType == AddReserveLayer::kTurnover) {
        // The state is raised first, and the HUD is then given the new number.
        ++m_state.passesLeft;
        m_pUILayer->changeRefreshNum(m_state.passesLeft);
        hideGuide2();
        hideGuide4();
        hideAddReserveNode();
        // With another pass bought, the character goes back from its worried state.
        if (m_bWorried) {
            m_bWorried = false;
            showInTheGameSkeletonState(1);
        }
    } else {
        // The reserve changes the draw count to 2, shows the second pile and removes the button
        // that offered it.
        m_nDrawCount = 2;
        if (Node* second = m_pUILayer->findDescendant("sprite_right2")) second->setVisible(true);
        if (Node* offer = m_pUILayer->findDescendant("btn_add_extra")) offer->setVisible(false);
        hideAddReserveNode();
    }
}

void GameLayer::onBtnCloseAddReserveNodeTouch(Ref* /*sender*/, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !m_bAddReserveShown) return;
    playSoundEffect("Button");
    hideAddReserveNode();
}

// --- out of moves -------------------------------------------------------------------

void GameLayer::showOutOfMOves(int openCards) {
    // A second call while the panel is open changes nothing, so neither its offer nor its
    // character state starts over.
    if (m_bOutOfMovesShown || !m_pOutOfMovesLayer) return;
    m_bOutOfMovesShown = true;
    showInTheGameSkeletonState(2);
    m_pOutOfMovesLayer->show(openCards);
}

void GameLayer::closeOutOfMoves() {
    // The callers test m_bOutOfMovesShown first, and showOutOfMOves sets it just when the panel
    // exists, so the pointer is used without a check.
    m_pOutOfMovesLayer->hide();
    m_bOutOfMovesShown = false;
    post(Notifications::kCloseNewGameBtnNode);
}

void GameLayer::onBtnOutOfMovesPlayOnTouch(Ref* sender, Widget::TouchEventType type) {
    // Taps before the offer is ready are ignored, as are those after the panel has closed.
    if (type != Widget::TouchEventType::ENDED || !m_bOutOfMovesShown || !m_pOutOfMovesLayer->isOfferReady()) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    playSoundEffect("Button");
    if (button->getTag() == OutOfMovesLayer::kTagPlayOn) {
        // Read once before paying, so the price and the booster given belong to the same offer.
        const bool shuffleOffer = m_pOutOfMovesLayer->isShuffleOffer();
        if (!paygold(OutOfMovesLayer::offerPrice(shuffleOffer))) return; // the coin shop opens; the panel stays
        // The shuffle sets the character's state in its last step. The joker doesn't, so that
        // branch has to end the out-of-moves state itself.
        if (shuffleOffer) {
            justShuffle();
        } else {
            justAddJoker();
            showInTheGameSkeletonState(m_bWorried ? 4 : 1);
        }
        closeOutOfMoves();
    } else if (button->getTag() == OutOfMovesLayer::kTagFreeCards) {
        // No cards are given here. The flag records the request, the panel stays open, and
        // checkVideoCards gives the cards once the video was watched.
        if (isVideoReady()) {
            m_bWaitVideoCards = true;
            sendMesseageToAndroid(kMsgRewardedVideo);
        } else {
            showLimitAdsLayer();
        }
    }
}

void GameLayer::onBtnOutOfMovesCloseTouch(Ref* /*sender*/, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !m_bOutOfMovesShown) return;
    playSoundEffect("Button");
    const int tableCards = m_state.count(rules::kPlaceTable);
    // The rule is told whether the warning already shows, so a press after the warning can be
    // judged differently from the first one.
    if (OutOfMovesLayer::closeWarnsFirst(tableCards, m_pOutOfMovesLayer->isWarningShown())) {
        m_pOutOfMovesLayer->showWarning(tableCards);
        return;
    }
    closeOutOfMoves();
    // The result screen rates the level as lost (table cards remain) and
    // shows the promotion button.
    scheduleOnce([](float) { post(Notifications::kShowClearLayer); }, kAfterPanelDelay, "outOfMovesResult");
}

void GameLayer::checkVideoCards() {
    // Needs both a request from this table and a watched video; otherwise the call has no effect.
    if (!m_bWaitVideoCards || !isVideoWatched()) return;
    setVideoWatchedRead();
    // Cleared at once, so calls during the 0.5 s before the cards come don't schedule them again.
    m_bWaitVideoCards = false;
    showInTheGameSkeletonState(m_bWorried ? 4 : 1);
    // The player may have closed the panel in the meantime, so this is checked before closing it.
    if (m_bOutOfMovesShown) closeOutOfMoves();
    scheduleOnce([this](float) { addThreeCards(); }, kAfterPanelDelay, "freeCards");
}

// --- limit-ads notice ------------------------------------------------------------------

void GameLayer::showLimitAdsLayer() {
    // Built on first need and removed again on closing. If it can't be built, the shown flag stays
    // off; if it is already there, it isn't opened a second time.
    if (!m_pLimitAdsLayer) {
        RefPtr<LimitAdsLayer> notice = LimitAdsLayer::create(this);
        if (!notice) return;
        addChild(notice, kLimitAdsZ);
        m_pLimitAdsLayer = notice.get();
        m_pLimitAdsLayer->show();
    }
    m_bLimitAdsShown = true;
}

void GameLayer::onBtnLimitAdsOkTouch(Ref* /*sender*/, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    if (!m_bLimitAdsShown || !m_pLimitAdsLayer) return;
    m_pLimitAdsLayer->hide();
    // The notice gets a third of a second to play its closing before it is removed.
    scheduleOnce([this](float) { closeLimitAdsLayer(); }, 1.0f / 3.0f, "limitAdsClose");
}

void GameLayer::closeLimitAdsLayer() {
    m_bLimitAdsShown = false;
    if (!m_pLimitAdsLayer) return;
    // The pointer is cleared along with the removal, since it doesn't keep the notice alive, and a
    // later call then builds a new one.
    m_pLimitAdsLayer->removeFromParent();
    m_pLimitAdsLayer = nullptr;
}
