#pragma once
// The winnability report: a Markdown page with the summary on top (overall
// shares, the floors, solve times, the worst ten levels, difficulty by band
// of levels) and a row per level, and a plot of the winnable share against
// the level number drawn by gnuplot.

#include "tools/solver/LevelSurvey.h"

#include <string>
#include <vector>

// What every level must meet.
struct Floors {
    double winnable = 0.70;  // share of deals won without level-start boosters, at least
    double undecided = 0.05; // share of deals left undecided, at most
};

// How the survey was run.
struct SurveyRun {
    int deals = 0;
    SolverLimits limits;
    int threads = 1;
    double wallSeconds = 0;
};

class ReportWriter {
public:
    // The Markdown text; `plotFile` is the picture's path relative to the report.
    static std::string markdown(const std::vector<LevelSummary>& levels, const SurveyRun& run, const Floors& floors,
                                const std::string& plotFile);
    // A gnuplot script, data included, that draws the plot into `pngPath`.
    static std::string plotScript(const std::vector<LevelSummary>& levels, const Floors& floors,
                                  const std::string& pngPath);
    // Writes the report and draws the plot (gnuplot must be on the path);
    // false with a message when either fails.
    static bool write(const std::vector<LevelSummary>& levels, const SurveyRun& run, const Floors& floors,
                      const std::string& reportPath, const std::string& pngPath, std::string& error);
    // The levels that miss a floor, with the reason ("winnable 64.0 %").
    static std::vector<std::pair<int, std::string>> belowFloors(const std::vector<LevelSummary>& levels,
                                                                const Floors& floors);
};
