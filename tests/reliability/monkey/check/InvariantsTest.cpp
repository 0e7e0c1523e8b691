// The monkey's checks catch what they are there for: broken card places,
// holdings below zero, lives out of range, stars that fall.

#include "tests/reliability/monkey/Invariants.h"

#include "app/common/Settings.h"
#include "engine/services/Clock.h"
#include "engine/services/UserDefault.h"
#include "map/LevelLayer.h"
#include "table/rules/StageState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using rules::CardEntry;
using rules::StageState;

// Two table cards, a stock of two and an open pile of one, counted.
StageState sound() {
    StageState s;
    s.cards = {CardEntry{.kind = 1, .place = rules::kPlaceTable, .card = 5},
               CardEntry{.kind = 1, .place = rules::kPlaceTable, .card = 18},
               CardEntry{.kind = 1, .place = rules::kPlaceStock, .card = 7, .slot = 0},
               CardEntry{.kind = 1, .place = rules::kPlaceStock, .card = 20, .slot = 1},
               CardEntry{.kind = 1, .place = rules::kPlaceOpen, .card = 33, .slot = 0}};
    s.recount();
    return s;
}

TEST(MonkeyCards, EachBrokenPlaceIsNamed) {
    EXPECT_EQ(Invariants::checkCards(sound()), std::nullopt);
    struct Case {
        const char* what;
        std::function<void(StageState&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"no place", [](StageState& s) { s.cards[0].place = 9; }, "card entry 0 is in no place"},
        {"no code", [](StageState& s) { s.cards[1].card = 54; }, "card entry 1 holds no card code"},
        {"a shared slot", [](StageState& s) { s.cards[3].slot = 0; }, "card entry 3 shares slot 0 of pile 2"},
        {"a gap", [](StageState& s) { s.cards[3].slot = 2; }, "pile 2 holds 2 cards in slots 0 … 2"},
        {"a stale count", [](StageState& s) { s.cards[1].place = rules::kPlaceRemoved; },
         "place 0 counts 0 cards but holds 1"},
    };
    for (const Case& c : cases) {
        StageState s = sound();
        c.breakIt(s);
        const std::optional<std::string> fault = Invariants::checkCards(s);
        ASSERT_TRUE(fault) << c.what;
        EXPECT_EQ(fault->rfind(c.expected, 0), 0u) << c.what << ": " << *fault;
    }
}

class MonkeyStore : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        engine::Clock::setFixed(1'700'000'000);
        std::fill(std::begin(LevelLayer::levelStarNum), std::end(LevelLayer::levelStarNum), 0);
        setDefaultInt("max_live", 5);
    }
    void TearDown() override { engine::Clock::useSystem(); }
};

TEST_F(MonkeyStore, HoldingsBelowZeroAndLivesOutOfRangeAreFaults) {
    Invariants checks;
    EXPECT_EQ(checks.check(), std::nullopt);
    for (const char* key : {"gold", "jokerprop", "booster_num_2", "biggyBankGoldNum"}) {
        setDefaultInt(key, -1);
        EXPECT_EQ(checks.check(), std::string(key) + " fell to -1");
        setDefaultInt(key, 0);
    }
    setDefaultInt("lastHeart", -1);
    setDefaultInt("lastHeartTime", 1'700'000'000);
    EXPECT_EQ(checks.check(), "lives are -1, outside 0 … 5");
}

TEST_F(MonkeyStore, StarsMayRiseButNeverFall) {
    Invariants checks;
    LevelLayer::levelStarNum[11] = 2;
    EXPECT_EQ(checks.check(), std::nullopt);
    LevelLayer::levelStarNum[11] = 3;
    EXPECT_EQ(checks.check(), std::nullopt);
    LevelLayer::levelStarNum[11] = 1;
    EXPECT_EQ(checks.check(), "level 12 fell from 3 to 1 stars");

    LevelLayer::isinitlsn = true;
    LevelLayer::levelStarNum[11] = 3;
    setDefaultInt("lv12sn", 2);
    EXPECT_EQ(checks.checkStore(), "level 12 has 2 stars stored but 3 on the map");
}

} // namespace
