#include "map/GameTarget.h"

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/LoadSkeleton.h"
#include "app/common/Notifications.h"
#include "app/common/SceneFlow.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "levels/MatchData.h"
#include "map/BoostTip1.h"
#include "map/BoostTip2.h"
#include "map/LevelLayer.h"
#include "map/Lives.h"
#include "shop/ShopLayer.h"
#include "table/GameLayer.h"

#include <string>

using engine::Widget;

namespace {

// Each booster's icons when taken and when not.
constexpr const char* kTakenIcons[] = {"undo_6", "card_c", "a54"};
constexpr const char* kFreeIcons[] = {"undo_p", "card_p", "a54_p"};

// Texts.
constexpr int kTextTitle = 33, kTextEarn = 34, kTextPoints = 35, kTextRemoveAll = 36, kTextPick = 37, kTextPlay = 38;

// The level-2 guide.
constexpr const char* kGuideGlow = "img/reserve_card_gudie_light.png";
constexpr float kCheckScale = 0.445f;
constexpr int kGuideTag = 7301;

// Seconds from opening to the idle loop, and to the promotion button.
constexpr float kIdleDelay = 1.0f;
constexpr int kIdleTag = 7302;
// The closing held back until the opening has run; cancelled when the
// covering dialog goes first.
constexpr int kCoverTag = 7303;

// The stock's badge: its background and the number on it come and go together.
template <class Booster>
void showMark(Booster& booster, bool shown) {
    booster.markBg->setVisible(shown);
    booster.num->setVisible(shown);
}

// The two keys count differently: the choice uses the booster's number, the stock one less, so
// booster 2 has "boost2" and "booster_num_1".
std::string boostKey(int b) { return settingKey("boost%d", b); }
std::string stockKey(int b) { return settingKey("booster_num_%d", b - 1); }

} // namespace

int GameTarget::livesNow() { return getLives(); }

bool GameTarget::init() {
    if (!Layer::init()) return false;
    setName("GameTarget");
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    // Frame 65 ends the opening both for show() and for the return in changeVisbleState(), since
    // both play from 0 to kOpenEndFrame. Until then m_bOpening makes a covering dialog wait for
    // the opening to finish before this one plays out.
    getTimeline()->addFrameEndCallFunc(kOpenEndFrame, "opened", [this] { m_bOpening = false; });
    m_pActionNode = findLayoutWidget<engine::Node>(root, "action_node", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(m_pActionNode, "btn_close", L);
    m_pTextLevel = findLayoutWidget<engine::Text>(m_pActionNode, "text_level", L);
    m_pTargetScore = findLayoutWidget<engine::Node>(m_pActionNode, "text_target_score", L);
    engine::Node* play = findLayoutWidget<engine::Node>(m_pActionNode, "play", L);
    m_pBtnPlay = findLayoutWidget<engine::Button>(play, "btn_play", L);
    m_pPlayText = findLayoutWidget<engine::Text>(m_pBtnPlay, "text", L);
    m_pBg = findLayoutWidget<engine::Node>(m_pActionNode, "game_target_bg", L);
    m_pHardBg = findLayoutWidget<engine::Node>(m_pActionNode, "sprite_hard_bg", L);
    m_pTitleTop = findLayoutWidget<engine::Node>(m_pActionNode, "title_top", L);
    m_pTitleHard = findLayoutWidget<engine::Node>(m_pActionNode, "title_hard", L);
    for (int k = 0; k < 3; ++k)
        m_apStars[k] = findLayoutWidget<engine::Node>(m_pActionNode, "end_star_top_u" + std::to_string(k + 1), L);
    m_pTextTitle = findLayoutWidget<engine::Text>(m_pActionNode, "text_title", L);
    for (int k = 0; k < 3; ++k)
        m_apDescriptions[k] = findLayoutWidget<engine::Text>(m_pActionNode, "text_des" + std::to_string(k + 1), L);
    m_pTextPick = findLayoutWidget<engine::Text>(m_pActionNode, "text_pick", L);
    if (!m_pBtnClose || !m_pTextLevel || !m_pTargetScore || !m_pBtnPlay || !m_pPlayText || !m_pBg || !m_pHardBg ||
        !m_pTitleTop || !m_pTitleHard || !m_apStars[0] || !m_apStars[1] || !m_apStars[2] || !m_pTextTitle ||
        !m_apDescriptions[0] || !m_apDescriptions[1] || !m_apDescriptions[2] || !m_pTextPick)
        return false;

    if (engine::Node* holder = findLayoutWidget<engine::Node>(m_pActionNode, "node_ani_pos", L)) {
        if (engine::SkeletonData* data = LoadSkeleton::getInstance()->GetSkeletonData(
                "spine/in_the_game/", "in_the_game.json", "in_the_game.atlas")) {
            engine::RefPtr<engine::SkeletonAnimation> character = engine::SkeletonAnimation::createWithData(data);
            character->setAnimation(0, "stanby", true);
            holder->addChild(character);
        }
    }

    // Read once, when the dialog is built. show() doesn't look again, so stars won on level 1
    // unlock the boosters in a GameTarget built afterwards. Entry 0 is level 1.
    m_bLocked = LevelLayer::levelStarNum[0] < 1;
    for (int b = 1; b <= 3; ++b) {
        Booster& booster = m_aBoosters[b - 1];
        booster.button = findLayoutWidget<engine::Button>(m_pActionNode, "Btn_b" + std::to_string(b), L);
        booster.mask = findLayoutWidget<engine::Node>(booster.button, "mask", L);
        booster.markBg = findLayoutWidget<engine::Node>(booster.button, "game_markbg", L);
        booster.info = findLayoutWidget<engine::Node>(booster.button, "info", L);
        booster.add = findLayoutWidget<engine::Node>(booster.button, "add", L);
        booster.check = findLayoutWidget<engine::Node>(booster.button, "check", L);
        booster.num = findLayoutWidget<engine::Text>(booster.button, "num", L);
        booster.takenIcon = findLayoutWidget<engine::Node>(booster.button, kTakenIcons[b - 1], L);
        booster.freeIcon = findLayoutWidget<engine::Node>(booster.button, kFreeIcons[b - 1], L);
        if (!booster.mask || !booster.markBg || !booster.info || !booster.add || !booster.check || !booster.num ||
            !booster.takenIcon || !booster.freeIcon)
            return false;
        booster.button->setTag(b);
        booster.button->addTouchEventListener(
            [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnBoostTouch(sender, type); });
        booster.mask->setVisible(m_bLocked);
        booster.info->setVisible(m_bLocked);
        m_abBoost[b - 1] = getDefaultBool(boostKey(b).c_str());
        showBooster(b, m_abBoost[b - 1]);
    }
    onPropFlush(nullptr);

    m_pBtnClose->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnCloseTouch(sender, type); });
    m_pBtnPlay->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnPlayTouch(sender, type); });

    engine::RefPtr<BoostTip1> tip1 = BoostTip1::create(this);
    engine::RefPtr<BoostTip2> tip2 = BoostTip2::create();
    if (!tip1 || !tip2) return false;
    addChild(tip1, 10);
    addChild(tip2, 10);
    m_pBoostTip1 = tip1.get();
    m_pBoostTip2 = tip2.get();
    setVisible(false); // until it opens

    loadText();
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, Notifications::kGameTargetVisbleChange, [this] { changeVisbleState(); });
    centre->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    centre->addObserver(this, Notifications::kPropFlush, [this] { onPropFlush(nullptr); });
    centre->addObserver(this, Notifications::kCardIconChange, [] {});
    return true;
}

void GameTarget::loadText() {
    const int language = I18N::LanguageId;
    m_pTextTitle->setFontName(I18N::getTitleFont(language));
    setTextStringAndScale(m_pTextTitle, kTextTitle);
    const int descriptions[] = {kTextEarn, kTextPoints, kTextRemoveAll};
    for (int k = 0; k < 3; ++k) {
        m_apDescriptions[k]->setFontName(I18N::getBodyFont(language));
        setTextStringAndScale(m_apDescriptions[k], descriptions[k]);
    }
    m_pTextPick->setFontName(I18N::getBodyFont(language));
    setTextStringAndScale(m_pTextPick, kTextPick);
    m_pPlayText->setFontName(I18N::getBodyFont(language));
    setTextStringAndScale(m_pPlayText, kTextPlay);
}

// --- opening and closing --------------------------------------------------------------

void GameTarget::show(int level) {
    if (level < 1 || level > LevelLayer::kLevelCount) return;
    m_nLevel = level;
    m_bHiddenByDialog = false;
    m_pTextLevel->setString(std::to_string(level));
    setLabelString(m_pTargetScore, std::to_string(MatchData::Mstage[level - 1][MatchData::kStar1]));
    const bool hard = LevelLayer::anHardLevel[level - 1] == 1;
    m_pHardBg->setVisible(hard);
    m_pTitleHard->setVisible(hard);
    m_pBg->setVisible(!hard);
    m_pTitleTop->setVisible(!hard);
    for (int k = 0; k < 3; ++k) m_apStars[k]->setVisible(k + 1 <= LevelLayer::levelStarNum[level - 1]);

    m_bOpening = true;
    openDialog(0, kOpenEndFrame);
    stopActionByTag(kIdleTag);
    stopActionByTag(kCoverTag);
    engine::RefPtr<engine::Action> idle = engine::Sequence::create(
        engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
            if (m_pLevelLayer) m_pLevelLayer->ShowNewGameBtnNode();
        }),
        engine::DelayTime::create(kIdleDelay), engine::CallFunc::create([this] {
            if (isShown() && !m_bHiddenByDialog) getTimeline()->gotoFrameAndPlay(kIdleStartFrame, kIdleEndFrame, true);
        }));
    idle->setTag(kIdleTag);
    runAction(idle);

    m_pBtnPlay->setEnabled(livesNow() > 0);
    for (int b = 1; b <= 3; ++b) {
        m_abBoost[b - 1] = getDefaultBool(boostKey(b).c_str());
        showBooster(b, m_abBoost[b - 1]);
    }
    onPropFlush(nullptr);
    showGivenBoosters();
    if (level == 2 && getDefaultBool("firstinlevel2", true)) {
        setDefaultBool("firstinlevel2", false);
        runLevel2Guide();
    }
}

void GameTarget::hide() {
    if (!isShown()) return;
    // Level 0 means no level is on offer: isGivenByLevel() then answers false and a further Play
    // touch stops at its check.
    m_nLevel = 0;
    // Drops the idle start, the guide and a delayed play-out together. Actions on child nodes
    // aren't covered, which is why the button handlers call stopBoost2Ani() first, and a caller
    // that wants a delay after closing must start it after hide().
    stopAllActions();
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    if (m_pLevelLayer) m_pLevelLayer->closeNewGameBtnNode();
}

// --- boosters ------------------------------------------------------------------------

void GameTarget::showBooster(int b, bool taken) {
    Booster& booster = m_aBoosters[b - 1];
    const int stock = getDefaultInt(stockKey(b).c_str());
    booster.add->setVisible((!m_bLocked && !taken) || stock > 0);
    booster.check->setVisible(taken);
    booster.takenIcon->setVisible(taken);
    showMark(booster, !taken);
    booster.freeIcon->setVisible(!taken);
}

void GameTarget::showBoosterTaken(int b) {
    Booster& booster = m_aBoosters[b - 1];
    booster.add->setVisible(false);
    booster.check->setVisible(true);
    booster.takenIcon->setVisible(true);
    booster.freeIcon->setVisible(false);
}

void GameTarget::markBoostBought(int b) {
    if (b < 1 || b > 3) return;
    m_abBoost[b - 1] = true;
    showBoosterTaken(b);
}

bool GameTarget::isGivenByLevel(int b) const { return (b == 2 && m_nLevel == 2) || ((b == 2 || b == 3) && m_nLevel == 3); }

void GameTarget::showGivenBoosters() {
    for (int b = 2; b <= 3; ++b) {
        if (!isGivenByLevel(b)) continue;
        showBoosterTaken(b);
        showMark(m_aBoosters[b - 1], false);
    }
}

bool GameTarget::isBoostShownTaken(int b) const { return m_aBoosters[b - 1].check->isVisible(); }
bool GameTarget::isBoostAddShown(int b) const { return m_aBoosters[b - 1].add->isVisible(); }

void GameTarget::onPropFlush(engine::Ref*) {
    for (int b = 1; b <= 3; ++b)
        m_aBoosters[b - 1].num->setString(std::to_string(getDefaultInt(stockKey(b).c_str())));
}

void GameTarget::onBtnBoostTouch(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (button == nullptr) return;
    const int b = button->getTag();
    if (b < 1 || b > 3) return;
    // Comes before the checks below, so a touch on a booster the level gives also ends the guide.
    stopBoost2Ani();
    if (m_bLocked) {
        playSoundEffect("CantPick");
        m_pBoostTip2->show();
        return;
    }
    if (isGivenByLevel(b)) return;
    const std::string stock = stockKey(b);
    const int s = getDefaultInt(stock.c_str());
    Booster& booster = m_aBoosters[b - 1];
    // The stock moves with the choice: with 3 in stock, taking the booster stores 2 and releasing
    // it stores 3 again. With 0 left and the booster not taken, the purchase tip opens and nothing
    // is stored, so the label needs no refresh. Setting, array and stock have to change together,
    // or a unit is lost or gained after the next show().
    if (m_abBoost[b - 1]) {
        playSoundEffect("add_coin");
        m_abBoost[b - 1] = false;
        setDefaultBool(boostKey(b).c_str(), false);
        setDefaultInt(stock.c_str(), s + 1);
        showBooster(b, false);
    } else if (s < 1) {
        playSoundEffect("Button");
        m_pBoostTip1->show(b);
        return;
    } else {
        m_abBoost[b - 1] = true;
        setDefaultBool(boostKey(b).c_str(), true);
        setDefaultInt(stock.c_str(), s - 1);
        showBoosterTaken(b);
        showMark(booster, false);
    }
    booster.num->setString(std::to_string(getDefaultInt(stock.c_str())));
}

// --- buttons -------------------------------------------------------------------------

void GameTarget::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    stopBoost2Ani();
    sendMesseageToAndroid(kMsgPlacement1Hide);
    playSoundEffect("Button");
    hide();
}

void GameTarget::onBtnPlayTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    stopBoost2Ani();
    playSoundEffect("Button");
    // Level 0 catches a second touch after hide(), as this handler doesn't ask isShown(). The
    // lives are counted again because they may have changed since show() enabled the button.
    if (m_nLevel == 0 || livesNow() < 1) return;
    const int level = m_nLevel;
    // The table adds what levels 2 and 3 give by itself.
    const std::array<bool, 3> boosts = m_abBoost;
    // hide() clears m_nLevel and stops this node's actions, so the level and the choices are
    // copied before it and the delayed scene change starts after it.
    hide();
    if (m_pLevelLayer) m_pLevelLayer->nottouch();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kPlayDelay), engine::CallFunc::create([level, boosts] {
            // Clearing the choices without raising the stock is what spends the boosters; each was
            // taken from the stock when it was selected.
            for (int b = 1; b <= 3; ++b) setDefaultBool(boostKey(b).c_str(), false);
            if (engine::RefPtr<engine::Scene> table = GameLayer::createScene(level, boosts[0], boosts[1], boosts[2], false))
                replaceSceneWithFade(table);
        })));
}

// --- covering dialogs ----------------------------------------------------------------

bool GameTarget::isCovered() const {
    if (m_pBoostTip1->isShown() || m_pBoostTip2->isShown()) return true;
    if (!m_pLevelLayer) return false;
    const ShopLayer* shop = m_pLevelLayer->getShopLayer();
    return shop->isCoinsOpen() || shop->isBoostersOpen() || m_pLevelLayer->getEvaluateLayer();
}

void GameTarget::changeVisbleState() {
    if (!isShown()) return;
    if (isCovered()) {
        if (m_bHiddenByDialog) return;
        m_bHiddenByDialog = true;
        stopActionByTag(kIdleTag);
        if (m_bOpening) {
            const float wait = (kOpenEndFrame - getTimeline()->getCurrentFrame()) / 60.0f + 0.1f;
            engine::RefPtr<engine::Action> cover =
                engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([this] {
                                             m_bOpening = false;
                                             getTimeline()->gotoFrameAndPlay(kCloseStartFrame, kCloseEndFrame, false);
                                         }));
            cover->setTag(kCoverTag);
            runAction(cover);
        } else {
            getTimeline()->gotoFrameAndPlay(kCloseStartFrame, kCloseEndFrame, false);
        }
        return;
    }
    m_bOpening = true;
    m_bHiddenByDialog = false;
    stopActionByTag(kCoverTag);
    for (int b = 1; b <= 3; ++b) showMark(m_aBoosters[b - 1], !m_abBoost[b - 1]);
    showGivenBoosters();
    if (m_nLevel == 2) showMark(m_aBoosters[1], false);
    getTimeline()->gotoFrameAndPlay(0, kOpenEndFrame, false);
}

// --- the level-2 guide -----------------------------------------------------------------

void GameTarget::runLevel2Guide() {
    Booster& reserve = m_aBoosters[1];
    // showGivenBoosters() has just drawn booster 2 as taken; it goes back to unchecked, with its
    // stock badge, so that the guide can show it being taken.
    reserve.check->setVisible(false);
    showMark(reserve, true);

    engine::RefPtr<engine::Layout> shade = engine::Layout::create();
    shade->setContentSize({720, 1280});
    shade->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
    shade->setBackGroundColor({0, 0, 0});
    shade->setBackGroundColorOpacity(255);
    shade->setOpacity(0);
    addChild(shade, 2);
    m_pGuideShade = shade.get();

    auto* icon = dynamic_cast<engine::Sprite*>(reserve.takenIcon);
    engine::RefPtr<engine::Sprite> copy =
        icon ? engine::Sprite::createWithSpriteFrame(icon->getSpriteFrame()) : engine::Sprite::create();
    copy->setVisible(false);
    addChild(copy, 3);
    m_pGuideCopy = copy.get();
    engine::RefPtr<engine::Sprite> glow = engine::Sprite::create(kGuideGlow);
    glow->setPosition({copy->getContentSize().width / 2, copy->getContentSize().height / 2});
    copy->addChild(glow, -1);
    m_pGuideGlow = glow.get();
    m_bGuideRunning = true;

    // The centre of the icon in world coordinates. It is used below, unconverted, as a position in
    // this layer, which holds while the layer's origin is also the world's.
    const engine::Vec2 target =
        reserve.takenIcon->convertToWorldSpace({reserve.takenIcon->getContentSize().width / 2,
                                                reserve.takenIcon->getContentSize().height / 2});
    // Last step: the check drops in from scale 2 to its resting size in 0.5 s. That action runs on
    // the check and not on this layer, so its own callback clears m_bGuideRunning, 3.4 s after the
    // guide began.
    auto finish = [this] {
        Booster& b2 = m_aBoosters[1];
        b2.check->setVisible(true);
        showMark(b2, false);
        b2.check->setScale(2);
        b2.check->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, kCheckScale),
                                                     engine::CallFunc::create([this] { m_bGuideRunning = false; })));
    };
    // By the clock: the shade darkens from 0 s, the copy appears 200 above the icon at 1.2 s,
    // flies down from 1.9 s, shade and glow go at 2.7 s and finish runs at 2.9 s. Each delay has
    // to cover the action started before it, such as the 0.8 s flight.
    engine::RefPtr<engine::Action> guide = engine::Sequence::create(
        engine::CallFunc::create([this] { m_pGuideShade->runAction(engine::FadeTo::create(0.2f, 150)); }),
        engine::DelayTime::create(1.2f), engine::CallFunc::create([this, target] {
            m_pGuideCopy->setPosition(target + engine::Vec2{0, 200});
            m_pGuideCopy->setOpacity(0);
            m_pGuideCopy->setVisible(true);
            m_pGuideCopy->runAction(engine::FadeIn::create(0.2f));
        }),
        engine::DelayTime::create(0.7f), engine::CallFunc::create([this, target] {
            m_pGuideCopy->runAction(engine::Spawn::create(engine::MoveTo::create(0.8f, target),
                                                          engine::ScaleTo::create(0.8f, 0.61f)));
        }),
        engine::DelayTime::create(0.8f), engine::CallFunc::create([this] {
            m_pGuideShade->removeFromParent();
            // Cleared as soon as the node leaves its parent, because stopBoost2Ani() would
            // otherwise use a pointer to a node that may be gone.
            m_pGuideShade = nullptr;
            m_pGuideGlow->removeFromParent();
            m_pGuideGlow = nullptr;
            m_pGuideCopy->runAction(engine::FadeOut::create(0.2f));
        }),
        engine::DelayTime::create(0.2f), engine::CallFunc::create(finish));
    guide->setTag(kGuideTag);
    runAction(guide);
}

void GameTarget::stopBoost2Ani() {
    // Callers needn't know whether the guide runs; without this check a touch on another level
    // would draw booster 2 as taken.
    if (!m_bGuideRunning) return;
    m_bGuideRunning = false;
    stopActionByTag(kGuideTag);
    for (engine::Node* node : {m_pGuideShade, m_pGuideCopy, m_pGuideGlow})
        if (node) {
            node->stopAllActions();
            node->setVisible(false);
        }
    Booster& reserve = m_aBoosters[1];
    // kGuideTag covers the steps on this layer. The shrinking check is an action of its own, so it
    // is stopped here and set to the state the guide would have ended in.
    reserve.check->stopAllActions();
    reserve.check->setScale(kCheckScale);
    reserve.check->setVisible(true);
    reserve.add->setVisible(false);
    showMark(reserve, false);
}
