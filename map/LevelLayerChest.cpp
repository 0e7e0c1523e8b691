// The star chest on the map: the chest bar, the stars of a won level flying
// from its button into the chest, the chest-ready state, opening the chest
// dialog and paying it, the prize-box choice, the coin burst, and the
// arrival steps that lead to them.

#include "app/common/LayoutWidget.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "map/ChoseBoxesLayer.h"
#include "map/Emitter.h"
#include "map/GameTarget.h"
#include "map/GameTreasureBoxLayer.h"
#include "map/LevelLayer.h"
#include "map/MapItemPos.h"
#include "map/StarChest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using engine::Vec2;

namespace {

constexpr Vec2 kChestBarPos{576.72f, 1089.73f};
// The touch catcher is placed above the chest bar, so the bar too is out of reach during the
// flight, while the prize boxes lie higher still.
constexpr int kChestBarZ = 4;
constexpr int kTouchCatchZ = 5;
constexpr int kChoseBoxesZ = 10;
constexpr int kTreasureBoxZ = 5;
constexpr float kChestBarScale = 1.1f;

// Where the flying stars end, and the sparkle there.
constexpr Vec2 kChestMouth{507, 1100};
constexpr Vec2 kChestCurveControl{507, 1000};
constexpr float kCurveDrop = 300;
constexpr float kSecondsPerPoint = 0.0008f;
constexpr float kArrivedScale = 0.45f;
constexpr Vec2 kStartNudge{-10, -10};
constexpr float kNudgeSeconds = 0.2f;
constexpr int kSparkleZ = 100;
// Copies start under the button's stars (offsets from its centre).
constexpr Vec2 kCopyOffsets[3] = {{-37, -16.58f}, {0, -26.14f}, {36, -16.58f}};
// Sizes of the stars by slot and of a copy by its index k − 1.
constexpr float kStarSizes[3] = {0.21f, 0.25f, 0.21f};
// The button's own stars pop out of its middle into their slots.
constexpr Vec2 kStarPopFrom{35.5f, 45.36f};
constexpr Vec2 kStarSlots[3] = {{-1, 13.92f}, {35.5f, 4.36f}, {72, 13.92f}};
constexpr float kStarPopScale = 0.1f, kStarShowLead = 0.1f, kStarMoveSeconds = 0.3f, kStarSettleSeconds = 0.02f;
constexpr float kStarOvershoot = 0.02f;
// The flight ends this long after the last star arrived.
constexpr float kFlightEndDelay = 0.5f;
// A star's arrival: the bar bounces (first star) and the bar pulses while
// the chest is ready.
constexpr float kBounceUp = 0.4f, kBounceDown = 0.3f, kPulseUp = 0.5f, kPulseDown = 0.4f, kPulseScale = 1.2f;
constexpr float kArrowRise = 50, kArrowSeconds = 0.5f;

// The arrival bounce and the ready pulse share kPulseTag, so stopping that tag before starting
// either one keeps two scale actions from fighting over the bar.
constexpr int kPulseTag = 7501, kArrowTag = 7502, kStarTag = 7503;

// Per number of stars s (1 … 3): the delay of button star i (0-based), and
// for copy k (1 … s) its sprite (0-based) and delay.
struct FlightPlan {
    float starDelays[3];
    int copySprites[3];
    float copyDelays[3];
};
// Row s − 1 serves s stars; entries beyond s are unused. With three stars the button's stars pop
// right to left at 1.0, 1.3 and 1.6 seconds, then sprites 2, 1 and 0 leave at 2.2, 2.5 and 2.8. In
// each row the first copy leaves 0.6 seconds after the last pop begins, so that 0.32-second pop is
// over by then.
constexpr FlightPlan kPlans[3] = {
    {{1.0f, 0, 0}, {0, 0, 0}, {1.6f, 0, 0}},
    {{1.3f, 1.0f, 0}, {1, 0, 0}, {1.9f, 2.2f, 0}},
    {{1.6f, 1.3f, 1.0f}, {2, 1, 0}, {2.2f, 2.5f, 2.8f}},
};

std::string chestBarText(int stars) {
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", stars, kChestStars);
    return text;
}

} // namespace

// --- build --------------------------------------------------------------------------

bool LevelLayer::buildChest(engine::Node* root) {
    const char* L = kLayoutName;
    m_pChestBar = findLayoutWidget<engine::Button>(root, "level_top_ui_box", L);
    m_pChestStarNum = findLayoutWidget<engine::Text>(m_pChestBar, "star_num", L);
    m_pChestLoadingBar = findLayoutWidget<engine::LoadingBar>(m_pChestBar, "loadingbar", L);
    m_pChestTip = findLayoutWidget<engine::Node>(root, "layer_game_treasure_box_open", L);
    m_pTipArrow = findLayoutWidget<engine::Node>(findLayoutWidget<engine::Node>(m_pChestTip, "game_node", L),
                                                 "tip_arrow", L);
    engine::Node* catcher = findLayoutWidget<engine::Node>(root, "btn_touch_catch", L);
    engine::Node* boxes = findLayoutWidget<engine::Node>(root, "layer_chose_boxes", L);
    for (int k = 0; k < 3; ++k)
        if (!(m_apStarAni[k] = findLayoutWidget<engine::Node>(root, "starAni_" + std::to_string(k + 1), L)))
            return false;
    if (!m_pChestStarNum || !m_pChestLoadingBar || !m_pTipArrow || !catcher || !boxes) return false;

    // The reference keeps the bar alive between leaving its layout parent and joining this layer.
    // The position is set anew because it is relative to the parent.
    engine::RefPtr<engine::Node> bar = m_pChestBar;
    bar->removeFromParentAndCleanup(false);
    bar->setPosition(kChestBarPos);
    addChild(bar, kChestBarZ);
    m_pChestBar->addTouchEventListener([this](engine::Ref* s, engine::Widget::TouchEventType t) { onBtnBoxTouch(s, t); });
    showChestBar(getBoxStarNum());
    for (engine::Node* star : m_apStarAni) star->setVisible(false);
    m_pChestTip->setVisible(false);

    // While the stars fly, every touch of the map is claimed.
    engine::RefPtr<engine::Node> keep = catcher;
    catcher->removeFromParentAndCleanup(false);
    catcher->setVisible(true);
    addChild(catcher, kTouchCatchZ);
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing hides it from what lies below. Once
    // m_bStarAnimating is false touches pass on, so the catcher can stay in place.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return m_bStarAnimating; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, catcher);

    engine::RefPtr<ChoseBoxesLayer> choice = ChoseBoxesLayer::create(this, boxes);
    if (!choice) return false;
    addChild(choice, kChoseBoxesZ);
    m_pChoseBoxes = choice.get();

    engine::RefPtr<Emitter> emitter = Emitter::create();
    addChild(emitter);
    m_pEmitter = emitter;
    return true;
}

void LevelLayer::showChestBar(int stars) {
    m_pChestStarNum->setString(chestBarText(stars));
    // The bar is clamped to 0 … 100 percent, while the text shows the count as given; a caller
    // that wants the text capped must cap it first, as onBoxStarArrived does.
    m_pChestLoadingBar->setPercent(static_cast<float>(std::clamp(stars, 0, kChestStars)) * 100.0f / kChestStars);
}

bool LevelLayer::isChestReady() const { return m_pChestTip->isVisible(); }

std::string LevelLayer::getChestBarText() const { return m_pChestStarNum->getString(); }

// --- the star flight ----------------------------------------------------------------------

void LevelLayer::startStarFlight() {
    m_bStarAnimating = true;
    // Stored before any star moves, so a flight cut short is not started again for the same level
    // by a later arrival without a win.
    setDefaultInt("collectedStarIndex", m_nCurLevel);
    // The stars belong to the level before the current one: with m_nCurLevel 8, level 7 flies with
    // levelStarNum[6]. With m_nCurLevel 1 the level is 0, so the count is 0 and the flight ends
    // before mapItemPos is indexed.
    const int level = m_nCurLevel - 1;
    const int stars = level >= 1 && level <= kLevelCount ? std::clamp(levelStarNum[level - 1], 0, 3) : 0;
    m_nFlyingStars = stars;
    m_nLandedStars = 0;
    if (stars == 0) {
        endStarFlight();
        return;
    }
    const LevelItem* item = findLevelItem(level);
    Vec2 centre = m_pMapView->getInnerContainer()->convertToWorldSpace(mapItemPos[level - 1]);
    // A level whose button is not in the pool at the moment has no stars to pop; its copies still
    // fly, from its place on the map.
    if (item) {
        const engine::Size size = item->button->getContentSize();
        centre = item->button->convertToWorldSpace({size.width / 2, size.height / 2});
        showLevelStarAni(*item, stars);
    }
    const FlightPlan& plan = kPlans[stars - 1];
    for (int k = 1; k <= stars; ++k) {
        const int sprite = plan.copySprites[k - 1];
        showBoxStarAni(sprite, k, plan.copyDelays[k - 1], centre + kCopyOffsets[sprite]);
    }
}

void LevelLayer::showLevelStarAni(const LevelItem& item, int stars) {
    const FlightPlan& plan = kPlans[stars - 1];
    for (int i = 0; i < stars; ++i) {
        engine::Node* star = item.stars[i];
        star->stopActionByTag(kStarTag);
        // labelLevelItem leaves the stars alone while level, star count and lock are unchanged, so
        // this hiding lasts until Show runs.
        star->setVisible(false);
        star->setScale(kStarPopScale);
        star->setPosition(kStarPopFrom);
        // The star shows 0.1 seconds early at its tiny size, then waits, so that sound and growth
        // fall on the planned delay. A single star shows at 0.9, pops at 1.0, reaches its slot at
        // 1.3 with scale 0.23 and settles to 0.21 at 1.32.
        engine::RefPtr<engine::Action> pop = engine::Sequence::create(
            engine::DelayTime::create(plan.starDelays[i] - kStarShowLead), engine::Show::create(),
            engine::DelayTime::create(kStarShowLead), engine::CallFunc::create([] { playSoundEffect("star_appear"); }),
            engine::Spawn::create(engine::MoveTo::create(kStarMoveSeconds, kStarSlots[i]),
                                  engine::ScaleTo::create(kStarMoveSeconds, kStarSizes[i] + kStarOvershoot)),
            engine::ScaleTo::create(kStarSettleSeconds, kStarSizes[i]));
        pop->setTag(kStarTag);
        star->runAction(pop);
    }
}

// The sprite index says which of the three nodes flies; k is its turn and picks the size and the
// arrival sound. World points are converted to the parent's space first, since the node's position
// and its curve are measured there.
void LevelLayer::showBoxStarAni(int sprite, int k, float delay, Vec2 from) {
    engine::Node* star = m_apStarAni[sprite];
    engine::Node* parent = star->getParent();
    const Vec2 start = parent->convertToNodeSpace(from);
    // The curve has to begin where the nudge ends, so its first control point and the flight time
    // are both taken from here.
    const Vec2 curveStart = start + kStartNudge;
    const Vec2 mouth = parent->convertToNodeSpace(kChestMouth);
    const Vec2 control2 = parent->convertToNodeSpace(kChestCurveControl);
    const Vec2 d = mouth - curveStart;
    const float seconds = std::sqrt(d.x * d.x + d.y * d.y) * kSecondsPerPoint;
    star->stopAllActions();
    star->setVisible(false);
    star->setPosition(start);
    star->setScale(kStarSizes[k - 1]);
    star->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(), engine::MoveBy::create(kNudgeSeconds, kStartNudge),
        engine::Spawn::create(
            engine::EaseSineIn::create(engine::BezierTo::create(seconds, {curveStart.x, curveStart.y - kCurveDrop},
                                                                control2, mouth)),
            engine::ScaleTo::create(seconds, kArrivedScale)),
        engine::Hide::create(), engine::CallFunc::create([this, k] { onBoxStarArrived(k); })));
}

void LevelLayer::onBoxStarArrived(int k) {
    engine::RefPtr<engine::ParticleSystem> sparkle = engine::ParticleSystem::create("particle/bar_star.plist");
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPosition(kChestMouth);
    addChild(sparkle, kSparkleZ);

    // Each star is saved as it lands. The stored count may pass kChestStars, and the excess stays
    // for the next chest; just the displayed value is capped.
    const int old = getBoxStarNum();
    setBoxStarNum(old + 1);
    if (k == 1) {
        m_pChestBar->stopActionByTag(kPulseTag);
        engine::RefPtr<engine::Action> bounce = engine::Sequence::create(
            engine::ScaleTo::create(kBounceUp, kPulseScale), engine::ScaleTo::create(kBounceDown, kChestBarScale));
        bounce->setTag(kPulseTag);
        m_pChestBar->runAction(bounce);
    }
    playSoundEffect(k == 1 ? "star_chest_collect_1" : k == 2 ? "star_chest_collect_2" : "star_chest_collect_3");
    showChestBar(std::min(old + 1, kChestStars));
    // Landings are counted instead of testing k, so the end waits for the last star in whatever
    // order they come.
    if (++m_nLandedStars < m_nFlyingStars) return;
    runAction(engine::Sequence::create(engine::DelayTime::create(kFlightEndDelay),
                                       engine::CallFunc::create([this] { endStarFlight(); })));
}

// Below a full chest the arrival goes on right away. With a full one it stops here: the prize
// boxes and the popup chain wait until the chest is opened and onShowTargetLayer, having paid it,
// calls showBoxesOrChain.
void LevelLayer::endStarFlight() {
    m_bStarAnimating = false;
    if (getBoxStarNum() < kChestStars) {
        showBoxesOrChain();
        return;
    }
    m_pChestBar->stopActionByTag(kPulseTag);
    engine::RefPtr<engine::Action> pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseUp, kPulseScale), engine::ScaleTo::create(kPulseDown, kChestBarScale)));
    pulse->setTag(kPulseTag);
    m_pChestBar->runAction(pulse);
    m_pChestTip->setVisible(true);
    m_pTipArrow->stopActionByTag(kArrowTag);
    engine::RefPtr<engine::Action> bob = engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kArrowSeconds, {0, kArrowRise}), engine::MoveBy::create(kArrowSeconds, {0, -kArrowRise})));
    bob->setTag(kArrowTag);
    m_pTipArrow->runAction(bob);
}

// --- the chest dialog -----------------------------------------------------------------------

void LevelLayer::onBtnBoxTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED || m_pTreasureBox) return;
    playSoundEffect("Button");
    m_pChestBar->stopActionByTag(kPulseTag);
    m_pChestBar->setScale(kChestBarScale);
    const int stars = getBoxStarNum();
    if (stars < kChestStars) {
        showBoxesLayer(GameTreasureBoxLayer::kModeInfo);
        ShowNewGameBtnNode();
        return;
    }
    // The stars spent, the opening counted (by the dialog) and its rewards
    // are stored together, or none is; the dialog only shows the rewards.
    engine::UserDefault::Transaction opening;
    setBoxStarNum(stars - kChestStars);
    showChestBar(stars - kChestStars);
    m_pTipArrow->stopActionByTag(kArrowTag);
    m_pChestTip->setVisible(false);
    showBoxesLayer(GameTreasureBoxLayer::kModeOpening);
    if (m_bChestOpeningShown) {
        const ChestReward reward = getChestReward(getBoxOpenTimes() - 1);
        for (int i = 0; i < 3; ++i) grantChestItem(reward.types[i], reward.amounts[i]);
    }
    opening.commit();
}

void LevelLayer::showBoxesLayer(int mode) {
    if (m_pTreasureBox) return;
    GameTreasureBoxLayer* box = GameTreasureBoxLayer::getInstance();
    if (box == nullptr) return;
    engine::RefPtr<GameTreasureBoxLayer> keep = box;
    if (box->getParent()) box->removeFromParentAndCleanup(false);
    addChild(box, kTreasureBoxZ);
    box->InitActAction();
    m_pTreasureBox = box;
    if (mode == GameTreasureBoxLayer::kModeOpening) m_bChestOpeningShown = true;
    box->show(mode);
}

void LevelLayer::removeTreasureBoxLayer() {
    if (!m_pTreasureBox) return;
    // The member is cleared first, so a nested call returns at the top; the local reference holds
    // the layer until the method ends.
    GameTreasureBoxLayer* box = std::exchange(m_pTreasureBox, nullptr);
    engine::RefPtr<GameTreasureBoxLayer> keep = box;
    box->removeFromParentAndCleanup(false);
}

// The opening that was just shown (and paid) has closed: once, whatever
// posts the event, the counters show its rewards and the popups go on.
void LevelLayer::onShowTargetLayer() {
    m_pChestBar->stopAllActions();
    m_pChestBar->setScale(kChestBarScale);
    if (!m_bChestOpeningShown) return;
    m_bChestOpeningShown = false;
    m_pGameTarget->onPropFlush(nullptr);
    showBoxesOrChain();
}

void LevelLayer::onShowMaxTargetLayer() {
    if (m_nCurLevel > 0 && m_nCurLevel <= kLevelCount) m_pGameTarget->show(m_nCurLevel);
}

// --- the prize boxes -------------------------------------------------------------------------

bool LevelLayer::showChoseBoxes() {
    if (!m_pChoseBoxes->showChoseBoxes(m_nCurLevel)) return false;
    m_bChooseBoxesShown = true;
    return true;
}

// Opens the current level's dialog directly, without going through checkShowLayerType, so taking a
// box does not start the popup chain. Past the last level nothing opens.
void LevelLayer::onChoseBoxesTaken() {
    if (m_nCurLevel > 0 && m_nCurLevel <= kLevelCount) m_pGameTarget->show(m_nCurLevel);
}

void LevelLayer::playCoinBurst(Vec2 at) {
    // An emitter serves one burst: the first uses the one made in buildChest, and once that has
    // played a new one takes its place.
    if (!m_pEmitter || m_pEmitter->hasPlayed()) {
        m_pEmitter = Emitter::create();
        addChild(m_pEmitter);
    }
    m_pEmitter->playCoinEffect(at);
}
