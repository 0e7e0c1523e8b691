// shop_kill_harness: proves that every product the host reports is granted
// exactly once, however the program ends. It runs the real tablora-driver
// on one data folder again and again, feeds each run a stream of purchase
// reports and frames, and kills it with SIGKILL at a random moment; after
// every restart it reads the store before and after the launch and checks
// the coins and the six booster stocks against what was reported.
//
//   shop_kill_harness --driver PATH [--kills N] [--seed S]
//
// Exit status 0 when every check held, 1 on the first broken check (with the
// life, the products and both states printed), 2 for bad flags. The figures
// of the run go to standard output.
//
// A report counts as acknowledged once the driver answered the "bridge"
// query that follows it: the report is stored by then (notifyItemBought
// returns only then), so it must be granted once, in this run or at the
// next start. The report after the last acknowledged one may or may not
// have been stored before the kill: it is granted once or not at all. Each
// report is followed by at least one frame before the next, so the single
// pending slot is never overwritten.

#include "shop/ShopCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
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

// When to kill a run: `delay` after its answer number `afterAnswers` came
// (0: after its start).
struct KillPlan {
    size_t afterAnswers;
    std::chrono::microseconds delay;
};

// One run of the driver: the commands written at once, the answers read
// until it ends or is killed as planned.
struct Run {
    std::vector<json> answers;
    std::vector<double> answerSeconds; // when each answer arrived
    bool killed = false;
    double seconds = 0;
};

Run runDriver(const std::string& driver, const std::string& dataDir, const std::string& commands,
              std::optional<KillPlan> plan) {
    Run run;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words = {driver, "--data-dir", dataDir, "--clock", "1700000000"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, driver.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", driver.c_str());
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    // Written at once (a pipe holds far more); a driver killed early loses the rest.
    if (write(in[1], commands.data(), commands.size()) < 0 && errno != EPIPE) std::perror("write");
    close(in[1]);

    std::string pending;
    char buffer[4096];
    std::optional<Clock::time_point> deadline;
    if (plan && plan->afterAnswers == 0) deadline = start + plan->delay;
    for (;;) {
        int wait = -1;
        if (!run.killed && deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*deadline - Clock::now());
            if (left.count() <= 0) {
                kill(pid, SIGKILL);
                run.killed = true;
            } else {
                wait = static_cast<int>((left.count() + 999) / 1000);
            }
        }
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, wait) == 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t at; (at = pending.find('\n')) != std::string::npos; pending.erase(0, at + 1)) {
            run.answers.push_back(json::parse(pending.substr(0, at), nullptr, false));
            run.answerSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (plan && !deadline && run.answers.size() == plan->afterAnswers) deadline = Clock::now() + plan->delay;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.killed = run.killed && WIFSIGNALED(status);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

std::string stateQueries() {
    std::string q;
    for (const char* key : kKeys) q += std::string("get-int ") + key + " 0\n";
    return q + "get-int game_bought_item -1\n";
}

// The state and the pending product from the answers at `at` (8 of them);
// nothing when they are not all there.
std::optional<std::pair<State, int>> readState(const Run& run, size_t at) {
    if (run.answers.size() < at + kKeys.size() + 1) return std::nullopt;
    State s{};
    for (size_t i = 0; i < kKeys.size(); ++i) s[i] = run.answers[at + i]["value"].get<long long>();
    return std::pair{s, run.answers[at + kKeys.size()]["value"].get<int>()};
}

int fail(int life, const std::string& what) {
    std::printf("FAILED in run %d: %s\n", life, what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string driver;
    int kills = 20;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--driver") driver = argv[i + 1];
        else if (flag == "--kills") kills = std::atoi(argv[i + 1]);
        else if (flag == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else return std::fprintf(stderr, "unknown flag %s\n", flag.c_str()), 2;
    }
    if (driver.empty() || kills < 1) {
        std::fprintf(stderr, "usage: shop_kill_harness --driver PATH [--kills N] [--seed S]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    char folder[] = "/tmp/tablora-kill-XXXXXX";
    if (!mkdtemp(folder)) return std::perror("mkdtemp"), 2;
    const std::string dataDir = folder;
    std::mt19937 random(seed);

    State expected{};          // with every acknowledged product granted
    // Reported, maybe stored, not acknowledged; 0 (which grants nothing) when none.
    int doubt = 0;
    bool first = true;
    // A whole run's length and when its launch had answered, from the last
    // run that was not killed.
    double lifeSeconds = 0.5, launchSeconds = 0.25;
    int killed = 0, runs = 0, acknowledged = 0, pendingAtStart = 0, maybeGranted = 0, maybeLost = 0;
    int killedInLaunch = 0;
    std::vector<double> lengths;

    // The kills, then one whole run that settles the last of them.
    for (int life = 0;; ++life) {
        // The products of this run: the fifteen but the piggy bank (which
        // waits on the title for a scene that pays it out), and numbers no
        // product has.
        std::vector<int> products;
        std::string commands = stateQueries() + "launch\n" + stateQueries();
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
        commands += "quit\n";
        const bool last = killed >= kills;
        // A third of the kills anywhere in the run (most fall in the launch
        // and its first frame, where a pending product is granted), the rest
        // among the reports.
        std::optional<KillPlan> plan;
        const size_t launched = 2 * (kKeys.size() + 1);
        if (!first && !last) {
            const bool anywhere = random() % 3 == 0;
            const double span = anywhere ? lifeSeconds : std::max(lifeSeconds - launchSeconds, 1e-3);
            plan = KillPlan{anywhere ? 0 : launched,
                            std::chrono::microseconds(static_cast<long long>(
                                1e6 * std::uniform_real_distribution<double>(0, span)(random)))};
        }
        const Run run = runDriver(driver, dataDir, commands, plan);
        ++runs;
        lengths.push_back(run.seconds);
        if (run.killed) ++killed;
        if (!run.killed && run.answerSeconds.size() > launched) {
            lifeSeconds = run.seconds;
            launchSeconds = run.answerSeconds[launched - 1];
        }
        if (first) {
            // A new installation: its first launch writes the first-run
            // defaults (five undos); that is where the counts start.
            const auto installed = readState(run, kKeys.size() + 1);
            if (!installed) return fail(life, "the first launch did not answer");
            expected = installed->first;
        }

        // The store as this run found it, and after its launch.
        const auto before = readState(run, 0);
        const auto after = readState(run, kKeys.size() + 1);
        if (!after) {
            if (run.killed) ++killedInLaunch;
            if (!run.killed) return fail(life, "the driver ended before its launch answered");
            // Nothing of this run was acknowledged; an earlier doubt stays open.
            if (before && before->second != -1) ++pendingAtStart;
            continue;
        }
        if (before->second != -1) ++pendingAtStart;
        const State start =
            first ? expected : before->second == -1 ? before->first : granted(before->first, before->second);
        first = false;
        if (after->second != -1) return fail(life, "a pending product survived the first frame");
        if (after->first != start)
            return fail(life, "the launch did not grant the pending product " + std::to_string(before->second) +
                                  " once: " + describe(before->first) + " → " + describe(after->first));
        const bool doubtGrantsSomething = granted(expected, doubt) != expected;
        if (start == expected) {
            if (doubtGrantsSomething) ++maybeLost;
        } else if (doubtGrantsSomething && start == granted(expected, doubt)) {
            ++maybeGranted;
        } else {
            return fail(life, "expected " + describe(expected) +
                                  (doubtGrantsSomething ? " or that with product " + std::to_string(doubt) : "") +
                                  ", found " + describe(start));
        }
        if (start[0] < 0) return fail(life, "coins below 0");
        expected = start;
        doubt = 0;

        // This run's reports: each "bridge" answer acknowledges its report.
        const size_t firstBridge = launched; // "open-map" answers nothing
        const size_t answered = run.answers.size() > firstBridge ? run.answers.size() - firstBridge : 0;
        const size_t acks = std::min<size_t>(answered, products.size());
        for (size_t r = 0; r < acks; ++r) {
            if (run.answers[firstBridge + r]["boughtItem"] != products[r])
                return fail(life, "the bridge did not hold the report of product " + std::to_string(products[r]));
            expected = granted(expected, products[r]);
        }
        acknowledged += static_cast<int>(acks);
        if (run.killed && acks < products.size()) doubt = products[acks];
        if (!run.killed) {
            const auto end = readState(run, firstBridge + products.size());
            if (end && end->first != expected)
                return fail(life, "after a whole run expected " + describe(expected) + ", found " + describe(end->first));
        }
        if (last) break;
    }
    std::filesystem::remove_all(dataDir);

    std::sort(lengths.begin(), lengths.end());
    std::printf("shop_kill_harness: %d runs, %d killed with SIGKILL (%d during the launch and its first frame)\n",
                runs, killed, killedInLaunch);
    std::printf("reports acknowledged by the driver: %d, each granted once\n", acknowledged);
    std::printf("reports cut by a kill: %d had been stored and were granted once, %d had not and were not\n",
                maybeGranted, maybeLost);
    std::printf("restarts that found a product pending in the store and granted it at the first frame: %d\n",
                pendingAtStart);
    std::printf("run length: median %.1f ms (the launch %.1f ms of the last whole run); final state: %s\n",
                1000 * lengths[lengths.size() / 2], 1000 * launchSeconds, describe(expected).c_str());
    return 0;
}
