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

using namespace engine;

namespace {

class UndoTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        setDefaultInt("gold", 1'000'000);
    }
};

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

// On levels with jokers (3), locks (16), rive cards (46), bandages (86),
// moss (106), suit slots (145) and a doubled deck (23): every move made by
// the hint is undone, the state must be the one before it, and the move is
// then made again.
TEST_F(UndoTest, EveryMoveComesBackExactly) {
    std::map<std::string, int> undone;
    int jokerPairs = 0, transforms = 0;
    for (int level : {3, 16, 23, 46, 86, 106, 145}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameLayer* table = dealt(level, level == 86); // jokers meet bandaged cards
        for (int move = 0; move < 40 && table->isInPlay(); ++move) {
            const rules::StageState before = table->getState();
            const size_t models = before.cards.size();
            const size_t depth = table->getHistorySize();
            if (!playHint(table) || !table->isInPlay()) break;
            if (table->getHistorySize() != depth + 1) continue;
            const rules::StageState after = table->getState();
            const rules::UndoStep step = rules::classifyUndo(after, before);
            ++undone[stepName(step)];
            for (int i : {before.hintA, before.hintB}) {
                if (!before.hasMove || i < 0) continue;
                // A joker pair sends its table card back onto the stock.
                jokerPairs += before.cards[i].place == rules::kPlaceTable && after.cards[i].place == rules::kPlaceStock;
            }
            transforms += after.count(rules::kPlaceOutOfPlay) > before.count(rules::kPlaceOutOfPlay) &&
                          step == rules::UndoStep::Match;

            table->backStep(20);
            ASSERT_TRUE(settle(table)) << "move " << move;
            ASSERT_EQ(table->getState(), before) << stepName(step) << " at move " << move;
            EXPECT_EQ(table->getHistorySize(), depth);
            EXPECT_EQ(table->getCardModel(static_cast<int>(models)), nullptr) << "no model beyond the entries";
            expectAtRest(table);
            for (size_t i = 0; i < before.cards.size(); ++i) {
                if (before.cards[i].place != rules::kPlaceTable) continue;
                EXPECT_EQ(table->getExtraScoreLabel(int(i)) != nullptr, before.cards[i].extraScore > 0) << i;
            }
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(playHint(table)) << "the move again";
        }
    }
    EXPECT_GT(undone["stock tap"], 0);
    EXPECT_GT(undone["redeal"], 0);
    EXPECT_GT(undone["match"], 0);
    EXPECT_GT(jokerPairs, 0);
    EXPECT_GT(transforms, 0);
}

// Moves played on without undo until one appends a card (a bandaged card
// meets a joker: its copy goes to the stock) and one collects a card's
// bonus; each of those is undone and must come back exactly, the copy's
// model gone and the bonus label back on its card.
TEST_F(UndoTest, AppendedCopyAndCollectedBonusComeBack) {
    bool copyUndone = false, bonusUndone = false;
    // Bandaged cards with two more jokers, then a doubled deck.
    for (int level : {66, 67, 68, 69, 70, 72, 73, 23}) {
        const bool bandages = level != 23;
        if (bandages ? copyUndone : bonusUndone) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        GameLayer* table = dealt(level, bandages);
        for (int move = 0; move < 300 && table->isInPlay() && !(bandages ? copyUndone : bonusUndone); ++move) {
            const rules::StageState before = table->getState();
            int carrier = -1;
            for (int i : {before.hintA, before.hintB})
                if (before.hasMove && i >= 0 && before.cards[i].extraScore > 0) carrier = i;
            // A joker on top of an open pile takes a face-up bandaged card.
            int joker = -1, bandaged = -1;
            for (int place : {rules::kPlaceOpen, rules::kPlaceOpen2}) {
                const int top = before.topOf(place);
                if (top >= 0 && before.cards[top].card == rules::kJoker) joker = top;
            }
            for (int i = 0; i < static_cast<int>(before.cards.size()); ++i)
                if (before.cards[i].place == rules::kPlaceTable && before.cards[i].kind == kKindBandaged &&
                    before.cards[i].faceUp == 1)
                    bandaged = i;
            if (joker >= 0 && bandaged >= 0) {
                pick(table, joker);
                pick(table, bandaged);
                ASSERT_TRUE(settle(table));
            } else if (!playHint(table) || !table->isInPlay()) {
                break;
            }
            frames(3 * 60); // a perfect pair's bonus lands
            const bool appended = table->getState().cards.size() > before.cards.size();
            if (!appended && carrier < 0) continue;
            Sprite3D* copy = appended ? table->getCardModel(static_cast<int>(before.cards.size())) : nullptr;
            table->backStep(20);
            ASSERT_TRUE(settle(table));
            ASSERT_EQ(table->getState(), before) << "move " << move;
            expectAtRest(table);
            if (appended) {
                EXPECT_EQ(copy->getParent(), nullptr);
                copyUndone = true;
            }
            if (carrier >= 0) {
                ASSERT_NE(table->getExtraScoreLabel(carrier), nullptr);
                bonusUndone = true;
            }
            ASSERT_TRUE(playHint(table));
        }
    }
    EXPECT_TRUE(copyUndone);
    EXPECT_TRUE(bonusUndone);
}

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
    for (size_t k = states.size(); k-- > 0;) {
        table->backStep(20);
        ASSERT_TRUE(settle(table));
        ASSERT_EQ(table->getState(), states[k]) << "undo back to before move " << k;
    }
    expectAtRest(table);
    EXPECT_EQ(getDefaultInt("undoprop"), 0) << "boosters pay first";
    EXPECT_EQ(getDefaultInt("gold"), gold - 5 * 20) << "then coins, each undo separately";
}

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
    NotificationCenter::getInstance()->addObserver(observer.get(), "showGoldShop", [&] { ++shopOpened; });
    setDefaultInt("gold", 19);
    takeSounds();
    table->backStep(20);
    EXPECT_EQ(countOf(takeSounds(), "CantPick"), 1) << "too few coins";
    EXPECT_EQ(shopOpened, 1) << "the coin shop opens";
    EXPECT_EQ(table->getState(), moved);
    EXPECT_EQ(getDefaultInt("gold"), 19);
    NotificationCenter::getInstance()->removeAllObservers(observer.get());

    setDefaultInt("gold", 20);
    table->backStep(20);
    EXPECT_EQ(getDefaultInt("gold"), 0);
    EXPECT_EQ(table->getHistorySize(), 0u);
}

TEST_F(UndoTest, JokerBoosterComesBackAsABooster) {
    GameLayer* table = dealt(10);
    setDefaultInt("jokerprop", 1);
    table->getUILayer()->showPropNum(GameUILayer::kPropJoker);
    const rules::StageState before = table->getState();
    table->addJoker();
    EXPECT_EQ(getDefaultInt("jokerprop"), 0);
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
    EXPECT_EQ(getDefaultInt("gold"), 1'000'000 - 20);
}
