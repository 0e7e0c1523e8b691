// tablora-solver: solves dealt levels and writes the winnability report.
//
//   tablora-solver solve LEVEL SEED [limits] [--boosters B1B2B3]
//       one deal: the outcome, the score, the line (card indices, "stock")
//   tablora-solver report [--levels 1-220] [--deals 200] [--threads N]
//                         [--out levels/REPORT.md] [--plot levels/winnable.png] [--plan PLAN] [limits]
//       solves every deal of the levels and writes the report and its plot,
//       naming each level's layout family from the level plan
//
// limits: --nodes N (positions for a win), --star-nodes N (more for each
// higher star), --seconds S (time-out per deal).

#include "tools/solver/HintPlayer.h"
#include "tools/solver/LevelSurvey.h"
#include "tools/solver/ReportWriter.h"
#include "tools/levelgen/Plan.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: tablora-solver solve LEVEL SEED [--nodes N] [--star-nodes N] [--seconds S] [--boosters 000]\n"
                 "       tablora-solver report [--levels 1-220] [--deals 200] [--threads N] [--out FILE.md]\n"
                 "                             [--plot FILE.png] [--plan PLAN] [--nodes N] [--star-nodes N] [--seconds S]\n");
    // Exit status 2 stands for a bad command line; a report that cannot be written ends with 1.
    return 2;
}

// The whole text must be one number: "12x", "+5", " 5", an empty text and a number too large for
// long are all refused. A minus sign is accepted, so callers check the range themselves. On false,
// value may still have been changed, as "12x" leaves 12 in it.
bool toLong(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// "1-220", "5", "1,3,10-20" → levels in that order; false on a bad list.
bool parseLevels(const std::string& text, std::vector<int>& levels) {
    std::istringstream in(text);
    std::string item;
    // An empty item between commas fails in toLong(), but a comma at the very end yields no
    // further item, so "1,3," is accepted.
    while (std::getline(in, item, ',')) {
        const auto dash = item.find('-');
        long lo = 0, hi = 0;
        // Without a dash, substr takes the whole item, so "5" gives lo = hi = 5. With "-5" the
        // part before the dash is empty and the list is refused.
        if (!toLong(item.substr(0, dash), lo)) return false;
        hi = lo;
        if (dash != std::string::npos && !toLong(item.substr(dash + 1), hi)) return false;
        // This range is what lets the rest of the program index its tables by level − 1.
        if (lo < 1 || hi > 220 || lo > hi) return false;
        for (long l = lo; l <= hi; ++l) levels.push_back(static_cast<int>(l));
    }
    return !levels.empty();
}

// Flags given as "--name value" pairs after the positional arguments.
bool parseFlags(const std::vector<std::string>& args, size_t from, std::map<std::string, std::string>& flags) {
    for (size_t i = from; i < args.size(); i += 2) {
        // A flag without a value fails the whole list. Names are not checked here, and a name
        // given twice keeps its last value.
        if (!args[i].starts_with("--") || i + 1 >= args.size()) return false;
        flags[args[i].substr(2)] = args[i + 1];
    }
    return true;
}

// Takes the flags it knows out of the map, so that whatever remains is the caller's to interpret
// or refuse. A false result may leave earlier limits already set.
bool takeLimits(std::map<std::string, std::string>& flags, SolverLimits& limits) {
    long v = 0;
    if (auto it = flags.find("nodes"); it != flags.end()) {
        if (!toLong(it->second, v) || v < 1) return false;
        limits.nodes = v;
        flags.erase(it);
    }
    if (auto it = flags.find("star-nodes"); it != flags.end()) {
        // Zero is allowed: the first try for a higher star then stops at once and the first
        // winning line stands.
        if (!toLong(it->second, v) || v < 0) return false;
        limits.starNodes = v;
        flags.erase(it);
    }
    if (auto it = flags.find("seconds"); it != flags.end()) {
        // Whole seconds only, although the limit is a double: "2.5" is refused.
        if (!toLong(it->second, v) || v < 1) return false;
        limits.seconds = static_cast<double>(v);
        flags.erase(it);
    }
    return true;
}

const char* outcomeName(Outcome o) {
    switch (o) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Undecided: return "undecided";
    }
    return "?";
}

// The layout family of each level (index level − 1) as the level plan names
// them; empty when the plan cannot be read.
std::vector<std::string> planFamilies(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<LevelPlan> plans;
    std::string error;
    // Sized for every level that parseLevels() lets through, whatever the plan holds, so the
    // lookup by level − 1 in reportCommand() stays in range.
    std::vector<std::string> families(220);
    // When the file cannot be read, parsePlan() is not called and error stays empty, so the path
    // is printed instead. Either way the caller gets blank names and the report goes on.
    if (!in || !parsePlan(text.str(), plans, error)) {
        std::fprintf(stderr, "tablora-solver: no layout families (%s)\n", error.empty() ? path.c_str() : error.c_str());
        return families;
    }
    for (const LevelPlan& p : plans)
        if (p.level >= 1 && p.level <= 220) families[p.level - 1] = p.family;
    return families;
}

int solveCommand(const std::vector<std::string>& args) {
    long level = 0, seed = 0;
    std::map<std::string, std::string> flags;
    SolverLimits limits;
    // The argument count is tested first, so that args[0] and args[1] exist when they are read.
    if (args.size() < 2 || !toLong(args[0], level) || level < 1 || level > 220 || !toLong(args[1], seed) ||
        !parseFlags(args, 2, flags) || !takeLimits(flags, limits))
        return usage();
    Boosters boosters;
    if (auto it = flags.find("boosters"); it != flags.end()) {
        const std::string& b = it->second;
        // Exactly three digits, in the order extra pass, draw two, jokers: "010" switches on only
        // two cards per stock tap.
        if (b.size() != 3 || b.find_first_not_of("01") != std::string::npos) return usage();
        boosters = {b[0] == '1', b[1] == '1', b[2] == '1'};
        flags.erase(it);
    }
    // Known flags have been erased by now, so anything left is unknown.
    if (!flags.empty()) return usage();

    DealRandom random(seed);
    const TableDeal deal = TableDeal::deal(static_cast<int>(level), boosters, random);
    Solver solver(limits);
    const Solution s = solver.solve(deal);
    // Plays on with the generator as the deal left it, while solve() runs its own hint play from a
    // fixed seed. The two can therefore end differently on the same deal.
    const HintPlay hint = HintPlayer::play(deal, random);
    std::printf("level %ld seed %ld: %s, score %d, %d stars, %lld positions, %.3f s; the hint player %s with %d\n",
                level, seed, outcomeName(s.outcome), s.score, s.stars, static_cast<long long>(s.nodes), s.seconds,
                hint.won ? "wins" : "loses", hint.score);
    std::string line;
    for (const Step& step : s.line) {
        if (step.kind == Step::Stock) {
            line += " stock";
            continue;
        }
        line.append(" ").append(std::to_string(step.first)).append(",").append(std::to_string(step.second));
    }
    // Only a won deal has a line. The exit status is 0 for each of the three outcomes.
    if (!line.empty()) std::printf("line:%s\n", line.c_str());
    return 0;
}

int reportCommand(const std::vector<std::string>& args) {
    std::map<std::string, std::string> flags;
    LevelSurvey::Options options;
    // hardware_concurrency() may return 0 when the number is unknown, so at least one thread is
    // asked for.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (!parseFlags(args, 0, flags) || !takeLimits(flags, options.limits)) return usage();
    std::string out = "levels/REPORT.md", plot = "levels/winnable.png", levels = "1-220", plan = TABLORA_LEVEL_PLAN;
    // A known name with a bad number fails its condition and falls through to the last branch, so
    // "--deals 0" prints the usage just as an unknown flag does.
    for (const auto& [name, value] : flags) {
        long v = 0;
        if (name == "levels")
            levels = value;
        else if (name == "deals" && toLong(value, v) && v >= 1)
            options.deals = static_cast<int>(v);
        else if (name == "threads" && toLong(value, v) && v >= 1)
            options.threads = static_cast<int>(v);
        else if (name == "out")
            out = value;
        else if (name == "plot")
            plot = value;
        else if (name == "plan")
            plan = value;
        else
            return usage();
    }
    if (!parseLevels(levels, options.levels)) return usage();

    const auto start = std::chrono::steady_clock::now();
    int lastPercent = -1;
    std::vector<LevelSummary> summaries = LevelSurvey::run(options, [&](int done, int total) {
        // Integer division limits the output to one update per percent: of 44000 deals, 439 done
        // still give 0 and 440 give 1. The carriage return rewrites the same line, and stderr
        // keeps it apart from the results.
        const int p = 100 * done / total;
        if (p != lastPercent) std::fprintf(stderr, "\r%d %% of %d deals", lastPercent = p, total);
    });
    std::fprintf(stderr, "\n");
    // Read only after the survey, and a plan that cannot be read costs just the family names.
    const std::vector<std::string> families = planFamilies(plan);
    for (LevelSummary& s : summaries) s.family = families[s.level - 1];
    SurveyRun run;
    run.deals = options.deals;
    run.limits = options.limits;
    run.threads = options.threads;
    // Taken before the report is written because it is printed in it, so drawing the plot is not
    // included.
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string error;
    const Floors floors;
    if (!ReportWriter::write(summaries, run, floors, out, plot, error)) {
        std::fprintf(stderr, "tablora-solver: %s\n", error.c_str());
        return 1;
    }
    // Levels below a floor are listed but do not change the exit status.
    for (const auto& [level, reason] : ReportWriter::belowFloors(summaries, floors))
        std::printf("level %d: %s\n", level, reason.c_str());
    std::printf("wrote %s and %s in %.1f s\n", out.c_str(), plot.c_str(), run.wallSeconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Must come before front(), which needs at least one element.
    if (args.empty()) return usage();
    const std::string command = args.front();
    // With the command gone, each command function finds its own arguments from index 0.
    args.erase(args.begin());
    if (command == "solve") return solveCommand(args);
    if (command == "report") return reportCommand(args);
    return usage();
}
