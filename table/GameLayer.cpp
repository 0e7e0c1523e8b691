#include "table/GameLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/Random.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "levels/Attempts.h"
#include "levels/ConvertStageData.h"
#include "levels/DeckRecipe.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GamePiggyBankSuccessLayer.h"
#include "results/ClearLayer.h"
#include "results/EndGameLayer.h"
#include "shop/ShopLayer.h"
#include "table/CardsCache.h"
#include "table/hud/GameUILayer.h"
#include "table/rules/CardPose.h"
#include "table/rules/Cover.h"
#include "table/rules/Deal.h"
#include "table/rules/Obstacles.h"
#include "table/rules/PairSearch.h"
#include "table/scoring/CardBonus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// Red keys and red locks share overlay meshes with the ordinary ones, so this tint is what tells
// them apart on the table.
constexpr Color3B kRedTint{255, 100, 100};

// "a1" … "a65", built once.
const std::string& meshName(int n) {
    // The vector has 66 entries so that mesh number n is also its index; entry 0 stays an empty
    // string. Callers must keep n within 0 to 65, as the lookup does no range check. The static
    // storage keeps the returned references valid between calls.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v(66);
        char name[8];
        for (int i = 1; i <= 65; ++i) {
            std::snprintf(name, sizeof name, "a%d", i);
            v[i] = name;
        }
        return v;
    }();
    return names[n];
}

// The overlay mesh each kind shows, 0 for none.
int overlayOf(int kind) {
    switch (kind) {
    case kKindRive: return 54;
    case kKindRivePartner: return 55;
    case kKindKey:
    case kKindRedKey: return 57;
    case kKindLock:
    case kKindRedLock: return 56;
    case kKindSpadeSlot: return 59;
    case kKindHeartSlot: return 60;
    case kKindClubSlot: return 58;
    case kKindDiamondSlot: return 61;
    case kKindBandaged: return 63;
    case kKindMossSource: return 64;
    case kKindMossed: return 65;
    default: return 0;
    }
}

// Kinds whose model shows the card face.
bool showsFace(int kind) { return kindHoldsCard(kind) && kind != kKindRive && kind != kKindLock && kind != kKindRedLock; }

Vec3 toVec3(rules::Point3 p) { return {p.x, p.y, p.z}; }

} // namespace

// --- set-up -------------------------------------------------------------------

RefPtr<Scene> GameLayer::createScene(int level, bool boost1, bool boost2, bool boost3, bool restart) {
    RefPtr<GameLayer> layer = create(level, boost1, boost2, boost3, restart);
    if (!layer) return nullptr;
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

RefPtr<GameLayer> GameLayer::create(int level, bool boost1, bool boost2, bool boost3, bool restart) {
    return makeRef<GameLayer>(level, boost1, boost2, boost3, restart);
}

bool GameLayer::init(int level, bool boost1, bool boost2, bool boost3, bool restart) {
    // The range check comes before the host messages and the attempt count, so a refused level
    // leaves no trace. It also protects the level - 1 lookups into the stage tables in initStatus.
    if (!Layer::init() || level < 1 || level > StageData::kLevelCount) return false;

    // The level travels inside the code itself: level 12 sends kMsgLevelStarted + 12.
    sendMesseageToAndroid(kMsgLevelStarted + level);
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    sendMesseageToAndroid(kMsgPlacement3Hide);
    PreLoadSoundEffect("sound/Setcard");

    m_nLevel = level;
    m_bBoost1 = boost1;
    m_bBoost2 = boost2;
    m_bBoost3 = boost3;
    m_bRestart = restart;
    // The conditional applies to the whole or-expression: the booster, level 2 or level 3 each
    // give two cards per draw, anything else one.
    m_nDrawCount = boost2 || level == 2 || level == 3 ? 2 : 1;

    m_nSelect1 = m_nSelect2 = -1;
    m_bTouchEnabled = false;
    m_bDealing = false;
    m_bInPlay = true;
    m_nJokerBonusCard = -1;
    // A stored value outside the known card backs is pulled to the nearest valid one before it is
    // used to fetch models.
    m_nCardBackType = std::clamp(getDefaultInt("cardbacktype", 1), 1, CardsCache::kBackTypes);
    gameType = 2;

    m_fCardScale = StageData::levelCardScale(level);
    m_pUILayer = GameUILayer::create(this);
    addChild(m_pUILayer, 2);
    m_pTableNode = Node::create();
    addChild(m_pTableNode, 1);
    // The pile anchors come from the HUD, so it has to exist before initS3D stacks the models and
    // before any resting pose is computed.
    m_stockPos = m_pUILayer->getStockPos();
    m_openPos = m_pUILayer->getOpenPos();
    m_openPos2 = m_pUILayer->getOpenPos2();
    initEndOfLevel();
    observeMenuEvents();
    takeSettingPanelOver();
    takeOverPromoWidgets();
    initPlayAids();

    m_nShuffleProp = getDefaultInt("shuffleprop");
    m_nJokerProp = getDefaultInt("jokerprop");
    m_nUndoProp = getDefaultInt("undoprop");
    // The state must be built before the models: initS3D creates one model for every entry it
    // finds in m_state.cards.
    initStatus();
    initS3D();
    if (std::any_of(m_cardSprites.begin(), m_cardSprites.end(), [](const auto& m) { return !m; })) {
        log("card table: no card model from %s", CardsCache::kModelFile);
        return false;
    }

    // Touches stay off during this second and the deal itself; onDealEnd turns them on. The key
    // "deal" is also what hasRunningAnimations looks up, so a rename has to reach both places.
    scheduleOnce([this](float) { dealCards(); }, 1.0f, "deal");

    updateCardsNumState();
    m_pUILayer->changeRefreshNum(m_state.passesLeft);
    m_pUILayer->showGameScore(m_state.score, m_state.combo);
    m_pUILayer->showGold();

    // The answer of handleTouchBegan decides whether a touch is swallowed, so its false returns
    // deliberately leave the touch to other listeners.
    RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return handleTouchBegan(touch->getLocation()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_pTableNode);

    scheduleUpdate();
    return true;
}

void GameLayer::initStatus() {
    // Levels count from 1 but the stage tables from 0, so level 1 reads row 0.
    const int l = m_nLevel - 1;
    rules::DealSetup setup;
    setup.level = m_nLevel;
    setup.boost1 = m_bBoost1;
    setup.boost3 = m_bBoost3;
    setup.passes = MatchData::Mstage[l][MatchData::kPasses];
    m_anStarScore = {MatchData::Mstage[l][MatchData::kStar1], MatchData::Mstage[l][MatchData::kStar2],
                     MatchData::Mstage[l][MatchData::kStar3]};
    setup.recipeDeck = recipeDeck(deckRecipe(m_nLevel));

    const std::string key = attemptKey(m_nLevel);
    // The new attempt number is stored before the card sequence is read, so the sequence belongs
    // to the attempt now starting, and leaving the level early still counts it.
    m_nAttempt = nextAttempt(getDefaultInt(key.c_str(), 0));
    setDefaultInt(key.c_str(), m_nAttempt);
    setup.fixedDeck = fixedDeck(ConvertStageData::getInstance()->readCardSeq(m_nLevel, m_nAttempt));

    rules::Deal deal = rules::initStatus(StageData::LevelData[l], setup, [] { return Random::next(); });
    // Only the state member is moved out of the deal, so its fixedSequence flag can still be read
    // on the next statement.
    m_state = std::move(deal.state);
    m_bFixedSequence = deal.fixedSequence;
    // Snapshots from an earlier deal describe other cards and must not be reachable by undo.
    m_history.clear();
    m_nTableCardsAtStart = m_state.count(rules::kPlaceTable);
}

RefPtr<Sprite3D> GameLayer::createCard() const { return CardsCache::buildCard(m_nCardBackType); }

void GameLayer::initS3D() {
    const int n = static_cast<int>(m_state.cards.size());
    m_cardSprites.clear();
    m_cardBusy.clear();
    for (int i = 0; i < n; ++i) {
        RefPtr<Sprite3D> model = CardsCache::getInstance()->getCard(i, m_nCardBackType);
        if (!model) model = createCard(); // beyond the bank: more entries than any level has
        // Both lists grow even when the model is null, so that index i keeps matching entry i;
        // init then finds the gap and fails.
        m_cardSprites.push_back(model);
        m_cardBusy.push_back(0);
        if (!model) continue; // the model file is unusable; init gives up
        // Models come from a shared cache and may still carry actions or looks from their last
        // use, so actions, pose, scale, opacity and visibility are all set again here.
        model->stopAllActions();
        m_pTableNode->addChild(model);

        // Counts the entries above this one, so the last entry sits exactly on the anchor. With 10
        // cards, entry 0 has o = 9 and is shifted by 1.8 in x, -2.7 in y and 45 in z.
        const float o = static_cast<float>(n - 1 - i);
        model->setPosition3D(Vec3(m_stockPos.x + 0.2f * o, m_stockPos.y - 0.3f * o, 5 * o));
        model->setRotation3D(Vec3(0, 180, 0));
        model->setScale(m_fCardScale);
        model->setOpacity(255);
        model->setVisible(true);
        // The tag holds the card code, not the entry index.
        model->setTag(m_state.cards[i].card);
        updateModel(i);

        const rules::CardEntry& e = m_state.cards[i];
        // At most one card gets the joker bonus: the first eligible entry whose draw succeeds. The
        // order of the tests matters, because a random number is used up only for eligible entries
        // and none after the bonus is placed.
        if (scoring::placesBonuses(m_nLevel, m_nAttempt) && m_nJokerBonusCard == -1 &&
            scoring::canCarryJokerBonus(e) && scoring::drawsJokerBonus(Random::next())) {
            m_nJokerBonusCard = i;
            // updateModel has already run for this entry, before the bonus index was known, so the
            // mark has to be shown by hand. Later refreshes show it through the index.
            if (Mesh* mark = model->getMeshByName(meshName(62))) mark->setVisible(true);
        }
    }
}

// --- poses and models -----------------------------------------------------------

rules::PileAnchors GameLayer::anchors() const {
    return {m_stockPos.x, m_stockPos.y, m_openPos.x, m_openPos.y, m_openPos2.x, m_openPos2.y};
}

Vec3 GameLayer::getPos(int i) const { return toVec3(rules::restingPoint(m_state.cards[i], anchors())); }

Vec3 GameLayer::getRotate3D(int i) const { return toVec3(rules::restingRotation(m_state.cards[i])); }

Vec3 GameLayer::raisedPos(int i) const {
    const Vec3 p = getPos(i);
    return {p.x, p.y + 8, rules::kFlightZ};
}

void GameLayer::updateModel(int i) {
    Sprite3D* model = getCardModel(i);
    if (!model) return;
    const rules::CardEntry& e = m_state.cards[i];
    // The tint is reset first, so a card that stops being a red key or red lock loses its colour
    // on the next refresh.
    model->setColor(Color3B::white());
    // Every numbered mesh is hidden before the right ones are shown, so the result depends on the
    // entry alone and not on what the model displayed before. Meshes the model lacks are skipped.
    for (int m = 1; m <= 65; ++m)
        if (Mesh* mesh = model->getMeshByName(meshName(m))) mesh->setVisible(false);
    auto show = [&](int m) {
        if (Mesh* mesh = model->getMeshByName(meshName(m))) mesh->setVisible(true);
    };
    // Face meshes are numbered by card code, so the code doubles as the mesh number; codes outside
    // 1 to kJoker show no face.
    if (showsFace(e.kind) && e.card >= 1 && e.card <= rules::kJoker) show(e.card);
    if (const int overlay = overlayOf(e.kind)) show(overlay);
    // The joker bonus mark stays on its card until it is paid out.
    if (i == m_nJokerBonusCard) show(62);
    if (e.kind == kKindRedKey || e.kind == kKindRedLock) model->setColor(kRedTint);
}

void GameLayer::updateCardsNumState() {
    // The recount has to come first, as the number shown is read from the counts it refreshes.
    m_state.recount();
    m_pUILayer->showDeckNum(m_state.count(rules::kPlaceStock));
}

Sprite3D* GameLayer::getCardModel(int i) const {
    // Any index outside the list, including the -1 that stands for no selection, gives null, so
    // callers can pass one unchecked and test the result.
    return i >= 0 && i < static_cast<int>(m_cardSprites.size()) ? m_cardSprites[i].get() : nullptr;
}

bool GameLayer::isCardBusy(int i) const {
    return i >= 0 && i < static_cast<int>(m_cardBusy.size()) && m_cardBusy[i];
}

void GameLayer::setBusy(int i, bool busy) {
    if (i >= 0 && i < static_cast<int>(m_cardBusy.size())) m_cardBusy[i] = busy;
}

void GameLayer::setBusy(const std::vector<int>& cards, bool busy) {
    for (int i : cards) setBusy(i, busy);
}

bool GameLayer::hasRunningAnimations() const {
    // A deal still waiting on its timer counts as running, although no action has started yet.
    if (getNumberOfRunningActions() > 0 || isScheduled("deal")) return true;
    for (const auto& model : m_cardSprites)
        if (model && model->getNumberOfRunningActions() > 0) return true;
    return false;
}

// --- the deal -------------------------------------------------------------------

void GameLayer::dealCards() {
    m_bDealing = true;
    std::fill(m_cardBusy.begin(), m_cardBusy.end(), 0);
    // The step for this index ends the deal, so it has to be a table card itself; otherwise
    // touches would never be enabled.
    const int last = m_state.topTable();
    for (const auto& model : m_cardSprites) m_pUILayer->showShadowtoSp3D(model);
    // With no table card there is no last landing to wait for, so the deal is ended directly.
    if (last < 0) {
        onDealEnd();
        return;
    }
    FiniteTimeActions steps;
    for (int j = 0; j <= last; ++j) {
        if (m_state.cards[j].place != rules::kPlaceTable) continue;
        steps.push_back(CallFunc::create([this, j, last] { dealOneCard(j, j == last); }));
        // The pause shrinks as the deal goes on: 0.3 s after entry 0, 0.15 s after entry 12, 0.075
        // s after entry 36. Entries that are not on the table add no step and no pause.
        if (j != last) steps.push_back(DelayTime::create(0.3f * (1.0f - j / (j + 12.0f))));
    }
    runAction(Sequence::create(std::move(steps)));
}

void GameLayer::dealOneCard(int j, bool last) {
    Sprite3D* model = getCardModel(j);
    const Vec3 rest = getPos(j);
    // The same factor as the pauses in dealCards, so later cards also fly and settle faster: 1 for
    // entry 0, 0.5 for entry 12.
    const float f = 1.0f - j / (j + 12.0f);
    playSound("Setcard");
    setBusy(j, true);
    model->stopAllActions();
    model->setPositionZ(rules::kFlightZ);

    const Vec2 from = m_stockPos, to(rest.x, rest.y);
    const float distance = from.distance(to);
    // A card resting exactly on the stock anchor has no direction; the zero vector avoids a
    // division by zero and leaves out the overshoot.
    const Vec2 dir = distance > 0 ? (to - from) * (1.0f / distance) : Vec2();
    // The flight aims 10 units past the resting point, and the second stage draws the card back
    // onto it.
    const Vec2 over = to + dir * 10.0f;
    // Flight time is proportional to distance, at 1000 units per second before the factor: 500
    // units take 0.5 s for entry 0 and 0.25 s for entry 12.
    const float d = distance / 1000.0f;
    const float angle = static_cast<float>(m_state.cards[j].angle);

    // The flight spins the card one full turn plus 5 degrees beyond its resting angle, and the
    // second stage brings it back to that angle. It also grows to 1.06 times its size, returning
    // to normal in the last stage. The 180 about y keeps the orientation it had on the stock,
    // leaving the turn to the later flip.
    model->runAction(Sequence::create(
        Spawn::create(MoveTo::create(d * f, Vec3(over.x, over.y, rules::kFlightZ)),
                      EaseSineOut::create(RotateBy::create(d * f, Vec3(0, 0, angle + 365))),
                      ScaleTo::create(0.1f * f, 1.06f * m_fCardScale)),
        Spawn::create(MoveTo::create(0.15f * f, Vec3(rest.x, rest.y, rules::kFlightZ)),
                      RotateTo::create(0.15f * f, Vec3(0, 180, angle))),
        ScaleTo::create(0.35f * f, m_fCardScale), CallFunc::create([this, j, rest, last] {
            // The card keeps flight height until it has settled and only then takes its resting
            // depth among the other cards.
            if (Sprite3D* m = getCardModel(j)) m->setPositionZ(rest.z);
            // The flag must be cleared before onDealEnd, which marks the cards about to flip as
            // busy; clearing it afterwards could release this card in the middle of its flip.
            setBusy(j, false);
            if (last) onDealEnd();
        })));
}

void GameLayer::onDealEnd() {
    m_bDealing = false;
    m_bTouchEnabled = true;
    // Undoes the fourfold speed that a touch during the deal sets in handleTouchBegan.
    Director::getInstance()->setAnimationSpeed(1);
    playSoundEffect("send_one");
    log("deal card end");
    // The state turns the cards face up at once, and the models follow. The busy flags bridge that
    // gap, so a card cannot be picked while its model is still turning.
    const std::vector<int> flipped = updateCardFlipData();
    setBusy(flipped, true);
    updateCardFlipSp(flipped);
    // The search runs after the uncover pass, so it works on the table with the newly opened
    // cards.
    calculatetip();
    m_nTipState = 1;
}

void GameLayer::onExit() {
    // A deal sped up by a touch must not leave the next scene fast.
    if (m_bDealing) Director::getInstance()->setAnimationSpeed(1);
    Layer::onExit();
}

void GameLayer::update(float dt) {
    updateshowtip(dt);
    updateExtraScorePos(dt);
    m_pUILayer->updateTime(dt);
    // The result screen may be missing if its creation failed, and the achievements dialog exists
    // only while open, so both are tested each frame.
    if (m_pClearLayer) {
        m_pClearLayer->updateEaseScore();
        m_pClearLayer->updateEaseShowGold();
    }
    if (m_pAchievementLayer) m_pAchievementLayer->updateEaseShowGold(dt);
    checkVideoCards();
    updateIdleSwap();
}

// --- the end of the level -------------------------------------------------------

void GameLayer::initEndOfLevel() {
    // Above the HUD, below the piggy-bank window. The piggy bank's success
    // dialog reports a purchase, which may arrive while the shop is open: it
    // goes over the shop, as on the map.
    constexpr int kResultZ = 6;
    constexpr int kPiggyBankZ = 7;
    constexpr int kShopZ = 10;
    constexpr int kPiggySuccessZ = 11;
    if (RefPtr<ClearLayer> clear = ClearLayer::create(this)) {
        addChild(clear, kResultZ);
        m_pClearLayer = clear.get();
    }
    if (RefPtr<EndGameLayer> quit = EndGameLayer::create(this)) {
        addChild(quit, kResultZ);
        m_pEndGameLayer = quit.get();
    }
    // The table's shop opens its coin page on "showGoldShop".
    addChild(ShopLayer::create(), kShopZ);

    NotificationCenter* notifications = NotificationCenter::getInstance();
    notifications->addObserver(this, Notifications::kShowClearLayer, [this] {
        if (m_pClearLayer) m_pClearLayer->show();
        if (m_state.count(rules::kPlaceTable) > 0) showInTheGameSkeletonState(2);
    });
    // The piggy bank's dialogs are taken over on first use.
    notifications->addObserver(this, Notifications::kShowPiggyBankFull, [this] {
        if (!m_pPiggyBank && (m_pPiggyBank = GamePiggyBankLayer::getInstance())) {
            RefPtr<GamePiggyBankLayer> keep = m_pPiggyBank;
            if (m_pPiggyBank->getParent()) m_pPiggyBank->removeFromParentAndCleanup(false);
            addChild(m_pPiggyBank, kPiggyBankZ);
            m_pPiggyBank->InitActAction();
        }
        if (m_pPiggyBank) m_pPiggyBank->show(1);
    });
    // Only the running table pays (during a scene fade the old scene still
    // hears the event).
    notifications->addObserver(this, Notifications::kShowPiggyBankBuySuccess, [this] {
        if (!isRunning()) return;
        if (!m_pPiggySuccess && (m_pPiggySuccess = GamePiggyBankSuccessLayer::getInstance())) {
            RefPtr<GamePiggyBankSuccessLayer> keep = m_pPiggySuccess;
            if (m_pPiggySuccess->getParent()) m_pPiggySuccess->removeFromParentAndCleanup(false);
            addChild(m_pPiggySuccess, kPiggySuccessZ);
            m_pPiggySuccess->InitActAction();
        }
        ShopLayer::getgold(getBiggyBankGold());
        if (m_pPiggySuccess) m_pPiggySuccess->show(1);
        setBiggyBankGold(0);
    });
    notifications->addObserver(this, Notifications::kUpdatePiggyBankState, [this] {
        if (m_pPiggyBank) m_pPiggyBank->updatePiggyBankState();
    });
}

void GameLayer::showEndLayer() {
    showInTheGameSkeletonState(6);
    if (m_pEndGameLayer) m_pEndGameLayer->show();
}

// --- hit tests --------------------------------------------------------------------

void GameLayer::fillLocVertexesBySp3D(const Sprite3D* /*model*/, Vec2 (&corners)[4]) {
    // All cards share one rectangle centred on the model's origin, so the model itself is not
    // consulted; scale and rotation enter through the caller's transform.
    const float w = rules::CardPose::kHalfWidth, h = rules::CardPose::kHalfHeight;
    corners[0] = {-w, -h};
    corners[1] = {w, -h};
    corners[2] = {w, h};
    corners[3] = {-w, h};
}

void GameLayer::fillMaxData(float (&box)[4], const Vec2 (&corners)[4], int i) {
    const Vec2 c = corners[i];
    // Calls have to begin with corner 0, which overwrites whatever the box held. Corners (-2, 1)
    // and then (3, -4) give 3, -2, 1, -4.
    if (i == 0) {
        box[0] = box[1] = c.x;
        box[2] = box[3] = c.y;
        return;
    }
    box[0] = std::max(box[0], c.x);
    box[1] = std::min(box[1], c.x);
    box[2] = std::max(box[2], c.y);
    box[3] = std::min(box[3], c.y);
}

namespace {

// The model's bounding box in world space contains the point.
bool boxContains(const Sprite3D* model, Vec2 point) {
    // The box is parallel to the screen axes, so around a tilted card it also covers empty areas
    // outside the card's edges. Table cards therefore get the exact test as well.
    Vec2 corners[4];
    GameLayer::fillLocVertexesBySp3D(model, corners);
    const Mat4 world = model->getNodeToWorldTransform();
    for (Vec2& c : corners) c = world.transformPoint(c);
    float box[4];
    for (int i = 0; i < 4; ++i) GameLayer::fillMaxData(box, corners, i);
    return point.x <= box[0] && point.x >= box[1] && point.y <= box[2] && point.y >= box[3];
}

// A model's rectangle in its parent's space from its 2D pose.
rules::CardPose poseOf(const Sprite3D* model, const Node* space) {
    Vec2 p = model->getPosition();
    // Positions are comparable only within one parent, so a model under another node is taken
    // through world space. Rotation and scale are passed on as they are.
    if (space && model->getParent() && model->getParent() != space)
        p = space->convertToNodeSpace(model->getParent()->convertToWorldSpace(p));
    return rules::CardPose(p.x, p.y, model->getRotation(), model->getScaleX());
}

} // namespace

bool GameLayer::OBB2DContainsPointBySp3D(const Sprite3D* model, Vec2 point) {
    // In the model's own space the card is an upright rectangle around the origin, so rotation and
    // scale need no further handling, and a mirrored card gives the same result through the
    // absolute values.
    const Vec2 local = model->convertToNodeSpace(point);
    return std::fabs(local.x) <= rules::CardPose::kHalfWidth && std::fabs(local.y) <= rules::CardPose::kHalfHeight;
}

bool GameLayer::OBB2DIntersectsBySp3D(const Sprite3D* a, const Sprite3D* b) {
    const Node* space = a->getParent();
    return poseOf(a, space).overlaps(poseOf(b, space));
}

// --- touch dispatch ------------------------------------------------------------------

bool GameLayer::handleTouchBegan(Vec2 point) {
    // This stands before the enabled check because touches are off during the deal; below it, the
    // speed-up would never happen.
    if (m_bDealing) Director::getInstance()->setAnimationSpeed(4);
    if (!m_bTouchEnabled) return false;
    // The touch is claimed without effect, so nothing beneath the guide or the panel reacts to it.
    if (m_bGuide3 || m_bOutOfMovesShown) return true;

    const bool guided = m_bGuide1 || m_bGuide6;
    // While guide 1 or 6 is active, only the two hinted cards may be picked; a touch on another
    // card is claimed but ignored.
    auto guideRefuses = [&](int i) { return guided && i != m_state.hintA && i != m_state.hintB; };
    const int n = static_cast<int>(m_state.cards.size());

    for (int i = 0; i < n; ++i) {
        const rules::CardEntry& e = m_state.cards[i];
        Sprite3D* model = getCardModel(i);
        // The cheap state tests and the box come before the exact test. A busy or face-down card
        // is passed over rather than claimed, so a card or pile behind it can still take the
        // touch.
        if (e.place != rules::kPlaceTable || e.faceUp != 1 || !model || !boxContains(model, point) ||
            isCardBusy(i) || !OBB2DContainsPointBySp3D(model, point))
            continue;
        if (guideRefuses(i)) return true;
        // A mossed card stops the search, yet the touch is not claimed and the current selection
        // stays.
        if (e.kind == kKindMossed) return false;
        selectclick(i);
        return true;
    }

    // Slots count from 0, so with three open cards the top one is in slot 2; cards below it cannot
    // be picked.
    const int open = m_state.count(rules::kPlaceOpen), open2 = m_state.count(rules::kPlaceOpen2);
    if (open + open2 > 0)
        for (int i = 0; i < n; ++i) {
            const rules::CardEntry& e = m_state.cards[i];
            const bool top = (e.place == rules::kPlaceOpen && e.slot == open - 1) ||
                             (e.place == rules::kPlaceOpen2 && e.slot == open2 - 1);
            Sprite3D* model = getCardModel(i);
            if (!top || !model || !boxContains(model, point) || isCardBusy(i)) continue;
            if (guideRefuses(i)) return true;
            selectclick(i);
            return true;
        }

    // While the stock has cards, this branch settles the touch either way, so the turning place
    // further down is reached only with an empty stock.
    if (m_state.count(rules::kPlaceStock) > 0) {
        const int top = m_state.topOf(rules::kPlaceStock);
        Sprite3D* model = getCardModel(top);
        if (model && boxContains(model, point)) {
            if (isCardBusy(top)) {
                clearSelected();
                return false;
            }
            // A guide blocks the stock only while a pair exists; without one, drawing is the way
            // forward and must stay possible.
            if (guided && m_state.hasMove) return true;
            flipboxstack();
            return true;
        }
        clearSelected();
        return false;
    }

    // An empty stock has no model to hit, so a fixed area around its anchor stands in: for an
    // anchor at (200, 300) it spans x 150 to 250 and y 230 to 370. Without open cards there is
    // nothing to turn over, and the touch counts as a miss.
    if (open + open2 > 0 && Rect(m_stockPos.x - 50, m_stockPos.y - 70, 100, 140).containsPoint(point)) {
        // With a pass left the open cards go back to the stock; with none, the panel selling one
        // more pass opens instead.
        if (m_state.passesLeft >= 1)
            resetboxstack();
        else
            showAddReserveNode(1);
        return true;
    }
    // A touch that hits nothing drops the current selection and is left unclaimed.
    clearSelected();
    return false;
}
