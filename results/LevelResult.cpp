#include "results/LevelResult.h"

#include "app/common/Settings.h"
#include "engine/services/UserDefault.h"
#include "levels/MatchData.h"
#include "map/AchievementLayer.h"
#include "map/LevelLayer.h"
#include "map/Lives.h"

namespace {

// Guards the tables that are indexed with level - 1, so level 1 reads entry 0 and level 0 never
// reaches index -1.
bool isLevel(int level) { return level >= 1 && level <= MatchData::kLevelCount; }

// Levels whose 3-star win reports achievements 9 … 15, and levels whose win
// reports achievements 1 … 7, in achievement order.
constexpr std::array kThreeStarLevels = {3, 10, 30, 50, 80, 110, 135};
constexpr int kFirstThreeStarAchievement = 9;
constexpr std::array kMilestoneLevels = {1, 9, 20, 39, 65, 99, 128};
constexpr int kFirstMilestoneAchievement = 1;

constexpr int kAchievementNoStock = 24;
constexpr int kAchievementWinStreak = 25;

// Star totals and their achievements, highest first.
struct StarBand {
    int total;
    int achievement;
};
// The order matters, because the search stops at the first total reached. With 250 stars the 300
// band fails and the 200 band reports 22; listed lowest first, it would report 21.
constexpr std::array kStarBands = {StarBand{300, 23}, StarBand{200, 22}, StarBand{100, 21}};

} // namespace

std::array<int, 3> starThresholds(int level) {
    if (!isLevel(level)) return {0, 0, 0};
    const int* stage = MatchData::Mstage[level - 1];
    return {stage[MatchData::kStar1], stage[MatchData::kStar2], stage[MatchData::kStar3]};
}

bool isLevelWon(int stars, int tableCardsLeft) { return stars >= 1 && tableCardsLeft == 0; }

std::array<int, 3> starCoins(int level) {
    // The range test comes first so that an invalid level skips the table and gets the ordinary
    // coins.
    const bool hard = isLevel(level) && LevelLayer::anHardLevel[level - 1] == 1;
    return hard ? std::array{20, 40, 80} : std::array{10, 20, 40};
}

std::vector<int> winAchievements(int level, int stars, int oldStars, bool stockTouched, int winStreakBefore,
                                 int starTotal) {
    std::vector<int> reported;
    // No earlier stars means the level had not been won before. The streak excludes the present
    // win, so with nine before it, it is the tenth first win that reports 25.
    if (oldStars == 0 && winStreakBefore >= kWinStreakForAchievement) reported.push_back(kAchievementWinStreak);
    if (!stockTouched) reported.push_back(kAchievementNoStock);
    if (stars > oldStars) {
        for (StarBand band : kStarBands) {
            if (starTotal >= band.total) {
                reported.push_back(band.achievement);
                break;
            }
        }
    }
    // The position in the table gives the number: level 30 is at index 2, so three stars there
    // report 9 + 2 = 11. Earlier stars are not consulted, so a repeated three-star win lists it
    // again.
    for (size_t i = 0; i < kThreeStarLevels.size(); ++i)
        if (stars == 3 && level == kThreeStarLevels[i])
            reported.push_back(kFirstThreeStarAchievement + static_cast<int>(i));
    for (size_t i = 0; i < kMilestoneLevels.size(); ++i)
        if (level == kMilestoneLevels[i]) reported.push_back(kFirstMilestoneAchievement + static_cast<int>(i));
    return reported;
}

RecordedWin recordWin(const LevelEnding& ending, int stars, int oldStars, bool piggyOpen) {
    engine::UserDefault::Transaction win;
    RecordedWin recorded;
    const int winStreak = getDefaultInt("swintimes");
    if (oldStars == 0) setDefaultInt("swintimes", winStreak + 1);
    if (stars > oldStars && isLevel(ending.level)) {
        LevelLayer::levelStarNum[ending.level - 1] = stars;
        setDefaultInt(settingKey("lv%dsn", ending.level).c_str(), stars);
    }
    recorded.achievements =
        winAchievements(ending.level, stars, oldStars, ending.stockTouched, winStreak, LevelLayer::getTotalStars());
    for (int n : recorded.achievements) AchievementLayer::ReachAchievementIfNone(n);
    if (piggyOpen && isLevel(ending.level)) {
        const std::array<int, 3> coins = starCoins(ending.level);
        for (int i = oldStars; i < stars; ++i)
            recorded.pours.push_back(pourIntoPiggyBank(coins[i], i == stars - 1));
    }
    win.commit();
    return recorded;
}

bool recordFailure() {
    engine::UserDefault::Transaction failure;
    setDefaultInt("swintimes", 0);
    const bool spent = !isUnlimitedLives();
    if (spent) spendLife();
    failure.commit();
    return spent;
}
