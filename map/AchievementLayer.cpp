#include "map/AchievementLayer.h"

#include "app/common/Settings.h"

int AchievementLayer::AchievementStatus[kAchievementCount] = {};
bool AchievementLayer::isfirst = true;

void AchievementLayer::loadStatus() {
    if (!isfirst) return;
    for (int n = 1; n <= kAchievementCount; ++n)
        AchievementStatus[n - 1] = getDefaultInt(settingKey("achievementstatus%d", n).c_str());
    isfirst = false;
}

void AchievementLayer::ReachAchievementIfNone(int n) {
    if (n < 1 || n > kAchievementCount) return;
    loadStatus();
    if (AchievementStatus[n - 1] != 0) return;
    AchievementStatus[n - 1] = 1;
    setDefaultInt(settingKey("achievementstatus%d", n).c_str(), 1);
}
