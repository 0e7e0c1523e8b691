/*
 * Shows a chest either as an information page or as an opening in which the player touches it to
 * reveal its rewards one by one. show() resets what a previous showing may have left and, for an
 * opening, picks the reward row and lands the chest. Touches then go through reveal() until
 * m_nOpensLeft is 0, and lineUpTools() and finishOpening() follow on a timer. The timed steps on
 * the layer share kSequenceTag, so show() and InitActAction() can cancel whichever is pending. The
 * layer adds no reward to a stock itself: it posts a notification and asks for its removal.
 */
#include "map/GameTreasureBoxLayer.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/LayoutWidget.h"
#include "app/common/LoadSkeleton.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"
#include "map/StarChest.h"

#include <algorithm>
#include <string>
#include <utility>

using engine::Vec2;
using engine::Widget;

namespace {

constexpr int kTextTitle = 112, kTextCollect = 43, kTextStars = 113, kTextIndro = 114, kTextContinue = 115;
// "Collect" fits 210 × 52, measured on the caption it replaces.
constexpr float kCollectBoxWidth = 210, kCollectBoxHeight = 52;

constexpr Vec2 kLightInfoPos{-56.58f, 87.3f};
constexpr float kLightOpeningDrop = 60;
constexpr float kLightTurnSeconds = 6;
constexpr Vec2 kChestPos{360, 650};
constexpr Vec2 kChestAwayPos{360, 1000};
constexpr float kChestAwaySeconds = 0.3f;
// The chest figures inside the chest button: its centre, 270 lower.
constexpr float kFigureDrop = 270;
constexpr float kInfoFigureScale = 0.8f;

// Mode 1: the chest lands 0.5 s after the opening, can be touched 0.8 s
// after that.
constexpr float kLandDelay = 0.5f, kTouchableDelay = 0.8f;
// A revealed reward rises out of the chest.
constexpr Vec2 kToolFrom{360, 675}, kToolTo{360, 965};
constexpr float kToolRiseSeconds = 0.3f, kOthersHideDelay = 0.12f;
constexpr float kFirstRevealDelay = 0.6f, kLaterRevealDelay = 0.3f;
// The count plate appears 1.3 s into the first opening of the lid.
constexpr float kFirstPanelDelay = 1.3f;
// Has to stay above 0.72 s. The first reward's callback hides the other tools 0.6 + 0.3 + 0.12 =
// 1.02 s after its touch, and the next tool appears 0.3 s after the next touch, so a quicker touch
// would have its reward hidden. With 0.9 s it appears after 1.2 s at the earliest.
constexpr float kRetouchDelay = 0.9f;
// After the last reveal: line up 1.7 s later, close 3.3 s after that, the
// map pays 1/3 s + 0.3 s after the closing began.
constexpr float kLineUpDelay = 1.7f, kCloseDelay = 3.3f, kPayDelay = 0.3f;
// Places and delays are indexed by reveal, so kRevealsPerOpening must not exceed the three
// entries.
constexpr Vec2 kLineUpPos[3] = {{210, 300}, {360, 300}, {510, 300}};
constexpr float kLineUpDelays[3] = {0.6f, 0.9f, 1.2f};
constexpr float kLineUpScale = 0.8f, kLineUpGrowSeconds = 0.4f, kLineUpFadeSeconds = 0.7f, kLineUpRise = 80;

constexpr int kLightTag = 7601, kToolTag = 7602, kPanelTag = 7603, kRetouchTag = 7604, kSequenceTag = 7605;

// A figure without skeleton data has no animation to play and is left alone, so callers needn't
// check.
void playFigure(engine::SkeletonAnimation* figure, const char* animation, bool loop) {
    if (figure->getSkeletonData()) figure->setAnimation(0, animation, loop);
}

engine::RefPtr<engine::SkeletonAnimation> makeChestFigure() {
    engine::SkeletonData* data = LoadSkeleton::getInstance()->GetSkeletonData(
        "spine/treasure_box_blue/", "treasure_box_blue.json", "treasure_box_blue.atlas");
    engine::RefPtr<engine::SkeletonAnimation> figure = engine::SkeletonAnimation::createWithData(data);
    figure->setAnchorPoint({0.5f, 0.5f});
    return figure;
}

engine::RefPtr<engine::Action> later(float seconds, std::function<void()> step) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step)));
}

} // namespace

bool GameTreasureBoxLayer::init() {
    if (!Layer::init()) return false;
    setName("GameTreasureBoxLayer");
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    engine::Node* game = findLayoutWidget<engine::Node>(root, "game_node", L);
    m_pInfoPage = findLayoutChild<engine::Node>(game, "game_node_", L);
    m_pOpenPage = findLayoutWidget<engine::Node>(root, "game_node_open", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(game, "btn_close", L);
    m_pBtnCollect = findLayoutWidget<engine::Button>(m_pInfoPage, "btn_collect", L);
    m_pTxContinue = findLayoutWidget<engine::Text>(m_pBtnCollect, "tx_continue", L);
    m_pTxTitle = findLayoutWidget<engine::Text>(game, "tx_title", L);
    engine::Node* indro = findLayoutWidget<engine::Node>(game, "node_indro", L);
    m_pTxCollect = findLayoutWidget<engine::Text>(indro, "tx_collect", L);
    m_pTxStarNum = findLayoutWidget<engine::Text>(indro, "tx_star_num", L);
    m_pTxStar = findLayoutWidget<engine::Text>(indro, "tx_star", L);
    m_pTxIndro = findLayoutWidget<engine::Text>(indro, "tx_indro", L);
    m_pImgLight = findLayoutWidget<engine::Node>(game, "img_light", L);
    m_pBoxAniPos = findLayoutWidget<engine::Node>(game, "box_ani_pos", L);
    // Tool t stands for reward type t + 1, which is how reveal() and lineUpTools() look it up:
    // type 4 is m_apTools[3], named tool_4. The light gets order -1 so that it is drawn behind its
    // tool.
    for (int t = 0; t < 6; ++t) {
        m_apTools[t] = findLayoutWidget<engine::Node>(m_pOpenPage, "tool_" + std::to_string(t + 1), L);
        m_apToolNums[t] = findLayoutWidget<engine::Text>(m_apTools[t], "tx_num", L);
        m_apLights[t] = findLayoutWidget<engine::Node>(m_apTools[t], "light", L);
        if (!m_apToolNums[t] || !m_apLights[t]) return false;
        m_apLights[t]->setLocalZOrder(-1);
    }
    m_pBtnBoxOpen = findLayoutWidget<engine::Button>(m_pOpenPage, "btn_box_open", L);
    m_pPanel = findLayoutWidget<engine::Node>(m_pBtnBoxOpen, "panel", L);
    m_pTxToolCount = findLayoutWidget<engine::Text>(m_pPanel, "tx_tool_count", L);
    m_pParticleStar = findLayoutWidget<engine::Node>(m_pBtnBoxOpen, "particle_star", L);
    for (engine::Node* widget : std::initializer_list<engine::Node*>{
             m_pInfoPage, m_pOpenPage, m_pBtnClose, m_pTxContinue, m_pTxTitle, m_pTxCollect, m_pTxStarNum, m_pTxStar,
             m_pTxIndro, m_pImgLight, m_pBoxAniPos, m_pTxToolCount, m_pParticleStar})
        if (widget == nullptr) return false;

    const engine::Size chest = m_pBtnBoxOpen->getContentSize();
    // Two figures lie in the same place so that one can play the landing and the other the
    // opening; the first touch swaps them. For a button 300 high, y is 150 - 270 = -120. The
    // button holds the figures, the members only point to them.
    for (engine::SkeletonAnimation** slot : {&m_pLandingChest, &m_pOpeningChest}) {
        engine::RefPtr<engine::SkeletonAnimation> figure = makeChestFigure();
        figure->setPosition({chest.width / 2, chest.height / 2 - kFigureDrop});
        m_pBtnBoxOpen->addChild(figure, 1);
        *slot = figure.get();
    }
    engine::RefPtr<engine::SkeletonAnimation> info = makeChestFigure();
    info->setScale(kInfoFigureScale);
    playFigure(info.get(), "standby", true);
    m_pBoxAniPos->addChild(info);

    m_pBtnBoxOpen->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnBoxOpenTouch(s, t); });
    m_pBtnCollect->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCollectTouch(s, t); });
    m_pBtnClose->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCloseTouch(s, t); });
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    setVisible(false);
    loadText();
    return true;
}

void GameTreasureBoxLayer::InitActAction() {
    // A landing, line-up or removal still waiting from before would otherwise run on the restarted
    // dialog.
    stopActionByTag(kSequenceTag);
    restartDialog();
}

void GameTreasureBoxLayer::loadText() {
    const int language = I18N::LanguageId;
    m_pTxTitle->setFontName(I18N::getTitleFont(language));
    setTextStringAndScale(m_pTxTitle, kTextTitle);
    // The size has to be read before font and string change. The smaller ratio keeps the caption's
    // proportions and fits both sides: 420 × 52 gives min(0.5, 1) = 0.5. A label with no width or
    // height skips the division and keeps the scale it has.
    const engine::Size before = m_pTxCollect->getContentSize();
    m_pTxCollect->setFontName(I18N::getBodyFont(language));
    setTextStringAndScale(m_pTxCollect, kTextCollect);
    if (before.width > 0 && before.height > 0)
        m_pTxCollect->setScale(std::min(kCollectBoxWidth / before.width, kCollectBoxHeight / before.height));
    for (auto [label, id] : {std::pair{m_pTxStar, kTextStars}, std::pair{m_pTxIndro, kTextIndro},
                             std::pair{m_pTxContinue, kTextContinue}}) {
        label->setFontName(I18N::getBodyFont(language));
        setTextStringAndScale(label, id);
    }
}

void GameTreasureBoxLayer::turnLights(bool on) {
    for (engine::Node* light : m_apLights) {
        // show() turns the lights on each time, and without this stop every call would add another
        // rotation and speed the light up from its 60 degrees a second.
        light->stopActionByTag(kLightTag);
        light->setVisible(on);
        if (!on) continue;
        engine::RefPtr<engine::Action> turn =
            engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360.0f));
        turn->setTag(kLightTag);
        light->runAction(turn);
    }
}

void GameTreasureBoxLayer::show(int mode) {
    // Any value but kModeOpening is treated as the information page.
    m_nMode = mode == kModeOpening ? kModeOpening : kModeInfo;
    m_nOpensLeft = 0;
    m_abRevealed = {};
    m_bFirstOpenAnim = true;
    stopActionByTag(kSequenceTag);
    loadText();
    sendMesseageToAndroid(kMsgPlacement1Hide);
    sendMesseageToAndroid(kMsgPlacement1Show);
    m_pBtnClose->setEnabled(true);
    m_pBtnClose->setVisible(true);
    m_pPanel->stopActionByTag(kPanelTag);
    m_pPanel->setVisible(false);
    m_pInfoPage->setVisible(false);
    m_pOpenPage->setVisible(false);
    for (engine::Node* tool : m_apTools) {
        tool->stopActionByTag(kToolTag);
        tool->setVisible(false);
    }
    turnLights(true);
    for (engine::Node* text : {m_pTxCollect, m_pTxStarNum, m_pTxStar, m_pTxIndro}) text->setVisible(true);
    m_pBoxAniPos->setVisible(false); // the info page's chest
    m_pImgLight->setPosition(kLightInfoPos);
    m_pLandingChest->setVisible(false);
    m_pOpeningChest->setVisible(false);
    m_pParticleStar->setVisible(false);
    openDialog(0, kOpenEndFrame);

    if (m_nMode == kModeInfo) {
        showButtonAni(m_pBtnClose, getTimeline(), kOpenEndFrame, kCloseLoopEndFrame);
        m_pInfoPage->setVisible(true);
        m_pBoxAniPos->setVisible(true);
        setTextStringAndScale(m_pTxContinue, kTextContinue);
        return;
    }
    // Drops the move to kChestAwayPos and a pending retouch; either could otherwise shift or
    // enable the chest during the landing.
    m_pBtnBoxOpen->stopAllActions();
    m_pBtnBoxOpen->setPosition(kChestPos);
    // The row is fixed for the whole opening and the counter is stored at once, so an opening
    // broken off still counts: with 4 stored, this chest uses row 4 and the next one row 5. Later
    // steps must therefore use m_nRewardRow and not the counter.
    m_nRewardRow = getBoxOpenTimes();
    setBoxOpenTimes(m_nRewardRow + 1);
    m_nOpensLeft += kRevealsPerOpening;
    m_pOpenPage->setVisible(true);
    m_pBtnClose->setVisible(false);
    for (engine::Node* text : {m_pTxCollect, m_pTxStarNum, m_pTxStar, m_pTxIndro}) text->setVisible(false);
    // The chest can't be touched until it has landed; the last step below enables it 0.5 + 0.8 =
    // 1.3 s after the opening began.
    m_pBtnBoxOpen->setEnabled(false);
    m_pImgLight->setPosition(kLightInfoPos - Vec2{0, kLightOpeningDrop});
    engine::RefPtr<engine::Action> landing = engine::Sequence::create(
        engine::DelayTime::create(kLandDelay), engine::CallFunc::create([this] {
            playSoundEffect("chest_land_01");
            m_pLandingChest->setVisible(true);
            playFigure(m_pLandingChest, "whereabouts", false);
        }),
        engine::DelayTime::create(kTouchableDelay), engine::CallFunc::create([this] {
            m_pBtnBoxOpen->setEnabled(true);
            m_pParticleStar->setVisible(true);
        }));
    landing->setTag(kSequenceTag);
    runAction(landing);
}

void GameTreasureBoxLayer::onBtnBoxOpenTouch(engine::Ref*, Widget::TouchEventType type) {
    // m_nOpensLeft also guards the time after the last reveal, when the chest button is still
    // enabled.
    if (type != Widget::TouchEventType::ENDED || !isShown() || m_nMode == kModeInfo || m_nOpensLeft < 1) return;
    playSoundEffect("chest_open_01");
    --m_nOpensLeft;
    // The count is lowered first, so with three reveals the touches leave 2, 1 and 0 and give the
    // indices 0, 1 and 2.
    reveal(kRevealsPerOpening - 1 - m_nOpensLeft);
    m_pTxToolCount->setString(std::to_string(m_nOpensLeft));
    m_nMode = kModeOpened;
    m_pLandingChest->setVisible(false);
    m_pOpeningChest->setVisible(true);
    playFigure(m_pOpeningChest, m_bFirstOpenAnim ? "oppen1" : "oppen2", false);
    // The plate waits 1.3 s on the first touch, but the next touch is possible after 0.9 s; the
    // waiting action is then dropped and the plate shown at once.
    m_pPanel->stopActionByTag(kPanelTag);
    if (m_bFirstOpenAnim) {
        m_pPanel->setVisible(false);
        engine::RefPtr<engine::Action> appear =
            engine::Sequence::create(engine::DelayTime::create(kFirstPanelDelay), engine::Show::create());
        appear->setTag(kPanelTag);
        m_pPanel->runAction(appear);
    } else {
        m_pPanel->setVisible(true);
    }
    m_bFirstOpenAnim = false;

    if (m_nOpensLeft > 0) {
        m_pBtnBoxOpen->setEnabled(false);
        engine::RefPtr<engine::Action> retouch = later(kRetouchDelay, [this] { m_pBtnBoxOpen->setEnabled(true); });
        retouch->setTag(kRetouchTag);
        m_pBtnBoxOpen->runAction(retouch);
        return;
    }
    sendMesseageToAndroid(kMsgPlacement1Hide);
    stopButtonAni(m_pBtnClose);
    engine::RefPtr<engine::Action> ending = engine::Sequence::create(
        engine::DelayTime::create(kLineUpDelay), engine::CallFunc::create([this] { lineUpTools(); }),
        engine::DelayTime::create(kCloseDelay), engine::CallFunc::create([this] { finishOpening(); }));
    ending->setTag(kSequenceTag);
    runAction(ending);
}

void GameTreasureBoxLayer::reveal(int i) {
    const ChestReward reward = getChestReward(m_nRewardRow);
    const int type = reward.types[i];
    // A type outside 1 to 6 has no tool: the touch still counts, but nothing rises and
    // m_abRevealed stays false for it.
    if (type < 1 || type > 6) return;
    m_abRevealed[i] = true;
    engine::Node* tool = m_apTools[type - 1];
    // There is one node for each type, so a type that comes up twice reuses it; the node is
    // stopped, hidden and put back at the chest before it rises again.
    tool->stopActionByTag(kToolTag);
    tool->setVisible(false);
    tool->setPosition(kToolFrom);
    tool->setScale(1);
    tool->setOpacity(255);
    m_apToolNums[type - 1]->setString("+" + std::to_string(reward.amounts[i]));
    engine::RefPtr<engine::Action> rise = engine::Sequence::create(
        engine::DelayTime::create(i == 0 ? kFirstRevealDelay : kLaterRevealDelay), engine::Show::create(),
        engine::MoveTo::create(kToolRiseSeconds, kToolTo), engine::DelayTime::create(kOthersHideDelay),
        engine::CallFunc::create([this, tool] {
            // The previous reward stays in view until the new one has risen, and is hidden only
            // then.
            for (engine::Node* other : m_apTools)
                if (other != tool) other->setVisible(false);
        }));
    rise->setTag(kToolTag);
    tool->runAction(rise);
}

void GameTreasureBoxLayer::lineUpTools() {
    turnLights(false);
    m_pPanel->stopActionByTag(kPanelTag);
    m_pPanel->setVisible(false);
    m_pBtnBoxOpen->runAction(engine::MoveTo::create(kChestAwaySeconds, kChestAwayPos));
    // Reads the same row as reveal(), so the line-up shows what was revealed. A type that occurs
    // twice ends up in the later place, as it has one node.
    const ChestReward reward = getChestReward(m_nRewardRow);
    for (int i = 0; i < kRevealsPerOpening; ++i) {
        const int type = reward.types[i];
        if (type < 1 || type > 6) continue;
        engine::Node* tool = m_apTools[type - 1];
        tool->stopActionByTag(kToolTag);
        tool->setPosition(kLineUpPos[i]);
        tool->setScale(1);
        tool->setVisible(false);
        // Starting at opacity 0 gives the fade something to do. Each tool rises from y 300 to 380,
        // and the third is complete after 1.2 + 0.7 = 1.9 s, well before the closing at 3.3 s.
        tool->setOpacity(0);
        engine::RefPtr<engine::Action> appear = engine::Sequence::create(
            engine::DelayTime::create(kLineUpDelays[i]), engine::Show::create(),
            engine::Spawn::create(engine::ScaleTo::create(kLineUpGrowSeconds, kLineUpScale),
                                  engine::FadeIn::create(kLineUpFadeSeconds),
                                  engine::MoveBy::create(kLineUpGrowSeconds, {0, kLineUpRise})));
        appear->setTag(kToolTag);
        tool->runAction(appear);
    }
}

void GameTreasureBoxLayer::finishOpening() {
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    engine::RefPtr<engine::Action> pay = later(kRemoveDelay + kPayDelay, [this] {
        // requestRemoval() may drop the last reference to the layer while its own callback is
        // still running; this one keeps it alive to the end of the block.
        engine::RefPtr<GameTreasureBoxLayer> keep = this;
        engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowTargetLayer);
        requestRemoval();
    });
    pay->setTag(kSequenceTag);
    runAction(pay);
}

void GameTreasureBoxLayer::onBtnCollectTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown() || m_nMode != kModeInfo) return;
    playSoundEffect("Button");
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    stopButtonAni(m_pBtnClose);
    engine::RefPtr<engine::Action> leave = later(kRemoveDelay, [this] {
        // Held for the same reason as in finishOpening(). The notification differs:
        // kShowMaxTargetLayer here, kShowTargetLayer after an opening.
        engine::RefPtr<GameTreasureBoxLayer> keep = this;
        engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowMaxTargetLayer);
        requestRemoval();
    });
    leave->setTag(kSequenceTag);
    runAction(leave);
}

void GameTreasureBoxLayer::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    // Blocks a second touch while the dialog plays out; show() enables the button again. Unlike
    // the other two ways out, this handler posts no notification.
    m_pBtnClose->setEnabled(false);
    playSoundEffect("Button");
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    stopButtonAni(m_pBtnClose);
    scheduleRemoval();
}

void GameTreasureBoxLayer::requestRemoval() {
    // Under a LevelLayer the removal is left to the map's removeTreasureBoxLayer(); under another
    // parent the layer takes itself out. The timed callbacks post their notification first, while
    // the layer is still in place.
    if (auto* map = dynamic_cast<LevelLayer*>(getParent()))
        map->removeTreasureBoxLayer();
    else
        removeFromParentAndCleanup(false);
}
