#pragma once
// Lives as the game keeps them: a stored count ("lastHeart") and the moment
// from which lives regenerate ("lastHeartTime"), one life every 900 s up to
// the maximum ("max_live"). The current number is always derived from the
// pair, never counted down, so time passes correctly while the game is
// closed.

// Seconds one life takes to come back.
inline constexpr int kLifeSeconds = 900;
// Unlimited lives last this long after their purchase, seconds.
inline constexpr int kUnlimitedLivesSeconds = 86400;
// The maximum a store without a usable "max_live" falls back to.
inline constexpr int kDefaultMaxLives = 5;

// The stored "max_live", as it is (0 when it was never written).
int getMaxLivesFromDefaut();
// The maximum of lives: the stored "max_live" when it is 5 … 7, else 5.
int getMaxLives();

// Stores a new maximum in "max_live".
void setMaxLives(int maximum);

// Unlimited lives run: 0 ≤ now − "unlimited_time" < 86400.
bool isUnlimitedLives();
// "unlimited_time": when unlimited lives were last bought (0: never).
int getUnlimitedStartTime();
// Stores now as the start of unlimited lives.
void savetUnlimitedStartTime();
// Seconds of unlimited lives left ("unlimited_time" + 86400 − now), 0 when
// they ran out.
int getUnlimitedSecondsLeft();

// The stored pair: lives at the regeneration mark and the mark itself.
struct LifeMark {
    int lastHeart = 0;
    int lastHeartTime = 0;

    bool operator==(const LifeMark&) const = default;
};

// Lives at `now`: min(maximum, lastHeart + ⌊(now − lastHeartTime) / 900⌋).
// A clock set back before the mark counts as no time at all: it never takes
// lives away, and no life regenerates until the clock passes the mark again.
int getLivesAt(LifeMark mark, int now, int maximum);
// Seconds until the next life comes back at `now`: 900 − the seconds since
// the mark modulo 900 (900 while the clock stands before the mark).
int getSecondsToNextLife(LifeMark mark, int now);

// The pair after one life is spent at `now`. Below the maximum the
// regeneration progress is kept (the mark moves by whole 900-second steps
// only, and the count never goes below 0); at the maximum the count becomes
// maximum − 1 and regeneration starts now.
LifeMark spendLifeAt(LifeMark mark, int now, int maximum);

// The stored pair ("lastHeart" defaults to the maximum).
LifeMark getLifeMark();
// Lives now, from the store.
int getLives();
// Refills the stored lives to the maximum from now and posts "flushHeart".
void refillLives();
// Spends one life in the store now (whether or not unlimited lives run:
// the caller decides).
void spendLife();
