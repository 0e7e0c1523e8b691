#include "map/LevelLayer.h"

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "frontend/SettingLayer.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/BuyHeartLayer.h"
#include "map/EvaluateLayer.h"
#include "map/FreeGift.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GameTarget.h"
#include "map/Lives.h"
#include "map/MapItemPos.h"
#include "map/PlanetGiftLayer.h"
#include "promo/NodeMoresGame.h"
#include "shop/ShopLayer.h"

#include <numeric>
#include <string>

namespace {

constexpr int kTextFull = 2; // "Full"

// Where the settings panel waits while closed.
constexpr float kSettingsClosedX = -590;

} // namespace

// All zero until loadLevelStarNum has run, so the total and the frontier computed from it mean
// nothing before that.
int LevelLayer::levelStarNum[kLevelCount] = {};
bool LevelLayer::isinitlsn = false;
int LevelLayer::lastHeart = 0;
int LevelLayer::lastHeartTime = 0;
int LevelLayer::lastPackTime = 0;

// Reads 220 keys, "lv1sn" to "lv220sn", on the first call only. Later calls return at once, so a
// change made only in the store after that does not reach levelStarNum; whoever saves new stars
// must update the array too.
void LevelLayer::loadLevelStarNum() {
    if (isinitlsn) return;
    for (int level = 1; level <= kLevelCount; ++level)
        levelStarNum[level - 1] = getDefaultInt(settingKey("lv%dsn", level).c_str());
    isinitlsn = true;
}

int LevelLayer::getTotalStars() { return std::accumulate(std::begin(levelStarNum), std::end(levelStarNum), 0); }

// Scans from the top, so gaps below the highest level with stars do not matter: with stars on
// levels 1 and 5 only, the result is 6. The result can be 221, so result - 1 is not always a valid
// index into levelStarNum.
int LevelLayer::getFrontierLevel() {
    for (int level = kLevelCount; level >= 1; --level)
        if (levelStarNum[level - 1] > 0) return level + 1;
    return 1;
}

// When the map cannot be built, the scene is still returned, but with no child.
engine::RefPtr<engine::Scene> LevelLayer::createScene(int level, bool fromTitle, bool afterWin) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    if (engine::RefPtr<LevelLayer> map = create(level, fromTitle, afterWin)) scene->addChild(map);
    return scene;
}

LevelLayer::~LevelLayer() {
    // The settings panel outlives the map: the next scene takes it over.
    SettingLayer* panel = SettingLayer::getInstance();
    // The next map's init may have moved the panel to itself before this map is destroyed. The
    // parent test keeps this destructor from pulling it out of the new map.
    if (panel->getParent() == this) panel->removeFromParentAndCleanup(false);
}

// --- build ----------------------------------------------------------------------

bool LevelLayer::init(int level, bool fromTitle, bool afterWin) {
    if (!Layer::init()) return false;
    setName("LevelLayer");
    extendMapItemPos();
    m_nAutoLevel = level;
    m_bFromTitle = fromTitle;
    m_bAfterWin = afterWin;
    for (int code : {kMsgPlacement3Hide, kMsgPlacement2Hide, kMsgPlacement1Hide}) sendMesseageToAndroid(code);

    loadLevelStarNum();
    gameType = 1;

    // The panel comes over closed; a slide of the scene before goes (its
    // end would call back into that scene).
    SettingLayer* panel = SettingLayer::getInstance();
    if (panel->getParent()) panel->removeFromParentAndCleanup(false);
    panel->stopAllActions();
    panel->setPosition({kSettingsClosedX, 0});
    addChild(panel, 5);
    panel->InitActAction();
    takeOverPromoWidgets();

    engine::RefPtr<GameTarget> target = GameTarget::create();
    if (!target) return false;
    target->bindLevelLayer(this);
    addChild(target, 5);
    m_pGameTarget = target.get();
    engine::RefPtr<ShopLayer> shop = ShopLayer::create();
    shop->setCardTab(1);
    addChild(shop, 10);
    m_pShopLayer = shop.get();

    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("level_scene/box.plist");
    engine::RefPtr<engine::Node> root = engine::CSLoader::createNode(kLayoutName);
    addChild(root);
    if (!lookUpWidgets(root.get())) return false;

    m_nCurLevel = getFrontierLevel();
    m_pStarNum->setString(std::to_string(getTotalStars()));
    m_gold.showAt(getDefaultInt("gold"));
    m_pGoldNum->setString(std::to_string(m_gold.shown()));
    m_pPrompt->setVisible(false);
    m_pPromptNum->setVisible(false);
    AchievementLayer::initNotReceiveNum();
    updateRedDotNum();

    initStarterPack();
    observeEvents();

    const float topY = mapItemPos[kLevelCount - 1].y;
    m_pMapView->setInnerContainerSize({720, topY + 130});
    m_pMapView->jumpToPercentVertical(scrollPercentForLevel(m_nCurLevel));
    for (int k = 0; k < 4; ++k)
        if (auto* box = dynamic_cast<engine::Sprite*>(m_pMapView->getInnerContainer()->findDescendant(
                "box" + std::to_string(k))))
            box->setSpriteFrame(kBoxLevels[k] < m_nCurLevel ? "level_scene/box_open.png" : "level_scene/box.png");

    buildScenery(m_pPages[0]);
    placeLevelItems();
    if (!buildChest(root.get())) return false;

    // The big promotion panel shows on every third entry from level 10 on.
    if (levelStarNum[9] > 0) {
        const int times = getDefaultInt("inMapLevelTimes");
        if (times < 2) {
            setDefaultInt("inMapLevelTimes", times + 1);
        } else {
            m_bShowBigAd = true;
            setDefaultInt("inMapLevelTimes", 0);
        }
    }

    bindSideButtons();
    updatePiggyLabel();
    installInputListeners();

    const LifeMark mark = getLifeMark();
    lastHeart = mark.lastHeart;
    lastHeartTime = mark.lastHeartTime;
    startHeartUpdate();
    scheduleUpdate();
    loadText();
    return true;
}

// Walks down the layout from container to leaf, then tests the results together at the end. Some
// button names occur twice, as with "btn_starter_pack": the outer node is looked up first and the
// button of the same name under it.
bool LevelLayer::lookUpWidgets(engine::Node* root) {
    const char* L = kLayoutName;
    engine::Node* levelAll = findLayoutWidget<engine::Node>(root, "level_all", L);
    engine::Node* level = findLayoutWidget<engine::Node>(levelAll, "level", L);
    m_pMapView = findLayoutWidget<engine::ScrollView>(level, "map", L);
    m_pBtnMenu = findLayoutWidget<engine::Button>(level, "btn_level_setting1", L);
    m_pPrompt = findLayoutWidget<engine::Node>(level, "Prompt_1", L);
    m_pPromptNum = findLayoutWidget<engine::Node>(m_pPrompt, "Prompt_mub", L);
    engine::Node* bar = findLayoutWidget<engine::Node>(level, "status_bar", L);
    m_pStarNum = findLayoutWidget<engine::Text>(bar, "star_num", L);
    m_pHeart = findLayoutWidget<engine::Node>(bar, "game_level_heart", L);
    m_pLivesNum = findLayoutWidget<engine::Text>(m_pHeart, "num", L);
    m_pUnlimited = findLayoutWidget<engine::Node>(m_pHeart, "sprite_unlimited", L);
    m_pNumTime = findLayoutWidget<engine::Text>(bar, "num_time", L);
    m_pTxFull = findLayoutWidget<engine::Text>(bar, "tx_full", L);
    m_pBtnAddLives = findLayoutWidget<engine::Button>(bar, "btn_add_lives", L);
    m_pGoldNum = findLayoutWidget<engine::Text>(bar, "gold_num", L);
    m_pBtnAddGold = findLayoutWidget<engine::Button>(bar, "btn_add_gold", L);

    engine::Node* side = findLayoutWidget<engine::Node>(levelAll, "level_setting", L);
    m_pStarterPackNode = findLayoutChild<engine::Node>(side, "btn_starter_pack", L);
    m_pBtnStarterPack = findLayoutChild<engine::Button>(m_pStarterPackNode, "btn_starter_pack", L);
    m_pStarterPackNum = findLayoutWidget<engine::Text>(m_pBtnStarterPack, "num", L);
    m_pBtnRanking = findLayoutWidget<engine::Button>(side, "btn_ranking_list", L);
    m_pWatchNode = findLayoutChild<engine::Node>(side, "btn_watch", L);
    m_pBtnWatch = findLayoutChild<engine::Button>(m_pWatchNode, "btn_watch", L);
    m_pPlanetGiftNode = findLayoutChild<engine::Node>(side, "btn_planet_gift", L);
    // The cast gives null when the node is not itself a button. The test below covers only the
    // node, so this pointer can be null in a map that was built successfully.
    m_pBtnPlanetGift = dynamic_cast<engine::Button*>(m_pPlanetGiftNode);
    m_pGoodNode = findLayoutWidget<engine::Node>(levelAll, "btn_good", L);
    m_pBtnGood = findLayoutChild<engine::Button>(m_pGoodNode, "btn_good", L);
    m_pBtnPiggyBank = findLayoutWidget<engine::Button>(levelAll, "btn_piggy_bank", L);
    m_pPiggyGold = findLayoutWidget<engine::Text>(m_pBtnPiggyBank, "tx_gold_num", L);
    m_pPiggyRedCircle = findLayoutWidget<engine::Node>(m_pBtnPiggyBank, "shape_redcircular", L);

    for (int p = 0; p < 5; ++p)
        m_pPages[p] = findLayoutWidget<engine::Node>(m_pMapView, "node_maps" + std::to_string(p + 1), L);
    m_pUserMarker = findLayoutWidget<engine::Node>(m_pMapView, "img_user", L);
    m_pCurrentParticle = findLayoutWidget<engine::Node>(m_pPages[0], "particle_current_level", L);

    // Parents such as m_pHeart, m_pPrompt and m_pWatchNode are not listed, because a widget looked
    // up under each of them is.
    for (engine::Node* widget :
         std::initializer_list<engine::Node*>{m_pMapView, m_pBtnMenu, m_pPromptNum, m_pStarNum, m_pLivesNum,
                                              m_pUnlimited, m_pNumTime, m_pTxFull, m_pBtnAddLives, m_pGoldNum,
                                              m_pBtnAddGold, m_pBtnStarterPack, m_pStarterPackNum, m_pBtnRanking,
                                              m_pBtnWatch, m_pPlanetGiftNode, m_pBtnGood, m_pPiggyGold,
                                              m_pPiggyRedCircle, m_pUserMarker, m_pCurrentParticle, m_pPages[4]})
        if (widget == nullptr) return false;
    return buildLevelItems(m_pPages[0]);
}

// The handlers write to labels and call into dialogs, so this runs after lookUpWidgets has
// succeeded.
void LevelLayer::observeEvents() {
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, Notifications::kShowMoney, [this] {
        m_gold.showAt(getDefaultInt("gold"));
        m_pGoldNum->setString(std::to_string(m_gold.shown()));
    });
    // Easing starts from the number on the label, not from the stored amount, which has already
    // changed: with "120" on the label and 200 stored, it runs from 120 to 200. kShowMoney above
    // jumps to the stored amount instead.
    centre->addObserver(this, Notifications::kEaseShowMoney, [this] {
        m_gold.easeTo(std::atoi(m_pGoldNum->getString().c_str()), getDefaultInt("gold"));
    });
    centre->addObserver(this, Notifications::kFlushHeart, [this] { onFlushHeart(); });
    centre->addObserver(this, Notifications::kUpdatePiggyBankState, [this] {
        updatePiggyLabel();
        if (m_pPiggyBank) m_pPiggyBank->updatePiggyBankState();
    });
    centre->addObserver(this, Notifications::kShowPiggyBankBuySuccess, [this] { onPiggyBankBought(); });
    centre->addObserver(this, Notifications::kShowTargetLayer, [this] { onShowTargetLayer(); });
    centre->addObserver(this, Notifications::kShowMaxTargetLayer, [this] { onShowMaxTargetLayer(); });
    centre->addObserver(this, Notifications::kHasCompleteAchievement, [this] {
        m_pPrompt->setVisible(true);
        m_pPromptNum->setVisible(true);
    });
    // Hiding the dot is enough, as the number is a child of it and disappears with it.
    centre->addObserver(this, Notifications::kClearCompleteAchievement, [this] { m_pPrompt->setVisible(false); });
    centre->addObserver(this, Notifications::kMoreGamesNumChange, [this] { updateRedDotNum(); });
    // The rating prompt closed: the level-start dialog it held back opens.
    centre->addObserver(this, Notifications::kTheEndOfEva, [this] {
        // showTarget opens nothing when the map was entered without a level, so no step is
        // recorded then.
        if (m_nAutoLevel > 0) recordArrivalStep("level-start dialog after the rating prompt");
        showTarget();
    });
    centre->addObserver(this, Notifications::kClosePiggyBank, [this] { onClosePiggyBank(); });
    centre->addObserver(this, Notifications::kBigAddClose, [this] { onBigPanelClosed(); });
    centre->addObserver(this, Notifications::kCloseNewGameBtnNode, [this] { closeNewGameBtnNode(); });
    centre->addObserver(this, Notifications::kShowOurBigAd, [this] { onShowOurBigAd(); });
    centre->addObserver(this, Notifications::kLanguageChange, [this] {
        loadText();
        SettingLayer::getInstance()->loadText();
    });
}

// Adds up two sources: 2 achievements and 3 games show "5", and a sum of 0 hides the dot. Games
// count as 0 while ads may not be shown. The settings panel receives the two counts separately.
void LevelLayer::updateRedDotNum() {
    const int games = canShowAd() ? NodeMoresGame::getInstance()->getDownNum() : 0;
    const int n = AchievementLayer::notReceiveNum + games;
    m_pPrompt->setVisible(n >= 1);
    m_pPromptNum->setVisible(n >= 1);
    setLabelString(m_pPromptNum, std::to_string(n));
    SettingLayer::getInstance()->updateRedDotNum(AchievementLayer::notReceiveNum, games);
}

// The host reported the piggy bank bought: its content goes to the coins
// and the success dialog shows it. Only the running map pays (during a
// scene fade the old one still hears the event).
void LevelLayer::onPiggyBankBought() {
    if (!isRunning()) return;
    // The content is paid out and shown before it is set to 0; clearing it first would pay
    // nothing.
    ShopLayer::getgold(getBiggyBankGold());
    showPiggyBankSuccessLayer();
    setBiggyBankGold(0);
}

// --- per frame --------------------------------------------------------------------

void LevelLayer::update(float /*dt*/) {
    updateEaseShowGold();
    updateLeapfrog();
    // The arrival waits for the first frame because init runs before the map has been added to its
    // scene. The flag is set before the call, so the arrival starts once per map.
    if (!m_bFirstFrameDone) {
        m_bFirstFrameDone = true;
        updateCheckShowLayerType();
    }
    updateButtomPos();
    if (m_pAchievementLayer) m_pAchievementLayer->updateEaseShowGold(0);
    if (m_pFreeGift) m_pFreeGift->checkVideoIsWatched(0);
    // Tested every frame, so the button appears or goes as soon as the availability of a video
    // changes.
    m_pWatchNode->setVisible(isVideoReady() && m_bShowAsd);
    updateMoles();
}

// --- texts --------------------------------------------------------------------------

void LevelLayer::loadText() {
    // The font depends on the language, so it is set again together with the string each time
    // kLanguageChange arrives.
    m_pTxFull->setFontName(I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(m_pTxFull, kTextFull);
}
