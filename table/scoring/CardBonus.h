#pragma once
// The bonuses that sit on cards: the +10 a perfect pair plants on another
// face-up card, the extra coins and the extra joker (placed only from level
// 8 on, on the first attempt at a level), and the pile bonus paid when the
// table is cleared.

#include "table/rules/StageState.h"

#include <functional>
#include <vector>

namespace scoring {

// Points one perfect bonus adds to its card's extraScore.
inline constexpr int kPerfectBonusPoints = 10;
// Coins a card carries once it draws the extra-coin bonus.
inline constexpr int kExtraGoldCoins = 8;
// Points for each card still in the stock or the open piles at the end.
inline constexpr int kPileBonusPoints = 10;
// The first level whose cards can carry coins or a joker.
inline constexpr int kFirstBonusLevel = 8;

// Coins and jokers are placed on level `level` at attempt `attempt` (the
// play counter "lv%dtimes" after it was counted): level 8 on, attempt 1.
constexpr bool placesBonuses(int level, int attempt) { return level >= kFirstBonusLevel && attempt == 1; }
// A random draw (non-negative, as the game's generator gives) gives an
// uncovered card its coins: 1 in 300.
constexpr bool drawsExtraGold(long r) { return r % 300 == 150; }
// A random draw gives a card of a new deal the joker mark: 1 in 300.
constexpr bool drawsJokerBonus(long r) { return r % 300 == 200; }
// A new deal's entry may carry the joker mark: a normal card on the table.
bool canCarryJokerBonus(const rules::CardEntry& e);

// Cards a perfect bonus may land on: normal cards (kind 1) face up on the
// table, in index order.
std::vector<int> perfectBonusCandidates(const rules::StageState& state);
// One candidate drawn uniformly: `draw` (a non-negative random number) is
// called once, modulo the candidate count. −1, and no draw, when there is
// no candidate.
int pickPerfectBonusTarget(const rules::StageState& state, const std::function<long()>& draw);

// A perfect bonus lands on card i: its extraScore grows by 10. Answers the
// new value; an index out of range changes nothing and answers 0.
int plantExtraScore(rules::StageState& state, int i);
// Collects the points card i carries: its extraScore goes to 0 and into the
// level score (the streak is left alone). Answers the points, 0 when it
// carried none or the index is out of range.
int takeExtraScore(rules::StageState& state, int i);
// Collects the coins card i carries: its extraGold goes to 0. Answers the
// coins (the caller adds them to the purse), 0 when none.
int takeExtraGold(rules::StageState& state, int i);

// The cards left in the stock and the two open piles, grouped by depth from
// the top of their pile: group 0 holds the top card of each pile, group 1
// the cards below them, and so on; within a group the stock comes first,
// then the open pile, then the second open pile. Empty when every pile is.
std::vector<std::vector<int>> pileBonusGroups(const rules::StageState& state);

} // namespace scoring
