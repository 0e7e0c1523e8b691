// levelgen: builds the level tables from the plan, checks every table rule
// and writes the C++ sources of the tables.
//
//   levelgen PLAN OUTDIR      write the tables into OUTDIR
//   levelgen --check PLAN     check only
// Both print one summary line per level (positions, deck, stock, entries,
// stars) for tuning the plan.

#include "levels/DeckRecipe.h"
#include "levels/LevelValidator.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"
#include "tools/levelgen/DataWriter.h"
#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/Plan.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Replaces text with the whole file, or returns false and leaves text untouched when the file
// cannot be opened.
bool readFile(const std::string& path, std::string& text)
{
    // Binary mode hands the plan over byte for byte, with no translation of line endings before
    // parsePlan sees it.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int usage()
{
    // Exit code 2 sets a wrong command line apart from the 1 returned for a plan or file that
    // fails.
    std::fprintf(stderr, "usage: levelgen PLAN OUTDIR | levelgen --check PLAN\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return usage();
    // Both forms take two arguments, so the first one decides which of them is the plan path.
    const bool checkOnly = std::string(argv[1]) == "--check";
    const std::string planPath = checkOnly ? argv[2] : argv[1];

    std::string text, error;
    std::vector<LevelPlan> plans;
    if (!readFile(planPath, text)) {
        std::fprintf(stderr, "levelgen: cannot read %s\n", planPath.c_str());
        return 1;
    }
    if (!parsePlan(text, plans, error)) {
        std::fprintf(stderr, "levelgen: %s: %s\n", planPath.c_str(), error.c_str());
        return 1;
    }
    if (plans.size() != StageData::kLevelCount) {
        std::fprintf(stderr, "levelgen: %zu levels planned, not %d\n", plans.size(), StageData::kLevelCount);
        return 1;
    }

    std::vector<BuiltLevel> levels(plans.size());
    // These two lists get an entry only for a level that was built, so their indexes match the
    // level numbers only when no build failed. The progression check relies on that and runs only
    // at zero failures.
    std::vector<std::vector<int>> kindsByLevel;
    std::vector<int> hard;
    int failures = 0;
    std::printf("level rows table deck stock entries stars hard\n");
    for (size_t i = 0; i < plans.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        // The plan has to list the levels as 1, 2, 3 and so on. With the count already checked,
        // this also rules out gaps and duplicates.
        if (plans[i].level != level) {
            std::fprintf(stderr, "levelgen: line for level %d where level %d belongs\n", plans[i].level, level);
            return 1;
        }
        BuiltLevel& b = levels[i];
        // A failed build is counted and the loop goes on, so one run reports the problems of later
        // levels too.
        if (!buildLevel(plans[i], b, error)) {
            std::fprintf(stderr, "level %d: %s\n", level, error.c_str());
            ++failures;
            continue;
        }
        const LevelTables t{level, b.rows, b.mstage, b.mgen, b.predefined, b.hard};
        for (const std::string& e : LevelValidator::check(t)) {
            std::fprintf(stderr, "%s\n", e.c_str());
            ++failures;
        }
        const int count = StageData::positionCount(b.rows);
        std::vector<int> kinds;
        // Positions are numbered from 1 to count inclusive, so row 0 is not read here.
        for (int r = 1; r <= count; ++r)
            kinds.push_back(b.rows[r][StageData::kKind]);
        kindsByLevel.push_back(kinds);
        hard.push_back(b.hard);
        const DeckRecipe recipe = makeDeckRecipe(level, b.mgen, b.rows, b.mstage[MatchData::kRepeats], b.predefined[0]);
        const int eligible = eligiblePositions(b.rows);
        // The stock column is the deck less the eligible positions: a deck of 52 with 30 eligible
        // positions prints 22.
        std::printf("%d %d %d %d %d %d %d/%d/%d %d\n", level, count, eligible, recipe.deckSize,
                    recipe.deckSize - eligible, LevelValidator::setUpEntries(t), b.mstage[MatchData::kStar1],
                    b.mstage[MatchData::kStar2], b.mstage[MatchData::kStar3], b.hard);
    }
    if (failures == 0)
        for (const std::string& e : LevelValidator::checkProgression(kindsByLevel, hard)) {
            std::fprintf(stderr, "%s\n", e.c_str());
            ++failures;
        }
    if (failures) {
        std::fprintf(stderr, "levelgen: %d problems, nothing written\n", failures);
        return 1;
    }
    // Check mode leaves here, after the same checks as a writing run, so argv[2] is the output
    // directory below. It has to exist, since ofstream creates files but no directories.
    if (checkOnly)
        return 0;
    for (const auto& [name, content] : renderTables(levels)) {
        const std::string path = std::string(argv[2]) + "/" + name;
        std::ofstream out(path, std::ios::binary);
        if (!(out << content)) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
