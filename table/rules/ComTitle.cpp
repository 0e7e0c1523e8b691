/*
 * Decides what two picked cards do together. canPick() judges one entry alone, and classifyPick()
 * relies on the caller having checked both entries, then tries suit slots before comparing codes.
 */
#include "table/rules/ComTitle.h"

#include <cstdlib>

namespace rules {

ComTitle compareTitle(int a, int b, int combo) {
    if (a < 1 || a > kJoker || b < 1 || b > kJoker) return kComNone;
    // Jokers must be handled before the rank test: 53 − 1 = 52 is a multiple of 13, so a joker
    // would pass as an ace.
    if (a == kJoker) {
        if (b == kJoker) return combo > 0 ? kComJokerRed : kComJokerBlack;
        return colourOf(b) == 1 ? kComJokerRed : kComJokerBlack;
    }
    if (b == kJoker) return colourOf(a) == 1 ? kComJokerRed : kComJokerBlack;
    if (std::abs(a - b) % 13 != 0) return kComNone;
    // Comes before the colour test, which identical cards would also pass. Code 18 is a heart, so
    // 6 + 2 − 1 = 7; the enum must keep the suit order.
    if (a == b) return static_cast<ComTitle>(kComPerfectSpade + suitOf(a) - 1);
    if (colourOf(a) == colourOf(b)) return colourOf(a) == 1 ? kComRed : kComBlack;
    return kComMixed;
}

bool slotTakes(const CardEntry& slot, const CardEntry& card) {
    return isSuitSlot(slot.kind) && card.kind == kKindNormal && isSuitCard(card.card) &&
           suitOf(card.card) == slotSuit(slot.kind);
}

bool canPick(const StageState& state, int i) {
    if (i < 0 || i >= static_cast<int>(state.cards.size())) return false;
    const CardEntry& e = state.cards[i];
    if (e.place == kPlaceTable) return e.faceUp == 1 && e.kind != kKindMossed;
    return (e.place == kPlaceOpen || e.place == kPlaceOpen2) && i == state.topOf(e.place);
}

PickOutcome classifyPick(const StageState& state, int first, int second) {
    const CardEntry& f = state.cards[first];
    const CardEntry& s = state.cards[second];
    // Two slots fail both checks, as neither is a normal card.
    if (isSuitSlot(f.kind) || isSuitSlot(s.kind)) {
        if (slotTakes(f, s)) return {PickOutcome::TransformSlotFirst, kComNone};
        if (slotTakes(s, f)) return {PickOutcome::TransformCardFirst, kComNone};
        return {};
    }
    const ComTitle k = compareTitle(f.card, s.card, state.combo);
    if (k == kComNone) return {};
    if (isJokerPair(k) && f.place != kPlaceTable && s.place != kPlaceTable) return {};
    return {PickOutcome::Match, k};
}

} // namespace rules
