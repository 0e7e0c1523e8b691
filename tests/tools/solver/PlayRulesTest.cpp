#include "tools/solver/PlayRules.h"

#include "Tables.h"

#include <gtest/gtest.h>

namespace {

using namespace solvertest;
using rules::StageState;

TEST(PlayRules, RefusedStepsChangeNothing) {
    // 0 five of spades, 1 five of hearts (free), 2 nine of clubs under 3,
    // 3 king of diamonds; an empty stock, no pass.
    const TableDeal d = dealOf({table(code(5, 1), 100), table(code(5, 2), 300), table(code(9, 3), 500),
                                table(code(13, 4), 520)},
                               {}, {5, 10, 15});
    const PlayRules play(d);
    for (const Step& step : {Step::picks(0, 0), Step::picks(0, 2), Step::picks(0, 3), Step::picks(0, 9), Step::stock()}) {
        StageState s = d.state;
        EXPECT_EQ(play.apply(s, step), StepEnd::Illegal) << step.first << "," << step.second;
        EXPECT_EQ(s, d.state);
    }
}

TEST(PlayRules, PairsSlotsClearingAndThePileBonus) {
    // 0 heart slot, 1 seven of hearts, 2 seven of spades; the stock holds a
    // four of clubs that stays there.
    const TableDeal d = dealOf({table(0, 100, 300, kKindHeartSlot), table(code(7, 2), 300), table(code(7, 1), 500)},
                               {code(4, 3)}, {5, 10, 20});
    const PlayRules play(d);
    StageState s = d.state;
    ASSERT_EQ(play.apply(s, Step::picks(1, 0)), StepEnd::Played) << "the seven goes into the slot, card first";
    EXPECT_EQ(s.cards[0].kind, kKindNormal);
    EXPECT_EQ(s.cards[0].card, code(7, 2));
    EXPECT_EQ(s.cards[1].place, rules::kPlaceOutOfPlay);
    ASSERT_EQ(play.apply(s, Step::picks(2, 0)), StepEnd::Cleared);
    EXPECT_EQ(s.score, 5);
    EXPECT_EQ(PlayRules::finalScore(s), 15) << "10 for the card left in the stock";
    EXPECT_EQ(play.starsFor(15), 2);
}

TEST(PlayRules, TheOutOfMovesPanelEndsPlay) {
    struct Case {
        const char* name;
        std::vector<int> stock;
        int passes;
        std::vector<Step> steps;
        StepEnd last;
    } cases[] = {
        // the last stock card brings no pair and no pass is left
        {"tap", {code(2, 3)}, 0, {Step::stock()}, StepEnd::OutOfMoves},
        // the same with a pass left: the piles can still be re-dealt
        {"tap with a pass", {code(2, 3)}, 1, {Step::stock()}, StepEnd::Played},
        {"re-deal", {code(2, 3)}, 1, {Step::stock(), Step::stock()}, StepEnd::Played},
        // a pair that leaves no pair, with the stock already empty
        {"match", {}, 0, {Step::picks(0, 1)}, StepEnd::OutOfMoves},
    };
    for (const Case& c : cases) {
        // 0, 1 fives on the table, 2 an unmatched nine
        const TableDeal d = dealOf({table(code(5, 1), 100), table(code(5, 3), 300), table(code(9, 1), 500)}, c.stock,
                                   {5, 10, 15}, c.passes);
        const PlayRules play(d);
        StageState s = d.state;
        if (c.steps.front().kind == Step::Stock) play.apply(s, Step::picks(0, 1));
        StepEnd end = StepEnd::Played;
        for (const Step& step : c.steps) end = play.apply(s, step);
        EXPECT_EQ(end, c.last) << c.name;
    }
}

TEST(PlayRules, DriverCommands) {
    EXPECT_EQ(driverCommands(Step::picks(3, 12)), (std::vector<std::string>{"pick 3", "pick 12", "settle"}));
    EXPECT_EQ(driverCommands(Step::stock()), (std::vector<std::string>{"stock", "settle"}));
}

} // namespace
