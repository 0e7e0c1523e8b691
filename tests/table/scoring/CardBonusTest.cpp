/*
 * Checks the extras a card can carry (points, coins, a joker) and the points paid for cards left
 * in the piles. Points and coins are stored on the card entry, and taking them clears the field,
 * so a second take answers 0. Random choices are tested by handing in fixed draws instead of a
 * generator. The states are built by hand, and slots matter only for the pile groups.
 */
#include "table/scoring/CardBonus.h"
#include "table/scoring/PairScore.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

// Every entry gets the same code, because these rules look at kind, place, face and slot and not
// at rank or suit.
CardEntry entry(int kind, int place, int faceUp, int slot = 0) {
    CardEntry e;
    e.kind = kind;
    e.place = place;
    e.card = 5;
    e.faceUp = faceUp;
    e.slot = slot;
    return e;
}

StageState stateOf(std::vector<CardEntry> cards) {
    StageState s;
    s.cards = std::move(cards);
    s.recount();
    return s;
}

} // namespace

TEST(CardBonus, PerfectBonusLandsOnlyOnFaceUpNormalTableCards) {
    const StageState state = stateOf({
        entry(kKindNormal, kPlaceTable, 1),   // 0: candidate
        entry(kKindNormal, kPlaceTable, 0),   // face down
        entry(kKindKey, kPlaceTable, 1),      // not a plain card
        entry(kKindNormal, kPlaceOpen, 1, 0), // not on the table
        entry(kKindNormal, kPlaceRemoved, 1), // gone
        entry(kKindNormal, kPlaceTable, 1),   // 5: candidate
    });
    EXPECT_EQ(scoring::perfectBonusCandidates(state), (std::vector<int>{0, 5}));
    // Counts the calls to the random source. One draw per pick is expected, so two picks leave 2,
    // and a state without candidates must leave it there.
    int draws = 0;
    auto drawing = [&draws](long r) {
        return [&draws, r] {
            ++draws;
            return r;
        };
    };
    EXPECT_EQ(scoring::pickPerfectBonusTarget(state, drawing(0)), 0);
    // With two candidates an odd draw lands on the second: 7 mod 2 is 1, which is entry 5.
    EXPECT_EQ(scoring::pickPerfectBonusTarget(state, drawing(7)), 5);
    EXPECT_EQ(draws, 2);

    // No candidate: nothing is planted and the random sequence is untouched.
    const StageState none = stateOf({entry(kKindNormal, kPlaceTable, 0), entry(kKindBandaged, kPlaceTable, 1)});
    EXPECT_EQ(scoring::pickPerfectBonusTarget(none, drawing(3)), -1);
    EXPECT_EQ(draws, 2);
}

// Two bonuses on one card add up; matching it pays them into the score
// without touching the streak, and only once.
TEST(CardBonus, TwoPerfectBonusesOnOneCardPayTwentyOnce) {
    StageState state = stateOf({entry(kKindNormal, kPlaceTable, 1), entry(kKindNormal, kPlaceTable, 1)});
    state.score = 70;
    state.combo = 3;
    // The answer is the card's new total and not the amount just added, hence 10 and then 20.
    EXPECT_EQ(scoring::plantExtraScore(state, 1), 10);
    EXPECT_EQ(scoring::plantExtraScore(state, 1), 20);
    EXPECT_EQ(scoring::takeExtraScore(state, 0), 0);
    EXPECT_EQ(scoring::takeExtraScore(state, 1), 20);
    EXPECT_EQ(state.cards[1].extraScore, 0);
    // 70 + 20 = 90. The streak of 3 neither multiplies the bonus nor grows by it.
    EXPECT_EQ(state.score, 90);
    EXPECT_EQ(state.combo, 3);
    EXPECT_EQ(scoring::takeExtraScore(state, 1), 0);
    EXPECT_EQ(state.score, 90);
    // Out-of-range indices are ignored.
    EXPECT_EQ(scoring::plantExtraScore(state, 2), 0);
    EXPECT_EQ(scoring::takeExtraScore(state, -1), 0);
}

// Coins and points have separate fields on the entry: taking the coins of card 0 must change
// neither the score nor the 30 points waiting on card 1.
TEST(CardBonus, CoinsAreTakenOnce) {
    StageState state = stateOf({entry(kKindNormal, kPlaceTable, 1), entry(kKindNormal, kPlaceTable, 1)});
    state.cards[0].extraGold = scoring::kExtraGoldCoins;
    state.cards[1].extraScore = 30;
    EXPECT_EQ(scoring::takeExtraGold(state, 0), 8);
    EXPECT_EQ(scoring::takeExtraGold(state, 0), 0);
    EXPECT_EQ(state.score, 0) << "coins are not points";
    EXPECT_EQ(state.cards[1].extraScore, 30) << "the score slot is left alone";
}

// Coins and jokers: from level 8 on, first attempt only, 1 in 300 each with
// their own winning remainder.
TEST(CardBonus, PlacementRules) {
    struct Case {
        int level, attempt;
        bool places;
    };
    // Levels 7 and 8 are the two sides of the limit. Attempts 0 and 2 show that the attempt has to
    // be exactly 1.
    for (const Case& c : {Case{1, 1, false}, Case{7, 1, false}, Case{8, 1, true}, Case{220, 1, true},
                          Case{8, 2, false}, Case{30, 0, false}}) {
        EXPECT_EQ(scoring::placesBonuses(c.level, c.attempt), c.places) << c.level << " " << c.attempt;
    }
    EXPECT_TRUE(scoring::drawsExtraGold(150));
    EXPECT_TRUE(scoring::drawsExtraGold(450));
    EXPECT_FALSE(scoring::drawsExtraGold(200));
    EXPECT_TRUE(scoring::drawsJokerBonus(200));
    // A draw near the top of the 31-bit range: 2147483600 mod 300 is 200, so the sum comes to
    // 2147483600 again, with the joker's winning remainder.
    EXPECT_TRUE(scoring::drawsJokerBonus(2147483600L - (2147483600L % 300) + 200));
    EXPECT_FALSE(scoring::drawsJokerBonus(150));
    int hits = 0;
    // Each true adds 1. The 3000 consecutive draws hold ten full runs of 300 with one hit each.
    for (long r = 0; r < 3000; ++r) hits += scoring::drawsExtraGold(r);
    EXPECT_EQ(hits, 10);

    // A face-down table card may carry a joker, unlike the perfect bonus above, which needs a
    // face-up one.
    EXPECT_TRUE(scoring::canCarryJokerBonus(entry(kKindNormal, kPlaceTable, 0)));
    EXPECT_FALSE(scoring::canCarryJokerBonus(entry(kKindNormal, kPlaceStock, 0)));
    EXPECT_FALSE(scoring::canCarryJokerBonus(entry(kKindLock, kPlaceTable, 0)));
}

// Six cards in the piles: groups by depth from each pile's top, 60 points.
TEST(CardBonus, PileBonusGroupsByDepthFromTheTop) {
    // The slots of entries 2 and 3 are out of entry order on purpose, so depth has to come from
    // the slot and not from the index.
    const StageState state = stateOf({
        entry(kKindNormal, kPlaceRemoved, 1),
        entry(kKindNormal, kPlaceStock, 0, 0),  // 1: stock bottom
        entry(kKindNormal, kPlaceStock, 0, 2),  // 2: stock top
        entry(kKindNormal, kPlaceStock, 0, 1),  // 3
        entry(kKindNormal, kPlaceOpen, 1, 0),   // 4: open bottom
        entry(kKindNormal, kPlaceOpen, 1, 1),   // 5: open top
        entry(kKindNormal, kPlaceOpen2, 1, 0),  // 6: only card of the second pile
        entry(kKindNormal, kPlaceTable, 1),
    });
    const auto groups = scoring::pileBonusGroups(state);
    ASSERT_EQ(groups.size(), 3u);
    // The tops are stock slot 2, open slot 1 and the single card of the second pile. One level
    // down only stock and open still have a card, and at depth two only the stock.
    EXPECT_EQ(groups[0], (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(groups[1], (std::vector<int>{3, 4}));
    EXPECT_EQ(groups[2], (std::vector<int>{1}));
    size_t cards = 0;
    for (const auto& g : groups) cards += g.size();
    EXPECT_EQ(static_cast<int>(cards) * scoring::kPileBonusPoints, 60);

    EXPECT_TRUE(scoring::pileBonusGroups(stateOf({entry(kKindNormal, kPlaceTable, 1)})).empty());
}
