/*
 * Derives the current lives from a stored pair and the clock, and rewrites the pair when a life is
 * spent or the lives are refilled. getLivesAt, getSecondsToNextLife and spendLifeAt are plain
 * arithmetic on a LifeMark, while getLives and spendLife feed them the store, the time and the
 * maximum. The two settings of the pair describe one moment and only make sense together, so
 * whatever changes one must write the other.
 */
#include "map/Lives.h"

#include "app/common/Helpers.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "engine/core/NotificationCenter.h"

#include <algorithm>

int getMaxLivesFromDefaut() { return getDefaultInt("max_live", 0); }

int getMaxLives() {
    const int stored = getMaxLivesFromDefaut();
    return stored >= 5 && stored <= 7 ? stored : kDefaultMaxLives;
}

bool isUnlimitedLives() {
    // A start that lies ahead of the clock gives a negative difference, which does not count as
    // running.
    const long long elapsed = static_cast<long long>(getTimeSec()) - getUnlimitedStartTime();
    return elapsed >= 0 && elapsed < kUnlimitedLivesSeconds;
}

namespace {

// Seconds of regeneration since the mark; a clock set back before the mark
// counts as none.
long long regeneratingSeconds(LifeMark mark, int now) {
    return std::max(0LL, static_cast<long long>(now) - mark.lastHeartTime);
}

} // namespace

int getLivesAt(LifeMark mark, int now, int maximum) {
    // With a mark of {2, 1000} and now 2900, 1900 / 900 adds 2 whole lives to give 4.
    const long long lives = mark.lastHeart + regeneratingSeconds(mark, now) / kLifeSeconds;
    return static_cast<int>(std::min<long long>(maximum, lives));
}

// With 1900 s since the mark, 100 s of the current step are done and 800 remain; on an exact step
// the result is 900, never 0.
int getSecondsToNextLife(LifeMark mark, int now) {
    return kLifeSeconds - static_cast<int>(regeneratingSeconds(mark, now) % kLifeSeconds);
}

LifeMark spendLifeAt(LifeMark mark, int now, int maximum) {
    const int lives = getLivesAt(mark, now, maximum);
    // Time that passed at full lives must not count, or the spent life could come back at once.
    if (lives >= maximum) return {maximum - 1, now};
    const long long progress = regeneratingSeconds(mark, now) % kLifeSeconds;
    // {2, 1000} spent at 2900 with maximum 5 becomes {3, 2800}, so the next life is still 800 s
    // away.
    return {lives < 2 ? 0 : lives - 1, static_cast<int>(now - progress)};
}

void refillLives() {
    setDefaultInt("lastHeart", getMaxLives());
    setDefaultInt("lastHeartTime", getTimeSec());
    // Posted after both writes, so that an observer reading the lives finds the refilled pair.
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kFlushHeart);
}

int getUnlimitedStartTime() { return getDefaultInt("unlimited_time", 0); }

void savetUnlimitedStartTime() { setDefaultInt("unlimited_time", getTimeSec()); }

int getUnlimitedSecondsLeft() {
    return std::max(0, static_cast<int>(getUnlimitedStartTime() + 86400LL - getTimeSec()));
}

void setMaxLives(int maximum) { setDefaultInt("max_live", maximum); }

LifeMark getLifeMark() {
    return {getDefaultInt("lastHeart", getMaxLives()), getDefaultInt("lastHeartTime", 0)};
}

int getLives() { return getLivesAt(getLifeMark(), getTimeSec(), getMaxLives()); }

void spendLife() {
    const LifeMark spent = spendLifeAt(getLifeMark(), getTimeSec(), getMaxLives());
    setDefaultInt("lastHeart", spent.lastHeart);
    setDefaultInt("lastHeartTime", spent.lastHeartTime);
}
