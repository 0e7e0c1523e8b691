// The end of a level is stored as a whole: each run opens a level, ends it
// with a chosen score (a win of one to three stars, or a failure), lets the
// result screen pay its star coins into the piggy bank, leaves for the map
// and is killed at a random moment. The store after the run, read straight
// from the file, must hold what the level's result touches (its stars, the
// win streak, the piggy bank and its notices, the lives, the achievements)
// either as before the ending or as after it, never a mix and never paid
// twice; once the driver answered the query after the ending it must hold
// the state after.
//
// The state before is the file as the last run left it; the state after is
// worked out here from the game's own rules (star thresholds and coins,
// achievements, the piggy bank's cap, the spending of a life).

#include "Scenarios.h"

#include "StoreFile.h"

#include "app/common/Settings.h"
#include "levels/MatchData.h"
#include "map/Lives.h"
#include "map/PiggyBank.h"
#include "results/LevelResult.h"
#include "table/scoring/PairScore.h"

#include <climits>
#include <cstdio>

namespace {

using nlohmann::json;

constexpr int kLevels = 40;            // levels played: 1 … 40
constexpr int kStartClock = 1700000000;
// Written before each ending now and then, so that the piggy bank fills
// again and its notices are due again.
constexpr std::array<const char*, 3> kPiggyResets = {"biggyBankGoldNum", "piggy_bank_full_showen",
                                                     "piggy_bank_full_first"};

struct Ending {
    int level = 1;
    int score = 0;
    int cardsLeft = 0;
    bool stockTouched = false;
    int now = kStartClock;
};

// The keys a level's result may touch.
std::vector<std::string> touchedKeys(int level) {
    std::vector<std::string> keys = {settingKey("lv%dsn", level), "swintimes", "lastHeart", "lastHeartTime"};
    keys.insert(keys.end(), kPiggyResets.begin(), kPiggyResets.end());
    for (int n = 1; n <= 25; ++n) keys.push_back(settingKey("achievementstatus%d", n));
    return keys;
}

std::string differences(const StoreValues& found, const StoreValues& before, const StoreValues& after,
                        const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) {
        const int f = valueOr(found, key, INT_MIN), b = valueOr(before, key, INT_MIN), a = valueOr(after, key, INT_MIN);
        if (f != b || f != a)
            out += " " + key + ": " + std::to_string(f) + " (before " + std::to_string(b) + ", after " +
                   std::to_string(a) + ")";
    }
    return out;
}

bool same(const StoreValues& x, const StoreValues& y, const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        if (valueOr(x, key, INT_MIN) != valueOr(y, key, INT_MIN)) return false;
    return true;
}

int maxLives(const StoreValues& s) {
    const int stored = valueOr(s, "max_live", 0);
    return stored >= 5 && stored <= 7 ? stored : kDefaultMaxLives;
}

// The store after `ending`, from the store before it.
StoreValues afterEnding(StoreValues s, const Ending& ending) {
    const std::string levelKey = settingKey("lv%dsn", ending.level);
    const int stars = scoring::starsFor(ending.score, starThresholds(ending.level));
    if (!isLevelWon(stars, ending.cardsLeft)) {
        s["swintimes"] = 0;
        const long long unlimited = static_cast<long long>(ending.now) - valueOr(s, "unlimited_time", 0);
        if (unlimited >= 0 && unlimited < kUnlimitedLivesSeconds) return s;
        const int maximum = maxLives(s);
        const LifeMark spent = spendLifeAt({valueOr(s, "lastHeart", maximum), valueOr(s, "lastHeartTime", 0)},
                                           ending.now, maximum);
        s["lastHeart"] = spent.lastHeart;
        s["lastHeartTime"] = spent.lastHeartTime;
        return s;
    }
    const int oldStars = valueOr(s, levelKey, 0);
    const int streak = valueOr(s, "swintimes", 0);
    if (oldStars == 0) s["swintimes"] = streak + 1;
    if (stars > oldStars) s[levelKey] = stars;
    int total = 0;
    for (int level = 1; level <= MatchData::kLevelCount; ++level) total += valueOr(s, settingKey("lv%dsn", level), 0);
    for (int n : winAchievements(ending.level, stars, oldStars, ending.stockTouched, streak, total)) {
        const std::string key = settingKey("achievementstatus%d", n);
        if (valueOr(s, key, 0) == 0) s[key] = 1;
    }
    if (valueOr(s, "biggyBankOpen", 0) == 0) return s;
    const std::array<int, 3> coins = starCoins(ending.level);
    for (int i = oldStars; i < stars; ++i) {
        const long long poured = static_cast<long long>(valueOr(s, "biggyBankGoldNum", 0)) + coins[i];
        s["biggyBankGoldNum"] = static_cast<int>(std::min<long long>(poured, kPiggyBankCapacity));
        if (i != stars - 1) continue;
        if (poured >= kPiggyBankCapacity && valueOr(s, "piggy_bank_full_showen", 0) == 0)
            s["piggy_bank_full_showen"] = 1;
        if (valueOr(s, "piggy_bank_full_first", 0) == 0 && s["biggyBankGoldNum"] >= kPiggyBankBuyMinimum)
            s["piggy_bank_full_first"] = 1;
    }
    return s;
}

// A score for the wanted stars (0 … 3) on `level`.
int scoreFor(int level, int stars, std::mt19937& random) {
    const std::array<int, 3> t = starThresholds(level);
    const int low = stars == 0 ? 0 : t[stars - 1];
    const int high = stars == 0 ? t[0] - 1 : stars == 3 ? t[2] + 2000 : t[stars] - 1;
    return std::uniform_int_distribution<int>(low, std::max(low, high))(random);
}

const json* answerWith(const DriverRun& run, const char* field) {
    for (const json& answer : run.answers)
        if (answer.is_object() && answer.contains(field)) return &answer;
    return nullptr;
}

} // namespace

int runLevelEndScenario(const HarnessOptions& options, int kills) {
    KillSeries series(options, "level end", kills);
    series.setExtraFlags({"--clock", std::to_string(kStartClock)});
    std::mt19937& random = series.random();
    int now = kStartClock;
    int wins = 0, failures = 0, beforeEnding = 0, foundBefore = 0, foundAfter = 0;

    // The installation: its first-run defaults, and the piggy bank open.
    {
        const DriverRun setup = series.run({"launch\nset-bool biggyBankOpen true\nquit\n", 0, ""});
        if (const std::string problem = series.checkAfterRun(setup); !problem.empty())
            return failRun(series, problem);
    }
    for (bool last = false; !last;) {
        last = series.lastRun();
        const std::optional<StoreValues> stored = readStore(series.dataDir());
        if (!stored) return failRun(series, "the store cannot be read");
        now += std::uniform_int_distribution<int>(0, 3600)(random);
        Ending ending;
        ending.level = std::uniform_int_distribution<int>(1, kLevels)(random);
        ending.score = scoreFor(ending.level, random() % 4, random);
        ending.cardsLeft = random() % 6 == 0 ? 1 + static_cast<int>(random() % 20) : 0;
        ending.stockTouched = random() % 2 == 0;
        ending.now = now;
        StoreValues before = *stored;
        DriverScript script{"clock " + std::to_string(now) + "\nlaunch\n", 1, ""};
        std::string* commands = &script.head;
        if (random() % 5 == 0)
            for (const char* key : kPiggyResets) {
                *commands += std::string("set-int ") + key + " 0\n";
                before[key] = 0;
            }
        *commands += "open-level " + std::to_string(ending.level) + "\nwait 1.2\nget-int kill_marker 0\n";
        // The query right after the ending answers once its result is stored.
        commands = &script.tail;
        *commands += "end-level " + std::to_string(ending.score) + " " + std::to_string(ending.cardsLeft) +
                    (ending.stockTouched ? " true" : " false") + "\nget-int " + settingKey("lv%dsn", ending.level) +
                    " 0\nwait 5.5\nresult\n";
        const char* leave[] = {"btn_close", "btn_next", "btn_retry"};
        *commands += std::string("tap ") + leave[random() % 3] + "\nwait 2.5\nquit\n";

        // Most kills fall between the marker and the query after the ending.
        const DriverRun run = series.run(script, 2);
        if (const std::string problem = series.checkAfterRun(run); !problem.empty()) return failRun(series, problem);
        const std::optional<StoreValues> found = readStore(series.dataDir());
        if (!found) return failRun(series, "the store cannot be read");
        const std::vector<std::string> keys = touchedKeys(ending.level);
        const StoreValues after = afterEnding(before, ending);
        const std::string what = "level " + std::to_string(ending.level) + " ended with score " +
                                 std::to_string(ending.score) + " and " + std::to_string(ending.cardsLeft) +
                                 " cards left:";

        if (!answerWith(run, "key")) {
            // Killed before the ending: only the piggy bank's resets may have happened.
            if (!run.killed) return failRun(series, "a whole run did not answer");
            for (const std::string& key : keys) {
                const int f = valueOr(*found, key, INT_MIN);
                if (f != valueOr(*stored, key, INT_MIN) && f != valueOr(before, key, INT_MIN))
                    return failRun(series, "killed before the ending, " + key + " changed to " + std::to_string(f));
            }
            ++beforeEnding;
            continue;
        }
        const bool ended = run.answers.size() >= 2;
        if (!run.killed && !ended) return failRun(series, what + " a whole run did not answer after its ending");
        if (ended && run.answers[1]["value"] != valueOr(after, settingKey("lv%dsn", ending.level), 0))
            return failRun(series, what + " the level's stars read " + run.answers[1].dump() + " after the ending");
        const json* result = answerWith(run, "shown");
        if (!run.killed && !result) return failRun(series, what + " a whole run did not answer its result");
        if (result) {
            const int stars = scoring::starsFor(ending.score, starThresholds(ending.level));
            if ((*result)["stars"] != stars || (*result)["won"] != isLevelWon(stars, ending.cardsLeft) ||
                (*result)["oldStars"] != valueOr(before, settingKey("lv%dsn", ending.level), 0))
                return failRun(series, what + " the result screen shows " + result->dump());
            if ((*result)["piggy"] != valueOr(after, "biggyBankGoldNum", 0))
                return failRun(series, what + " the result screen's piggy bank holds " + (*result)["piggy"].dump() +
                                           ", the rules " + std::to_string(valueOr(after, "biggyBankGoldNum", 0)));
        }
        const bool isBefore = same(*found, before, keys), isAfter = same(*found, after, keys);
        if (ended && !isAfter)
            return failRun(series, what + " answered after its ending, but the store is not the state after it:" +
                                       differences(*found, before, after, keys));
        if (!isBefore && !isAfter)
            return failRun(series, what + " the store is neither the state before nor after it:" +
                                       differences(*found, before, after, keys));
        (isAfter ? foundAfter : foundBefore) += 1;
        (isLevelWon(scoring::starsFor(ending.score, starThresholds(ending.level)), ending.cardsLeft) ? wins
                                                                                                    : failures) += 1;
    }

    series.printSummary();
    std::printf("  endings reached: %d wins, %d failures; the store held the state after %d of them and the state "
                "before %d (killed before the result was stored); %d runs killed before the ending\n",
                wins, failures, foundAfter, foundBefore, beforeEnding);
    return 0;
}
