// Every product the host reports is granted exactly once, however the
// program ends. Each run reads the store through the driver before and
// after its launch (which grants a product left pending by the last run),
// then feeds purchase reports and frames; the coins and the six booster
// stocks are checked against what was reported.
//
// A report counts as acknowledged once the driver answered the "bridge"
// query that follows it: the report is stored by then (notifyItemBought
// returns only then), so it must be granted once, in this run or at the
// next start. The report after the last acknowledged one may or may not
// have been stored before the kill: it is granted once or not at all. Each
// report is followed by at least one frame before the next, so the single
// pending slot is never overwritten.

#include "Scenarios.h"

#include "shop/ShopCatalogue.h"

#include <array>
#include <cstdio>

namespace {

using nlohmann::json;

constexpr std::array<const char*, 7> kKeys = {"gold",          "jokerprop",     "shuffleprop",  "undoprop",
                                              "booster_num_0", "booster_num_1", "booster_num_2"};
using State = std::array<long long, kKeys.size()>;
constexpr int kRoundsPerRun = 40;

State granted(State state, int product) {
    const shop::ProductGrant grant = shop::productGrant(product);
    state[0] += grant.coins;
    for (size_t i = 1; i < kKeys.size(); ++i) state[i] += grant.eachBooster;
    state[1] += grant.jokers;
    return state;
}

std::string describe(const State& s) {
    std::string out;
    for (size_t i = 0; i < kKeys.size(); ++i) out += std::string(i ? ", " : "") + kKeys[i] + " " + std::to_string(s[i]);
    return out;
}

std::string stateQueries() {
    std::string q;
    for (const char* key : kKeys) q += std::string("get-int ") + key + " 0\n";
    return q + "get-int game_bought_item -1\n";
}

// The state and the pending product from the answers at `at` (8 of them);
// nothing when they are not all there.
std::optional<std::pair<State, int>> readState(const DriverRun& run, size_t at) {
    if (run.answers.size() < at + kKeys.size() + 1) return std::nullopt;
    State s{};
    for (size_t i = 0; i < kKeys.size(); ++i) s[i] = run.answers[at + i]["value"].get<long long>();
    return std::pair{s, run.answers[at + kKeys.size()]["value"].get<int>()};
}

} // namespace

int runPurchaseScenario(const HarnessOptions& options, int kills) {
    KillSeries series(options, "purchases", kills);
    series.setExtraFlags({"--clock", "1700000000"});
    std::mt19937& random = series.random();
    State expected{}; // with every acknowledged product granted
    // Reported, maybe stored, not acknowledged; 0 (which grants nothing) when none.
    int doubt = 0;
    bool first = true;
    int acknowledged = 0, pendingAtStart = 0, maybeGranted = 0, maybeLost = 0, killedInLaunch = 0;
    const size_t launched = 2 * (kKeys.size() + 1);

    // The kills, then one whole run that settles the last of them.
    for (bool last = false; !last;) {
        last = series.lastRun();
        // The products of this run: the fifteen but the piggy bank (which
        // waits on the title for a scene that pays it out; PiggyScenario.cpp
        // covers it), and numbers no product has.
        std::vector<int> products;
        DriverScript script{stateQueries() + "launch\n" + stateQueries(), launched, ""};
        std::string& commands = script.tail;
        // Some runs report while the map fades in over the title (two
        // shops poll then), the others on the title.
        if (random() % 4 == 0) commands += "open-map\n";
        for (int round = 0; round < kRoundsPerRun; ++round) {
            int product = std::uniform_int_distribution<int>(-1, 16)(random);
            if (product == shop::kProductPiggyBank) product = 0;
            products.push_back(product);
            commands += "host bought " + std::to_string(product) + "\nbridge\nframes " +
                        std::to_string(std::uniform_int_distribution<int>(1, 3)(random)) + "\n";
        }
        commands += stateQueries() + "quit\n";
        const DriverRun run = series.run(script);
        if (const std::string problem = series.checkAfterRun(run); !problem.empty()) return failRun(series, problem);
        if (first) {
            // A new installation: its first launch writes the first-run
            // defaults (five undos); that is where the counts start.
            const auto installed = readState(run, kKeys.size() + 1);
            if (!installed) return failRun(series, "the first launch did not answer");
            expected = installed->first;
        }

        // The store as this run found it, and after its launch.
        const auto before = readState(run, 0);
        const auto after = readState(run, kKeys.size() + 1);
        if (!after) {
            if (!run.killed) return failRun(series, "the driver ended before its launch answered");
            ++killedInLaunch;
            // Nothing of this run was acknowledged; an earlier doubt stays open.
            if (before && before->second != -1) ++pendingAtStart;
            continue;
        }
        if (before->second != -1) ++pendingAtStart;
        const State start =
            first ? expected : before->second == -1 ? before->first : granted(before->first, before->second);
        first = false;
        if (after->second != -1) return failRun(series, "a pending product survived the first frame");
        if (after->first != start)
            return failRun(series, "the launch did not grant the pending product " + std::to_string(before->second) +
                                       " once: " + describe(before->first) + " → " + describe(after->first));
        const bool doubtGrantsSomething = granted(expected, doubt) != expected;
        if (start == expected) {
            if (doubtGrantsSomething) ++maybeLost;
        } else if (doubtGrantsSomething && start == granted(expected, doubt)) {
            ++maybeGranted;
        } else {
            return failRun(series, "expected " + describe(expected) +
                                       (doubtGrantsSomething ? " or that with product " + std::to_string(doubt) : "") +
                                       ", found " + describe(start));
        }
        if (start[0] < 0) return failRun(series, "coins below 0");
        expected = start;
        doubt = 0;

        // This run's reports: each "bridge" answer acknowledges its report.
        const size_t firstBridge = launched; // "open-map" answers nothing
        const size_t answered = run.answers.size() > firstBridge ? run.answers.size() - firstBridge : 0;
        const size_t acks = std::min<size_t>(answered, products.size());
        for (size_t r = 0; r < acks; ++r) {
            if (run.answers[firstBridge + r]["boughtItem"] != products[r])
                return failRun(series, "the bridge did not hold the report of product " + std::to_string(products[r]));
            expected = granted(expected, products[r]);
        }
        acknowledged += static_cast<int>(acks);
        if (run.killed && acks < products.size()) doubt = products[acks];
        if (!run.killed) {
            const auto end = readState(run, firstBridge + products.size());
            if (!end || end->first != expected)
                return failRun(series, "after a whole run expected " + describe(expected) + ", found " +
                                           (end ? describe(end->first) : std::string("no answer")));
        }
    }

    series.printSummary();
    std::printf("  killed during the launch and its first frame: %d\n", killedInLaunch);
    std::printf("  reports acknowledged by the driver: %d, each granted once\n", acknowledged);
    std::printf("  reports cut by a kill: %d had been stored and were granted once, %d had not and were not\n",
                maybeGranted, maybeLost);
    std::printf("  restarts that found a product pending in the store and granted it at the first frame: %d\n",
                pendingAtStart);
    std::printf("  final state: %s\n", describe(expected).c_str());
    return 0;
}
