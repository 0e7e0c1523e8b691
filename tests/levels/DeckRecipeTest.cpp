#include "levels/Attempts.h"
#include "levels/DeckRecipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

namespace {

int rankOf(int code) { return (code - 1) % 13 + 1; }
int suitOf(int code) { return (code - 1) / 13 + 1; }

std::map<int, int> countCodes(const std::vector<int>& deck)
{
    std::map<int, int> counts;
    for (int code : deck)
        ++counts[code];
    return counts;
}

struct QuotedRecipe {
    int level, poolSize, counted, repeats, deckSize;
};

TEST(DeckRecipe, QuotedLevelsGiveTheirFigures)
{
    const QuotedRecipe cases[] = {
        {1, 24, 9, 1, 24},   // c = (9 + 3) / 24 = 0, plus one
        {2, 36, 13, 1, 36},  {10, 52, 38, 1, 52},
        {51, 40, 53, 2, 78}, // predefined 78: c = ceil(78 / 40)
        {145, 52, 34, 2, 60}, {220, 48, 26, 2, 82},
    };
    for (const QuotedRecipe& q : cases) {
        SCOPED_TRACE(q.level);
        const DeckRecipe r = deckRecipe(q.level);
        EXPECT_EQ(static_cast<int>(r.pool.size()), q.poolSize);
        EXPECT_EQ(r.countedPositions, q.counted);
        EXPECT_EQ(r.repeats, q.repeats);
        EXPECT_EQ(r.deckSize, q.deckSize);
        EXPECT_EQ(r.source.size(), r.pool.size() * r.repeats);
        EXPECT_GE(static_cast<int>(r.source.size()), r.deckSize);
    }
}

TEST(DeckRecipe, PoolRunsRankByRankInClubSpadeHeartDiamondOrder)
{
    const DeckRecipe r = deckRecipe(1);
    const std::vector<int> firstRank = {31, 5, 18, 44}; // fives of clubs, spades, hearts, diamonds
    EXPECT_EQ(std::vector<int>(r.pool.begin(), r.pool.begin() + 4), firstRank);
    std::vector<int> ranks;
    for (int code : r.pool)
        if (ranks.empty() || ranks.back() != rankOf(code))
            ranks.push_back(rankOf(code));
    EXPECT_EQ(ranks, (std::vector<int>{5, 6, 10, 11, 12, 13}));
}

TEST(DeckRecipe, ShortFinalRepeatDropsTheLastPoolCodes)
{
    // Level 51: one king of hearts, one king of diamonds, two of every other card.
    const std::map<int, int> counts = countCodes(recipeDeck(deckRecipe(51)));
    EXPECT_EQ(counts.size(), 40u);
    for (auto [code, n] : counts) {
        SCOPED_TRACE(code);
        EXPECT_GE(rankOf(code), 4);
        const bool redKing = rankOf(code) == 13 && (suitOf(code) == 2 || suitOf(code) == 4);
        EXPECT_EQ(n, redKing ? 1 : 2);
    }
    // Level 145: the first 60 codes of two full packs — one pack plus the aces and twos again.
    const std::map<int, int> counts145 = countCodes(recipeDeck(deckRecipe(145)));
    EXPECT_EQ(counts145.size(), 52u);
    for (auto [code, n] : counts145)
        EXPECT_EQ(n, rankOf(code) <= 2 ? 2 : 1) << code;
}

TEST(DeckRecipe, RepeatsComeFromTheRowsBefore145AndFromMstageAfter)
{
    int gen[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}; // 52 cards
    int rows[104][7] = {};
    for (int r = 1; r <= 50; ++r) {
        rows[r][0] = 1;
        rows[r][2] = r;
    }
    struct Case {
        int level, mstageRepeats, predefined, repeats, deckSize;
    } cases[] = {
        {144, 1, 0, 2, 104}, // j = 50: (50 + 3) / 52 = 1, plus one; Mstage not read
        {145, 0, 0, 1, 52},  // Mstage 0, plus one
        {145, 1, 0, 2, 104}, // Mstage 1, plus one
        {100, 0, 53, 2, 53}, // a set size: ceil(53 / 52)
        {100, 0, -5, 2, 104}, // a negative size counts as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " predefined " << c.predefined);
        const DeckRecipe r = makeDeckRecipe(c.level, gen, rows, c.mstageRepeats, c.predefined);
        EXPECT_EQ(r.repeats, c.repeats);
        EXPECT_EQ(r.deckSize, c.deckSize);
    }
}

TEST(DeckRecipe, CountsOnlyCardKindsAndSkipsNoCardRows)
{
    int rows[104][7] = {};
    const int kinds[] = {1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 15, 1};
    int r = 1;
    for (int kind : kinds) {
        rows[r][0] = kind;
        rows[r][2] = r;
        ++r;
    }
    rows[13][1] = 15;     // the last normal card takes no card
    rows[20][0] = 1;      // after the end marker: not read
    EXPECT_EQ(countedPositions(rows), 4);  // kinds 1, 2, 4, 5
    EXPECT_EQ(eligiblePositions(rows), 9); // all but 3, 6, 9 and the rank-15 row

    int none[18] = {};
    const DeckRecipe empty = makeDeckRecipe(1, none, rows, 0, 40);
    EXPECT_TRUE(empty.pool.empty());
    EXPECT_EQ(empty.deckSize, 0);
    EXPECT_TRUE(empty.source.empty());
    EXPECT_TRUE(deckRecipe(0).pool.empty());
    EXPECT_TRUE(deckRecipe(221).pool.empty());
}

TEST(DeckRecipe, FixedDeckDropsTheMarkerAndZeros)
{
    EXPECT_EQ(fixedDeck({7, 12, 0, 53}), (std::vector<int>{12, 53}));
    EXPECT_EQ(fixedDeck({0, 0, 5}), (std::vector<int>{5}));
    EXPECT_TRUE(fixedDeck({9}).empty());
    EXPECT_TRUE(fixedDeck({}).empty());
}

TEST(Attempts, KeyAndCount)
{
    EXPECT_EQ(attemptKey(1), "lv1times");
    EXPECT_EQ(attemptKey(220), "lv220times");
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {41, 42}, {-7, 1}, {INT_MAX, INT_MAX}};
    for (auto [stored, next] : cases)
        EXPECT_EQ(nextAttempt(stored), next) << stored;
}

} // namespace
