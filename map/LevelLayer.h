#pragma once
// The level map, the hub scene between the title and the card table.
//
// The class-level statics carry progress between scenes: the stars of every
// level (loaded once per process, then kept current by the result screen),
// the hard-level flags and the lives bookkeeping.
//
// The scene itself is in its least form: it shows the total of stars, the
// lives and one level on offer — the level it was entered with, when that
// level is unlocked, else the frontier level — with a "Play" button that
// starts that level on a new card table. The map picture, the level buttons
// and every dialog hosted on the map are built on this class later.

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "levels/HardLevels.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class LevelLayer : public engine::Layer {
public:
    static constexpr int kLevelCount = 220;

    // Stars (0 … 3) of level i + 1 in entry i.
    static int levelStarNum[kLevelCount];
    // levelStarNum has been loaded from the store in this process.
    static bool isinitlsn;
    // 1 for a hard level (entry level − 1), else 0.
    static constexpr const int (&anHardLevel)[kLevelCount] = HardLevels::anHardLevel;
    // Copies of "lastHeart" and "lastHeartTime", loaded when a map is built.
    static int lastHeart;
    static int lastHeartTime;

    // Loads levelStarNum from "lv%dsn" (levels 1 … 220, default 0) unless it
    // was loaded before in this process.
    static void loadLevelStarNum();
    // The stars of all 220 levels in levelStarNum.
    static int getTotalStars();
    // 1 + the highest level with stars in levelStarNum, 1 when there is
    // none; 221 when the last level has stars.
    static int getFrontierLevel();

    // A scene holding a new map. `level` is the level to offer (0: none),
    // `fromTitle` says the map was entered from the title screen, `afterWin`
    // that a win screen was closed without going on. Never null.
    static engine::RefPtr<engine::Scene> createScene(int level, bool fromTitle, bool afterWin);
    static engine::RefPtr<LevelLayer> create(int level, bool fromTitle, bool afterWin) {
        return engine::makeRef<LevelLayer>(level, fromTitle, afterWin);
    }
    // Marks the map as the running scene (gameType 1), loads the stars and
    // the lives and builds the least map.
    bool init(int level, bool fromTitle, bool afterWin);

    // Refreshes the lives shown, and whether Play can start a level.
    void update(float dt) override;
    // Captions in the current language; also on "languageChange".
    void loadText();

    // "btn_play": on release, while a life is left, starts the offered level
    // through GameLayer::createScene with no boosters (1 s fade). Later
    // touches do nothing.
    void onBtnPlayTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    int getAutoLevel() const { return m_nAutoLevel; }
    bool isFromTitle() const { return m_bFromTitle; }
    bool isAfterWin() const { return m_bAfterWin; }
    int getCurLevel() const { return m_nCurLevel; }
    int getLives() const { return m_nLives; }
    // The level "btn_play" starts (1 … 220).
    int getOfferedLevel() const { return m_nOfferedLevel; }

private:
    void buildLeastMap();
    void showLives();

    int m_nAutoLevel = 0;
    bool m_bFromTitle = false;
    bool m_bAfterWin = false;
    int m_nCurLevel = 1;
    int m_nOfferedLevel = 1;
    int m_nLives = 0;
    bool m_bLeaving = false;

    engine::Text* m_pStarNum = nullptr;
    engine::Text* m_pLivesNum = nullptr;
    engine::Text* m_pLevelText = nullptr;
    engine::Text* m_pLevelNum = nullptr;
    engine::Button* m_pBtnPlay = nullptr;
    engine::Text* m_pPlayText = nullptr;
};
