// GameUILayer: building, counters and their easing, markers on cards,
// buttons, the settings button with its dot and the claim tip, texts.

#include "table/hud/GameUILayer.h"

#include "app/common/Helpers.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "levels/MatchData.h"
#include "map/AchievementLayer.h"
#include "promo/NewGameBtnNode.h"
#include "promo/PromoWidgetKit.h"
#include "shop/ShopLayer.h"
#include "table/GameLayer.h"
#include "table/hud/UndoPrice.h"

#include <cstdio>

using namespace engine;

namespace {

constexpr const char* kLayout = "scene_game.csb";
constexpr const char* kClaimTipLayout = "layer_claim_tip.csb";
constexpr const char* kStarLightLayout = "node_level_item_light.csb";
constexpr int kLayoutZ = 10000;
constexpr Vec2 kClaimTipPos{40, 135};
constexpr Vec2 kStockHintPos{231, 255};
constexpr float kClaimTipDelay = 15;

// Where the piles sit when the layout does not say.
constexpr Vec2 kDefaultStock{630, 150};
constexpr Vec2 kDefaultOpen{500, 150};
constexpr Vec2 kDefaultOpen2{380, 150};

// Scene timeline ranges.
constexpr int kOpeningEnd = 30;

// Accepts a null root and then returns null, so lookups can be nested: when an outer node is
// missing, the inner search and everything built on it also come out null instead of crashing.
Node* findIn(Node* root, const char* name) { return root ? root->findDescendant(name) : nullptr; }

// Adds a type check to the name search. A node that exists under the right name but is of another
// class gives null, just like a missing one.
template <class T>
T* findAs(Node* root, const char* name) {
    return dynamic_cast<T*>(findIn(root, name));
}

// A node's position is expressed in its parent's space, so the conversion goes through the parent
// and not the node itself. A missing or detached node has no such space and gets the fallback.
Vec2 worldPositionOf(Node* node, Vec2 fallback) {
    if (!node || !node->getParent()) return fallback;
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

} // namespace

// --- building -----------------------------------------------------------------------

bool GameUILayer::init(GameLayer* owner) {
    // A null owner ends the build before any member is set or child added; the code below uses the
    // owner without further checks.
    if (!Layer::init() || !owner) return false;
    m_pGameLayer = owner;
    m_fCardScale = owner->getCardScale();
    const int level = owner->getLevel();
    // The table is indexed from zero, so level 5 reads row 4. Outside 1 to 220 the lookup is
    // skipped and the three thresholds keep their initial value of 0.
    if (level >= 1 && level <= 220)
        m_anStarScore = {MatchData::Mstage[level - 1][MatchData::kStar1],
                         MatchData::Mstage[level - 1][MatchData::kStar2],
                         MatchData::Mstage[level - 1][MatchData::kStar3]};
    // The bar is made from the thresholds, so this has to follow the lookup above and come before
    // buildStatusBar(), which asks it for the star positions.
    m_bar = ScoreBar(m_anStarScore);
    // Must be set before showPropNum(kPropUndo) below, which prints this price when no undo
    // booster is left.
    m_nUndoPrice = kFirstUndoPrice;
    m_nVersion = getDefaultInt("version");

    m_pScene = CSLoader::createNode(kLayout);
    m_pSceneTimeline = CSLoader::createTimeline(kLayout);
    addChild(m_pScene, kLayoutZ);
    m_pScene->runAction(m_pSceneTimeline);
    // A restarted table skips the opening and stands at its last frame, 30. A fresh one holds
    // frame 0 for half a second and then plays frames 0 to 30 once.
    if (owner->isRestart()) {
        m_pSceneTimeline->gotoFrameAndPause(kOpeningEnd);
    } else {
        m_pSceneTimeline->gotoFrameAndPause(0);
        scheduleOnce([this](float) { m_pSceneTimeline->gotoFrameAndPlay(0, kOpeningEnd, false); }, 0.5f, "opening");
    }
    setShown(findIn(m_pScene, "game_all_1"), true);
    setShown(findIn(m_pScene, "game_all_2"), false);
    m_pNodeUi = findIn(findIn(m_pScene, "game_all_1"), "node_ui");
    if (Node* plate = findIn(m_pNodeUi, "sprite_plate")) plate->setGlobalZOrder(-1);

    Node* bottom = findIn(m_pNodeUi, "game_bottom");
    m_pBtnSetting = findAs<Button>(bottom, "btn_setting");
    // Dot and number are searched beneath the settings button, so both are null when the button is
    // not found.
    m_pRedDot = findIn(m_pBtnSetting, "hint");
    m_pRedDotNum = findIn(m_pBtnSetting, "num");
    // Gathers the widgets of one booster. Any of them may be null; the setters used later accept
    // that.
    auto booster = [](Node* node, const char* button) {
        BoosterWidgets w;
        w.button = findAs<Button>(node, button);
        w.badge = findIn(node, "bottom");
        w.num = findIn(node, "num");
        w.caption = findAs<Text>(node, "text");
        return w;
    };
    m_shuffle = booster(findIn(bottom, "node_shuffle"), "btn_shuffle");
    m_joker = booster(findIn(bottom, "node_joker"), "btn_joker");
    Node* undo = findIn(bottom, "undo_node");
    m_pBtnUndo = findAs<Button>(undo, "btn_undo");
    m_pUndoNum = findIn(undo, "num");
    m_pUndoCoins = findIn(undo, "sprite_coins");
    m_pUndoPrice = findIn(undo, "num_undo");
    m_pGameBottom = bottom;
    m_pAdsSlot = findIn(bottom, "btn_ads");
    // The slot itself stays invisible. It serves as a placeholder whose position and local order
    // are read by placeNewGameButton(), which is why both it and the bottom node are stored before
    // that call.
    setShown(m_pAdsSlot, false);
    placeNewGameButton();

    m_pClaimTip = CSLoader::createNode(kClaimTipLayout);
    m_pClaimTipTimeline = CSLoader::createTimeline(kClaimTipLayout);
    m_pClaimTip->setPosition(kClaimTipPos);
    addChild(m_pClaimTip, kLayoutZ + 1);
    m_pClaimTip->runAction(m_pClaimTipTimeline);
    m_pClaimTipTimeline->gotoFrameAndPause(0);
    m_pClaimTipText = findAs<Text>(findIn(m_pClaimTip, "action_node"), "text");

    // These two calls need m_pNodeUi and the draw count. buildStatusBar() also has to run before
    // wireButtons() and before the score caption is looked up, as both search under m_pStatusBar.
    buildStockArea();
    buildStatusBar();

    Sprite* select = findAs<Sprite>(m_pNodeUi, "sprite_card_select");
    Sprite* hint = findAs<Sprite>(m_pNodeUi, "sprite_card_hint");
    m_pStockHint = hint;
    if (m_pStockHint) {
        m_pStockHint->setPosition(kStockHintPos);
        m_pStockHint->setScale(m_fCardScale);
        // Made transparent and not hidden, because setDisplayRefreshTip() only fades the opacity;
        // with visibility off the hint would never appear.
        m_pStockHint->setOpacity(0);
    }
    // The layout's two sprites supply the pictures for the markers. A missing sprite passes a null
    // frame.
    m_markers.init(m_pScene, this, select ? select->getSpriteFrame() : nullptr,
                   hint ? hint->getSpriteFrame() : nullptr, m_fCardScale);

    // Besides filling the labels, these calls hand the stored counts to the table, so the table
    // has its booster numbers once init() returns.
    showPropNum(kPropShuffle);
    showPropNum(kPropJoker);
    showPropNum(kPropUndo);
    wireButtons();
    setShown(m_pRedDot, false);
    setShown(m_pRedDotNum, false);
    observeEvents();
    // The flag is written by openSetting() once the menu has been opened while the tip was
    // running; from then on no timer is started for a new table.
    if (!getDefaultBool("notshowtip")) scheduleOnce([this](float) { checkadctip(); }, kClaimTipDelay, "checkadctip");

    // The HUD receives key releases only to pass them on; the table decides what a key does.
    RefPtr<EventListenerKeyboard> keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode key, Event*) { m_pGameLayer->onKeyReleased(key); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // These labels must be found before loadText(), which skips null ones and would leave them
    // without caption or font.
    m_pTextScore = findAs<Text>(m_pStatusBar, "text_score");
    m_pTextLevel = findAs<Text>(m_pNodeUi, "text_level");
    m_pTextCards = findAs<Text>(findIn(m_pNodeUi, "game_plate_bottom"), "text_cards");
    loadText();
    return true;
}

// Records where the piles belong and prepares the stock plate. The world positions are taken once,
// here; later movement of the layout does not change what getStockPos() and its siblings return.
void GameUILayer::buildStockArea() {
    Node* plate = findIn(m_pNodeUi, "game_plate_bottom");
    Node* left = findIn(plate, "sprite_left");
    Node* right1 = findIn(plate, "sprite_right1");
    Node* right2 = findIn(plate, "sprite_right2");
    m_stockPos = worldPositionOf(left, kDefaultStock);
    m_openPos = worldPositionOf(right1, kDefaultOpen);
    m_openPos2 = worldPositionOf(right2, kDefaultOpen2);
    m_pSpriteReturn = findIn(left, "sprite_return");
    m_pSpriteAdd = findIn(left, "sprite_add");
    m_pNumLeftCards = findIn(left, "num_left_cards");
    m_pSpriteUpleftX = findIn(plate, "sprite_upleft_x");
    m_pNumLeftTurn = findIn(plate, "num_left_turn");
    // Names absent from the layout are skipped. The rest get the same global order as
    // "sprite_plate", below nodes at the default 0, and the card scale so that they match the
    // cards.
    for (const char* name : {"sprite_left", "sprite_right1", "sprite_right2", "btn_add_extra", "sprite_upleft_x",
                             "num_left_turn", "sprite_upleft_circle", "bg"})
        if (Node* node = findIn(plate, name)) {
            node->setGlobalZOrder(-1);
            node->setScale(m_fCardScale);
        }
    // The second open slot and the add-extra button exclude each other: with a draw count of 2 the
    // slot is shown, with any other count the button.
    const bool drawTwo = m_pGameLayer->getDrawCount() == 2;
    setShown(right2, drawTwo);
    setShown(findIn(plate, "btn_add_extra"), !drawTwo);
}

void GameUILayer::buildStatusBar() {
    m_pStatusBar = findIn(m_pNodeUi, "status_bar");
    setNumber(findIn(m_pStatusBar, "num_level"), "%d", m_pGameLayer->getLevel());
    m_pNumScore = findIn(m_pStatusBar, "num_score");
    // The score is padded to four digits, so 0 reads "0000" and 85 reads "0085"; larger scores
    // simply grow wider.
    setNumber(m_pNumScore, "%04d", 0);
    m_pLoadingBar = findAs<LoadingBar>(m_pStatusBar, "loadingbar");
    if (m_pLoadingBar) m_pLoadingBar->setPercent(0);
    m_pSpark = findIn(m_pLoadingBar, "particle");
    if (m_pSpark) m_pSpark->setPosition(0, ScoreBar::kSparkY);
    char name[32];
    // Each star has a dark and a lit node at the same place, named with numbers from 1 while the
    // arrays count from 0. Local orders 2 and 3 put the lit one over the dark one, and lightStar()
    // adds its effect at 4.
    for (int i = 0; i < 3; ++i) {
        // The x position comes from the score bar, so each star stands where the bar places that
        // threshold and not where the layout put it.
        const Vec2 at(m_bar.markerX(i), 0);
        std::snprintf(name, sizeof name, "end_star_top_p%d", i + 1);
        if (Node* dark = findIn(m_pStatusBar, name)) {
            dark->setPosition(at);
            dark->setLocalZOrder(2);
        }
        std::snprintf(name, sizeof name, "end_star_top_u%d", i + 1);
        m_apStarLit[i] = findIn(m_pStatusBar, name);
        if (m_apStarLit[i]) {
            m_apStarLit[i]->setPosition(at);
            m_apStarLit[i]->setLocalZOrder(3);
            // Matches the initial false in m_abStarLit. updateEaseShowScore() touches a star only
            // when its state changes, so the two must agree from the start.
            m_apStarLit[i]->setVisible(false);
        }
        std::snprintf(name, sizeof name, "game_level_star%d", i + 1);
        if (Node* star = findIn(m_pStatusBar, name)) star->setPosition(at);
    }
    m_pNumGold = findIn(m_pStatusBar, "num_gold");

    Node* combo = findIn(m_pNodeUi, "node_combo");
    m_pComboRed[0] = findIn(combo, "sprite_heart_diamond");
    m_pComboRed[1] = findIn(combo, "sprite_heart_diamond_x");
    m_pComboBlack[0] = findIn(combo, "sprite_spade_club");
    m_pComboBlack[1] = findIn(combo, "sprite_spade_clubx");
    m_pNumRed = findIn(combo, "num_red");
    m_pNumBlack = findIn(combo, "num_black");
}

void GameUILayer::wireButtons() {
    // Pairs a button with its member handler, so that a new button needs one more row in the table
    // and no listener code of its own.
    struct Binding {
        Button* button;
        void (GameUILayer::*handler)(Ref*, Widget::TouchEventType);
    };
    Node* plate = findIn(m_pNodeUi, "game_plate_bottom");
    const Binding bindings[] = {
        {m_pBtnSetting, &GameUILayer::onBtnSettingTouch},
        {m_pBtnUndo, &GameUILayer::onBtnUndoTouch},
        {m_shuffle.button, &GameUILayer::onBtnShuffleTouch},
        {m_joker.button, &GameUILayer::onBtnJokerTouch},
        {findAs<Button>(plate, "btn_add_extra"), &GameUILayer::onBtnAddExtraTouch},
        {findAs<Button>(m_pStatusBar, "btn_add"), &GameUILayer::onBtnAddTouch},
    };
    // The handler is copied into the listener because the bindings array is local and gone when
    // this method returns. Buttons missing from the layout are skipped.
    for (const Binding& b : bindings)
        if (b.button)
            b.button->addTouchEventListener(
                [this, handler = b.handler](Ref* sender, Widget::TouchEventType type) { (this->*handler)(sender, type); });
}

// Called after the widgets have been looked up, since the callbacks write to them. Each callback
// re-reads the stored values, so an event carries no data.
void GameUILayer::observeEvents() {
    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(this, Notifications::kShowMoney, [this] { showGold(); });
    center->addObserver(this, Notifications::kEaseShowMoney, [this] { easeShowGold(); });
    center->addObserver(this, Notifications::kPropFlush, [this] {
        showPropNum(kPropShuffle);
        showPropNum(kPropJoker);
        showPropNum(kPropUndo);
    });
    // Only visibility changes here; the digits are written by updateRedDotNum().
    center->addObserver(this, Notifications::kHasCompleteAchievement, [this] {
        setShown(m_pRedDot, true);
        setShown(m_pRedDotNum, true);
    });
    center->addObserver(this, Notifications::kClearCompleteAchievement, [] {});
    center->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
}

Node* GameUILayer::getWidget(const char* name) const { return findIn(m_pScene.get(), name); }

void GameUILayer::setShown(Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Text and TextAtlas are tried in turn because the layout's numbers may be either kind and each
// has its own setString().
void GameUILayer::setLabel(Node* node, const char* text) {
    if (auto* label = dynamic_cast<Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<TextAtlas*>(node))
        atlas->setString(text);
}

void GameUILayer::setNumber(Node* node, const char* format, int value) {
    if (!node) return;
    // Room for any int in the formats used here: the longest, "x-2147483648", takes 12 characters
    // and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    setLabel(node, text);
}

// --- counters -----------------------------------------------------------------------

void GameUILayer::showDeckNum(int n) { setNumber(m_pNumLeftCards, "%d", n); }

// The return sign takes the place of the add sign and the cross, so a call after they were shown
// also switches those two off.
void GameUILayer::changeRefreshNum(int n) {
    setNumber(m_pNumLeftTurn, "%d", n);
    setShown(m_pNumLeftTurn, true);
    setShown(m_pSpriteReturn, true);
    setShown(m_pSpriteAdd, false);
    setShown(m_pSpriteUpleftX, false);
}

void GameUILayer::showPropNum(int prop) {
    static constexpr const char* kKeys[] = {"shuffleprop", "jokerprop", "undoprop"};
    // Guards the key lookup, which uses prop - 1 as index: 1 reads "shuffleprop" and 3 reads
    // "undoprop". Any other number would run outside the array.
    if (prop < kPropShuffle || prop > kPropUndo) return;
    const int count = getDefaultInt(kKeys[prop - 1]);
    m_pGameLayer->setPropNum(prop, count);
    // Undo can be paid in two ways. With a count of 3 the button shows "x3"; at 0 the count gives
    // way to the coin picture and the current price.
    if (prop == kPropUndo) {
        setNumber(m_pUndoNum, "x%d", count);
        setShown(m_pUndoNum, count >= 1);
        setShown(m_pUndoCoins, count < 1);
        setShown(m_pUndoPrice, count < 1);
        if (count < 1) setNumber(m_pUndoPrice, "%d", m_nUndoPrice);
        return;
    }
    const BoosterWidgets& w = prop == kPropShuffle ? m_shuffle : m_joker;
    setNumber(w.num, "%d", count);
    // At zero both badge and number disappear, so a booster the player does not own never shows a
    // 0.
    setShown(w.badge, count >= 1);
    setShown(w.num, count >= 1);
}

void GameUILayer::showGold() {
    m_gold.showAt(getDefaultInt("gold"));
    setNumber(m_pNumGold, "%d", m_gold.shown());
}

// Starts from the number on display, so a call during a running ease carries on from there without
// a jump.
void GameUILayer::easeShowGold() { m_gold.easeTo(m_gold.shown(), getDefaultInt("gold")); }

void GameUILayer::easeAddGold(int coins) {
    // The old purse has to be read before getgold() changes it, as it is the start of the ease.
    // With 100 stored and 25 added, the counter runs from 100 to 125, even if an earlier ease was
    // still showing less than 100.
    const int shown = getDefaultInt("gold");
    ShopLayer::getgold(coins);
    m_gold.easeTo(shown, getDefaultInt("gold"));
}

int GameUILayer::getLitStars() const {
    int n = 0;
    // A bool adds as 0 or 1, so the sum is the number of lit stars.
    for (bool lit : m_abStarLit) n += lit;
    return n;
}

// --- the frame ----------------------------------------------------------------------

void GameUILayer::updateTime(float dt) {
    updateAdapt();
    updateEaseShowScore(dt);
    updateEaseShowGold();
}

void GameUILayer::updateAdapt() { m_markers.follow(); }

void GameUILayer::updateEaseShowScore(float dt) {
    // When the bar reports no change, the method returns before any label is formatted or widget
    // touched.
    if (!m_bar.step(dt)) return;
    if (m_pLoadingBar) m_pLoadingBar->setPercent(m_bar.percent());
    if (m_pSpark) m_pSpark->setPosition(m_bar.sparkX(), ScoreBar::kSparkY);
    setNumber(m_pNumScore, "%04d", m_bar.shownNumber());
    for (int i = 0; i < 3; ++i) {
        // Compares the new state with the remembered one, so a star reacts only on crossing its
        // threshold. A falling score puts it out silently, and climbing again replays sound and
        // effect.
        const bool reached = m_bar.starReached(i);
        if (m_abStarLit[i] && !reached) {
            m_abStarLit[i] = false;
            setShown(m_apStarLit[i], false);
        } else if (!m_abStarLit[i] && reached) {
            lightStar(i);
        }
    }
}

void GameUILayer::lightStar(int i) {
    // Set first and regardless of the widgets, so that the next frame does not light the same star
    // again when the status bar is missing.
    m_abStarLit[i] = true;
    playSoundEffect("star_xp");
    setShown(m_apStarLit[i], true);
    if (!m_pStatusBar) return;
    RefPtr<Node> light = CSLoader::createNode(kStarLightLayout);
    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline(kStarLightLayout);
    light->setPosition(m_bar.markerX(i), 0);
    m_pStatusBar->addChild(light, 4);
    light->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 130, false);
    // The effect is a temporary node. It plays 130 frames, about 2.17 s at 60 frames a second, and
    // then removes itself so that lit stars leave nothing behind.
    light->runAction(Sequence::create(DelayTime::create(130 / 60.0f), RemoveSelf::create()));
}

void GameUILayer::updateEaseShowGold() {
    if (m_gold.step()) setNumber(m_pNumGold, "%d", m_gold.shown());
}

// --- markers on cards -----------------------------------------------------------------

void GameUILayer::showCLtoSp3D(Sprite3D* card, float fade) { m_markers.showSelect(card, fade); }

void GameUILayer::hideCLtoSp3D(Sprite3D* card, float fade) {
    // A false result means the card carried no such marker. That is only logged, so hiding twice
    // is harmless to the caller.
    if (!m_markers.hideSelect(card, fade)) log("exception not find cl in sp3d");
}

void GameUILayer::showTiptoSp3D(Sprite3D* card, float fade) { m_markers.showTip(card, fade); }

void GameUILayer::hideTiptoSp3D(Sprite3D* card, float fade) {
    if (!m_markers.hideTip(card, fade)) log("exception not find tip in sp3d");
}

void GameUILayer::removeAllTips() {
    setDisplayRefreshTip(false);
    m_markers.hideAllTips(0.2f);
}

void GameUILayer::setDisplayRefreshTip(bool on) {
    if (!m_pStockHint) return;
    // Ends a fade still in progress; otherwise a fade in and a fade out could run together and
    // both write the opacity.
    m_pStockHint->stopAllActions();
    m_pStockHint->runAction(FadeTo::create(on ? 0.5f : 0.2f, on ? 255 : 0));
}

void GameUILayer::showShadowtoSp3D(Sprite3D* card) { m_markers.showShadow(card); }

void GameUILayer::changeShadowSp(Sprite3D* card) { m_markers.changeShadow(card); }

void GameUILayer::deleteShadowtoSp3D(Sprite3D* card) { m_markers.deleteShadow(card); }

void GameUILayer::cardshake(Sprite3D* card) {
    // Only a card at rest shakes: each step moves from where the card is
    // when it starts and holds the other axis there, so a shake over a move
    // or over another shake would leave the card off its place.
    if (!card || card->getNumberOfRunningActions() > 0) return;
    card->runAction(Sequence::create(EaseSineOut::create(MoveBy::create(0.1f, Vec2(10, 0))),
                                     EaseSineInOut::create(MoveBy::create(0.2f, Vec2(-20, 0))),
                                     EaseSineInOut::create(MoveBy::create(0.2f, Vec2(20, 0))),
                                     EaseSineOut::create(MoveBy::create(0.1f, Vec2(-10, 0)))));
}

// --- buttons ----------------------------------------------------------------------------

bool GameUILayer::buttonAct(Widget::TouchEventType type) const {
    // The table is asked only for a release; presses and moves are turned down by the first test.
    return type == Widget::TouchEventType::ENDED && !m_pGameLayer->BtnTouchDisable();
}

void GameUILayer::onBtnSettingTouch(Ref*, Widget::TouchEventType type) {
    if (!buttonAct(type)) return;
    playSoundEffect("Button");
    // The table is told of the menu first; openSetting() then handles the HUD's part, the request
    // and the claim tip.
    m_pGameLayer->on_button_menuTouch();
    openSetting();
}

void GameUILayer::onBtnUndoTouch(Ref*, Widget::TouchEventType type) {
    // Undo keeps working while guide 3 is shown, so it has a guard of its own.
    if (type != Widget::TouchEventType::ENDED) return;
    if (m_pGameLayer->isGuideActive() || m_pGameLayer->isOutOfMovesShown() || !m_pGameLayer->isTouchEnabled())
        return;
    // Read before backStep(), which may change the stored count. nextUndoPrice() needs to know
    // what the player held when pressing the button.
    const int countBefore = getDefaultInt("undoprop");
    // This undo is offered at the price on display; a new price is worked out afterwards and
    // applies from the next press.
    m_pGameLayer->backStep(m_nUndoPrice);
    m_pGameLayer->updateCardsNumState();
    const int price = nextUndoPrice(m_nUndoPrice, countBefore, m_nVersion);
    if (price != m_nUndoPrice) {
        m_nUndoPrice = price;
        setNumber(m_pUndoPrice, "%d", m_nUndoPrice);
    }
}

void GameUILayer::onBtnShuffleTouch(Ref*, Widget::TouchEventType type) {
    if (buttonAct(type)) m_pGameLayer->shuffle();
}

void GameUILayer::onBtnJokerTouch(Ref*, Widget::TouchEventType type) {
    if (buttonAct(type)) m_pGameLayer->addJoker();
}

void GameUILayer::onBtnAddExtraTouch(Ref*, Widget::TouchEventType type) {
    if (buttonAct(type)) m_pGameLayer->showAddReserveNode(2);
}

void GameUILayer::onBtnAddTouch(Ref*, Widget::TouchEventType type) {
    if (!buttonAct(type)) return;
    playSoundEffect("Button");
    // The table's shop opens its coin page on this event.
    NotificationCenter::getInstance()->postNotification(Notifications::kShowGoldShop);
}

// --- settings button, claim tip, texts ---------------------------------------------------

int GameUILayer::unclaimedAchievements() {
    return AchievementLayer::initNotReceiveNum();
}

void GameUILayer::updateRedDotNum(int n) {
    const int unclaimed = unclaimedAchievements();
    // Promoted items alone light the dot only while an ad can be shown; unclaimed achievements
    // light it regardless. With n = 3 and none unclaimed, the dot stays off without ads.
    const bool shown = n + unclaimed >= 1 && (n <= 0 || canShowAd() || unclaimed > 0);
    setShown(m_pRedDot, shown);
    setShown(m_pRedDotNum, shown);
    // Without ads the promoted items are left out of the number: n = 3 and 2 unclaimed give 2, and
    // with ads available 5.
    setNumber(m_pRedDotNum, "%d", canShowAd() ? n + unclaimed : unclaimed);
}

void GameUILayer::placeNewGameButton() {
    if (!m_pGameBottom || !m_pAdsSlot) return;
    // The button is one shared instance, so it is moved under this table's bottom node instead of
    // being created, and its earlier state is reset below.
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    takeOverPromoWidget(button, m_pGameBottom, m_pAdsSlot->getLocalZOrder());
    // A slide left over from its previous place would keep moving the button after the position is
    // set.
    button->stopActionByTag(NewGameBtnNode::kSlideTag);
    button->setVisible(false);
    // Subtracting the holder's offset puts the holder, not the button's origin, on the slot. A
    // slot at (100, 50) with an offset of (20, 10) would place the button at (80, 40).
    button->setPosition(m_pAdsSlot->getPosition() - NewGameBtnNode::kHolderPos);
    button->setScale(1);
    // Stopped before starting, so that a refresh still running from an earlier place begins anew.
    button->stopRefresh();
    button->startRefresh();
    NewGameBtnNode::bShowPass = 0;
    button->show();
}

void GameUILayer::checkadctip() {
    if (unclaimedAchievements() < 1 || !m_pClaimTipTimeline) return;
    // Tells openSetting() that there is a tip to stop.
    m_bClaimTipOn = true;
    m_pClaimTipTimeline->gotoFrameAndPlay(0, 45, false);
    // The entrance of 45 frames lasts 0.75 s at 60 frames a second, so it has finished when the
    // loop over frames 45 to 180 takes over after one second.
    scheduleOnce([this](float) { m_pClaimTipTimeline->gotoFrameAndPlay(45, 180, true); }, 1.0f, "claimtiploop");
}

void GameUILayer::openSetting() {
    sendMesseageToAndroid(kMsgInterstitial);
    // The request above goes out at every opening, the rest only if the tip is running. A menu
    // opened earlier leaves both the pending timer and the stored flag as they are.
    if (!m_bClaimTipOn) return;
    // The menu may open within the second before the loop begins; without this the timer would
    // start the animation again after it was paused.
    unschedule("claimtiploop");
    m_pClaimTipTimeline->gotoFrameAndPause(0);
    m_bClaimTipOn = false;
    setDefaultBool("notshowtip", true);
}

void GameUILayer::hideSetting() {
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    sendMesseageToAndroid(kMsgPlacement3Hide);
}

// Runs at the end of init() and again on each language change, so it sets both font and caption
// from scratch every time.
void GameUILayer::loadText() {
    const char* font = I18N::getBodyFont(I18N::LanguageId);
    // Each label is paired with the number of its text. Labels the layout lacks are null and
    // skipped in the loop.
    const std::pair<Text*, int> captions[] = {
        {m_pTextScore, 7}, {m_pTextLevel, 8}, {m_shuffle.caption, 9}, {m_joker.caption, 10}, {m_pClaimTipText, 67},
        {m_pTextCards, 130},
    };
    for (auto [label, id] : captions) {
        if (!label) continue;
        label->setFontName(font);
        setTextStringAndScale(label, id);
    }
}
