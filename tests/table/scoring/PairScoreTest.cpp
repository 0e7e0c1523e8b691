/*
 * Plays pair kinds against a streak and checks the points, the HUD value, the sound and the
 * running score. The streak carries a sign: red pairs count up from zero, black ones down, and a
 * change of colour starts again at 1 or -1. updateScore changes the state, while scorePair works
 * from a kind and a streak alone. The star rating is checked separately against three thresholds.
 */
#include "table/scoring/PairScore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rules;
using scoring::PairScore;

namespace {

struct Step {
    ComTitle kind;
    PairScore expected; // combo after, points, HUD combo, identical
    const char* sound;
};

// The steps run in order on one state, so each expected value builds on the streak the step before
// left.
struct Sequence {
    const char* name;
    int startCombo;
    std::vector<Step> steps;
};

} // namespace

// Sequences of pairs played from a starting streak: every step checks the
// streak, the points, what the HUD is told and the sound, and the score
// adds up along the way.
TEST(PairScore, SequencesOfPairs) {
    // Points are 10 times the length of the new streak, plus 20 for an identical pair: streak 3
    // gives 30 + 20 = 50. A mixed pair pays 5 and sets the streak to 0. The HUD value stays within
    // -2 to 2, and the sound number stops at 7, so a streak of 9 plays combo7.
    const std::vector<Sequence> sequences = {
        {"a mixed pair breaks a red streak of 4, the next red pair starts over",
         4,
         {{kComMixed, {0, 5, 0, false}, "combo0"}, {kComRed, {1, 10, 1, false}, "combo1"}}},
        {"red, red, black: the black pair starts at -1",
         0,
         {{kComRed, {1, 10, 1, false}, "combo1"},
          {kComRed, {2, 20, 2, false}, "combo2"},
          {kComBlack, {-1, 10, -1, false}, "combo1"}}},
        {"a perfect heart pair on a streak of 2 scores 50, the HUD gets 2",
         2,
         {{kComPerfectHeart, {3, 50, 2, true}, "perfect"}}},
        {"black streak grows downwards and is clamped for the HUD",
         0,
         {{kComBlack, {-1, 10, -1, false}, "combo1"},
          {kComJokerBlack, {-2, 20, -2, false}, "combo2"},
          {kComPerfectClub, {-3, 50, -2, true}, "perfect"},
          {kComPerfectSpade, {-4, 60, -2, true}, "perfect"},
          {kComPerfectDiamond, {1, 30, 1, true}, "perfect"}}},
        {"a streak of 9 plays combo7",
         8,
         {{kComRed, {9, 90, 2, false}, "combo7"}, {kComJokerRed, {10, 100, 2, false}, "combo7"}}},
        {"a streak of exactly 7",
         -6,
         {{kComBlack, {-7, 70, -2, false}, "combo7"}}},
    };
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.name);
        StageState state;
        state.combo = seq.startCombo;
        // Starting at 100 instead of 0 shows that points are added to the score and do not replace
        // it.
        state.score = 100;
        int expectedScore = 100;
        for (const Step& step : seq.steps) {
            const PairScore got = scoring::updateScore(state, step.kind);
            EXPECT_EQ(got, step.expected) << "kind " << step.kind;
            expectedScore += step.expected.points;
            EXPECT_EQ(state.combo, step.expected.combo);
            EXPECT_EQ(state.score, expectedScore);
            // The sound is chosen from the streak after the update. Building a std::string needs a
            // non-null name, which holds because every step here is a real match.
            EXPECT_EQ(std::string(scoring::matchSoundName(step.kind, state.combo)), step.sound);
        }
    }
}

// Two jokers take their colour from the streak (a zero streak is black);
// the comparison decides, scoring follows the kind it answers.
TEST(PairScore, TwoJokersByStreakSign) {
    struct Case {
        int combo;
        PairScore expected;
    };
    // A streak of 0 or -2 makes the pair black and moves on to -1 or -3; a streak of 3 makes it
    // red and gives 4, so 40 points. Two jokers do not count as identical, so no 20 is added.
    for (const Case& c : {Case{0, {-1, 10, -1, false}}, Case{3, {4, 40, 2, false}}, Case{-2, {-3, 30, -2, false}}}) {
        SCOPED_TRACE(c.combo);
        const ComTitle k = compareTitle(kJoker, kJoker, c.combo);
        EXPECT_EQ(scoring::scorePair(k, c.combo), c.expected);
    }
}

// The streak has to stay at -3; a mixed pair would have reset it to 0. The sound name is null
// here, so a caller must test it before use.
TEST(PairScore, NoMatchAndUnknownKindsChangeNothing) {
    for (int k : {0, 10, -1}) {
        StageState state;
        state.combo = -3;
        state.score = 40;
        const PairScore got = scoring::updateScore(state, static_cast<ComTitle>(k));
        EXPECT_EQ(got.points, 0);
        EXPECT_EQ(state.combo, -3);
        EXPECT_EQ(state.score, 40);
        EXPECT_EQ(scoring::matchSoundName(static_cast<ComTitle>(k), -3), nullptr);
    }
}

TEST(PairScore, StarRating) {
    const std::array<int, 3> t{100, 200, 300};
    struct Case {
        int score, stars;
    };
    // Thresholds are inclusive: 199 still gives one star, 200 gives two.
    for (const Case& c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{199, 1}, Case{200, 2}, Case{299, 2},
                          Case{300, 3}, Case{5000, 3}}) {
        EXPECT_EQ(scoring::starsFor(c.score, t), c.stars) << c.score;
    }
    // Equal thresholds: reaching them gives three stars at once.
    EXPECT_EQ(scoring::starsFor(150, {150, 150, 150}), 3);
}
