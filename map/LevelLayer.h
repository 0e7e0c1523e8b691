#pragma once
// The level map, the hub scene between the title and the card table: 220
// level buttons along a tall scrolling landscape, the status bar (stars,
// lives and their timer, coins), the side buttons of the economy, and every
// dialog of the progression as a child.
//
// The class-level statics carry progress between scenes: the stars of every
// level (loaded once per process, then kept current by the result screen),
// the hard-level flags, the lives bookkeeping and the starter-pack window.
// The scene itself is rebuilt from scratch each time it is entered.
//
// Only 28 level buttons exist; every frame they are re-placed over the part
// of the map on screen, slot i on button i mod 28, and re-labelled when the
// level they stand for changed.
//
// Sections of the implementation:
//   LevelLayer.cpp         — statics, build, entry, per-frame update,
//                            texts
//   LevelLayerButtons.cpp  — the level-button pool and its touches
//   LevelLayerStatus.cpp   — status bar: lives, coins; side buttons and
//                            their layout; the starter-pack window
//   LevelLayerDialogs.cpp  — the show/remove pairs, the settings panel's
//                            slide, the Back key
//   LevelLayerScenery.cpp  — decorations, map animals, the background
//                            leapfrog
//   LevelLayerArrival.cpp  — what opens by itself on arrival, in order
//   LevelLayerChest.cpp    — the chest bar and the star flight, the chest
//                            dialog and its payment, the prize boxes, the
//                            coin burst

#include "app/common/ModalWindow.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "frontend/SettingLayerOwner.h"
#include "i18n/LanguageLayerOwner.h"
#include "i18n/LanguageSelect.h"
#include "levels/HardLevels.h"
#include "map/AchievementLayer.h"
#include "map/AchievementLayerOwner.h"
#include "map/BuyHeartLayer.h"
#include "map/Emitter.h"
#include "map/EvaluateLayer.h"
#include "map/FreeGift.h"
#include "map/PlanetGiftLayer.h"
#include "shop/StarterPack.h"
#include "shop/StarterPackOwner.h"
#include "table/hud/GoldCounter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class ScrollView;
class SkeletonAnimation;
class Text;
} // namespace engine

namespace engine {
class LoadingBar;
}

class ChoseBoxesLayer;
class GamePiggyBankLayer;
class GamePiggyBankSuccessLayer;
class GameTarget;
class GameTreasureBoxLayer;
class ShopLayer;

class LevelLayer : public engine::Layer,
                   public LanguageLayerOwner,
                   public AchievementLayerOwner,
                   public SettingLayerOwner,
                   public StarterPackOwner {
public:
    static constexpr int kLevelCount = 220;
    static constexpr const char* kLayoutName = "scene_level.csb";
    // Level buttons in the pool.
    static constexpr int kPoolSize = 28;
    // Levels after which a prize-box choice is offered.
    static constexpr std::array<int, 4> kBoxLevels = {8, 13, 21, 33};
    // A level button released after the map moved further than this under
    // the touch opens nothing.
    static constexpr float kTouchSlop = 50;
    // The starter-pack offer window, seconds, and the cycle it repeats in.
    static constexpr int kPackWindowSeconds = 115200;
    static constexpr int kPackCycleSeconds = 604799;
    static constexpr int kPackRestartSeconds = 86401;

    // Stars (0 … 3) of level i + 1 in entry i.
    static int levelStarNum[kLevelCount];
    // levelStarNum has been loaded from the store in this process.
    static bool isinitlsn;
    // 1 for a hard level (entry level − 1), else 0.
    static constexpr const int (&anHardLevel)[kLevelCount] = HardLevels::anHardLevel;
    // Copies of "lastHeart" and "lastHeartTime", loaded when a map is built
    // and on "flushHeart".
    static int lastHeart;
    static int lastHeartTime;
    // Start of the current starter-pack window, seconds ("lastPackTime").
    static int lastPackTime;

    // Loads levelStarNum from "lv%dsn" (levels 1 … 220, default 0) unless it
    // was loaded before in this process.
    static void loadLevelStarNum();
    // The stars of all 220 levels in levelStarNum.
    static int getTotalStars();
    // 1 + the highest level with stars in levelStarNum, 1 when there is
    // none; 221 when the last level has stars.
    static int getFrontierLevel();

    // A scene holding a new map. `level` is the level whose start dialog
    // opens on arrival (0: none), `fromTitle` says the map was entered from
    // the title screen, `afterWin` that a win screen was closed without
    // going on. Never null.
    static engine::RefPtr<engine::Scene> createScene(int level, bool fromTitle, bool afterWin);
    static engine::RefPtr<LevelLayer> create(int level, bool fromTitle, bool afterWin) {
        return engine::makeRef<LevelLayer>(level, fromTitle, afterWin);
    }
    // Marks the map as the running scene (gameType 1) and builds it. False
    // when "scene_level.csb" lacks a widget the map needs (logged).
    bool init(int level, bool fromTitle, bool afterWin);
    ~LevelLayer() override;

    // Coin counter, level-button pool, leapfrog, the arrival on the first
    // frame, side-button layout, piggy label, video button, animals' idle.
    void update(float dt) override;
    // Captions in the current language; also on "languageChange".
    void loadText();

    // --- dialogs (LevelLayerDialogs.cpp) ---
    // Each show does nothing while its dialog is open; otherwise it builds
    // the dialog, adds it at its z order, keeps it and shows it. Each remove
    // detaches the dialog and forgets it.
    void showBuyHeartLayer();
    void removeBuyHeartLayer();
    void showEvaluateLayer();
    void removeEvaluateLayer();
    void showFreeGift();
    void removeFreeGift();
    void showStarterPack();
    void removeStarterPack() override;
    void showPlanetGiftLayer();
    void removePlanetGiftLayer();
    void showAchievementLayer() override;
    void removeAchievementLayer() override;
    // Attaches the piggy-bank dialog (z 10) without showing it; the caller
    // shows it.
    void showPiggyBankLayer();
    // Attaches the piggy bank's success dialog (z 11) and shows its page 1.
    void showPiggyBankSuccessLayer();

    // --- the star chest and the prize boxes (LevelLayerChest.cpp) ---
    // Attaches the chest dialog (z 5) and shows it in `mode`
    // (GameTreasureBoxLayer::Mode); nothing while it is attached.
    void showBoxesLayer(int mode);
    // Detaches the chest dialog (it lives on for the next map).
    void removeTreasureBoxLayer();
    // Offers the prize-box choice when one is due; true when it opened.
    bool showChoseBoxes();
    // The prize box was taken: the level-start dialog of the frontier opens.
    void onChoseBoxesTaken();
    // A coin burst at `at` (world point), with a new emitter when the
    // map's has been played.
    void playCoinBurst(engine::Vec2 at);
    // The popup chain after the chest and the prize boxes.
    void checkShowLayerType();
    // Opens the level-start dialog for the level the map was entered with,
    // when there is one.
    void showTarget();
    // Every touch of the map is claimed from now on (Play was pressed; the
    // scene is about to be replaced).
    void nottouch();
    // Some dialog of the map is shown.
    bool isWindowOpen() const;
    // The settings panel: the menu button toggles it; Back on the panel and
    // its own buttons close it through BtnBackToGameTouch.
    void BtnBackToGameTouch() override;
    // A slide started by the Back key is under way.
    bool getBSettingBack() const override { return m_bSettingsBusy; }
    bool isSettingsOpen() const { return m_bSettingsOpen; }
    // The promotion button over the popups: when it has its pictures, the
    // list form (mode 2) comes up from below the screen; closing (also on
    // "closeNewGameBtnNode") sets mode -1 and slides it away.
    void ShowNewGameBtnNode() override;
    void closeNewGameBtnNode();
    // For the settings panel: the more-games panel in its grid form, and
    // whether it is ready.
    void showMoresGameLayer() override;
    bool moresGameIsReady() const override;

    // Back key: ignored while a dialog is shown; otherwise toggles the
    // settings panel unless a slide is under way.
    void onKeyReleased();
    // Level button handler (sender: the button, tag = level).
    void onBtnLevelTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    // --- state, for the tests and the driver ---
    int getAutoLevel() const { return m_nAutoLevel; }
    bool isFromTitle() const { return m_bFromTitle; }
    bool isAfterWin() const { return m_bAfterWin; }
    int getCurLevel() const { return m_nCurLevel; }
    int getLives() const { return m_nLives; }
    int getFirstVisible() const { return m_nFirstVisible; }
    int getShownGold() const { return m_gold.shown(); }
    engine::ScrollView* getMapView() const { return m_pMapView; }
    GameTarget* getGameTarget() const { return m_pGameTarget; }
    BuyHeartLayer* getBuyHeartLayer() const { return m_pBuyHeartLayer.get(); }
    ShopLayer* getShopLayer() const override { return m_pShopLayer; }
    PlanetGiftLayer* getPlanetGiftLayer() const { return m_pPlanetGiftLayer.get(); }
    StarterPack* getStarterPack() const { return m_pStarterPack.get(); }
    EvaluateLayer* getEvaluateLayer() const { return m_pEvaluateLayer.get(); }
    FreeGift* getFreeGift() const { return m_pFreeGift.get(); }
    AchievementLayer* getAchievementLayer() const { return m_pAchievementLayer.get(); }
    // The chest dialog while this map holds it, else null.
    GameTreasureBoxLayer* getTreasureBoxLayer() const { return m_pTreasureBox; }
    GamePiggyBankLayer* getPiggyBankLayer() const { return m_pPiggyBank; }
    GamePiggyBankSuccessLayer* getPiggyBankSuccessLayer() const { return m_pPiggySuccess; }
    ChoseBoxesLayer* getChoseBoxesLayer() const { return m_pChoseBoxes; }
    bool isStarAnimating() const { return m_bStarAnimating; }
    bool isChooseBoxesShown() const { return m_bChooseBoxesShown; }
    // The steps the arrival took since the map was built, in order, each
    // with the frame it happened on.
    struct ArrivalStep {
        std::string step;
        uint64_t frame = 0;
    };
    const std::vector<ArrivalStep>& getArrivalSteps() const { return m_arrivalSteps; }
    // The chest-ready tip shows.
    bool isChestReady() const;
    // The chest bar's "%d / %d".
    std::string getChestBarText() const;
    engine::Button* getChestBar() const { return m_pChestBar; }

    // One pool button as the map shows it now.
    struct LevelItem {
        engine::Node* node = nullptr;
        engine::Button* button = nullptr;
        engine::Node* stars[3] = {};
        engine::Node* num = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* cur = nullptr;
        // What the button was last labelled for, so labels change only when
        // the level under it does (0: hidden).
        int level = 0;
        int stars_ = -1;
        bool unlocked = false;
    };
    const std::array<LevelItem, kPoolSize>& getLevelItems() const { return m_aLevelItems; }
    // The visible pool button of level n, null when it is off screen.
    const LevelItem* findLevelItem(int level) const;
    // The status bar's labels.
    engine::Text* getLivesLabel() const { return m_pLivesNum; }
    engine::Text* getTimeLabel() const { return m_pNumTime; }
    engine::Node* getStarterPackButton() const { return m_pStarterPackNode; }
    engine::Text* getStarterPackLabel() const { return m_pStarterPackNum; }

protected:
    // LanguageLayerOwner
    engine::Node* getLanguageLayerParent() override { return this; }
    int getLanguageLayerZOrder() const override { return 5; }
    void onLanguageLayerShown() override { ShowNewGameBtnNode(); }

private:
    // LevelLayer.cpp
    bool lookUpWidgets(engine::Node* root);
    void observeEvents();
    // The menu button's red dot and the settings panel's counts: the
    // achievements to collect and the promoted games not tapped yet.
    void updateRedDotNum();
    void onPiggyBankBought();

    // LevelLayerChest.cpp
    bool buildChest(engine::Node* root);
    void showChestBar(int stars);

    // LevelLayerArrival.cpp
    void updateCheckShowLayerType();
    void showBoxesOrChain();
    void recordArrivalStep(const char* step);
    // Runs `step` `seconds` from now (an action of the map).
    void after(float seconds, std::function<void()> step);
    bool isBigPanelReady() const;
    void showBigPanel(int mode);
    const char* dueRatingPrompt() const;
    void onClosePiggyBank();
    void onBigPanelClosed();
    void startStarFlight();
    void showLevelStarAni(const LevelItem& item, int stars);
    void showBoxStarAni(int sprite, int k, float delay, engine::Vec2 from);
    void onBoxStarArrived(int k);
    void endStarFlight();
    void onBtnBoxTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onShowTargetLayer();
    void onShowMaxTargetLayer();

    // LevelLayerButtons.cpp
    bool buildLevelItems(engine::Node* page);
    void updateEaseShowGold();
    void placeLevelItems();
    void labelLevelItem(LevelItem& item, int level);

    // LevelLayerStatus.cpp
    void heartUpdate(float dt);
    void startHeartUpdate();
    void onFlushHeart();
    void stepGoldCounter();
    void initStarterPack();
    void packUpdate(float dt);
    void showPackTime(int secondsLeft);
    void updateButtomPos();
    void updatePiggyLabel();
    void bindSideButtons();

    // LevelLayerDialogs.cpp
    // The promotion widgets join the map: the big and more-games panels,
    // the promotion button, the settings panel's slot.
    void takeOverPromoWidgets();
    // "showOurBigAd": the big panel in full screen when ready, else the
    // more-games panel when ready.
    void onShowOurBigAd();
    void openSettings();
    void onBtnMenuTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void installInputListeners();
    template <class Dialog>
    void attachDialog(engine::RefPtr<Dialog>& slot, engine::RefPtr<Dialog> dialog, int z);

    // LevelLayerScenery.cpp
    void buildScenery(engine::Node* page1);
    void createMapSpineAni();
    void updateLeapfrog();
    void updateMoles();

    int m_nAutoLevel = 0;
    bool m_bFromTitle = false;
    bool m_bAfterWin = false;
    int m_nCurLevel = 1;
    int m_nLives = 0;
    int m_nFirstVisible = 0;
    engine::Vec2 m_touchStartPos;
    GoldCounter m_gold; // the coin counter's easing
    bool m_bSettingsOpen = false;
    bool m_bSettingsBusy = false;
    bool m_bShowBigAd = false;
    bool m_bMoleActive = false;
    float m_fMoleTimer = 0;
    bool m_bFirstFrameDone = false;
    bool m_bShowAsd = false;  // "bShowAsd", set by every map build
    int m_nPiggyGold = -1;    // the piggy content the label shows
    bool m_bLeaving = false;
    // The arrival: the star flight runs (touches are claimed meanwhile), and
    // how many of its stars have landed; the prize-box choice opened.
    bool m_bStarAnimating = false;
    int m_nFlyingStars = 0;
    int m_nLandedStars = 0;
    bool m_bChooseBoxesShown = false;
    bool m_bPiggyAutoShown = false; // the arrival opened the piggy bank
    std::vector<ArrivalStep> m_arrivalSteps;
    // An opening of the chest was shown (and paid) and has not closed yet.
    bool m_bChestOpeningShown = false;

    // Widgets of "scene_level.csb".
    engine::ScrollView* m_pMapView = nullptr;
    engine::Node* m_pPages[5] = {};
    engine::Button* m_pBtnMenu = nullptr;
    engine::Node* m_pPrompt = nullptr;
    engine::Node* m_pPromptNum = nullptr;
    engine::Text* m_pStarNum = nullptr;
    engine::Node* m_pHeart = nullptr;
    engine::Text* m_pLivesNum = nullptr;
    engine::Node* m_pUnlimited = nullptr;
    engine::Text* m_pNumTime = nullptr;
    engine::Text* m_pTxFull = nullptr;
    engine::Button* m_pBtnAddLives = nullptr;
    engine::Text* m_pGoldNum = nullptr;
    engine::Button* m_pBtnAddGold = nullptr;
    engine::Node* m_pStarterPackNode = nullptr;
    engine::Button* m_pBtnStarterPack = nullptr;
    engine::Text* m_pStarterPackNum = nullptr;
    engine::Button* m_pBtnRanking = nullptr;
    engine::Node* m_pWatchNode = nullptr;
    engine::Button* m_pBtnWatch = nullptr;
    engine::Node* m_pPlanetGiftNode = nullptr;
    engine::Button* m_pBtnPlanetGift = nullptr;
    engine::Node* m_pGoodNode = nullptr;
    engine::Button* m_pBtnGood = nullptr;
    engine::Button* m_pBtnPiggyBank = nullptr;
    engine::Text* m_pPiggyGold = nullptr;
    engine::Node* m_pPiggyRedCircle = nullptr;
    engine::Node* m_pUserMarker = nullptr;
    engine::Node* m_pCurrentParticle = nullptr;
    engine::Node* m_pBackgrounds[2] = {};
    engine::Node* m_pAnimalLayers[2] = {};
    std::vector<engine::SkeletonAnimation*> m_apMoles, m_apDogs, m_apButterflies;
    engine::Node* m_pTouchBlock = nullptr;
    engine::Button* m_pChestBar = nullptr;
    engine::Text* m_pChestStarNum = nullptr;
    engine::LoadingBar* m_pChestLoadingBar = nullptr;
    engine::Node* m_pChestTip = nullptr;
    engine::Node* m_pTipArrow = nullptr;
    engine::Node* m_apStarAni[3] = {};

    std::array<LevelItem, kPoolSize> m_aLevelItems;

    // Dialogs of the map: the level-start dialog and the shop live as long
    // as the map; the others exist while open.
    GameTarget* m_pGameTarget = nullptr;
    ShopLayer* m_pShopLayer = nullptr;
    engine::RefPtr<BuyHeartLayer> m_pBuyHeartLayer;
    engine::RefPtr<EvaluateLayer> m_pEvaluateLayer;
    engine::RefPtr<FreeGift> m_pFreeGift;
    engine::RefPtr<AchievementLayer> m_pAchievementLayer;
    engine::RefPtr<PlanetGiftLayer> m_pPlanetGiftLayer;
    engine::RefPtr<StarterPack> m_pStarterPack;
    // The singletons while this map holds them.
    GamePiggyBankLayer* m_pPiggyBank = nullptr;
    GamePiggyBankSuccessLayer* m_pPiggySuccess = nullptr;
    GameTreasureBoxLayer* m_pTreasureBox = nullptr;
    ChoseBoxesLayer* m_pChoseBoxes = nullptr;
    engine::RefPtr<Emitter> m_pEmitter;
};
