/*
 * Runs the hint countdown one frame at a time and picks what a hint points at from hasMove, the
 * place counts and the passes left, so these must be current when a target is asked for. Nothing
 * here leaves the idle state: after a move the caller has to set the restart state, or no further
 * hint shows.
 */
#include "table/rules/Hints.h"

#include "table/rules/Moves.h"

namespace rules {

float tipDelayFor(int level) {
    return (level >= 1 && level <= 4) || level == kSlowTipLevel ? kTipDelayShort : kTipDelayNormal;
}

TipStep stepTipClock(TipClock& clock, int level, float dt) {
    switch (clock.state) {
    case kTipRestart:
        clock.timer = 0;
        clock.state = kTipCounting;
        return TipStep::RemoveTips;
    case kTipOff:
        clock.state = kTipIdle;
        return TipStep::RemoveTips;
    case kTipCounting:
        clock.timer += dt;
        if (clock.timer < clock.delay) return TipStep::None;
        clock.timer = 0;
        clock.state = kTipIdle;
        // The test reads the count before this hint is added, so counts 0 to 3 keep the short
        // delay and the fifth hint is the one that lengthens it.
        if (level == kSlowTipLevel && clock.shownCount >= kSlowTipAfter) clock.delay = kTipDelayAfterFreeCards;
        ++clock.shownCount;
        return TipStep::ShowHint;
    default: return TipStep::None;
    }
}

HintTarget hintTargetOf(const StageState& state) {
    if (state.hasMove) return HintTarget::Pair;
    if (state.count(kPlaceStock) > 0) return HintTarget::TopStockCard;
    return state.passesLeft >= 1 && openPileCards(state) > 0 ? HintTarget::RedealSign : HintTarget::Nothing;
}

int boosterGuideAfterMatch(const StageState& state, int jokers, int shuffles) {
    if (state.hasMove || state.passesLeft > 0 || state.count(kPlaceStock) == 0 || state.count(kPlaceTable) == 0)
        return 0;
    return state.count(kPlaceTable) < 3 || jokers > shuffles ? 2 : 4;
}

} // namespace rules
