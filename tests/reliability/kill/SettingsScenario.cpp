// Settings writes survive a kill in order: each run sends a stream of
// set-int and set-bool writes to keys of its own, mixed with get-int
// queries and frames. A write counts as acknowledged once a later query
// was answered. After the run the store (read straight from the file) must
// hold the result of the writes up to some point at or past the last
// acknowledged one: nothing acknowledged lost, nothing reordered, no value
// that was never written. Every answered query must show the writes before
// it, and "enter_times" must count each launch that answered once.

#include "Scenarios.h"

#include "StoreFile.h"

#include <cstdio>

namespace {

constexpr int kIntKeys = 6;
constexpr int kBoolKeys = 3;
constexpr int kRoundsPerRun = 80;

struct Write {
    std::string key;
    int value;
};

std::string keyName(int k) { return k < kIntKeys ? "kill_int_" + std::to_string(k) : "kill_bool_" + std::to_string(k - kIntKeys); }

// The probe keys of `values`, as "key=value" text.
std::string describe(const StoreValues& values) {
    std::string out;
    for (int k = 0; k < kIntKeys + kBoolKeys; ++k) {
        const auto it = values.find(keyName(k));
        if (k) out += ' ';
        out += keyName(k) + "=" + (it == values.end() ? "-" : std::to_string(it->second));
    }
    return out;
}

bool sameProbes(const StoreValues& a, const StoreValues& b) {
    for (int k = 0; k < kIntKeys + kBoolKeys; ++k) {
        const auto x = a.find(keyName(k)), y = b.find(keyName(k));
        if ((x == a.end()) != (y == b.end()) || (x != a.end() && x->second != y->second)) return false;
    }
    return true;
}

} // namespace

int runSettingsScenario(const HarnessOptions& options, int kills) {
    KillSeries series(options, "settings", kills);
    series.setExtraFlags({"--clock", "1700000000"});
    std::mt19937& random = series.random();
    StoreValues stored; // the store after the last run, as checked
    long long writes = 0, acknowledged = 0, queries = 0, lostTail = 0;

    for (bool last = false; !last;) {
        last = series.lastRun();
        // The first answer comes after the launch: the writes begin there.
        DriverScript script{"launch\nget-int enter_times 0\n", 1, ""};
        std::string& commands = script.tail;
        std::vector<Write> stream;
        // Per query: how many writes came before it, and the value it must show.
        std::vector<std::pair<size_t, int>> asked;
        StoreValues model = stored;
        for (int round = 0; round < kRoundsPerRun; ++round) {
            const int k = std::uniform_int_distribution<int>(0, kIntKeys + kBoolKeys - 1)(random);
            const int pick = random() % 10;
            if (pick < 6) {
                const bool isBool = k >= kIntKeys;
                const int value = isBool ? static_cast<int>(random() % 2)
                                         : std::uniform_int_distribution<int>(-2'000'000'000, 2'000'000'000)(random);
                commands += (isBool ? "set-bool " : "set-int ") + keyName(k) + " " +
                            (isBool ? (value ? "true" : "false") : std::to_string(value)) + "\n";
                stream.push_back({keyName(k), value});
                model[keyName(k)] = value;
            } else if (pick < 9) {
                commands += "get-int " + keyName(k) + " -7\n";
                asked.emplace_back(stream.size(), valueOr(model, keyName(k), -7));
            } else {
                commands += "frames " + std::to_string(1 + random() % 2) + "\n";
            }
        }
        commands += "quit\n";

        const DriverRun run = series.run(script);
        if (const std::string problem = series.checkAfterRun(run); !problem.empty()) return failRun(series, problem);
        const std::optional<StoreValues> after = readStore(series.dataDir());
        if (!after) return failRun(series, "the store cannot be read");

        const int launches = valueOr(*after, "enter_times", 0) - valueOr(stored, "enter_times", 0);
        if (launches < 0 || launches > 1 || (!run.answers.empty() && launches != 1))
            return failRun(series, "enter_times moved by " + std::to_string(launches) + " in one run");
        if (!run.answers.empty() && run.answers[0]["value"] != valueOr(*after, "enter_times", 0))
            return failRun(series, "the launch answered enter_times " + run.answers[0]["value"].dump() +
                                       ", the store holds " + std::to_string(valueOr(*after, "enter_times", 0)));
        // Each query after the launch's answers what the writes before it made.
        size_t ackedWrites = 0;
        for (size_t q = 0; q + 1 < run.answers.size() && q < asked.size(); ++q) {
            if (run.answers[q + 1]["value"] != asked[q].second)
                return failRun(series, "query " + std::to_string(q) + " answered " + run.answers[q + 1].dump() +
                                           ", expected " + std::to_string(asked[q].second));
            ackedWrites = asked[q].first;
            ++queries;
        }
        if (!run.killed && run.answers.size() != asked.size() + 1)
            return failRun(series, "a whole run answered " + std::to_string(run.answers.size()) + " of " +
                                       std::to_string(asked.size() + 1) + " queries");
        if (!run.killed) ackedWrites = stream.size();

        // Some prefix of the stream, at least the acknowledged part, is stored.
        StoreValues prefix = stored;
        for (size_t w = 0; w < ackedWrites; ++w) prefix[stream[w].key] = stream[w].value;
        size_t held = ackedWrites;
        for (; !sameProbes(prefix, *after) && held < stream.size(); ++held) prefix[stream[held].key] = stream[held].value;
        if (!sameProbes(prefix, *after)) {
            StoreValues acked = stored;
            for (size_t w = 0; w < ackedWrites; ++w) acked[stream[w].key] = stream[w].value;
            return failRun(series, "after " + std::to_string(ackedWrites) + " of " + std::to_string(stream.size()) +
                                       " writes acknowledged the store holds " + describe(*after) +
                                       ", which no prefix of the stream from " + describe(acked) + " gives");
        }
        writes += static_cast<long long>(stream.size());
        acknowledged += static_cast<long long>(ackedWrites);
        lostTail += static_cast<long long>(stream.size() - held);
        stored = *after;
    }

    series.printSummary();
    std::printf("  writes sent: %lld, acknowledged: %lld, all of them stored; queries answered: %lld, each with the "
                "writes before it\n",
                writes, acknowledged, queries);
    std::printf("  writes cut by a kill before they were stored (never acknowledged): %lld\n", lostTail);
    return 0;
}
