// kill_harness: the real tablora-driver killed with SIGKILL at random
// moments and restarted on the same data folder, again and again, in five
// scenarios (Scenarios.h): settings writes, purchases, the end of a level,
// picture downloads and the piggy bank bought. After every restart it
// checks that the settings store is intact (PRAGMA integrity_check, never
// put aside as unusable), that no acknowledged write was lost and that
// every purchase was granted exactly once.
//
//   kill_harness --driver PATH [--scenario all|settings|purchases|level-end|picture|piggy]
//                [--kills N] [--seed S]
//
// --kills is per scenario. The same seed gives the same commands and kill
// moments (the moments are drawn from run lengths, so a kill lands near,
// not exactly on, the same command). Exit status 0 when every check held,
// 1 on the first broken check (printed with the scenario and run), 2 for
// bad flags. The figures of each scenario go to standard output.

#include "Scenarios.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Scenario {
    const char* name;
    int (*run)(const HarnessOptions&, int kills);
};

constexpr Scenario kScenarios[] = {{"settings", runSettingsScenario},
                                   {"purchases", runPurchaseScenario},
                                   {"level-end", runLevelEndScenario},
                                   {"picture", runPictureScenario},
                                   {"piggy", runPiggyScenario}};

} // namespace

int main(int argc, char** argv) {
    HarnessOptions options;
    std::string only = "all";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--driver") options.driver = argv[i + 1];
        else if (flag == "--scenario") only = argv[i + 1];
        else if (flag == "--kills") options.kills = std::atoi(argv[i + 1]);
        else if (flag == "--seed") options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else return std::fprintf(stderr, "unknown flag %s\n", flag.c_str()), 2;
    }
    bool known = only == "all";
    for (const Scenario& s : kScenarios) known = known || only == s.name;
    if (options.driver.empty() || options.kills < 1 || !known || argc % 2 == 0) {
        std::fprintf(stderr, "usage: kill_harness --driver PATH [--scenario all|settings|purchases|level-end|picture|piggy] "
                             "[--kills N] [--seed S]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("kill_harness: seed %u, %d kills per scenario\n", options.seed, options.kills);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    for (const Scenario& s : kScenarios) {
        if (only != "all" && only != s.name) continue;
        const int status = s.run(options, options.kills);
        std::fflush(stdout);
        if (status != 0) return status;
    }
    std::printf("kill_harness: every check held, %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
