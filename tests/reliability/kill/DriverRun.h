#pragma once
// One run of the real tablora-driver for the kill harness: started with its
// flags, fed its commands, its answers read line by line, and killed with
// SIGKILL at a planned moment.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The commands of a run. The head goes at once; the tail only once the
// head's answers all came, so that the driver waits for it and a kill timed
// from those answers falls where the driver is in the tail, not where it
// ran ahead to.
struct DriverScript {
    std::string head;
    size_t headAnswers = 0;
    std::string tail;
};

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

// Runs `argv` (the driver and its flags) with `script` on standard input
// and standard error thrown away. A driver that cannot be started ends the
// harness with status 2.
DriverRun runDriver(const std::vector<std::string>& argv, const DriverScript& script, std::optional<KillPlan> plan);
