/*
 * Builds the title screen and takes it from card loading through an entrance animation to an idle
 * menu. If the chosen card back is not fully built, a loading cover blocks touches while one build
 * step runs per frame; otherwise the entrance starts at once. After loading, a featured promotion
 * may come first, and its closing notification then starts the entrance. The settings panel and
 * the new-game button are shared objects that each new title takes over, so code here must expect
 * them to arrive with an old parent, position or running action. Child nodes are kept as plain
 * pointers that the node tree keeps alive.
 */
#include "launch/LoginLayer.h"

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/LoadSkeleton.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "frontend/SettingLayer.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"
#include "promo/PromoWidgets.h"
#include "promo/ShowAdData.h"
#include "shop/ShopLayer.h"
#include "table/CardsCache.h"

#include <string>

namespace {

// These ids are indexes into the language columns, so they must follow any renumbering there.
constexpr int kTextPlay = 0; // "PLAY GAME"
constexpr int kTextMore = 1; // "MORE GAME"
// The order matters: the loading cover lies over the menu, and the shop over the settings panel.
// The background is added without a value and stays lowest.
constexpr int kMenuZ = 1, kLoadingZ = 2, kSettingsZ = 10, kShopZ = 12;
constexpr float kLogoY = -20;
// Lets runIntro find and stop an entrance that is still running.
constexpr int kIntroTag = 9101;

} // namespace

// Static, so the count belongs to the process and not to one title; each new title shows it until
// updateRedDotNum sets another number.
int LoginLayer::s_nMoreBadge = LoginLayer::kMoreBadgeStart;

// If the layer can't be built, the result is an empty scene and not null.
engine::RefPtr<engine::Scene> LoginLayer::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    if (engine::RefPtr<LoginLayer> layer = create()) scene->addChild(layer);
    return scene;
}

// A new title can take the shared panel before the old one is destroyed, so it is detached only
// while this layer is still its parent. Passing false keeps the panel's own actions and timers.
LoginLayer::~LoginLayer() {
    SettingLayer* panel = SettingLayer::getInstance();
    if (panel->getParent() == this) panel->removeFromParentAndCleanup(false);
}

// --- build ----------------------------------------------------------------------

bool LoginLayer::init() {
    if (!Layer::init()) return false;
    setName("LoginLayer");
    gameType = 0;
    m_bSettingsOpen = false;
    m_bSettingsBusy = false;
    // Runs once per installation, under a key separate from the first-run marker, so "start_time"
    // keeps the time of the first title.
    if (!getDefaultBool("hasRun")) {
        setDefaultBool("hasRun", true);
        setDefaultInt("start_time", getTimeSec());
    }
    PreLoadSoundEffect("sound/Card3DEffect");
    playBgMusic();
    sendMesseageToAndroid(kMsgPlacement3Show);

    // The three build steps come first because loading and the entrance use their nodes and
    // timelines. A missing required node in the background or menu ends init with false.
    if (!buildBackground()) return false;
    buildLoadingLayer();
    if (!lookUpMenu()) return false;

    int backType = getDefaultInt("cardbacktype");
    if (backType < 1 || backType > CardsCache::kBackTypes) {
        // A back that no bank holds could never finish loading.
        engine::log("title: card back %d is unknown, nothing to build", backType);
        backType = 0;
    }
    // A bank that is already complete, as when returning from a game, skips the loading cover and
    // the promotion that may follow it.
    if (backType != 0 && CardsCache::getInstance()->getBuiltCount(backType) < CardsCache::kBankSize) {
        showLoad(backType);
    } else {
        runIntro();
    }

    bindMenuButtons();
    loadText();
    // Loading advances only on later frames, so these observers are in place before a promotion
    // can open and close.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, Notifications::kLanguageChange, [this] { onChangeLanguage(); });
    center->addObserver(this, Notifications::kMoreGamesNumChange, [this] { updateRedDotNum(); });
    center->addObserver(this, Notifications::kShowNewGameBtnNode, [this] { ShowNewGameBtnNode(); });
    center->addObserver(this, Notifications::kCloseNewGameBtnNode, [this] { closeNewGameBtnNode(); });
    // The featured game's full screen closed: the intro it held back runs.
    center->addObserver(this, Notifications::kBigAddClose, [this] { runIntro(); });
    installKeyListener();

    // The panel must belong to this layer before its promotion slot is taken over.
    takeSettingsPanelOver();
    takeOverTitlePromoWidgets(this);
    takeOverSettingSlot(SettingLayer::getInstance());
    engine::RefPtr<ShopLayer> shop = ShopLayer::create();
    addChild(shop, kShopZ);
    m_pShopLayer = shop.get();
    ShowAdData::getInstance(); // the ad configuration, fetched once per process
    // The badge update below reads this count, so it has to be set first.
    AchievementLayer::initNotReceiveNum();
    updateRedDotNum();
    scheduleUpdate();
    return true;
}

// Fails only when the logo or the fox's place is missing; the kite is optional. Timelines are held
// at frame 0 here and played later by runIntro and enterMenu.
bool LoginLayer::buildBackground() {
    engine::RefPtr<engine::Node> background = engine::CSLoader::createNode(kBackgroundLayout);
    addChild(background);
    m_pBackground = background.get();
    m_pBackgroundTimeline = engine::CSLoader::createTimeline(kBackgroundLayout);
    m_pBackground->runAction(m_pBackgroundTimeline);
    m_pBackgroundTimeline->gotoFrameAndPause(0);
    // One full turn of 360 degrees takes kKiteTurnSeconds and repeats while the node lives.
    if (auto* kite = findLayoutWidget<engine::Node>(
            findLayoutWidget<engine::Node>(m_pBackground, "win_house", kBackgroundLayout), "kite", kBackgroundLayout))
        kite->runAction(engine::RepeatForever::create(engine::RotateBy::create(kKiteTurnSeconds, 360)));

    engine::RefPtr<engine::Node> menu = engine::CSLoader::createNode(kMenuLayout);
    addChild(menu, kMenuZ);
    m_pMenu = menu.get();
    m_pMenuTimeline = engine::CSLoader::createTimeline(kMenuLayout);
    m_pMenu->runAction(m_pMenuTimeline);
    m_pMenuTimeline->gotoFrameAndPause(0);

    m_pLogo = findLayoutWidget<engine::Node>(m_pBackground, "sprite_logo", kBackgroundLayout);
    auto* foxPlace = findLayoutWidget<engine::Node>(m_pBackground, "planet_pose", kBackgroundLayout);
    if (!m_pLogo || !foxPlace) return false;
    m_pLogoTimeline = engine::CSLoader::createTimeline(kLogoLayout);
    m_pLogo->runAction(m_pLogoTimeline);
    m_pLogoTimeline->gotoFrameAndPause(0);
    m_pLogo->setPositionY(kLogoY);

    engine::SkeletonData* data = LoadSkeleton::getInstance()->GetSkeletonData("spine/main_menu/", "fox1.json", "fox1.atlas");
    engine::RefPtr<engine::SkeletonAnimation> fox = engine::SkeletonAnimation::createWithData(data);
    // Hidden until enterMenu starts its animation, so no still pose shows during loading.
    fox->setVisible(false);
    foxPlace->addChild(fox);
    m_pFox = fox.get();
    return true;
}

// Builds the cover hidden in every case; showLoad reveals it only when cards must be built. The
// progress bar may be absent, so its users test the pointer.
void LoginLayer::buildLoadingLayer() {
    engine::RefPtr<engine::Node> loading = engine::CSLoader::createNode(kLoadingLayout);
    addChild(loading, kLoadingZ);
    m_pLoading = loading.get();
    m_pLoadingTimeline = engine::CSLoader::createTimeline(kLoadingLayout);
    m_pLoading->runAction(m_pLoadingTimeline);
    m_pLoadingTimeline->gotoFrameAndPause(0);
    m_pLoading->setVisible(false);
    auto shown = [this](const char* name, bool on) {
        if (auto* node = findLayoutChild<engine::Node>(m_pLoading, name, kLoadingLayout)) node->setVisible(on);
    };
    shown("bg_1", true);
    shown("bg_2", false);
    shown("castle_pose", false);
    shown("planet_pose", false);
    if (auto* logo = findLayoutChild<engine::Node>(m_pLoading, "sprite_logo", kLoadingLayout)) {
        engine::RefPtr<engine::ActionTimeline> timeline = engine::CSLoader::createTimeline(kLogoLayout);
        logo->runAction(timeline);
        // This is the cover's own logo, played once; the title's logo has a separate timeline and
        // waits for enterMenu.
        timeline->gotoFrameAndPlay(0, kLogoEndFrame, false);
        if (engine::Node* glint = logo->getChildByName("sprite_logo")) glint->setVisible(false);
    }
    m_pLoadingBar = findLayoutWidget<engine::LoadingBar>(m_pLoading, "loading_bar", kLoadingLayout);

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims touches only while loading, and claimed touches are swallowed before the menu gets
    // them. Once m_bLoading is false they pass through, although the listener stays registered.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return m_bLoading; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_pLoading);
}

// Collects the menu's widgets first and tests them together, so the later methods can use these
// pointers without null checks.
bool LoginLayer::lookUpMenu() {
    const char* L = kMenuLayout;
    auto* menuNode = findLayoutWidget<engine::Node>(m_pMenu, "menu_node", L);
    m_pBtnPlay = findLayoutWidget<engine::Button>(findLayoutWidget<engine::Node>(menuNode, "node_button_play", L),
                                                 "button_play", L);
    m_pTextPlay = findLayoutWidget<engine::Text>(m_pBtnPlay, "play", L);
    m_pBtnMore = findLayoutWidget<engine::Button>(menuNode, "button_more", L);
    m_pTextMore = findLayoutWidget<engine::Text>(m_pBtnMore, "more", L);
    m_pMoreDot = findLayoutWidget<engine::Node>(m_pBtnMore, "red_dot1_8", L);
    m_pMoreNum = findLayoutWidget<engine::Node>(m_pMoreDot, "lb_shop_gold", L);
    auto* buttons = findLayoutChild<engine::Node>(m_pMenu, "button", L);
    m_pBtnMusicOn = findLayoutWidget<engine::Button>(buttons, "button_music_on", L);
    m_pBtnMusicOff = findLayoutWidget<engine::Button>(buttons, "button_music_off", L);
    m_pBtnSoundOn = findLayoutWidget<engine::Button>(buttons, "button_sound_on", L);
    m_pBtnSoundOff = findLayoutWidget<engine::Button>(buttons, "button_sound_off", L);
    m_pBtnGood = findLayoutWidget<engine::Button>(buttons, "button_good", L);
    m_pBtnShare = findLayoutWidget<engine::Button>(buttons, "button_share", L);
    m_pBtnSettings = findLayoutChild<engine::Button>(m_pMenu, "btn_settings", L);
    m_pSettingsDot = findLayoutWidget<engine::Node>(m_pBtnSettings, "red_dot", L);
    m_pSettingsNum = findLayoutWidget<engine::Node>(m_pSettingsDot, "num", L);
    if (!m_pBtnPlay || !m_pTextPlay || !m_pBtnMore || !m_pTextMore || !m_pMoreDot || !m_pMoreNum || !m_pBtnMusicOn ||
        !m_pBtnMusicOff || !m_pBtnSoundOn || !m_pBtnSoundOff || !m_pBtnGood || !m_pBtnShare || !m_pBtnSettings ||
        !m_pSettingsDot || !m_pSettingsNum)
        return false;

    m_pBtnMore->setVisible(true);
    // The menu enters over frames 0 … 60, then idles in its loop.
    m_pMenuTimeline->addFrameEndCallFunc(kMenuEnterEndFrame, "idle", [this] {
        m_pMenuTimeline->gotoFrameAndPlay(kMenuIdleStartFrame, kMenuIdleEndFrame, true);
        // Set when the entrance has reached its last frame, not when enterMenu starts it.
        m_bIntroDone = true;
    });
    setLabelString(m_pMoreNum, std::to_string(s_nMoreBadge));
    // A count of 0 hides the dot together with its number.
    m_pMoreDot->setVisible(s_nMoreBadge > 0);
    m_bMusic = getDefaultBool("music");
    m_bSound = getDefaultBool("sound");
    showMusicButtons();
    showSoundButtons();

    // The settings button joins the layer, over the menu and beside the panel.
    engine::RefPtr<engine::Button> settings(m_pBtnSettings);
    // Removing the button drops its parent's reference; the local RefPtr above keeps it alive
    // until addChild takes a new one.
    m_pBtnSettings->removeFromParent();
    addChild(m_pBtnSettings, kSettingsZ);
    return true;
}

// A node can have only one parent, so the shared panel leaves an earlier title first. Its actions
// are stopped before it is placed at the closed position, or a slide still under way would move it
// again. This matches m_bSettingsOpen, which init has set to false.
void LoginLayer::takeSettingsPanelOver() {
    SettingLayer* panel = SettingLayer::getInstance();
    if (panel->getParent()) panel->removeFromParentAndCleanup(false);
    addChild(panel, kSettingsZ);
    panel->InitActAction();
    panel->stopAllActions();
    panel->setPosition({kSettingsClosedX, 0});
}

// --- loading ----------------------------------------------------------------------

void LoginLayer::showLoad(int type) {
    // Also switches on the touch block of the loading cover.
    m_bLoading = true;
    m_pLoading->setVisible(true);
    m_pLoadingTimeline->gotoFrameAndPlay(0, kLoadingEndFrame, true);
    m_nLoadBackType = type;
    if (m_pLoadingBar) m_pLoadingBar->setPercent(0);
    // Interval 0 runs a step every frame until updateLoad removes itself under this same name.
    schedule([this](float dt) { updateLoad(dt); }, 0, "updateLoad");
}

void LoginLayer::updateLoad(float) {
    // Type 0 stands for no cards to build, so loading would end on its first tick.
    if (m_nLoadBackType != 0) {
        CardsCache* cache = CardsCache::getInstance();
        // One call per frame spreads the work, so the bar can be redrawn between steps.
        const bool done = cache->initOneCard(m_nLoadBackType);
        // The float factor comes first, so the division keeps its fraction: a quarter of the bank
        // built gives 25, where integer division of the counts would give 0.
        if (m_pLoadingBar)
            m_pLoadingBar->setPercent(100.0f * cache->getBuiltCount(m_nLoadBackType) / CardsCache::kBankSize);
        if (!done) return;
    }
    unschedule("updateLoad");
    hideLoad();
}

void LoginLayer::hideLoad() {
    // Frees the menu for touches before either the promotion or the entrance starts.
    m_bLoading = false;
    m_pLoading->setVisible(false);
    m_pLoadingTimeline->gotoFrameAndPause(0);
    NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
    // Both conditions are needed to show the promotion; if either fails, the entrance runs at
    // once.
    if (big->featuredIsReady() && canShowAd()) {
        big->show(2); // the intro waits for "big_add_close"
        return;
    }
    runIntro();
}

// --- intro -------------------------------------------------------------------------

void LoginLayer::runIntro() {
    // The closing notification can arrive while an entrance is under way; without this stop,
    // enterMenu would run twice.
    stopActionByTag(kIntroTag);
    NewGameBtnNode::bShowPass = 4;
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    button->show();
    // The button starts below its resting place and rises 160 units in 0.2 seconds, from y -400 to
    // -240.
    button->setPosition({30, -400});
    // The button is shared and may still be sliding from earlier; two moves at once would fight
    // over its position.
    button->stopActionByTag(NewGameBtnNode::kSlideTag);
    engine::RefPtr<engine::Action> rise = engine::MoveTo::create(0.2f, {30, -240});
    rise->setTag(NewGameBtnNode::kSlideTag);
    button->runAction(rise);
    engine::RefPtr<engine::Action> intro = engine::Sequence::create(
        engine::DelayTime::create(kIntroWaitSeconds), engine::CallFunc::create([this] { enterMenu(); }),
        engine::DelayTime::create(kIntroTailSeconds));
    intro->setTag(kIntroTag);
    runAction(intro);
    // The background plays at once, while the menu waits kIntroWaitSeconds for enterMenu.
    m_pBackgroundTimeline->gotoFrameAndPlay(0, kBackgroundEndFrame, false);
}

// Starts menu, logo and fox together. The menu plays once to its end frame, where the callback set
// in lookUpMenu switches it to the idle loop.
void LoginLayer::enterMenu() {
    m_pMenuTimeline->gotoFrameAndPlay(0, kMenuEnterEndFrame, false);
    m_pLogoTimeline->gotoFrameAndPlay(0, kLogoEndFrame, false);
    m_pFox->setVisible(true);
    m_pFox->setAnimation(0, "1_start", false);
    // Queued behind the first animation on the same track, so the loop begins when "1_start" ends.
    m_pFox->addAnimation(0, "2_and", true);
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    button->stopActionByTag(NewGameBtnNode::kSlideTag);
    // Second slide, 70 units to the right at the same height; it carries the same tag so that a
    // later runIntro can stop it.
    engine::RefPtr<engine::Action> aside = engine::MoveTo::create(0.2f, {100, -240});
    aside->setTag(NewGameBtnNode::kSlideTag);
    button->runAction(aside);
}

// --- texts and badges ------------------------------------------------------------------

void LoginLayer::loadText() {
    // Runs at build time and after each language change, so the font is looked up anew each time.
    // With Spanish the buttons read "JUGAR" and "MÁS JUEGOS".
    const char* font = I18N::getBodyFont(I18N::LanguageId);
    m_pTextPlay->setFontName(font);
    m_pTextMore->setFontName(font);
    setTextStringAndScale(m_pTextPlay, kTextPlay);
    setTextStringAndScale(m_pTextMore, kTextMore);
}

void LoginLayer::onChangeLanguage() {
    loadText();
    // The shared panel gets its new texts from here, as part of the title's own observer.
    SettingLayer::getInstance()->loadText();
}

void LoginLayer::update(float dt) {
    // The pointer is null while no achievement screen is set, and then the frame has nothing to
    // do.
    if (m_pAchievementLayer) m_pAchievementLayer->updateEaseShowGold(dt);
}

// Refreshes two separate badges: uncollected achievements on the settings button and in its panel,
// and untapped games on the more button. The settings dot is shown or hidden on each call.
void LoginLayer::updateRedDotNum() {
    const int uncollected = AchievementLayer::notReceiveNum;
    m_pSettingsDot->setVisible(uncollected > 0);
    SettingLayer::getInstance()->updateRedDotNum(uncollected, 0);
    setLabelString(m_pSettingsNum, std::to_string(uncollected));
    const int untapped = NodeMoresGame::getInstance()->getDownNum();
    // With no untapped games, or when ads may not be shown, the more badge keeps its present
    // number and visibility.
    if (untapped > 0 && canShowAd()) {
        m_pMoreDot->setVisible(true);
        setLabelString(m_pMoreNum, std::to_string(untapped));
    }
}

// Reads the number back from the label, so it reports what the player sees: a visible "3" gives 3,
// and a hidden dot gives 0 whatever its label holds.
int LoginLayer::getMoreBadge() const {
    return m_pMoreDot->isVisible() ? std::atoi(getLabelString(m_pMoreNum).c_str()) : 0;
}
