#include "table/rules/ComTitle.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::code;
using testing::inPile;
using testing::onTable;
using testing::stateOf;

TEST(CardCode, SuitRankAndColour) {
    struct Case {
        int code, suit, rank, colour;
    } cases[] = {
        {1, 1, 1, 0}, {13, 1, 13, 0}, {14, 2, 1, 1}, {26, 2, 13, 1},
        {27, 3, 1, 0}, {39, 3, 13, 0}, {40, 4, 1, 1}, {52, 4, 13, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(suitOf(c.code), c.suit) << c.code;
        EXPECT_EQ(rankOf(c.code), c.rank) << c.code;
        EXPECT_EQ(colourOf(c.code), c.colour) << c.code;
    }
    EXPECT_EQ(suitOf(kJoker), 0);
    EXPECT_EQ(rankOf(kJoker), 0);
    EXPECT_EQ(rankOf(kNoCard), 0);
}

TEST(CompareTitle, EveryKind) {
    struct Case {
        int a, b, combo;
        ComTitle expected;
    } cases[] = {
        {code(5, 1), code(6, 1), 0, kComNone},          // ranks differ
        {code(13, 2), code(12, 2), 0, kComNone},
        {code(13, 2), code(13, 1), 0, kComMixed},       // king of hearts, king of spades
        {code(13, 3), code(13, 4), 0, kComMixed},
        {code(7, 1), code(7, 3), 0, kComBlack},
        {code(13, 2), code(13, 4), 0, kComRed},         // king of hearts, king of diamonds
        {kJoker, code(3, 1), 5, kComJokerBlack},        // the colour of the card decides
        {code(3, 3), kJoker, 5, kComJokerBlack},
        {kJoker, code(3, 2), -5, kComJokerRed},
        {code(3, 4), kJoker, -5, kComJokerRed},
        {kJoker, kJoker, 2, kComJokerRed},              // two jokers follow the streak
        {kJoker, kJoker, 0, kComJokerBlack},
        {kJoker, kJoker, -1, kComJokerBlack},
        {code(9, 1), code(9, 1), 0, kComPerfectSpade},  // identical cards beat colour pairs
        {code(9, 2), code(9, 2), 0, kComPerfectHeart},
        {code(1, 3), code(1, 3), 0, kComPerfectClub},
        {code(13, 4), code(13, 4), 0, kComPerfectDiamond},
        {0, 13, 0, kComNone},                           // no card never matches
        {54, 2, 0, kComNone},
        {-12, 1, 0, kComNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareTitle(c.a, c.b, c.combo), c.expected) << c.a << " vs " << c.b << " combo " << c.combo;
}

TEST(ClassifyPick, SlotsJokersAndPairs) {
    // 0 spade slot, 1 five of spades, 2 five of hearts, 3 spade key, 4 joker
    // on the open pile, 5 joker on the second pile, 6 bandaged five of spades.
    StageState s = stateOf({
        onTable(kKindSpadeSlot, 0, 100, 300),
        onTable(kKindNormal, code(5, 1), 300, 300),
        onTable(kKindNormal, code(5, 2), 500, 300),
        onTable(kKindKey, code(5, 1), 700, 300),
        inPile(kPlaceOpen, kJoker, 0),
        inPile(kPlaceOpen2, kJoker, 0),
        onTable(kKindBandaged, code(5, 1), 900, 300),
    });
    struct Case {
        int first, second;
        PickOutcome::Action action;
        ComTitle title;
    } cases[] = {
        {0, 1, PickOutcome::TransformSlotFirst, kComNone},
        {1, 0, PickOutcome::TransformCardFirst, kComNone},
        {0, 2, PickOutcome::NoMatch, kComNone},  // wrong suit
        {0, 3, PickOutcome::NoMatch, kComNone},  // a key card of the suit is refused
        {6, 0, PickOutcome::NoMatch, kComNone},  // so is a bandaged one
        {0, 4, PickOutcome::NoMatch, kComNone},  // jokers do not go into slots
        {1, 2, PickOutcome::Match, kComMixed},
        {1, 3, PickOutcome::Match, kComPerfectSpade},
        {4, 2, PickOutcome::Match, kComJokerRed}, // joker with a table card
        {4, 5, PickOutcome::NoMatch, kComNone},  // two jokers off the table never pair
    };
    for (const Case& c : cases) {
        const PickOutcome out = classifyPick(s, c.first, c.second);
        EXPECT_EQ(out.action, c.action) << c.first << " then " << c.second;
        EXPECT_EQ(out.title, c.title) << c.first << " then " << c.second;
    }
}

TEST(ClassifyPick, TwoOpenPileCardsPair) {
    StageState s = stateOf({inPile(kPlaceOpen, code(4, 1), 0), inPile(kPlaceOpen2, code(4, 3), 0)});
    const PickOutcome out = classifyPick(s, 0, 1);
    EXPECT_EQ(out.action, PickOutcome::Match);
    EXPECT_EQ(out.title, kComBlack);
}

} // namespace
} // namespace rules
