/*
 * Pools the codes of the cards that take part, mixes them and deals them back to the same entries,
 * so the set of codes stays the same while their owners change. One table card and one stock card
 * are served first, the rest take what is left. Cards in play end face down, and neither the
 * uncover pass nor the pair search runs here, so both are left to the caller.
 */
#include "table/rules/Shuffle.h"

#include <algorithm>

namespace rules {

namespace {

// The open pile `place` onto the stock, bottom card first.
void pileOntoStock(StageState& state, int place) {
    const int n = state.count(place);
    for (int slot = 0; slot < n; ++slot) {
        const int i = state.atSlot(place, slot);
        if (i >= 0) state.putOnTop(i, kPlaceStock);
    }
}

bool takesPart(const CardEntry& e) { return isInPlay(e) && kindCountsForDeck(e.kind); }

// Takes the code at `at` out of the list.
int takeAt(std::vector<int>& codes, std::vector<int>::iterator at) {
    const int code = *at;
    codes.erase(at);
    return code;
}

// The first code of the list that pairs with `code` (same rank, or a joker).
std::vector<int>::iterator partnerOf(std::vector<int>& codes, int code) {
    // Equal rank is preferred, so a joker is used up only when no such code is left.
    auto sameRank = std::find_if(codes.begin(), codes.end(), [&](int c) { return c != kJoker && rankOf(c) == rankOf(code); });
    return sameRank != codes.end() ? sameRank : std::find(codes.begin(), codes.end(), kJoker);
}

} // namespace

ShuffleOutcome redistributeCards(StageState& state, const RandomSource& random) {
    state.recount();
    pileOntoStock(state, kPlaceOpen);
    pileOntoStock(state, kPlaceOpen2);
    for (CardEntry& e : state.cards)
        if (isInPlay(e)) e.faceUp = 0;
    state.recount();

    std::vector<int> codes;
    for (const CardEntry& e : state.cards)
        if (takesPart(e)) codes.push_back(e.card);
    // Position k swaps with one of 0 to k, itself included: 4 codes take three draws, modulo 4, 3
    // and 2. An empty list or a single code takes none.
    for (int k = static_cast<int>(codes.size()) - 1; k > 0; --k)
        std::swap(codes[k], codes[random() % (k + 1)]);

    const int n = static_cast<int>(state.cards.size());
    ShuffleOutcome out;
    for (int i = 0; i < n; ++i) {
        const CardEntry& e = state.cards[i];
        if (e.kind != kKindNormal) continue;
        if (e.place == kPlaceTable) out.tableCard = i;
        if (e.place == kPlaceStock && out.stockCard < 0) out.stockCard = i;
    }
    // Either both indices are set or both are −1 from here on, so testing tableCard alone is
    // enough below.
    if (out.tableCard < 0 || out.stockCard < 0) out = {};

    auto firstPlain = std::find_if(codes.begin(), codes.end(), [](int c) { return c != kJoker; });
    if (out.tableCard >= 0 && firstPlain != codes.end()) {
        // Prefer a code that has a partner left, so the pair is a real one.
        auto pick = std::find_if(firstPlain, codes.end(), [&](int c) {
            if (c == kJoker) return false;
            const int rank = rankOf(c);
            // The count includes c itself, so 2 means one partner besides it. A single joker in
            // the list already makes the first non-joker code qualify.
            return std::count_if(codes.begin(), codes.end(), [&](int d) { return d == kJoker || rankOf(d) == rank; }) >= 2;
        });
        if (pick == codes.end()) pick = firstPlain;
        state.cards[out.tableCard].card = takeAt(codes, pick);
        // The table card's code is out of the list by now, so it cannot be found as its own
        // partner; the erase also made the old iterators unusable, hence a new search.
        auto partner = partnerOf(codes, state.cards[out.tableCard].card);
        // The chosen stock card put a code of its own into the list, so one is still there and
        // end() − 1 is valid.
        state.cards[out.stockCard].card = takeAt(codes, partner != codes.end() ? partner : codes.end() - 1);
    } else {
        out = {};
    }

    for (int i = 0; i < n && !codes.empty(); ++i) {
        if (i == out.tableCard || i == out.stockCard || !takesPart(state.cards[i])) continue;
        state.cards[i].card = codes.back();
        codes.pop_back();
    }
    return out;
}

} // namespace rules
