#pragma once
// The achievements. This is their least form: the 25 statuses and the call
// other screens use to report a milestone. The dialog that lists them and
// pays their coins is built on this class later.
//
// Status of achievement n (1 … 25), kept in entry n − 1 and stored under
// "achievementstatus%d": 0 open, 1 achieved and not collected, 2 collected.
// Statuses only move forward.

#include "engine/core/Scene.h"

class AchievementLayer : public engine::Layer {
public:
    static constexpr int kAchievementCount = 25;

    static int AchievementStatus[kAchievementCount];
    // The statuses have not been loaded from the store in this process.
    static bool isfirst;

    // Marks achievement n achieved (status 1, stored at once) if it is still
    // open; an achievement already achieved or collected, or an n outside
    // 1 … 25, changes nothing. Loads the statuses first if needed, so a
    // collected achievement is never reopened.
    static void ReachAchievementIfNone(int n);

private:
    static void loadStatus();
};
