#pragma once
// Comparing two card codes, and what a second pick does with the first.

#include "table/rules/StageState.h"

namespace rules {

// The match kind of two card codes.
enum ComTitle : int {
    kComNone = 0,           // ranks differ
    kComMixed = 1,          // same rank, one black and one red: breaks the streak
    kComBlack = 2,          // same rank, both black
    kComRed = 3,            // same rank, both red
    kComJokerBlack = 4,     // joker with a black card, or two jokers while combo ≤ 0
    kComJokerRed = 5,       // joker with a red card, or two jokers while combo > 0
    kComPerfectSpade = 6,   // two identical cards
    kComPerfectHeart = 7,
    kComPerfectClub = 8,
    kComPerfectDiamond = 9,
};

constexpr bool isJokerPair(int title) { return title == kComJokerBlack || title == kComJokerRed; }
constexpr bool isPerfectPair(int title) { return title >= kComPerfectSpade && title <= kComPerfectDiamond; }

// Compares the first card code `a` with the second `b`; `combo` decides the
// colour of two jokers. Codes outside 1..53 never match.
ComTitle compareTitle(int a, int b, int combo);

// A suit slot entry takes this entry: a normal card (kind 1) of its suit.
bool slotTakes(const CardEntry& slot, const CardEntry& card);

// A table at rest lets the player pick entry i: a face-up table entry other
// than a mossed card (suit slots included), or the top card of an open pile.
// False for an index out of range.
bool canPick(const StageState& state, int i);

// What picking `second` while `first` is selected does.
struct PickOutcome {
    enum Action { NoMatch, Match, TransformSlotFirst, TransformCardFirst };
    Action action = NoMatch;
    ComTitle title = kComNone; // for Match
};
// Suit slots pair only with a normal card of their suit (a transform); a
// joker pair needs one of its cards on the table; other pairs match by
// compareTitle. Both indices must be valid and different.
PickOutcome classifyPick(const StageState& state, int first, int second);

} // namespace rules
