#include "results/ClearLayer.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/LoadSkeleton.h"
#include "app/common/Notifications.h"
#include "app/common/SceneFlow.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite3D.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"
#include "app/common/LayoutWidget.h"
#include "table/GameLayer.h"
#include "table/scoring/PairScore.h"
#include "table/rules/CardEntry.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using engine::Widget;

namespace {

constexpr const char* kCharacterFolder = "spine/in_the_game/";
constexpr const char* kPiggyFolder = "spine/piggybank/";
constexpr const char* kCoinModel = "jinbi01.c3b";
// The piggy figure sits this far from "img_piggy", at this scale.
constexpr engine::Vec2 kPiggyFigureOffset{-10, -110};
constexpr float kPiggyFigureScale = 0.6f;
// "sprite_light" turns this many degrees a second.
constexpr float kLightDegreesPerSecond = 60;
// The piggy figure starts this long after the win screen opens.
constexpr float kPiggyAnimationDelay = 0.6f;
// The last level has no "Next".
constexpr int kLastLevel = 220;
// The win screen's close button shows from this level on.
constexpr int kFirstLevelWithWinClose = 3;

// Text ids.
constexpr int kTextWinTitle = 48;   // "Complete!"
constexpr int kTextWinScore = 49;   // "Score:"
constexpr int kTextRetry = 50;      // "Retry"
constexpr int kTextShare = 51;      // "Share"
constexpr int kTextNext = 52;       // "Next"
constexpr int kTextFailTitle = 53;  // "Level Failed"
constexpr int kTextYouFail1 = 79;   // "You failed to reach"
constexpr int kTextYouFail2 = 35;   // "points"
constexpr int kTextFailScore = 80;  // "Score"
constexpr int kTextFailCards = 81;  // "Cards removed"

void setNumber(engine::Node* label, int value) { setLabelString(label, std::to_string(value)); }

// A character skeleton as a child of `holder`, at its origin.
engine::SkeletonAnimation* addCharacter(engine::Node* holder) {
    engine::RefPtr<engine::SkeletonAnimation> pose = engine::SkeletonAnimation::createWithData(
        LoadSkeleton::getInstance()->GetSkeletonData(kCharacterFolder, "in_the_game.json", "in_the_game.atlas"));
    holder->addChild(pose);
    return pose.get();
}

LevelEnding endingOf(const GameLayer& table) {
    LevelEnding ending;
    ending.level = table.getLevel();
    ending.score = table.getState().score;
    ending.tableCardsLeft = table.getState().count(rules::kPlaceTable);
    ending.tableCardsAtStart = table.getTableCardsAtStart();
    ending.stockTouched = table.isFlipped();
    return ending;
}

} // namespace

// --- build --------------------------------------------------------------------

bool ClearLayer::init(GameLayer* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("ClearLayer");
    m_pGameLayer = owner;
    m_nLevel = owner->getLevel();
    // The stored stars must be loaded before the lookup, and read now, before recordWin() can
    // store a better result. The array starts at level 1, so level 5 reads index 4; a level
    // outside 1 to kLevelCount keeps 0 old stars.
    LevelLayer::loadLevelStarNum();
    if (m_nLevel >= 1 && m_nLevel <= LevelLayer::kLevelCount) m_nOldStars = LevelLayer::levelStarNum[m_nLevel - 1];
    m_anStarCoins = starCoins(m_nLevel);

    if (!buildWinScreen() || !buildFailScreen()) return false;

    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    m_pTouchListener->setSwallowTouches(true);
    // The listener exists from the start, while the layer is still hidden over a running table.
    // Claiming the touch only once m_bShown is set lets the table be played until then; a false
    // return passes the touch on.
    m_pTouchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return m_bShown; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pTouchListener,
                                                                                                 this);
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { onChangeLanguage(); });
    return true;
}

bool ClearLayer::buildWinScreen() {
    m_pWinRoot = engine::CSLoader::createNode(kWinLayout);
    m_pWinRoot->setVisible(false);
    addChild(m_pWinRoot);
    m_pWinTimeline = engine::CSLoader::createTimeline(kWinLayout);
    // The timeline advances only as a running action of the root, so it is started here and parked
    // at frame 0 until showWin() plays it.
    m_pWinRoot->runAction(m_pWinTimeline);
    m_pWinTimeline->gotoFrameAndPause(0);

    auto* screen = findLayoutWidget<engine::Node>(m_pWinRoot, "action_node", kWinLayout);
    if (!screen) return false;
    auto find = [screen](const char* name) { return findLayoutWidget<engine::Node>(screen, name, kWinLayout); };
    auto button = [screen](const char* name) { return findLayoutWidget<engine::Button>(screen, name, kWinLayout); };
    auto text = [screen](const char* name) { return findLayoutWidget<engine::Text>(screen, name, kWinLayout); };

    m_pSpriteLight = find("sprite_light");
    m_pWinBtnRetry = button("btn_retry");
    m_pBtnNext = button("btn_next");
    m_pBtnShare = button("btn_share");
    m_pSpriteCoin = find("sprite_coin");
    m_pWinBtnClose = button("btn_close");
    for (int i = 0; i < 3; ++i) m_apStars[i] = find(("sprite_star" + std::to_string(i + 1)).c_str());
    m_pNumScore = find("num_score");
    m_pNumCoins = find("num_coins");
    m_pBtnAdd = button("btn_add");
    engine::Node* winPose = find("win_pose");
    m_pPiggyPanel = find("piggy_panel");
    m_pImgPiggy = find("img_piggy");
    m_pPiggyGold = find("tx_collect_gold");
    m_pWinTitle = text("text_title");
    m_pWinScoreText = text("text_score");
    // Two rounds of checks are needed: the nested labels below are searched inside these widgets,
    // so these must be known to exist first. A missing widget ends the build before any figure or
    // listener is attached.
    if (!m_pSpriteLight || !m_pWinBtnRetry || !m_pBtnNext || !m_pBtnShare || !m_pSpriteCoin || !m_pWinBtnClose ||
        !m_apStars[0] || !m_apStars[1] || !m_apStars[2] || !m_pNumScore || !m_pNumCoins || !m_pBtnAdd || !winPose ||
        !m_pPiggyPanel || !m_pImgPiggy || !m_pPiggyGold || !m_pWinTitle || !m_pWinScoreText)
        return false;
    m_pShareCoinNum = findLayoutWidget<engine::Node>(m_pSpriteCoin, "num", kWinLayout);
    m_pWinRetryText = findLayoutWidget<engine::Text>(m_pWinBtnRetry, "text", kWinLayout);
    m_pShareText = findLayoutWidget<engine::Text>(m_pBtnShare, "text", kWinLayout);
    m_pNextText = findLayoutWidget<engine::Text>(m_pBtnNext, "text", kWinLayout);
    if (!m_pShareCoinNum || !m_pWinRetryText || !m_pShareText || !m_pNextText) return false;

    m_pWinPose = addCharacter(winPose);
    for (engine::Node* star : m_apStars) star->setVisible(false);
    setLabelString(m_pShareCoinNum, "+" + std::to_string(kShareCoins));
    // The coin badge offers the share reward: it needs at least one star stored for level 10 and a
    // "share_coin" mark other than 30. onBtnShareTouch() reads the badge's visibility to decide
    // whether a reward is due, so this is more than decoration.
    const bool level10Starred = getDefaultInt(settingKey("lv%dsn", 10).c_str()) > 0;
    m_pSpriteCoin->setVisible(level10Starred && getDefaultInt("share_coin") != kShareCoins);

    engine::RefPtr<engine::SkeletonAnimation> piggy = engine::SkeletonAnimation::createWithData(
        LoadSkeleton::getInstance()->GetSkeletonData(kPiggyFolder, "piggybank.json", "piggybank.atlas"));
    piggy->setAnchorPoint({0.5f, 0.5f});
    piggy->setPosition(m_pImgPiggy->getPosition() + kPiggyFigureOffset);
    piggy->setScale(kPiggyFigureScale);
    piggy->setVisible(false);
    m_pPiggyPanel->addChild(piggy);
    m_pPiggyFigure = piggy.get();

    // One model per star, made in advance as a hidden child of this layer, not of the win layout,
    // so flight coordinates are the layer's own. The loop variable is a reference to the pointer,
    // so assigning it fills the array.
    for (engine::Node*& slot : m_apStarCoinModels) {
        engine::RefPtr<engine::Node> coin = engine::Sprite3D::create(kCoinModel);
        if (!coin) coin = engine::Node::create(); // the flight still pays without the model
        coin->setVisible(false);
        addChild(coin);
        slot = coin.get();
    }

    auto on = [this](engine::Button* b, void (ClearLayer::*handler)(engine::Ref*, Widget::TouchEventType)) {
        b->addTouchEventListener([this, handler](engine::Ref* sender, Widget::TouchEventType type) {
            (this->*handler)(sender, type);
        });
    };
    on(m_pWinBtnRetry, &ClearLayer::onBtnRetryTouch);
    on(m_pBtnNext, &ClearLayer::onBtnNextTouch);
    on(m_pBtnShare, &ClearLayer::onBtnShareTouch);
    on(m_pWinBtnClose, &ClearLayer::onBtnWinCloseTouch);
    on(m_pBtnAdd, &ClearLayer::onBtnGoldAddTouch);
    return true;
}

bool ClearLayer::buildFailScreen() {
    m_pFailRoot = engine::CSLoader::createNode(kFailLayout);
    m_pFailRoot->setVisible(false);
    addChild(m_pFailRoot);
    m_pFailTimeline = engine::CSLoader::createTimeline(kFailLayout);
    m_pFailRoot->runAction(m_pFailTimeline);
    m_pFailTimeline->gotoFrameAndPause(0);

    auto* screen = findLayoutWidget<engine::Node>(m_pFailRoot, "action_node", kFailLayout);
    if (!screen) return false;
    auto find = [screen](const char* name) { return findLayoutWidget<engine::Node>(screen, name, kFailLayout); };
    auto text = [screen](const char* name) { return findLayoutWidget<engine::Text>(screen, name, kFailLayout); };

    m_pFailBtnRetry = findLayoutWidget<engine::Button>(screen, "btn_retry", kFailLayout);
    m_pFailBtnClose = findLayoutWidget<engine::Button>(screen, "btn_close", kFailLayout);
    m_pNumScore1 = find("num_score1");
    m_pNumScore2 = find("num_score2");
    m_pNumTarget = find("num_target");
    m_pNumCard1 = find("num_card1");
    m_pNumCard2 = find("num_card2");
    m_pScoreNo = find("sprite_score_no");
    m_pScoreYes = find("sprite_score_yes");
    m_pCardsNo = find("sprite_cards_no");
    m_pCardsYes = find("sprite_cards_yes");
    engine::Node* background = find("reneging_bg");
    // The pose holder sits inside the background, so it is searched there; a missing background
    // gives null, which the check below catches together with a missing holder.
    engine::Node* losePose = background ? findLayoutWidget<engine::Node>(background, "lose_pose", kFailLayout) : nullptr;
    m_pFailTitle = text("text_title");
    m_pYouFail1 = text("text_you_fail1");
    m_pYouFail2 = text("text_you_fail2");
    m_pFailScoreText = text("text_score");
    m_pFailCardsText = text("text_cards");
    if (!m_pFailBtnRetry || !m_pFailBtnClose || !m_pNumScore1 || !m_pNumScore2 || !m_pNumTarget || !m_pNumCard1 ||
        !m_pNumCard2 || !m_pScoreNo || !m_pScoreYes || !m_pCardsNo || !m_pCardsYes || !losePose || !m_pFailTitle ||
        !m_pYouFail1 || !m_pYouFail2 || !m_pFailScoreText || !m_pFailCardsText)
        return false;
    m_pFailRetryText = findLayoutWidget<engine::Text>(m_pFailBtnRetry, "text", kFailLayout);
    if (!m_pFailRetryText) return false;

    m_pLosePose = addCharacter(losePose);
    m_pFailBtnRetry->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnRetryTouch(sender, type); });
    m_pFailBtnClose->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnCloseTouch(sender, type); });
    return true;
}

void ClearLayer::loadText() {
    const char* body = I18N::getBodyFont(I18N::LanguageId);
    const char* title = I18N::getTitleFont(I18N::LanguageId);
    struct Caption {
        engine::Text* label;
        int id;
        bool isTitle;
    };
    for (Caption c : {Caption{m_pWinTitle, kTextWinTitle, true}, Caption{m_pWinScoreText, kTextWinScore, false},
                      Caption{m_pWinRetryText, kTextRetry, false}, Caption{m_pShareText, kTextShare, false},
                      Caption{m_pNextText, kTextNext, false}, Caption{m_pFailTitle, kTextFailTitle, true},
                      Caption{m_pFailRetryText, kTextRetry, false}, Caption{m_pYouFail1, kTextYouFail1, false},
                      Caption{m_pYouFail2, kTextYouFail2, false}, Caption{m_pFailScoreText, kTextFailScore, false},
                      Caption{m_pFailCardsText, kTextFailCards, false}}) {
        c.label->setFontName(c.isTitle ? title : body);
        setTextStringAndScale(c.label, c.id);
    }
}

// --- opening ------------------------------------------------------------------

void ClearLayer::show() {
    if (m_pGameLayer) show(endingOf(*m_pGameLayer));
}

void ClearLayer::show(const LevelEnding& ending) {
    // The flag is set once and hide() does not clear it, so a second ending cannot spend another
    // life or record the win twice.
    if (m_bShown) return;
    // Old stars and star coins were loaded for m_nLevel in init(), so an ending of another level
    // would be judged against the wrong numbers. The check comes before any message is sent or
    // state changed.
    if (ending.level != m_nLevel) {
        engine::log("result screen of level %d: refused an ending of level %d", m_nLevel, ending.level);
        return;
    }
    for (int code : {kMsgPlacement3Hide, kMsgPlacement2Hide, kMsgPlacement1Show, kMsgInterstitial})
        sendMesseageToAndroid(code);
    m_pWinBtnClose->setVisible(m_nLevel >= kFirstLevelWithWinClose);
    m_bScoreCounting = false;
    m_bShown = true;
    markWindowOpened();
    m_ending = ending;
    m_nStars = scoring::starsFor(ending.score, starThresholds(m_nLevel));
    m_bPiggyOpen = getDefaultBool("biggyBankOpen");
    m_pPiggyFigure->setVisible(false);
    // With the piggy bank open, the still picture gives way to the animated figure, which stays
    // hidden until runBiggyBankAni() reveals it. With it closed, the picture remains and no star
    // coins fly.
    m_pImgPiggy->setVisible(!m_bPiggyOpen);
    showPiggyGold(getBiggyBankGold());
    m_bWon = isLevelWon(m_nStars, ending.tableCardsLeft);
    if (m_bWon)
        showWin();
    else
        showFail();
}

void ClearLayer::showFail() {
    // The level travels inside the message code: losing level 7 sends kMsgLevelLost + 7. showWin()
    // does the same with its own base.
    sendMesseageToAndroid(kMsgLevelLost + m_nLevel);
    m_pFailTimeline->gotoFrameAndPlay(0, kFailOpenEndFrame, false);
    showButtonAni(m_pFailBtnRetry, m_pFailTimeline, kFailOpenEndFrame, kFailRetryLoopEndFrame);
    playSoundEffect("lose");
    m_pFailRoot->setVisible(true);
    // The two goals are marked separately, since missing either one fails the level. A score above
    // the first threshold with 2 cards left shows yes for the score and no for the cards.
    const bool scored = m_nStars >= 1;
    const bool cleared = m_ending.tableCardsLeft == 0;
    m_pScoreYes->setVisible(scored);
    m_pScoreNo->setVisible(!scored);
    m_pCardsYes->setVisible(cleared);
    m_pCardsNo->setVisible(!cleared);
    const int target = starThresholds(m_nLevel)[0];
    setNumber(m_pNumScore1, m_ending.score);
    setNumber(m_pNumScore2, target);
    setNumber(m_pNumTarget, target);
    setNumber(m_pNumCard1, m_ending.tableCardsLeft);
    setNumber(m_pNumCard2, m_ending.tableCardsAtStart);
    m_pLosePose->setTimeScale(0.9f);
    m_pLosePose->setAnimation(0, "lose", true);
    recordFailure();
}

void ClearLayer::showWin() {
    sendMesseageToAndroid(kMsgLevelWon + m_nLevel);
    m_pWinTimeline->setLastFrameCallFunc(
        [this] { m_pWinTimeline->gotoFrameAndPlay(kWinLoopStartFrame, kWinOpenEndFrame, true); });
    m_pWinTimeline->gotoFrameAndPlay(0, kWinOpenEndFrame, false);
    if (m_bPiggyOpen) runBiggyBankAni(kPiggyAnimationDelay, m_nOldStars > 0 ? 0 : m_nStars);
    playSoundEffect("win");
    m_pWinRoot->setVisible(true);
    m_pWinPose->setAnimation(0, "win", true);
    m_pSpriteLight->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(1.0f, kLightDegreesPerSecond)));
    m_pWinBtnRetry->setVisible(m_nStars < 3);
    m_pBtnShare->setVisible(m_nStars == 3);
    m_nShownGold = m_nTargetGold = getDefaultInt("gold");
    setNumber(m_pNumCoins, m_nShownGold);
    setLabelString(m_pNumScore, "0");
    m_nShownScore = 0;
    // At least 1, or a score below 40 would never count up.
    m_nScoreStep = std::max(1, m_ending.score / 40);
    if (m_nLevel >= kLastLevel) m_pBtnNext->setEnabled(false);
    m_bGoldEasing = true;
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kEaseShowMoney,
                                                            [this] { onEaseShowMoney(); });
    const RecordedWin recorded = recordWin(m_ending, m_nStars, m_nOldStars, m_bPiggyOpen);
    for (size_t k = 0; k < recorded.pours.size(); ++k) m_aPiggyPours[m_nOldStars + k] = recorded.pours[k];
    runStarReveals();
}

void ClearLayer::hide() {
    if (m_bWon) {
        // Without this, the last frame of the closing run would trigger the callback and send the
        // screen back into its loop from frame 195.
        m_pWinTimeline->clearLastFrameCallFunc();
        m_pWinTimeline->gotoFrameAndPlay(kWinCloseStartFrame, kWinCloseEndFrame, false);
    } else {
        stopButtonAni(m_pFailBtnRetry);
        m_pFailTimeline->gotoFrameAndPlay(kFailCloseStartFrame, kFailCloseEndFrame, false);
    }
}

// --- counters -------------------------------------------------------------------

void ClearLayer::updateEaseScore() {
    if (!m_bScoreCounting) return;
    // The step is rounded down, so the count may pass the score and is then set to it on the next
    // call. A score of 1030 steps by 25: the 42nd call shows 1050, the 43rd shows 1030 and ends
    // the count.
    if (m_nShownScore < m_ending.score) {
        m_nShownScore += m_nScoreStep;
    } else {
        m_bScoreCounting = false;
        m_nShownScore = m_ending.score;
    }
    setNumber(m_pNumScore, m_nShownScore);
}

void ClearLayer::updateEaseShowGold() {
    if (!m_bGoldEasing) return;
    const int diff = m_nTargetGold - m_nShownGold;
    if (std::abs(diff) <= 1) {
        m_nShownGold = m_nTargetGold;
        m_bGoldEasing = false;
    } else {
        // Large gaps close in big steps that shrink near the target, and no step can overshoot: 48
        // needs a gap over 500 and 8 a gap over 100. A gain of 30 coins takes 30 calls, 29 single
        // steps and a final snap. A drop goes down by 1 per call whatever its size.
        m_nShownGold += diff > 500 ? 48 : diff > 100 ? 8 : diff > 0 ? 1 : -1;
    }
    setNumber(m_pNumCoins, m_nShownGold);
}

void ClearLayer::onEaseShowMoney() {
    m_nTargetGold = getDefaultInt("gold");
    m_bGoldEasing = true;
}

// --- buttons --------------------------------------------------------------------

bool ClearLayer::canAct(Widget::TouchEventType type) const {
    // The leaving flag stops a second tap during the fade from starting another scene change, for
    // instance Next right after Retry. It is not reset, as this layer belongs to the scene being
    // replaced.
    return type == Widget::TouchEventType::ENDED && m_bShown && !m_bLeaving;
}

void ClearLayer::leaveToMap(int level, bool afterWin) {
    m_bLeaving = true;
    replaceSceneWithFade(LevelLayer::createScene(level, false, afterWin));
}

void ClearLayer::onBtnRetryTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (!canAct(type)) return;
    playSoundEffect("ButtonShow");
    // Retry goes through the map with the same level instead of restarting the table here. The
    // mark is stored first, so it is in place when the map scene is created.
    setDefaultBool("retry_back", true);
    sendMesseageToAndroid(kMsgPlacement3Hide);
    leaveToMap(m_nLevel, false);
}

void ClearLayer::onBtnNextTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    // The level test backs up the disabled button: from level 220 this would ask the map for level
    // 221.
    if (!canAct(type) || m_nLevel >= kLastLevel) return;
    playSoundEffect("ButtonShow");
    leaveToMap(m_nLevel + 1, false);
}

void ClearLayer::onBtnWinCloseTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (!canAct(type)) return;
    playSoundEffect("Button");
    hide();
    leaveToMap(0, true);
}

void ClearLayer::onBtnCloseTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (!canAct(type)) return;
    playSoundEffect("Button");
    hide();
    leaveToMap(0, false);
}

void ClearLayer::onBtnGoldAddTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (!canAct(type)) return;
    playSoundEffect("ButtonShow");
    // The scene's shop opens its coin page on this request.
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowGoldShop);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowNewGameBtnNode);
}
