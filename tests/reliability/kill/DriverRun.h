#pragma once
// One run of the real tablora-driver for the kill harness: started with its
// flags, fed every command at once, its answers read line by line, and
// killed with SIGKILL at a planned moment.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// When to kill a run: `delay` after its answer number `afterAnswers` came
// (0: after its start).
struct KillPlan {
    size_t afterAnswers = 0;
    std::chrono::microseconds delay{0};
};

struct DriverRun {
    std::vector<nlohmann::json> answers;
    std::vector<double> answerSeconds; // when each answer arrived, from the start
    bool killed = false;               // ended by the planned SIGKILL
    double seconds = 0;                // from the start to the end of the process
    int exitStatus = -1;               // of a run that ended by itself
};

// Runs `argv` (the driver and its flags) with `commands` on standard input
// and standard error thrown away. A driver that cannot be started ends the
// harness with status 2.
DriverRun runDriver(const std::vector<std::string>& argv, const std::string& commands,
                    std::optional<KillPlan> plan);
