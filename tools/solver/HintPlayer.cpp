/*
 * Plays a deal greedily on its own copy of the state: each round draws two offsets, asks the pair
 * search for a move and applies it through the play rules, until the table is cleared or no step
 * is left.
 */
#include "tools/solver/HintPlayer.h"

#include "table/rules/PairSearch.h"

#include <algorithm>

HintPlay HintPlayer::play(const TableDeal& deal, DealRandom& random) {
    const PlayRules rules(deal);
    rules::StageState state = deal.state;
    HintPlay out;
    for (;;) {
        // At least 1, so that the remainders below never divide by zero.
        const long n = std::max<long>(1, static_cast<long>(state.cards.size()));
        const long g = random.next() % n, b = random.next() % n;
        const rules::FoundPair hint = rules::findPair(state, g, b);
        const Step step = hint.found ? Step::picks(hint.a, hint.b) : Step::stock();
        const StepEnd end = rules.apply(state, step);
        if (end == StepEnd::Illegal) break; // nothing left to do
        out.line.push_back(step);
        if (end == StepEnd::Cleared) {
            out.score = PlayRules::finalScore(state);
            out.won = rules.starsFor(out.score) >= 1;
            return out;
        }
        if (end == StepEnd::OutOfMoves) break;
    }
    out.score = state.score;
    return out;
}
