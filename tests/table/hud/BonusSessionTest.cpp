// Scripted sessions through touches: pairs score by kind and streak, a
// perfect pair plants a bonus that a later match collects, and clearing the
// table cashes in the piles.

#include "tests/table/TableFixture.h"

#include "table/hud/GameUILayer.h"
#include "table/rules/ComTitle.h"
#include "table/scoring/CardBonus.h"
#include "table/scoring/PairScore.h"

#include <algorithm>

using namespace engine;

namespace {

class BonusSession : public TableTest {
protected:
    // One move by the table's own hint: the hinted pair, else a stock tap or
    // a re-deal; then the table comes to rest, unless the move cleared it.
    // False when no move is left.
    bool playHint(GameLayer* table) {
        const rules::StageState& s = table->getState();
        if (s.hasMove) {
            const int a = s.hintA, b = s.hintB;
            pick(table, a);
            pick(table, b);
        } else if (s.count(rules::kPlaceStock) > 0 || (s.passesLeft > 0 && rules::openPileCards(s) > 0)) {
            touch(table->getStockPos());
        } else {
            return false;
        }
        frames(1);
        return !table->isInPlay() || settle(table);
    }
};

} // namespace

// Every match adds what its kind and the streak give plus the bonuses its
// cards carry; a perfect pair's +10 lands on a face-up card and is paid when
// that card is matched; the HUD's number catches up once the flights land.
TEST_F(BonusSession, PerfectBonusIsPlantedAndCollectedByALaterMatch) {
    GameLayer* table = open(23); // a doubled deck: identical cards meet
    frames(60);
    ASSERT_TRUE(settle(table));
    GameUILayer* hud = table->getUILayer();

    int perfectPairs = 0, collected = 0;
    for (int move = 0; move < 600 && table->isInPlay(); ++move) {
        const rules::StageState before = table->getState();
        int a = -1, b = -1;
        if (before.hasMove) {
            a = before.hintA;
            b = before.hintB;
        }
        const rules::ComTitle kind = a >= 0 ? rules::compareTitle(before.cards[a].card, before.cards[b].card, before.combo)
                                     : rules::kComNone;
        int bonus = 0;
        for (int i : {a, b})
            if (i >= 0 && table->getExtraScoreLabel(i)) bonus += before.cards[i].extraScore;
        ASSERT_TRUE(playHint(table)) << "move " << move;
        const rules::StageState& after = table->getState();
        if (a < 0 || after.cards[a].place == before.cards[a].place) continue; // a stock move or a transform

        const scoring::PairScore pair = scoring::scorePair(kind, before.combo);
        EXPECT_EQ(after.score - before.score, pair.points + bonus) << "move " << move;
        EXPECT_EQ(after.combo, pair.combo) << "move " << move;
        if (bonus > 0) {
            ++collected;
            EXPECT_EQ(table->getExtraScoreLabel(a), nullptr);
            EXPECT_EQ(table->getExtraScoreLabel(b), nullptr);
        }
        if (!rules::isPerfectPair(kind)) continue;
        ++perfectPairs;
        // The "/10" lands 2.75 s after the match on a face-up normal card.
        const bool landing = !scoring::perfectBonusCandidates(after).empty();
        const rules::StageState matched = after;
        frames(3 * 60);
        std::vector<int> carrying;
        for (size_t i = 0; i < after.cards.size(); ++i)
            if (after.cards[i].extraScore > matched.cards[i].extraScore) carrying.push_back(int(i));
        ASSERT_EQ(carrying.size(), landing ? 1u : 0u) << "move " << move;
        if (!landing) continue;
        const int t = carrying[0];
        ASSERT_NE(table->getExtraScoreLabel(t), nullptr);
        char expected[16];
        std::snprintf(expected, sizeof expected, "/%d", after.cards[t].extraScore);
        EXPECT_EQ(table->getExtraScoreLabel(t)->getString(), expected);
    }
    EXPECT_GE(perfectPairs, 1);
    EXPECT_GE(collected, 1);

    frames(4 * 60);
    EXPECT_EQ(hud->getShownScore(), table->getState().score) << "every popup and flight has landed";
}

// Clearing the table: each card left in the stock and the open piles adds 10
// before the result screen is asked for.
TEST_F(BonusSession, ClearingTheTableCashesInThePiles) {
    GameLayer* table = open(1);
    frames(60);
    ASSERT_TRUE(settle(table));
    for (int move = 0; move < 200 && table->isInPlay(); ++move) ASSERT_TRUE(playHint(table));
    ASSERT_FALSE(table->isInPlay()) << "level 1 is cleared by its hints";

    const rules::StageState& s = table->getState();
    const int left = s.count(rules::kPlaceStock) + rules::openPileCards(s);
    ASSERT_GT(left, 0);
    const int before = s.score;
    const size_t groups = scoring::pileBonusGroups(s).size();

    frames(100); // the first group leaves 1.8 s after the last match
    EXPECT_EQ(table->getState().score, before);
    frames(8 + int(groups) * 3);
    EXPECT_EQ(table->getState().score, before + 10 * left);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "game end"), 0) << "1.2 s after the last group";
    frames(75);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "game end"), 1);
    frames(4 * 60);
    EXPECT_EQ(table->getUILayer()->getShownScore(), before + 10 * left);
}
