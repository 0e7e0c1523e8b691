// Undo on a headless table: every kind of move comes back exactly (places,
// score, combo, bonus slots, hint) with the models at rest, several undos
// walk back in order, and each is paid with a booster or coins.

#include "PlayFixture.h"

#include "app/common/Settings.h"
#include "engine/core/NotificationCenter.h"
#include "table/hud/GameUILayer.h"
#include "table/rules/Undo.h"

#include <algorithm>
#include <map>
#include <set>

using namespace engine;

namespace {

// The tests start with a million coins, so a 20-coin undo goes through unless a test lowers the
// balance itself.
class UndoTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        setDefaultInt("gold", 1'000'000);
    }
};

// These texts are also the keys of the tally in EveryMoveComesBackExactly, which looks up "stock
// tap" and "match" by literal. Changing one here makes that lookup yield a fresh zero and fail.
const char* stepName(rules::UndoStep step) {
    switch (step) {
    case rules::UndoStep::StockTap: return "stock tap";
    case rules::UndoStep::Redeal: return "redeal";
    case rules::UndoStep::Match: return "match";
    case rules::UndoStep::JokerBooster: return "joker booster";
    case rules::UndoStep::Other: return "other";
    }
    return "?";
}

} // namespace

// On level 3 (jokers) and the first levels with locks, rive cards,
// bandages, moss and suit slots: every move made by the hint is undone, the
// state must be the one before it, and the move is then made again.
TEST_F(UndoTest, EveryMoveComesBackExactly) {
    std::map<std::string, int> undone;
    int jokerPairs = 0, transforms = 0;
    std::set<int> levels{3};
    // One level is sought per group of kinds. A result of 0 means that no level has them and is
    // skipped, and the set keeps a level that serves two groups from being played twice.
    for (std::initializer_list<int> kinds :
         {std::initializer_list<int>{kKindLock, kKindRedLock}, {kKindRive}, {kKindBandaged}, {kKindMossed},
          {kKindSpadeSlot, kKindHeartSlot, kKindClubSlot, kKindDiamondSlot}})
        if (const int level = firstLevelWith(kinds)) levels.insert(level);
    for (int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameLayer* table = dealt(level, level == 86); // jokers meet bandaged cards
        for (int move = 0; move < 40 && table->isInPlay(); ++move) {
            // A copy, not a reference, because the table changes underneath and this is what the
            // undo is measured against.
            const rules::StageState before = table->getState();
            const size_t models = before.cards.size();
            const size_t depth = table->getHistorySize();
            // Leaves the level when no hinted move could be made or when the move ended play, so
            // undo is tried only on a table still in play.
            if (!playHint(table) || !table->isInPlay()) break;
            // A move that did not add exactly one history entry stays played but is not undone,
            // since one backStep would not lead back to the copied state.
            if (table->getHistorySize() != depth + 1) continue;
            const rules::StageState after = table->getState();
            // The argument order matters: the present state comes first, then the state the undo
            // would return to.
            const rules::UndoStep step = rules::classifyUndo(after, before);
            ++undone[stepName(step)];
            for (int i : {before.hintA, before.hintB}) {
                if (!before.hasMove || i < 0) continue;
                // A joker pair sends its table card back onto the stock.
                jokerPairs += before.cards[i].place == rules::kPlaceTable && after.cards[i].place == rules::kPlaceStock;
            }
            // Filling a suit slot is classed as a match too. What tells it apart is that the
            // number of entries out of play grows.
            transforms += after.count(rules::kPlaceOutOfPlay) > before.count(rules::kPlaceOutOfPlay) &&
                          step == rules::UndoStep::Match;

            table->backStep(20);
            ASSERT_TRUE(settle(table)) << "move " << move;
            ASSERT_EQ(table->getState(), before) << stepName(step) << " at move " << move;
            EXPECT_EQ(table->getHistorySize(), depth);
            // The old entry count is the first index past the restored list, which is where a card
            // added by the move would have had its model.
            EXPECT_EQ(table->getCardModel(static_cast<int>(models)), nullptr) << "no model beyond the entries";
            expectAtRest(table);
            for (size_t i = 0; i < before.cards.size(); ++i) {
                if (before.cards[i].place != rules::kPlaceTable) continue;
                EXPECT_EQ(table->getExtraScoreLabel(int(i)) != nullptr, before.cards[i].extraScore > 0) << i;
            }
            // A fatal assertion inside a called helper leaves only that helper, so the loop has to
            // ask for it and stop here.
            if (::testing::Test::HasFatalFailure()) return;
            // Besides showing that the restored table can be played, this moves the level forward.
            // Without it each round would start from the same state and undo the same move.
            ASSERT_TRUE(playHint(table)) << "the move again";
        }
    }

    // The stock turned out and dealt again, on a level with a redeal.
    GameLayer* table = nullptr;
    // Deals level after level until one has a redeal left. The search may also end at level 40
    // without success, which the assertion on passesLeft below catches.
    for (int level = 5; level <= 40 && (!table || table->getState().passesLeft < 1); ++level) table = dealt(level);
    // The stock must be empty first: the same touch turns cards while some are left and deals
    // again only afterwards.
    while (table->getState().count(rules::kPlaceStock) > 0) {
        touch(table->getStockPos());
        ASSERT_TRUE(settle(table));
    }
    ASSERT_GT(table->getState().passesLeft, 0);
    const rules::StageState turned = table->getState();
    touch(table->getStockPos());
    ASSERT_TRUE(settle(table));
    ASSERT_EQ(rules::classifyUndo(table->getState(), turned), rules::UndoStep::Redeal);
    table->backStep(20);
    ASSERT_TRUE(settle(table));
    EXPECT_EQ(table->getState(), turned);
    expectAtRest(table);

    // These totals keep the test from passing without having met the cases it is about. A step
    // that never occurred reads as 0 from the map.
    EXPECT_GT(undone["stock tap"], 0);
    EXPECT_GT(undone["match"], 0);
    EXPECT_GT(jokerPairs, 0);
    EXPECT_GT(transforms, 0);
}

// A joker from the booster meets a face-up bandaged card: the bandage comes
// off and a copy of the card goes onto the stock. Undone, the copy and its
// model are gone and the bandage is back.
TEST_F(UndoTest, BandagedCopyComesBack) {
    const int level = firstLevelWith({kKindBandaged});
    ASSERT_GT(level, 0);
    GameLayer* table = dealt(level);
    // Reads the state afresh at each call and gives the lowest matching index, or -1 while no
    // bandaged card lies face up.
    auto bandagedCard = [&] {
        const rules::StageState& s = table->getState();
        for (int i = 0; i < static_cast<int>(s.cards.size()); ++i)
            if (s.cards[i].place == rules::kPlaceTable && s.cards[i].kind == kKindBandaged && s.cards[i].faceUp == 1)
                return i;
        return -1;
    };
    for (int move = 0; move < 100 && bandagedCard() < 0; ++move) ASSERT_TRUE(playHint(table));
    const int bandaged = bandagedCard();
    ASSERT_GE(bandaged, 0);
    setDefaultInt("jokerprop", 1);
    table->getUILayer()->showPropNum(GameUILayer::kPropJoker);
    table->addJoker();
    ASSERT_TRUE(settle(table));
    const rules::StageState before = table->getState();
    // The booster puts its joker on top of the open pile, so the top entry is the joker just
    // added.
    const int joker = before.topOf(rules::kPlaceOpen);
    ASSERT_EQ(before.cards[joker].card, rules::kJoker);

    pick(table, joker);
    pick(table, bandaged);
    // The entry list has already grown when the second pick returns. Only the model is looked up
    // after the table has settled.
    ASSERT_EQ(table->getState().cards.size(), before.cards.size() + 1) << "the copy";
    EXPECT_EQ(table->getState().cards[bandaged].kind, kKindNormal);
    ASSERT_TRUE(settle(table));
    // The reference held here keeps the sprite alive after the undo drops it, so its parent can
    // still be queried below.
    RefPtr<Sprite3D> copy = table->getCardModel(static_cast<int>(before.cards.size()));
    ASSERT_NE(copy, nullptr);

    table->backStep(20);
    ASSERT_TRUE(settle(table));
    EXPECT_EQ(table->getState(), before);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(table->getCardModel(static_cast<int>(before.cards.size())), nullptr);
    expectAtRest(table);
}

// On a deck that repeats cards, perfect pairs plant +10 bonuses; a match
// collecting one is undone: the bonus is back on its card with its label.
TEST_F(UndoTest, CollectedBonusComesBack) {
    bool undone = false;
    for (int level = 2, tried = 0; level <= StageData::kLevelCount && tried < 8 && !undone; ++level) {
        GameLayer* table = dealt(level);
        std::multiset<int> codes;
        for (const rules::CardEntry& e : table->getState().cards) codes.insert(e.card);
        // A perfect pair needs two identical codes, so decks without repeats are passed over and
        // do not use up one of the eight tries. Code 0, which suit slots carry, is left out, or
        // two slots would count as a repeat.
        if (std::none_of(codes.begin(), codes.end(), [&](int c) { return c && codes.count(c) > 1; })) continue;
        ++tried;
        SCOPED_TRACE("level " + std::to_string(level));
        for (int move = 0; move < 300 && table->isInPlay() && !undone; ++move) {
            const rules::StageState before = table->getState();
            // Remembers a hinted card that carries a bonus before the move collects it. If both
            // do, hintB wins; at -1 the move collects nothing and is left standing.
            int carrier = -1;
            for (int i : {before.hintA, before.hintB})
                if (before.hasMove && i >= 0 && before.cards[i].extraScore > 0) carrier = i;
            if (!playHint(table) || !table->isInPlay()) break;
            // Waiting before the next round copies the state means that a bonus on its way is not
            // still in flight when that copy is made.
            frames(3 * 60); // a perfect pair's bonus lands
            if (carrier < 0) continue;
            table->backStep(20);
            ASSERT_TRUE(settle(table));
            ASSERT_EQ(table->getState(), before) << "move " << move;
            ASSERT_NE(table->getExtraScoreLabel(carrier), nullptr);
            expectAtRest(table);
            undone = true;
        }
    }
    EXPECT_TRUE(undone);
}

// states[k] is the table before move k, so the undos must meet the copies from last to first.
// Three boosters for eight undos make the payment change over partway.
TEST_F(UndoTest, SeveralUndosWalkBackInOrder) {
    GameLayer* table = dealt(10);
    std::vector<rules::StageState> states;
    for (int move = 0; move < 8; ++move) {
        states.push_back(table->getState());
        ASSERT_TRUE(playHint(table));
    }
    ASSERT_EQ(table->getHistorySize(), states.size());
    setDefaultInt("undoprop", 3);
    table->getUILayer()->showPropNum(GameUILayer::kPropUndo);
    const int gold = getDefaultInt("gold");
    // The decrement sits in the condition because k is unsigned: with eight states it runs from 7
    // to 0 and stops without using a wrapped index.
    for (size_t k = states.size(); k-- > 0;) {
        table->backStep(20);
        ASSERT_TRUE(settle(table));
        ASSERT_EQ(table->getState(), states[k]) << "undo back to before move " << k;
    }
    expectAtRest(table);
    EXPECT_EQ(getDefaultInt("undoprop"), 0) << "boosters pay first";
    // Eight undos less three boosters leave five to pay for, 100 coins in all.
    EXPECT_EQ(getDefaultInt("gold"), gold - 5 * 20) << "then coins, each undo separately";
}

// Walks through the refusals first, an empty history and then a purse one coin short, and ends
// with the exact price. A refusal must leave coins and table as they were.
TEST_F(UndoTest, PaymentAndRefusals) {
    GameLayer* table = dealt(10);
    takeSounds();

    // Right after the deal: nothing to undo, nothing paid.
    table->backStep(20);
    EXPECT_EQ(countOf(takeSounds(), "CantPick"), 1);
    EXPECT_EQ(getDefaultInt("gold"), 1'000'000);

    ASSERT_TRUE(playHint(table));
    const rules::StageState moved = table->getState();
    int shopOpened = 0;
    RefPtr<Node> observer = Node::create();
    // The callback writes to a local variable by reference, so the observer has to be removed
    // before the test returns.
    NotificationCenter::getInstance()->addObserver(observer.get(), "showGoldShop", [&] { ++shopOpened; });
    setDefaultInt("gold", 19);
    takeSounds();
    table->backStep(20);
    EXPECT_EQ(countOf(takeSounds(), "CantPick"), 1) << "too few coins";
    EXPECT_EQ(shopOpened, 1) << "the coin shop opens";
    EXPECT_EQ(table->getState(), moved);
    EXPECT_EQ(getDefaultInt("gold"), 19);
    NotificationCenter::getInstance()->removeAllObservers(observer.get());

    // Exactly the price is enough. Coins and history are read without settling, so both must have
    // changed by the time backStep returns.
    setDefaultInt("gold", 20);
    table->backStep(20);
    EXPECT_EQ(getDefaultInt("gold"), 0);
    EXPECT_EQ(table->getHistorySize(), 0u);
}

// Undoing the joker restores the rules state at once, but the booster count follows only after the
// animation, so the checks come in two stages.
TEST_F(UndoTest, JokerBoosterComesBackAsABooster) {
    GameLayer* table = dealt(10);
    setDefaultInt("jokerprop", 1);
    table->getUILayer()->showPropNum(GameUILayer::kPropJoker);
    const rules::StageState before = table->getState();
    table->addJoker();
    EXPECT_EQ(getDefaultInt("jokerprop"), 0);
    // New entries are appended, so the old entry count is the joker's index.
    const int joker = static_cast<int>(before.cards.size());
    ASSERT_EQ(table->getState().cards.size(), before.cards.size() + 1);
    EXPECT_EQ(table->getState().topOf(rules::kPlaceOpen), joker);
    EXPECT_EQ(table->getState().cards[joker].card, rules::kJoker);
    ASSERT_TRUE(settle(table));
    expectAtRest(table);

    RefPtr<Sprite3D> model = table->getCardModel(joker);
    ASSERT_NE(model, nullptr);
    table->backStep(20);
    EXPECT_EQ(table->getState(), before);
    EXPECT_EQ(getDefaultInt("jokerprop"), 0) << "given back once the joker has flown off";
    frames(60);
    EXPECT_EQ(getDefaultInt("jokerprop"), 1);
    EXPECT_EQ(table->getCardModel(joker), nullptr);
    EXPECT_EQ(model->getParent(), nullptr) << "its model left the table";
    // Getting the booster back does not make the undo free: its 20 coins are still charged.
    EXPECT_EQ(getDefaultInt("gold"), 1'000'000 - 20);
}

// A joker booster taken back while the match before it still animates: the
// undo cuts that match's remaining animations short, and every model still
// ends where its entry lies (a freed rive partner hidden, not left showing).
TEST_F(UndoTest, AnUndoDuringTheLastMatchsAnimationsLeavesEveryCardAtRest) {
    const int level = firstLevelWith({kKindRive});
    ASSERT_GT(level, 0);
    GameLayer* table = dealt(level);
    const rules::StageState& s = table->getState();
    setDefaultInt("jokerprop", 5);
    table->getUILayer()->showPropNum(GameUILayer::kPropJoker);
    for (int move = 0; move < 60 && table->isInPlay(); ++move) {
        ASSERT_TRUE(s.hasMove);
        const int partnersOut = s.count(rules::kPlaceOutOfPlay);
        pick(table, s.hintA);
        pick(table, s.hintB);
        if (s.count(rules::kPlaceOutOfPlay) > partnersOut) {
            table->addJoker();
            table->backStep(20);
            ASSERT_TRUE(settle(table));
            expectAtRest(table);
            for (int i = 0; i < static_cast<int>(s.cards.size()); ++i)
                EXPECT_EQ(table->getCardModel(i)->isVisible(), s.cards[i].place != rules::kPlaceOutOfPlay) << "card " << i;
            return;
        }
        ASSERT_TRUE(settle(table));
    }
    FAIL() << "no match freed a rive partner on level " << level;
}
