/*
 * Plays card tables through frames and touches and compares three things: the rules' state, the
 * resting pose the table computes for each entry, and the 3D models as drawn. A touch changes the
 * state at once while the models follow by animation, so checks of places, slots and history come
 * right after a touch, and checks of poses wait for settle. The tests that play first run 60
 * frames to get into the deal and then settle, because touches select nothing before the deal has
 * ended. Indices tie it together: entry i of the state belongs to model i.
 */
#include "TableFixture.h"

#include "app/common/Settings.h"
#include "i18n/I18N.h"
#include "levels/StageData.h"
#include "table/CardsCache.h"
#include "table/rules/CardPose.h"
#include "table/rules/Cover.h"
#include "table/rules/PairSearch.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using rules::CardEntry;

namespace {

// Compares each component within 0.001, which absorbs float rounding. Rotations go through here
// too and are not wrapped, so 180 and -180 degrees count as different.
bool near(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

// Every model rests where and how its entry says.
void expectAtRest(const GameLayer* table) {
    for (int i = 0; i < static_cast<int>(table->getState().cards.size()); ++i) {
        const CardEntry& e = table->getState().cards[i];
        // Only this place is skipped; an entry with another place must have its model at the
        // computed pose.
        if (e.place == rules::kPlaceOutOfPlay) continue;
        Sprite3D* model = table->getCardModel(i);
        EXPECT_TRUE(near(model->getPosition3D(), table->getPos(i))) << "card " << i;
        EXPECT_TRUE(near(model->getRotation3D(), table->getRotate3D(i))) << "card " << i;
        EXPECT_FLOAT_EQ(model->getScaleX(), table->getCardScale()) << "card " << i;
    }
}

// A pair on the table or the piles that the player may take.
rules::FoundPair pairOn(const GameLayer* table) { return rules::findPair(table->getState(), 0, 0); }

} // namespace

// Before the deal the state and the models differ on purpose: the entries already have their table
// places, while every model still lies face down in the stock stack.
TEST_F(TableTest, SetUpStacksEveryModelOnTheStock) {
    GameLayer* table = open(1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(gameType, 2);
    // The whole list is compared, so an additional code sent while opening would fail as well.
    EXPECT_EQ(host.calls().codes, (std::vector<int>{20001}));
    EXPECT_EQ(getDefaultInt("lv1times", 0), 1);
    EXPECT_EQ(table->getAttempt(), 1);
    EXPECT_FALSE(table->isTouchEnabled());
    EXPECT_FALSE(table->isDealing());
    EXPECT_FLOAT_EQ(table->getCardScale(), StageData::levelCardScale(1));

    const rules::StageState& s = table->getState();
    const int n = static_cast<int>(s.cards.size());
    EXPECT_EQ(s.count(rules::kPlaceTable), StageData::positionCount(1));
    for (int i = 0; i < n; ++i) {
        Sprite3D* model = table->getCardModel(i);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model, CardsCache::getInstance()->getCard(i, 1)) << "models come from the bank";
        // Counts from the end of the list, so the last entry lies exactly on the stock point and
        // earlier ones are shifted and raised. With 52 entries, card 0 would have o = 51 and sit
        // 10.2 right, 15.3 down and 255 forward.
        const float o = static_cast<float>(n - 1 - i);
        const Vec2 stock = table->getStockPos();
        EXPECT_TRUE(near(model->getPosition3D(), Vec3(stock.x + 0.2f * o, stock.y - 0.3f * o, 5 * o))) << i;
        EXPECT_EQ(model->getRotation3D(), Vec3(0, 180, 0));
        // The tag carries the card's number, not its index; the same number selects the visible
        // mesh below.
        EXPECT_EQ(model->getTag(), s.cards[i].card);
        // The face of the entry's card shows and nothing else of a1 … a65.
        for (int m = 1; m <= 65; ++m) {
            std::string mesh = "a";
            mesh += std::to_string(m);
            EXPECT_EQ(model->getMeshByName(mesh)->isVisible(), m == s.cards[i].card) << i << "/" << m;
        }
    }
    // A stock card already rests where the stock puts it.
    const int top = s.topOf(rules::kPlaceStock);
    EXPECT_TRUE(near(table->getCardModel(top)->getPosition3D(), table->getPos(top)));

    // Opening the same level again counts a second attempt.
    EXPECT_EQ(open(1)->getAttempt(), 2);
    // For levels 0 and 221 createScene gives no scene, and the fixture returns before it replaces
    // the running one.
    EXPECT_EQ(open(0), nullptr);
    EXPECT_EQ(open(221), nullptr);
}

TEST_F(TableTest, DealEndsWithUncoveredCardsFaceUpAndTouchesOn) {
    GameLayer* table = open(10);
    // Searched now and checked after the frames below, because the deal changes which cards are
    // face up.
    const rules::FoundPair before = pairOn(table);
    touch({360, 640});
    EXPECT_FALSE(table->isTouchEnabled());
    EXPECT_EQ(table->getSelect1(), -1);
    EXPECT_FLOAT_EQ(Director::getInstance()->getAnimationSpeed(), 1) << "no deal yet";

    // At 60 frames a second this passes the 1 s mark, since open and the touch above have each run
    // a frame already.
    frames(60); // the deal starts after 1 s
    EXPECT_TRUE(table->isDealing());
    const int first = 0;
    EXPECT_TRUE(table->isCardBusy(first));
    EXPECT_FALSE(before.found) << "nothing is face up before the deal";

    touch({360, 640});
    // The speed belongs to the shared director, not to the table, so the end of the deal has to
    // put it back to 1, as checked below.
    EXPECT_FLOAT_EQ(Director::getInstance()->getAnimationSpeed(), 4) << "a touch speeds the deal up";
    EXPECT_EQ(table->getSelect1(), -1) << "touches during the deal never select";

    ASSERT_TRUE(settle(table));
    EXPECT_FALSE(table->isDealing());
    EXPECT_TRUE(table->isTouchEnabled());
    EXPECT_FLOAT_EQ(Director::getInstance()->getAnimationSpeed(), 1);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "deal card end"), logs.end());
    expectAtRest(table);

    rules::StageState check = table->getState();
    for (size_t i = 0; i < check.cards.size(); ++i) {
        const CardEntry& e = check.cards[i];
        // Cards of other kinds do not follow the rule that being uncovered turns them up, so they
        // are left out.
        if (e.place != rules::kPlaceTable || !rules::flipsWhenUncovered(e.kind)) continue;
        // Checks both directions: an uncovered card must be face up, and a covered one must not
        // be.
        EXPECT_EQ(e.faceUp == 1, !rules::isCovered(check, int(i), table->getCardScale())) << i;
    }
}

TEST_F(TableTest, ModelsAtRestCoverExactlyAsTheRulesSay) {
    GameLayer* table = open(10);
    frames(60);
    ASSERT_TRUE(settle(table));
    const rules::StageState& s = table->getState();
    const float scale = table->getCardScale();
    // The index of the last table card, not a count, hence the inclusive loops. With top = 3 the
    // two loops compare six pairs, each once.
    const int top = s.topTable();
    for (int i = 0; i <= top; ++i)
        for (int j = i + 1; j <= top; ++j)
            EXPECT_EQ(GameLayer::OBB2DIntersectsBySp3D(table->getCardModel(i), table->getCardModel(j)),
                      rules::CardPose::atRest(s.cards[i], scale).overlaps(rules::CardPose::atRest(s.cards[j], scale)))
                << i << " and " << j;

    // Touch hit tests follow the model as drawn: face-up cards by their
    // turned rectangle, probed around each corner.
    for (int i = 0; i <= top; ++i) {
        const CardEntry& e = s.cards[i];
        if (e.faceUp != 1 || rules::showsBackOnTable(e.kind)) continue;
        const rules::CardPose pose = rules::CardPose::atRest(e, scale);
        for (float dx : {-60.f, -40.f, 0.f, 40.f, 60.f})
            for (float dy : {-80.f, -55.f, 0.f, 55.f, 80.f}) {
                // The offsets run along the table's axes, not the card's own, so the same 25
                // points fall differently on a turned card. Hits and misses must both agree with
                // the pose.
                const Vec2 p(pose.x() + dx, pose.y() + dy);
                EXPECT_EQ(GameLayer::OBB2DContainsPointBySp3D(table->getCardModel(i), p), pose.contains(p.x, p.y))
                    << "card " << i << " at " << dx << ", " << dy;
            }
    }
}

TEST_F(TableTest, PickingAPairRemovesItAtOnce) {
    GameLayer* table = open(10);
    frames(60);
    ASSERT_TRUE(settle(table));
    rules::FoundPair pair = pairOn(table);
    ASSERT_TRUE(pair.found);

    pick(table, pair.a);
    EXPECT_EQ(table->getSelect1(), pair.a);
    // A third of a second, enough for the lift to finish.
    frames(20);
    // getPos still gives the resting place of a selected card. The lift adds 8 to y but sets z to
    // 900 outright, whatever the card's own depth.
    const Vec3 rest = table->getPos(pair.a);
    EXPECT_TRUE(near(table->getCardModel(pair.a)->getPosition3D(), Vec3(rest.x, rest.y + 8, 900))) << "lifted";
    EXPECT_FLOAT_EQ(table->getCardModel(pair.a)->getScaleX(), 1.06f * table->getCardScale());

    // pick aims at the model as drawn, so this tap follows the card to its lifted position.
    pick(table, pair.a);
    EXPECT_EQ(table->getSelect1(), pair.a) << "a second tap keeps it selected";

    pick(table, pair.b);
    const rules::StageState& s = table->getState();
    EXPECT_EQ(s.cards[pair.a].place, rules::kPlaceRemoved);
    EXPECT_EQ(s.cards[pair.b].place, rules::kPlaceRemoved);
    EXPECT_EQ(table->getSelect1(), -1);
    EXPECT_EQ(table->getSelect2(), -1);
    // A removed pair is one history step, not two, and selecting the first card adds none.
    EXPECT_EQ(table->getHistorySize(), 1u);
    EXPECT_GT(s.score, 0);
    ASSERT_TRUE(settle(table));
    expectAtRest(table);
}

TEST_F(TableTest, PickingANonMatchMovesTheSelection) {
    GameLayer* table = open(10);
    frames(60);
    ASSERT_TRUE(settle(table));
    const rules::StageState& s = table->getState();
    int a = -1, b = -1;
    // Both loops also stop on b, so the first suitable pair is kept. Both cards must be normal and
    // face up, so that only the titles decide that they do not match.
    for (int i = 0; i < static_cast<int>(s.cards.size()) && b < 0; ++i)
        for (int j = i + 1; j < static_cast<int>(s.cards.size()) && b < 0; ++j)
            if (s.cards[i].place == rules::kPlaceTable && s.cards[j].place == rules::kPlaceTable &&
                s.cards[i].faceUp == 1 && s.cards[j].faceUp == 1 && s.cards[i].kind == kKindNormal &&
                s.cards[j].kind == kKindNormal && table->compareTitle(s.cards[i].card, s.cards[j].card) == 0) {
                a = i;
                b = j;
            }
    // Has to stop the test, since a and b are used as indices from here on.
    ASSERT_GE(b, 0);
    pick(table, a);
    pick(table, b);
    EXPECT_EQ(table->getSelect1(), b);
    EXPECT_EQ(table->getHistorySize(), 0u);
    ASSERT_TRUE(settle(table));
    // Only the first card is compared: the second is still selected and therefore lifted, so
    // expectAtRest would fail on it.
    const Vec3 restA = table->getPos(a);
    EXPECT_TRUE(near(table->getCardModel(a)->getPosition3D(), restA)) << "the first card went back to rest";
}

TEST_F(TableTest, StockTapTurnsTheTopCard) {
    GameLayer* table = open(10);
    frames(60);
    ASSERT_TRUE(settle(table));
    // Read before the touch, which makes another card the top of the stock.
    const int top = table->getState().topOf(rules::kPlaceStock);
    const int stock = table->getState().count(rules::kPlaceStock);
    touch(table->getStockPos());
    const rules::StageState& s = table->getState();
    EXPECT_EQ(s.cards[top].place, rules::kPlaceOpen);
    EXPECT_EQ(s.count(rules::kPlaceStock), stock - 1);
    EXPECT_TRUE(table->isCardBusy(top));
    EXPECT_EQ(table->getHistorySize(), 1u);
    ASSERT_TRUE(settle(table));
    expectAtRest(table);
    EXPECT_EQ(table->getCardModel(top)->getRotation3D(), Vec3(0, 0, 0)) << "face up on the open pile";
}

TEST_F(TableTest, LevelsTwoAndThreeDrawTwo) {
    EXPECT_EQ(open(1)->getDrawCount(), 1);
    // The second boost raises level 1 from one card to two; levels 2 and 3 draw two without it.
    EXPECT_EQ(open(1, false, true)->getDrawCount(), 2);
    EXPECT_EQ(open(2)->getDrawCount(), 2);
    GameLayer* three = open(3);
    EXPECT_EQ(three->getDrawCount(), 2);
    const auto& cards = three->getState().cards;
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(),
                            [](const CardEntry& e) { return e.card == rules::kJoker && e.place == rules::kPlaceStock; }),
              2);
}

TEST_F(TableTest, EmptyStockAreaRedealsThenOffersAnExtraPass) {
    GameLayer* table = open(1);
    frames(60);
    ASSERT_TRUE(settle(table));
    const int stock = table->getState().count(rules::kPlaceStock);
    while (table->getState().count(rules::kPlaceStock) > 0) {
        touch(table->getStockPos());
        ASSERT_TRUE(settle(table));
    }
    const int passes = table->getState().passesLeft;
    ASSERT_GE(passes, 1);
    touch(table->getStockPos() + Vec2(-45, 60)); // inside the 100 × 140 stock area
    // No card was taken in between, so the redeal brings back the full starting count, at the cost
    // of one pass.
    EXPECT_EQ(table->getState().count(rules::kPlaceStock), stock);
    EXPECT_EQ(table->getState().passesLeft, passes - 1);
    ASSERT_TRUE(settle(table));
    expectAtRest(table);

    // With no pass left an empty stock only offers one more.
    table = open(1);
    frames(60);
    ASSERT_TRUE(settle(table));
    // The limit shrinks as passes are used. With 2 passes, rounds 0 and 1 redeal and round 2
    // empties the stock and breaks; the limit leaves room for that last round with up to 4 passes.
    for (int round = 0; round <= table->getState().passesLeft + 4; ++round) {
        while (table->getState().count(rules::kPlaceStock) > 0) {
            touch(table->getStockPos());
            ASSERT_TRUE(settle(table));
        }
        // Tested after the stock is emptied and before the next touch, so the loop leaves with
        // neither cards nor passes.
        if (table->getState().passesLeft == 0) break;
        touch(table->getStockPos());
        ASSERT_TRUE(settle(table));
    }
    ASSERT_EQ(table->getState().passesLeft, 0);
    const size_t history = table->getHistorySize();
    touch(table->getStockPos());
    EXPECT_EQ(table->getHistorySize(), history) << "no move was made";
    EXPECT_FALSE(table->isAddReserveShown()) << "no turnover offer from installation version 7 on";
    // The same table is touched again without reopening, so the setting must take effect at the
    // moment of the touch.
    setDefaultInt("version", 2);
    touch(table->getStockPos());
    EXPECT_TRUE(table->isAddReserveShown());
    EXPECT_EQ(table->getAddReserveType(), 1);
}

TEST_F(TableTest, JokerPairSendsTheTableCardFaceDownOntoTheStock) {
    GameLayer* table = open(3);
    frames(60);
    ASSERT_TRUE(settle(table));
    // Turn the stock until a joker lies on top of an open pile.
    auto jokerOnTop = [&] {
        // Level 3 draws two cards, so a joker may surface on either open pile. An empty pile gives
        // a negative top, which must not be used as an index.
        for (int place : {rules::kPlaceOpen, rules::kPlaceOpen2}) {
            const int top = table->getState().topOf(place);
            if (top >= 0 && table->getState().cards[top].card == rules::kJoker) return top;
        }
        return -1;
    };
    while (jokerOnTop() < 0 && table->getState().count(rules::kPlaceStock) > 0) {
        touch(table->getStockPos());
        ASSERT_TRUE(settle(table));
    }
    const int joker = jokerOnTop();
    ASSERT_GE(joker, 0);
    int card = -1;
    for (int i = 0; i < static_cast<int>(table->getState().cards.size()) && card < 0; ++i) {
        const CardEntry& e = table->getState().cards[i];
        if (e.place == rules::kPlaceTable && e.faceUp == 1 && e.kind == kKindNormal) card = i;
    }
    ASSERT_GE(card, 0);
    // Counted after the turning and before the pair, because the card's new slot is measured
    // against it.
    const int stock = table->getState().count(rules::kPlaceStock);

    pick(table, joker);
    pick(table, card);
    const rules::StageState& s = table->getState();
    EXPECT_EQ(s.cards[joker].place, rules::kPlaceRemoved);
    EXPECT_EQ(s.cards[card].place, rules::kPlaceStock);
    // Slots count from 0: with 10 cards in the stock they are 0 to 9, and the returned card gets
    // 10.
    EXPECT_EQ(s.cards[card].slot, stock) << "the new top of the stock";
    EXPECT_EQ(s.cards[card].faceUp, 0);
    EXPECT_TRUE(table->isCardBusy(card));
    ASSERT_TRUE(settle(table));
    expectAtRest(table);
    EXPECT_EQ(table->getCardModel(card)->getRotation3D(), Vec3(0, 180, 0));
}
