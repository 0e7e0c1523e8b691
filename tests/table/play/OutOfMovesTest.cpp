// When the table runs out of moves and what its panel then offers: the
// decisions as a table, and stuck tables played through the panel's buttons
// (coins, the rewarded video, closing).

#include "PlayFixture.h"

#include "app/common/Settings.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "results/ClearLayer.h"
#include "table/play/LimitAdsLayer.h"
#include "table/play/OutOfMovesLayer.h"
#include "table/rules/Boosters.h"
#include "tests/table/rules/StateBuilder.h"

using namespace engine;
using rules::testing::code;
using rules::testing::inPile;
using rules::testing::onTable;
using rules::testing::stateOf;

// Checks the out-of-moves rules on hand-built states first, then the panel on played tables. The
// rule functions say whether the panel opens and how many open-pile cards it is told of; that
// number picks the offer, and the offer sets the price. The table tests reach the panel either by
// getting stuck or by opening it directly, wait for its timeline, and then press its buttons.
// Frame counts matter there, because a press during the entrance has no effect.
TEST(OutOfMovesDecisions, WhenThePanelOpensAndWhatItOffers) {
    // A table card with no pair, and piles as each case has them.
    auto table = [](int stock, int open, int passes, bool hasMove) {
        std::vector<rules::CardEntry> cards{onTable(kKindNormal, code(13, 1), 0, 0)};
        for (int i = 0; i < stock; ++i) cards.push_back(inPile(rules::kPlaceStock, code(2, 2), i, 0));
        for (int i = 0; i < open; ++i) cards.push_back(inPile(rules::kPlaceOpen, code(3, 2), i));
        rules::StageState s = stateOf(cards);
        s.passesLeft = passes;
        // Set by hand and not worked out from the cards, so the first case can claim a pair
        // although none was built.
        s.hasMove = hasMove;
        return s;
    };
    struct Case {
        const char* what;
        rules::StageState state;
        // The two answers differ in one case: with a redeal left but no open cards, the panel
        // opens after a match and stays shut after a stock tap.
        bool afterMatch, afterTap; // the panel opens after a match, after a stock tap
        int openCards;             // with this argument
    } cases[] = {
        {"a pair is left", table(0, 6, 0, true), false, false, 0},
        {"the stock still holds cards", table(3, 6, 0, false), false, false, 0},
        {"a redeal is left for the open piles", table(0, 6, 1, false), false, false, 0},
        {"a redeal left but nothing to redeal", table(0, 0, 1, false), true, false, 0},
        {"no redeal, empty stock, six open", table(0, 6, 0, false), true, true, 6},
        {"no redeal, empty stock, four open", table(0, 4, 0, false), true, true, 4},
    };
    for (const Case& c : cases) {
        const rules::MatchEnd end = rules::testMatchEnd(c.state);
        EXPECT_FALSE(end.won) << c.what;
        EXPECT_EQ(end.outOfMoves, c.afterMatch) << c.what;
        // The number of open cards is compared only when the panel would open; the 0 in the other
        // rows is a filler.
        if (end.outOfMoves) {
            EXPECT_EQ(end.openCards, c.openCards) << c.what;
        }
        EXPECT_EQ(rules::outOfMovesAfterTurn(c.state), c.afterTap) << c.what;
    }
    EXPECT_TRUE(rules::testMatchEnd(stateOf({inPile(rules::kPlaceStock, code(1, 1), 0, 0)})).won)
        << "a cleared table wins, whatever is left in the piles";

    // The offer changes at five open cards: 4 still gives the offer without a shuffle for 10,
    // while 5 gives the shuffle for 9.
    struct Offer {
        int openCards;
        bool shuffle;
        int price;
    } offers[] = {{0, false, 10}, {4, false, 10}, {5, true, 9}, {30, true, 9}};
    for (const Offer& o : offers) {
        EXPECT_EQ(OutOfMovesLayer::offersShuffle(o.openCards), o.shuffle) << o.openCards;
        EXPECT_EQ(OutOfMovesLayer::offerPrice(o.shuffle), o.price) << o.openCards;
    }
    // The warning comes for up to four table cards and only if it has not been shown: 4 warns, 5
    // does not, and 4 with the warning already shown closes at once.
    struct Close {
        int tableCards;
        bool warningShown, warns;
    } closes[] = {{1, false, true}, {4, false, true}, {4, true, false}, {5, false, false}, {30, false, false}};
    for (const Close& c : closes)
        EXPECT_EQ(OutOfMovesLayer::closeWarnsFirst(c.tableCards, c.warningShown), c.warns) << c.tableCards;
}

namespace {

class OutOfMovesTest : public PlayTest {
protected:
    // The panel of `table` after its 2 s wait and opening frames.
    OutOfMovesLayer* opened(GameLayer* table) {
        OutOfMovesLayer* panel = table->getOutOfMovesLayer();
        EXPECT_EQ(table->getCharacterState(), 2);
        EXPECT_TRUE(panel->getTouchCatch()->isEnabled());
        // 120 frames are the 2 s wait at 60 frames a second; the opening follows, with one frame
        // more to be past its end.
        frames(2 * 60 + OutOfMovesLayer::kOpenEndFrame + 1);
        EXPECT_EQ(panel->getTimeline()->getCurrentFrame(), OutOfMovesLayer::kOpenEndFrame);
        EXPECT_TRUE(panel->getPlayOnButton()->isVisibleInTree());
        return panel;
    }
};

} // namespace

TEST_F(OutOfMovesTest, CoinsBuyTheOfferOnceThePanelIsIn) {
    // A stuck table with its stock turned out onto the open piles (a shuffle
    // is offered), and a table whose panel opens with 2 open-pile cards (a
    // joker).
    for (bool manyOpen : {true, false}) {
        SCOPED_TRACE(manyOpen ? "shuffle offer" : "joker offer");
        GameLayer* table = manyOpen ? stuckTable() : dealt(10);
        ASSERT_NE(table, nullptr);
        if (manyOpen) {
            // More than four open cards are needed, or the panel would not offer the shuffle this
            // round is about.
            ASSERT_GT(rules::openPileCards(table->getState()), 4);
        } else {
            // Opened directly on a table that is not stuck; 2 lies below the shuffle's limit of
            // five, so the joker is offered.
            table->showOutOfMOves(2);
        }
        OutOfMovesLayer* panel = table->getOutOfMovesLayer();
        setDefaultInt("gold", 100);

        // During the entrance the offer does not act.
        auto frameAt = [&] { return panel->getTimeline()->getCurrentFrame(); };
        // Steps to about frame 20 of the timeline, and gives up after 300 frames if it never
        // moves.
        for (int wait = 0; wait < 300 && frameAt() < 20; ++wait) frames(1);
        // Makes sure the press really comes too early, with two frames to spare; otherwise the
        // refusal below would prove nothing.
        ASSERT_LT(frameAt(), OutOfMovesLayer::kOfferReadyFrame - 2);
        press(panel->getPlayOnButton());
        EXPECT_TRUE(table->isOutOfMovesShown());
        EXPECT_EQ(getDefaultInt("gold"), 100);
        frames(OutOfMovesLayer::kOpenEndFrame);

        EXPECT_EQ(panel->isShuffleOffer(), manyOpen);
        const rules::StageState before = table->getState();
        press(panel->getPlayOnButton());
        EXPECT_FALSE(table->isOutOfMovesShown());
        EXPECT_FALSE(panel->getTouchCatch()->isEnabled());
        // The shuffle costs 9 and the joker 10, so 100 coins become 91 or 90.
        EXPECT_EQ(getDefaultInt("gold"), manyOpen ? 91 : 90);
        ASSERT_TRUE(settle(table));
        if (manyOpen) {
            EXPECT_EQ(table->getHistorySize(), 0u) << "shuffled";
            EXPECT_EQ(rules::openPileCards(table->getState()), 0);
        } else {
            EXPECT_EQ(table->getState().cards.size(), before.cards.size() + 1) << "a joker came";
            // The joker is appended, so the indices of the cards already there stay valid.
            EXPECT_EQ(table->getState().cards.back().card, rules::kJoker);
        }
        // Whatever was bought has to let play go on, by a pair on the table or a card in the
        // stock.
        EXPECT_TRUE(table->getState().hasMove || table->getState().count(rules::kPlaceStock) > 0);
    }
}

TEST_F(OutOfMovesTest, ClosingWarnsWhenNearlyClearedThenEndsTheLevel) {
    // A level played by its hints down to its last four table cards, and
    // the panel opened there.
    GameLayer* table = dealt(5);
    // Four is the most table cards for which closing still warns. A move may take two cards at
    // once, so fewer can be left, and the real number is read afterwards.
    for (int move = 0; move < 300 && table->getState().count(rules::kPlaceTable) > 4; ++move) ASSERT_TRUE(playHint(table));
    const int left = table->getState().count(rules::kPlaceTable);
    ASSERT_GT(left, 0);
    table->showOutOfMOves(rules::openPileCards(table->getState()));
    OutOfMovesLayer* panel = opened(table);

    press(panel->getCloseButton());
    EXPECT_TRUE(table->isOutOfMovesShown()) << "the level goes on";
    // The first close plays the timeline on from the end of the opening to the end of the warning,
    // so only that stretch is waited for.
    frames(OutOfMovesLayer::kWarningEndFrame - OutOfMovesLayer::kOpenEndFrame + 1);
    EXPECT_TRUE(panel->isWarningShown());
    char expected[128];
    // Built from the same text entry with the number of cards left, so the test follows a change
    // of wording but fails on a wrong count.
    std::snprintf(expected, sizeof expected, getTextStringByIdx(98), left);
    EXPECT_EQ(panel->getTipsText()->getString(), expected);
    ASSERT_FALSE(table->getClearLayer()->isShown());

    // The warning has been shown by now, so this second close ends the level, and the results
    // appear as a loss.
    press(panel->getCloseButton());
    EXPECT_FALSE(table->isOutOfMovesShown());
    frames(31);
    EXPECT_TRUE(table->getClearLayer()->isShown());
    EXPECT_FALSE(table->getClearLayer()->isWon());
}

TEST_F(OutOfMovesTest, AWatchedVideoGivesThreeHelpfulCards) {
    GameLayer* table = stuckTable();
    ASSERT_NE(table, nullptr);
    OutOfMovesLayer* panel = opened(table);

    // No video: the notice, which OK closes.
    notifyVideoStatus(0);
    press(panel->getFreeCardsButton());
    ASSERT_TRUE(table->isLimitAdsShown());
    EXPECT_FALSE(table->isWaitingVideoCards());
    frames(LimitAdsLayer::kOpenEndFrame + 1);
    press(table->getLimitAdsLayer()->getOkButton());
    frames(21);
    EXPECT_FALSE(table->isLimitAdsShown());
    // The notice is gone once closed, so its pointer must be fetched anew after each opening and
    // not kept.
    EXPECT_EQ(table->getLimitAdsLayer(), nullptr);
    EXPECT_TRUE(table->isOutOfMovesShown()) << "the panel stays";

    notifyVideoStatus(1);
    // Drops the host calls recorded so far, so that the list below holds just the request made by
    // this press.
    host.take();
    press(panel->getFreeCardsButton());
    EXPECT_TRUE(table->isWaitingVideoCards());
    EXPECT_EQ(host.calls().codes, (std::vector<int>{8}));
    frames(10);
    EXPECT_TRUE(table->isOutOfMovesShown()) << "nothing before the video is watched";

    // Copied before the reward, which changes the table's cards.
    const rules::StageState before = table->getState();
    notifyVideoWatched();
    frames(1);
    EXPECT_FALSE(table->isOutOfMovesShown());
    EXPECT_FALSE(table->isWaitingVideoCards());
    // The flag is cleared on payout; left set, the same video could pay again.
    EXPECT_FALSE(isVideoWatched()) << "the video was paid out";
    frames(31);
    const rules::StageState& s = table->getState();
    ASSERT_EQ(s.cards.size(), before.cards.size() + 3);
    // The table got stuck with an empty stock, so the stock now holds exactly the three new cards.
    EXPECT_EQ(s.count(rules::kPlaceStock), 3);
    // The history is emptied, so no undo can reach back past the new cards.
    EXPECT_EQ(table->getHistorySize(), 0u);
    EXPECT_FLOAT_EQ(table->getTipDelay(), 4.0f);
    ASSERT_TRUE(settle(table));
    expectAtRest(table);
}
