#include "map/Lives.h"

#include "app/common/Helpers.h"
#include "app/common/Settings.h"

#include <algorithm>

int getMaxLivesFromDefaut() { return getDefaultInt("max_live", 0); }

int getMaxLives() {
    const int stored = getMaxLivesFromDefaut();
    return stored >= 5 && stored <= 7 ? stored : kDefaultMaxLives;
}

bool isUnlimitedLives() {
    const long long elapsed = static_cast<long long>(getTimeSec()) - getDefaultInt("unlimited_time", 0);
    return elapsed >= 0 && elapsed < kUnlimitedLivesSeconds;
}

int getLivesAt(LifeMark mark, int now, int maximum) {
    const long long lives = mark.lastHeart + (static_cast<long long>(now) - mark.lastHeartTime) / kLifeSeconds;
    return static_cast<int>(std::min<long long>(maximum, lives));
}

LifeMark spendLifeAt(LifeMark mark, int now, int maximum) {
    const int lives = getLivesAt(mark, now, maximum);
    if (lives >= maximum) return {maximum - 1, now};
    const long long progress = (static_cast<long long>(now) - mark.lastHeartTime) % kLifeSeconds;
    return {lives < 2 ? 0 : lives - 1, static_cast<int>(now - progress)};
}

LifeMark getLifeMark() {
    return {getDefaultInt("lastHeart", getMaxLives()), getDefaultInt("lastHeartTime", 0)};
}

int getLives() { return getLivesAt(getLifeMark(), getTimeSec(), getMaxLives()); }

void spendLife() {
    const LifeMark spent = spendLifeAt(getLifeMark(), getTimeSec(), getMaxLives());
    setDefaultInt("lastHeart", spent.lastHeart);
    setDefaultInt("lastHeartTime", spent.lastHeartTime);
}
