// The content check: a fixed sample of levels (the quoted ones, hard ones
// and the least winnable of the last report) and seeds, solved with small
// budgets; every level must stay winnable on the floor's share of its
// deals. Budgets are counted in positions, never in time, so the answers do
// not depend on the machine.

#include "tools/solver/ReportWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(WinnabilityFloor, SampledLevelsStayWinnable) {
    LevelSurvey::Options options;
    options.levels = {1, 2, 10, 32, 51, 63, 100, 145, 156, 186, 220};
    options.deals = 12;
    options.threads = 2;
    options.limits.nodes = 20'000;
    options.limits.starNodes = 0;
    options.limits.seconds = 1e6;
    const Floors floors;
    for (const LevelSummary& l : LevelSurvey::run(options)) {
        EXPECT_GE(l.share(l.won), floors.winnable)
            << "level " << l.level << ": won " << l.won << ", lost " << l.lost << ", undecided " << l.undecided
            << " of " << l.deals;
    }
}

} // namespace
