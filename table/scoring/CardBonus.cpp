/*
 * Picks cards for bonuses, moves the values they carry, and groups the leftover piles for the
 * final payout. A perfect bonus takes two steps: pickPerfectBonusTarget() gives an index, which
 * plantExtraScore() then raises. The value waits in the card's entry until takeExtraScore() moves
 * it into the level score. Indexes are checked before a card is changed, so the −1 of a failed
 * pick can be passed on without harm.
 */
#include "table/scoring/CardBonus.h"

#include <algorithm>

namespace scoring {

namespace {

bool validIndex(const rules::StageState& state, int i) {
    return i >= 0 && i < static_cast<int>(state.cards.size());
}

} // namespace

bool canCarryJokerBonus(const rules::CardEntry& e) { return e.kind == kKindNormal && e.place == rules::kPlaceTable; }

std::vector<int> perfectBonusCandidates(const rules::StageState& state) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(state.cards.size()); ++i) {
        const rules::CardEntry& e = state.cards[i];
        if (e.kind == kKindNormal && e.place == rules::kPlaceTable && e.faceUp == 1) out.push_back(i);
    }
    return out;
}

int pickPerfectBonusTarget(const rules::StageState& state, const std::function<long()>& draw) {
    const std::vector<int> candidates = perfectBonusCandidates(state);
    if (candidates.empty() || !draw) return -1;
    // The unsigned cast keeps the remainder within the list: a draw of 7 with 3 candidates takes
    // position 1.
    return candidates[static_cast<unsigned long>(draw()) % candidates.size()];
}

int plantExtraScore(rules::StageState& state, int i) {
    if (!validIndex(state, i)) return 0;
    return state.cards[i].extraScore += kPerfectBonusPoints;
}

int takeExtraScore(rules::StageState& state, int i) {
    if (!validIndex(state, i) || state.cards[i].extraScore <= 0) return 0;
    const int v = state.cards[i].extraScore;
    // Cleared on collection, so a second call for the same card answers 0 and adds nothing.
    state.cards[i].extraScore = 0;
    state.score += v;
    return v;
}

int takeExtraGold(rules::StageState& state, int i) {
    if (!validIndex(state, i) || state.cards[i].extraGold <= 0) return 0;
    const int v = state.cards[i].extraGold;
    state.cards[i].extraGold = 0;
    return v;
}

std::vector<std::vector<int>> pileBonusGroups(const rules::StageState& state) {
    // Piles are read from the entries themselves, so the grouping holds even
    // when the counts are stale.
    constexpr int kPiles[] = {rules::kPlaceStock, rules::kPlaceOpen, rules::kPlaceOpen2};
    std::vector<std::vector<int>> piles(3);
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < static_cast<int>(state.cards.size()); ++i)
            if (state.cards[i].place == kPiles[p]) piles[p].push_back(i);
        // Top first: highest slot first.
        std::stable_sort(piles[p].begin(), piles[p].end(),
                         [&](int a, int b) { return state.cards[a].slot > state.cards[b].slot; });
    }
    std::vector<std::vector<int>> groups;
    // With 2 cards in the stock, 1 on the open pile and none on the second, depth 0 gives two
    // cards, depth 1 one.
    for (int depth = 0;; ++depth) {
        std::vector<int> group;
        for (const auto& pile : piles)
            if (depth < static_cast<int>(pile.size())) group.push_back(pile[depth]);
        // No pile reaches this depth any more, which is what ends the loop.
        if (group.empty()) break;
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace scoring
