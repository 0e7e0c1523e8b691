#include "KillSeries.h"

#include "StoreFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

KillSeries::KillSeries(const HarnessOptions& options, std::string name, int kills)
    : m_options(options), m_name(std::move(name)), m_kills(kills),
      m_random(options.seed ^ static_cast<unsigned>(std::hash<std::string>{}(m_name))),
      m_start(std::chrono::steady_clock::now()) {
    std::string folder = (std::filesystem::temp_directory_path() / "tablora-kill-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    m_dataDir = folder;
}

KillSeries::~KillSeries() {
    std::error_code error;
    std::filesystem::remove_all(m_dataDir, error);
}

DriverRun KillSeries::run(const DriverScript& script, size_t writesUntil) {
    const size_t writesFrom = script.headAnswers;
    std::optional<KillPlan> plan;
    if (m_runs > 0 && !lastRun()) {
        const bool anywhere = m_random() % 3 == 0;
        const auto answerAt = [this](size_t n, double otherwise) {
            return n > 0 && n <= m_wholeAnswers.size() ? m_wholeAnswers[n - 1] : otherwise;
        };
        const double from = anywhere ? 0 : answerAt(writesFrom, 0);
        const double until = anywhere ? m_wholeSeconds : answerAt(writesUntil, m_wholeSeconds);
        const double span = std::max(until - from, 1e-3);
        const double delay = std::uniform_real_distribution<double>(0, span)(m_random);
        plan = KillPlan{anywhere ? 0 : writesFrom,
                        std::chrono::microseconds(static_cast<long long>(1e6 * delay))};
    }
    std::vector<std::string> argv = {m_options.driver, "--data-dir", m_dataDir};
    argv.insert(argv.end(), m_extraFlags.begin(), m_extraFlags.end());
    DriverRun result = runDriver(argv, script, plan);
    ++m_runs;
    m_lengths.push_back(result.seconds);
    if (result.killed) ++m_killed;
    else {
        m_wholeSeconds = result.seconds;
        m_wholeAnswers = result.answerSeconds;
    }
    return result;
}

std::string KillSeries::checkAfterRun(const DriverRun& run) const {
    if (!run.killed && run.exitStatus != 0)
        return "the driver ended with status " + std::to_string(run.exitStatus) + " without being killed";
    return storeProblem(m_dataDir);
}

void KillSeries::printSummary() const {
    std::vector<double> sorted = m_lengths;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%s: %d runs, %d killed with SIGKILL, the store intact after each; run length median %.1f ms; %.1f s\n",
                m_name.c_str(), m_runs, m_killed, sorted.empty() ? 0.0 : 1000 * sorted[sorted.size() / 2],
                std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count());
}

int failRun(const KillSeries& series, const std::string& what) {
    std::printf("FAILED in %s, run %d (--seed %u): %s\n", series.name().c_str(), series.runs(), series.seed(),
                what.c_str());
    return 1;
}
