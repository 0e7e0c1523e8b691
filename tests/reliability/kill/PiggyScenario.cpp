// The piggy bank bought through the host is paid out exactly once: its
// coins go into the balance and the bank is emptied, however the program
// ends. The product waits on the title until the map runs. Each run fills
// the bank (set-int), reports the product on the title, while the map fades
// in or on the map (then at least one frame follows), and lets the map pay;
// a run that finds the product still pending in the store opens the map
// first, which must pay it once, before its own fill and report.
//
// The store is read straight from the file before and after each run. A
// run moves it through stages: as found, (paid,) filled, reported
// (pending), paid (coins up by the bank's content, the bank empty, nothing
// pending). Each stage is acknowledged by an answer: a payment by the
// queries after the map ran, the fill by the query after it, the report by
// the "bridge" query after it. After a kill the store must be at the last
// acknowledged stage or the one after it (a step cut short by the kill is
// stored whole or not at all), never elsewhere; a whole run must reach the
// last payment, and every answer must show its stage.

#include "Scenarios.h"

#include "StoreFile.h"

#include "shop/ShopCatalogue.h"

#include <cstdio>

namespace {

constexpr const char* kBankKey = "biggyBankGoldNum";
constexpr int kNoProduct = -1;

struct Piggy {
    int coins = 0;
    int bank = 0;
    int pending = kNoProduct;
    bool operator==(const Piggy&) const = default;
};

std::string describe(const Piggy& p) {
    return "coins " + std::to_string(p.coins) + ", bank " + std::to_string(p.bank) + ", pending " +
           std::to_string(p.pending);
}

Piggy fromStore(const StoreValues& values) {
    return {valueOr(values, "gold", 0), valueOr(values, kBankKey, 0), valueOr(values, "game_bought_item", kNoProduct)};
}

Piggy paid(Piggy p) { return {p.coins + p.bank, 0, kNoProduct}; }

const std::string kQueries = std::string("get-int gold 0\nget-int ") + kBankKey + " 0\nget-int game_bought_item " +
                             std::to_string(kNoProduct) + "\n";
constexpr size_t kQueryAnswers = 3;

std::optional<Piggy> answered(const DriverRun& run, size_t at) {
    if (run.answers.size() < at + kQueryAnswers) return std::nullopt;
    const auto value = [&](size_t i) { return run.answers[at + i]["value"].get<int>(); };
    return Piggy{value(0), value(1), value(2)};
}

enum class Where { Title, Fade, Map };
constexpr const char* kWhereNames[] = {"on the title", "while the map fades in", "on the map"};

} // namespace

int runPiggyScenario(const HarnessOptions& options, int kills) {
    KillSeries series(options, "piggy", kills);
    series.setExtraFlags({"--clock", "1700000000"});
    std::mt19937& random = series.random();
    const std::string report = "host bought " + std::to_string(shop::kProductPiggyBank) + "\nbridge\n";
    const std::string openMap = "open-map\nframes 70\n"; // past the fade: the map runs
    const size_t launched = 2 * kQueryAnswers;
    int payments = 0, pendingAtStart = 0, paidAtStart = 0, killedInLaunch = 0;
    int cutBeforeAck = 0, cutBeforeAckStored = 0, cutAfterAck = 0, cutAfterAckPaid = 0;
    int reportsBy[3] = {};

    for (bool last = false; !last;) {
        last = series.lastRun();
        const auto stored = readStore(series.dataDir());
        if (!stored) return failRun(series, "the store cannot be read before the run");
        const bool fresh = stored->empty();
        const Piggy found = fromStore(*stored);
        if (found.pending != kNoProduct && found.pending != shop::kProductPiggyBank)
            return failRun(series, "a product that was never reported is pending: " + describe(found));

        // The run's steps: with the product still pending the map opens
        // first and pays it; then a fill, a report and the map, which pays.
        // A map opened first goes in the head, so that the kills aimed at the
        // tail fall on the steps and not on building the map. `acks` holds
        // the answer that acknowledges each stage past the first.
        const bool settleFirst = found.pending == shop::kProductPiggyBank;
        // The title is left behind once the map has paid.
        const auto where = static_cast<Where>(settleFirst ? 1 + random() % 2 : random() % 3);
        const bool mapFirst = settleFirst || where == Where::Map;
        ++reportsBy[static_cast<int>(where)];
        DriverScript script{kQueries + "launch\n" + kQueries, launched, ""};
        std::vector<size_t> acks;
        if (mapFirst) {
            if (settleFirst) ++pendingAtStart;
            script.head += openMap + kQueries;
            acks.push_back(script.headAnswers);
            script.headAnswers += kQueryAnswers;
        }
        size_t answers = script.headAnswers;
        std::string& commands = script.tail;
        const int bankBefore = settleFirst ? 0 : found.bank;
        int fill = bankBefore;
        while (fill == bankBefore) fill = std::uniform_int_distribution<int>(1, 600)(random);
        commands += "set-int " + std::string(kBankKey) + " " + std::to_string(fill) + "\nget-int " + kBankKey + " 0\n";
        acks.push_back(answers++);
        const std::string frames = "frames " + std::to_string(std::uniform_int_distribution<int>(1, 20)(random)) + "\n";
        if (where == Where::Title) commands += report + frames + openMap;
        if (where == Where::Fade) commands += "open-map\n" + frames + report + "frames 70\n";
        if (where == Where::Map) commands += report + frames;
        acks.push_back(answers++);
        acks.push_back(answers);
        commands += kQueries + "quit\n";

        const DriverRun run = series.run(script, acks.back() + 1);
        if (const std::string problem = series.checkAfterRun(run); !problem.empty()) return failRun(series, problem);
        const auto after = readStore(series.dataDir());
        if (!after) return failRun(series, "the store cannot be read after the run");
        const Piggy left = fromStore(*after);

        // A new installation starts from what its first launch wrote.
        const auto launchedState = answered(run, kQueryAnswers);
        Piggy start = found;
        if (fresh) {
            if (!launchedState) return failRun(series, "the first launch did not answer");
            start = *launchedState;
        }
        std::vector<Piggy> stages = {start};
        // The map opened first pays what was pending and nothing else.
        if (mapFirst) stages.push_back(settleFirst ? paid(start) : start);
        const int coins = stages.back().coins;
        stages.push_back({coins, fill, kNoProduct});
        stages.push_back({coins, fill, shop::kProductPiggyBank});
        stages.push_back(paid(stages.back()));
        const size_t reportStage = stages.size() - 2;

        // What the driver answered agrees with the store as found and with
        // each step; the title pays nothing out.
        if (const auto atStart = answered(run, 0); atStart && !fresh && *atStart != found)
            return failRun(series, "the driver read " + describe(*atStart) + ", the file holds " + describe(found));
        if (launchedState && *launchedState != stages.front())
            return failRun(series, "the launch on the title changed " + describe(stages.front()) + " to " +
                                       describe(*launchedState));
        if (!launchedState) {
            if (!run.killed) return failRun(series, "the driver ended before its launch answered");
            ++killedInLaunch;
        }
        for (size_t stage = 1; stage < stages.size(); ++stage) {
            const size_t at = acks[stage - 1];
            const bool query = stage != reportStage - 1 && stage != reportStage;
            if (run.answers.size() < at + (query ? kQueryAnswers : 1)) break;
            const bool agrees = stage == reportStage - 1 ? run.answers[at]["value"] == fill
                                : stage == reportStage   ? run.answers[at]["boughtItem"] == shop::kProductPiggyBank
                                                         : *answered(run, at) == stages[stage];
            if (!agrees)
                return failRun(series, "the driver answered " +
                                           (query ? describe(*answered(run, at)) : run.answers[at].dump()) +
                                           ", expected " + describe(stages[stage]));
        }

        size_t acknowledged = 0;
        while (acknowledged < acks.size() && run.answers.size() > acks[acknowledged]) ++acknowledged;
        const Piggy& sure = stages[acknowledged];
        const bool hasNext = acknowledged + 1 < stages.size();
        if (left != sure && !(hasNext && left == stages[acknowledged + 1]))
            return failRun(series, "the store holds " + describe(left) + "; expected " + describe(sure) +
                                       (hasNext ? " or " + describe(stages[acknowledged + 1]) : std::string()));
        if (!run.killed && left != stages.back()) return failRun(series, "a whole run did not pay the piggy bank");
        if (settleFirst && left != start) ++paidAtStart;
        if (left == stages.back()) ++payments;
        if (!run.killed) continue;
        // A kill after the report was acknowledged leaves it pending or paid;
        // one before it leaves no report or a stored one.
        if (acknowledged >= reportStage) {
            ++cutAfterAck;
            if (left == stages.back()) ++cutAfterAckPaid;
        } else {
            ++cutBeforeAck;
            if (left == stages[reportStage]) ++cutBeforeAckStored;
        }
    }

    series.printSummary();
    std::printf("  piggy banks paid out in the run that reported them: %d "
                "(reported %s %d, %s %d, %s %d times)\n",
                payments, kWhereNames[0], reportsBy[0], kWhereNames[1], reportsBy[1], kWhereNames[2], reportsBy[2]);
    std::printf("  killed before the report was acknowledged: %d (%d had stored it)\n", cutBeforeAck,
                cutBeforeAckStored);
    std::printf("  killed after the report was acknowledged: %d (%d after the payment)\n", cutAfterAck,
                cutAfterAckPaid);
    std::printf("  restarts that found the product pending: %d (%d paid it on "
                "the map, once)\n",
                pendingAtStart, paidAtStart);
    std::printf("  killed during the launch: %d\n", killedInLaunch);
    return 0;
}
