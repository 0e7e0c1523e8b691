/*
 * Looks for a pair in stages of falling preference and stops at the first hit, so a later stage
 * runs only when the earlier ones found nothing. The loops walk all entries as a ring from their
 * start offsets. Other offsets may therefore give another pair of the same stage, but they cannot
 * change whether one is found, which is what hasMove records.
 */
#include "table/rules/PairSearch.h"

#include "table/rules/ComTitle.h"

namespace rules {

namespace {

bool pairableOn(const CardEntry& e) { return e.faceUp == 1 && isPairableKind(e.kind); }

bool pairableOnTable(const CardEntry& e) { return e.place == kPlaceTable && pairableOn(e); }

// Searches table pairs (A from offset g, B from offset g) whose match kind
// passes `accept`.
template <class Accept>
FoundPair searchTable(const StageState& state, int n, int g, const std::vector<char>& usable, Accept accept) {
    for (int i = 0; i < n; ++i) {
        const int a = (g + i) % n;
        if (!usable[a]) continue;
        for (int j = 0; j < n; ++j) {
            const int b = (g + j) % n;
            if (b == a || !usable[b]) continue;
            if (accept(compareTitle(state.cards[a].card, state.cards[b].card, state.combo))) return {true, a, b};
        }
    }
    return {};
}

} // namespace

FoundPair findPair(const StageState& state, long gSeed, long bSeed) {
    const int n = static_cast<int>(state.cards.size());
    if (n == 0) return {};
    // The remainder of a negative number is negative or zero, hence the second step: with n = 5,
    // −7 gives −2 and then 3.
    const int g = static_cast<int>(((gSeed % n) + n) % n);
    const int b = static_cast<int>(((bSeed % n) + n) % n);
    const int open = state.topOf(kPlaceOpen), open2 = state.topOf(kPlaceOpen2);

    for (int i = 0; i < n; ++i) {
        const int a = (g + i) % n;
        const CardEntry& ea = state.cards[a];
        // Of the open piles only the top cards qualify, and an empty pile's negative index equals
        // no a. A card for a suit slot must also be of the normal kind, which the later stages do
        // not ask.
        if ((ea.place != kPlaceTable && a != open && a != open2) || !pairableOn(ea) || ea.kind != kKindNormal) continue;
        for (int j = 0; j < n; ++j) {
            const int s = (b + j) % n;
            if (s != a && state.cards[s].faceUp == 1 && slotTakes(state.cards[s], ea)) return {true, a, s};
        }
    }

    std::vector<char> usable(n);
    // Open pile cards are left out of these marks, so in the last loops a pile top pairs only with
    // a table card, not with the other pile's top.
    for (int i = 0; i < n; ++i) usable[i] = pairableOnTable(state.cards[i]);
    if (FoundPair p = searchTable(state, n, g, usable, [](int k) { return isPerfectPair(k); }); p.found) return p;
    if (FoundPair p = searchTable(state, n, g, usable, [](int k) { return k >= kComBlack && k <= kComJokerRed; });
        p.found)
        return p;
    if (FoundPair p = searchTable(state, n, g, usable, [](int k) { return k != kComNone; }); p.found) return p;

    if (open < 0 && open2 < 0) return {};
    for (int i = 0; i < n; ++i) {
        const int a = (g + i) % n;
        if (a != open && a != open2) continue;
        for (int j = 0; j < n; ++j) {
            const int s = (b + j) % n;
            if (usable[s] && compareTitle(state.cards[a].card, state.cards[s].card, state.combo) != kComNone)
                return {true, a, s};
        }
    }
    return {};
}

void calculatetip(StageState& state, long g, long b) {
    const FoundPair p = findPair(state, g, b);
    // All three fields are written on every run, so a failed search also clears the previous hint.
    state.hasMove = p.found;
    state.hintA = p.a;
    state.hintB = p.b;
}

} // namespace rules
