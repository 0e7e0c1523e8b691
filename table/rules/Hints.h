#pragma once
// When the table shows a hint, and what it points at: the countdown that
// starts after every move, its delay by level, and the booster pointer that
// may follow a match. The pair itself comes from the pair search.

#include "table/rules/StageState.h"

namespace rules {

// Seconds without a move before a hint shows.
inline constexpr float kTipDelayShort = 0.7f;       // levels 1 … 4 and 32
inline constexpr float kTipDelayNormal = 5.0f;      // every other level
inline constexpr float kTipDelayAfterFreeCards = 4.0f;
// Level 32 starts short and slows down once this many hints have shown.
inline constexpr int kSlowTipLevel = 32;
inline constexpr int kSlowTipAfter = 4;

float tipDelayFor(int level);

// The countdown's states.
enum TipState : int {
    kTipOff = 0,      // hints off (the table is cleared); goes idle
    kTipRestart = 1,  // a move was made: the countdown starts over next frame
    kTipCounting = 2, // counting towards the delay
    kTipIdle = 3,     // the hint is shown, or nothing to do
};

struct TipClock {
    int state = kTipCounting;
    float timer = 0;               // seconds counted
    float delay = kTipDelayNormal; // seconds to count
    int shownCount = 0;            // hints shown in this level
};

enum class TipStep {
    None,
    RemoveTips, // every hint glow goes (restart or off)
    ShowHint,   // the delay has passed: show what the table offers
};

// One frame of dt seconds on `level`. Restart and off remove the glows and
// go on counting or idle; counting reaches the delay, then shows a hint,
// counts it and goes idle; on level 32 the delay becomes 4 s once four hints
// have shown.
TipStep stepTipClock(TipClock& clock, int level, float dt);

// What a hint shows on this table: the found pair; with an empty stock the
// redeal sign when a redeal is left and the open piles hold cards (else
// nothing); otherwise the top stock card.
enum class HintTarget { Pair, RedealSign, TopStockCard, Nothing };
HintTarget hintTargetOf(const StageState& state);

// The booster pointer after a match (0 none, 2 the joker button, 4 the
// shuffle button): only when table cards but no pair are left, no redeal is
// left and the stock still holds cards; the joker when fewer than 3 table cards are left
// or the player owns more jokers than shuffles, the shuffle otherwise.
int boosterGuideAfterMatch(const StageState& state, int jokers, int shuffles);

} // namespace rules
