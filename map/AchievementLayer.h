#pragma once
// The 25 achievements: the statuses other screens report milestones into,
// and the dialog ("layer_achievements.csb") that lists them and pays their
// coins.
//
// Status of achievement n (1 … 25), kept in entry n − 1 and stored under
// "achievementstatus%d": 0 open, 1 achieved and not collected, 2 collected.
// Statuses only move forward. A collected achievement's coins fly from its
// row to the dialog's coin counter and are added when they land.
//
// The owning scene (an AchievementLayerOwner: the map, the table) opens the
// dialog with showAchievementLayer, calls updateEaseShowGold every frame
// while it exists, and removes it 1/3 s after it closed.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"
#include "table/hud/GoldCounter.h"

#include <array>

namespace engine {
class Button;
class Text;
} // namespace engine

class AchievementLayerOwner;

class AchievementLayer : public DialogLayer {
public:
    static constexpr int kAchievementCount = 25;
    static constexpr const char* kLayoutName = "layer_achievements.csb";
    static constexpr std::array<int, kAchievementCount> kRewards = {
        5, 25, 37, 62, 100, 150, 225, 37, 12, 25, 50, 75, 100, 150, 200, 37, 20, 75, 100, 150, 50, 75, 100, 50, 62};

    static int AchievementStatus[kAchievementCount];
    // The statuses have not been loaded from the store in this process.
    static bool isfirst;
    // Achievements with status 1, as last counted.
    static int notReceiveNum;

    // Marks achievement n achieved (status 1, stored at once) if it is still
    // open; an achievement already achieved or collected, or an n outside
    // 1 … 25, changes nothing. Loads the statuses first if needed, so a
    // collected achievement is never reopened.
    static void ReachAchievementIfNone(int n);
    // Loads the statuses once per process and answers notReceiveNum.
    static int initNotReceiveNum();

    // Null (logged) when the layout lacks a widget the dialog needs.
    static engine::RefPtr<AchievementLayer> create(AchievementLayerOwner* owner) {
        return engine::makeRef<AchievementLayer>(owner);
    }
    bool init(AchievementLayerOwner* owner);

    void show();
    // Only while shown.
    void hide();
    // Rows, counters and the settings button's dot from the statuses.
    void flushStatus();
    void loadText();
    // One frame of the coin counter.
    void updateEaseShowGold(float dt);

    void onBtnReceiveTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    int getCollected() const { return m_nCollected; }
    int getShownGold() const { return m_gold.shown(); }
    engine::Button* getReceiveButton(int n) const { return m_aRows[n - 1].button; }

private:
    struct Row {
        engine::Button* button = nullptr;
        engine::Text* receive = nullptr;
        engine::Node* completed = nullptr;
        engine::Node* reward = nullptr;
        engine::Text* text = nullptr;
    };

    static void loadStatus();
    // Counts the statuses into notReceiveNum and m_nCollected.
    void countStatus();
    void flyCoins(int n);
    // The stored coins less those still flying to the counter.
    int getShowableGold() const;
    void requestRemoval() override;

    AchievementLayerOwner* m_pOwner = nullptr;
    int m_nCollected = 0;
    bool m_bHasUncollected = false;
    std::array<Row, kAchievementCount> m_aRows;
    engine::Button* m_pBtnClose = nullptr;
    engine::Text* m_pNumComplete = nullptr;
    engine::Text* m_pGoldNum = nullptr;
    engine::Text* m_pTitle = nullptr;
    GoldCounter m_gold;
    int m_nCoinsInFlight = 0;
};
