#pragma once
// The frame of every scenario: one fresh data folder, runs of the driver on
// it one after the other, each but the first and the last killed with
// SIGKILL at a random moment, and the store checked after each of them.
//
// A kill falls at a uniform moment of a span measured on the last whole run:
// a third of them anywhere in the run, the rest between the head's last
// answer (where the writes of the script's tail begin, past the launch) and
// the answer a scenario names (by which they are over).

#include "DriverRun.h"

#include <random>
#include <string>
#include <vector>

struct HarnessOptions {
    std::string driver;
    int kills = 20;
    unsigned seed = 1;
};

class KillSeries {
public:
    // `name` names the scenario in the figures; `kills` runs will be killed.
    KillSeries(const HarnessOptions& options, std::string name, int kills);
    ~KillSeries();
    KillSeries(const KillSeries&) = delete;
    KillSeries& operator=(const KillSeries&) = delete;

    const std::string& dataDir() const { return m_dataDir; }
    std::mt19937& random() { return m_random; }
    // The driver's own flags after --data-dir (the clock, a promotion server).
    void setExtraFlags(std::vector<std::string> flags) { m_extraFlags = std::move(flags); }

    // Whether the run about to start is the last one: every kill is done and
    // this run goes to its end, settling what the last kill left.
    bool lastRun() const { return m_killed >= m_kills; }
    // Runs the driver once on the folder; it is killed unless it is the
    // first or the last run. `writesUntil` (0: the end of the run): the
    // answer by which the writes of the script's tail are over.
    DriverRun run(const DriverScript& script, size_t writesUntil = 0);

    // What is wrong with the store after the run that just ended (see
    // storeProblem), or what is wrong with a run that was not killed: it did
    // not exit with status 0, say after a sanitizer report. Empty when fine.
    std::string checkAfterRun(const DriverRun& run) const;

    int runs() const { return m_runs; }
    int killed() const { return m_killed; }
    const std::string& name() const { return m_name; }
    unsigned seed() const { return m_options.seed; }
    // Prints the runs, the kills, the median length of a run and the time
    // the series took; the scenario's own figures follow.
    void printSummary() const;

private:
    HarnessOptions m_options;
    std::string m_name;
    int m_kills;
    std::string m_dataDir;
    std::vector<std::string> m_extraFlags;
    std::mt19937 m_random;
    int m_runs = 0;
    int m_killed = 0;
    // The length of the last run that was not killed, and when its answers came.
    double m_wholeSeconds = 0.5;
    std::vector<double> m_wholeAnswers;
    std::vector<double> m_lengths;
    std::chrono::steady_clock::time_point m_start;
};

// Prints "FAILED in <scenario> run N: what" and answers 1.
int failRun(const KillSeries& series, const std::string& what);
