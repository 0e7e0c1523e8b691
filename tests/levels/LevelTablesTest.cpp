/*
 * Checks the compiled level tables against figures quoted for a few levels, against the
 * validator's rules and some trends over levels 1 to 220, and against a fresh build from the
 * checked-in plan. The tables are parallel arrays indexed by level minus one, while the StageData
 * functions take the level number itself, so the tests convert between the two. In a level's rows,
 * row 0 is a header with the scale code and the positions start at row 1. The tables are read and
 * not changed, so the tests can run in any order.
 */
#include "levels/CardKind.h"
#include "levels/DeckRecipe.h"
#include "levels/HardLevels.h"
#include "levels/LevelValidator.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"
#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/Plan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The counts in kinds add up to the level's positions, for example 18 + 8 + 8 + 1 + 1 = 36 for
// level 145. The whole map is compared, so a kind that is not listed here must not occur in the
// level either.
struct QuotedLevel {
    int level;
    int passes, star1, star2, star3, repeats;
    std::vector<int> ranks;
    int predefined;
    std::map<int, int> kinds; // kind → positions
};

TEST(LevelTables, QuotedLevelsHoldTheirFigures)
{
    const QuotedLevel cases[] = {
        {1, 4, 20, 35, 50, 0, {5, 6, 10, 11, 12, 13}, 0, {{kKindNormal, 9}}},
        {2, 2, 40, 60, 80, 0, {1, 3, 5, 7, 9, 10, 11, 12, 13}, 0, {{kKindNormal, 13}}},
        {10, 1, 100, 150, 200, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 0, {{kKindNormal, 38}}},
        {51, 1, 250, 400, 530, 1, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 78, {{kKindNormal, 53}}},
        {145, 1, 120, 220, 310, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 60,
         {{kKindNormal, 18}, {kKindKey, 8}, {kKindLock, 8}, {kKindHeartSlot, 1}, {kKindDiamondSlot, 1}}},
        {220, 0, 200, 460, 600, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 82,
         {{kKindNormal, 26}, {kKindMossSource, 10}, {kKindMossed, 7}}},
    };
    for (const QuotedLevel& q : cases) {
        SCOPED_TRACE(q.level);
        const int i = q.level - 1;
        const int* m = MatchData::Mstage[i];
        EXPECT_EQ(m[MatchData::kPasses], q.passes);
        EXPECT_EQ(m[MatchData::kStar1], q.star1);
        EXPECT_EQ(m[MatchData::kStar2], q.star2);
        EXPECT_EQ(m[MatchData::kStar3], q.star3);
        EXPECT_EQ(m[MatchData::kRepeats], q.repeats);
        EXPECT_EQ(allowedRanks(MatchData::Mgen[i]), q.ranks);
        EXPECT_EQ(allowedSuits(MatchData::Mgen[i]).size(), 4u);
        EXPECT_EQ(MatchData::Predefined[i][0], q.predefined);
        std::map<int, int> kinds;
        // The count is inclusive because positions are numbered from 1; starting at 0 would count
        // the header row as a card.
        for (int r = 1; r <= StageData::positionCount(q.level); ++r)
            ++kinds[StageData::LevelData[i][r][StageData::kKind]];
        EXPECT_EQ(kinds, q.kinds);
    }
}

TEST(LevelTables, LevelOneOpensWithItsQuotedRows)
{
    const auto& rows = StageData::LevelData[0];
    EXPECT_EQ(rows[0][StageData::kScaleCode], 2);
    EXPECT_FLOAT_EQ(StageData::levelCardScale(1), 0.90f);
    // The fields run kind, rank, id, y, x, angle, so 539 is the height and 591 the horizontal
    // place.
    const int first[7] = {1, 10, 1, 539, 591, 40, 0};
    for (int f = 0; f < 7; ++f)
        EXPECT_EQ(rows[1][f], first[f]) << "field " << f;
    for (int r = 1; r <= 9; ++r)
        EXPECT_GE(rows[r][StageData::kRank], 1) << "row " << r << " has no rank constraint";
}

TEST(LevelTables, ScaleCodes)
{
    // Codes 0 to 6 take off 0.05 for each step, so 3 gives 0.85. The larger codes 11, 65 and 95
    // are read as hundredths, while 7, 10 and -1 fall back to full size.
    const std::pair<int, float> cases[] = {{0, 1.0f},   {1, 0.95f},  {2, 0.90f}, {3, 0.85f}, {4, 0.80f},
                                           {5, 0.75f},  {6, 0.70f},  {65, 0.65f}, {95, 0.95f}, {11, 0.11f},
                                           {7, 1.0f},   {10, 1.0f},  {-1, 1.0f}};
    for (auto [code, scale] : cases)
        EXPECT_NEAR(StageData::cardScale(code), scale, 1e-6) << code;
    // Levels 0 and 221 lie just outside the tables and must get a neutral answer, full scale and
    // no positions.
    EXPECT_FLOAT_EQ(StageData::levelCardScale(0), 1.0f);
    EXPECT_EQ(StageData::positionCount(221), 0);
}

TEST(LevelTables, EveryLevelKeepsEveryTableRule)
{
    const std::vector<std::string> errors = LevelValidator::checkCompiled();
    // ADD_FAILURE does not stop the test, so one run lists all the broken rules.
    for (const std::string& e : errors)
        ADD_FAILURE() << e;
}

TEST(LevelTables, ContentFollowsTheDesign)
{
    int passesOne = 0, maxEntries = 0;
    double perCard[5] = {}; // mean three-star score per table card, by blocks of 44 levels
    for (int level = 1; level <= 220; ++level) {
        const int i = level - 1;
        passesOne += MatchData::Mstage[i][MatchData::kPasses] == 1;
        // Level 44 has i = 43 and falls in block 0, level 45 falls in block 1, and level 220 in
        // block 4. Dividing each share by 44 turns the block's sum into a mean, and the cast keeps
        // the divisions from truncating.
        perCard[i / 44] += double(MatchData::Mstage[i][MatchData::kStar3])
            / eligiblePositions(StageData::LevelData[i]) / 44;
        const LevelTables t{level, StageData::LevelData[i], MatchData::Mstage[i], MatchData::Mgen[i],
                            MatchData::Predefined[i], HardLevels::anHardLevel[i]};
        maxEntries = std::max(maxEntries, LevelValidator::setUpEntries(t));
    }
    EXPECT_GT(passesOne, 150);
    EXPECT_LE(maxEntries, 124);
    // Each block must have a strictly higher mean than the one before, so a change to one level's
    // cards or star score can fail the test through its whole block.
    for (int b = 1; b < 5; ++b)
        EXPECT_GT(perCard[b], perCard[b - 1]) << "block " << b;
}

// The compiled tables are what the generator makes of the checked-in plan.
TEST(LevelTables, MatchTheLevelPlan)
{
    std::ifstream in(TABLORA_LEVEL_PLAN);
    // A file that cannot be opened stops the test here and names the path, before an empty text
    // reaches the parser.
    ASSERT_TRUE(in) << TABLORA_LEVEL_PLAN;
    std::stringstream text;
    text << in.rdbuf();
    std::vector<LevelPlan> plans;
    std::string error;
    ASSERT_TRUE(parsePlan(text.str(), plans, error)) << error;
    // This has to be fatal, because the loop below indexes plans up to 219.
    ASSERT_EQ(plans.size(), 220u);
    for (int i = 0; i < 220; ++i) {
        SCOPED_TRACE(i + 1);
        BuiltLevel b;
        ASSERT_TRUE(buildLevel(plans[i], b, error)) << error;
        // The sizes come from the built arrays, so the comparison runs over entire tables,
        // including the rows behind the last position. A hand edit to a compiled table fails here
        // unless the plan yields the same bytes.
        EXPECT_EQ(std::memcmp(b.rows, StageData::LevelData[i], sizeof b.rows), 0);
        EXPECT_EQ(std::memcmp(b.mstage, MatchData::Mstage[i], sizeof b.mstage), 0);
        EXPECT_EQ(std::memcmp(b.mgen, MatchData::Mgen[i], sizeof b.mgen), 0);
        EXPECT_EQ(std::memcmp(b.predefined, MatchData::Predefined[i], sizeof b.predefined), 0);
        EXPECT_EQ(b.hard, HardLevels::anHardLevel[i]);
    }
}

} // namespace
