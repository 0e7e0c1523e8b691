/*
 * Carries a step out on a table state through the table's own rule and scoring functions and
 * reports how play stands afterwards. Picks are checked before anything changes; then a match is
 * scored, its cards are moved, and the state is tested first for a cleared table and then for
 * being stuck. The state's hasMove flag links these parts: opensPanel() sets it from a pair search
 * just before the end test is asked again. Only the deal's scale, draw count and star thresholds
 * are kept here, so one object can serve many states of the same deal.
 */
#include "tools/solver/PlayRules.h"

#include "table/rules/ComTitle.h"
#include "table/rules/Moves.h"
#include "table/rules/PairSearch.h"
#include "table/scoring/CardBonus.h"
#include "table/scoring/PairScore.h"

namespace {

using rules::StageState;

// Whether the table's pair search finds a move, asked of a copy that keeps
// only what the search looks at (the table entries and the tops of the open
// piles): the same answer, found faster.
bool pairSearchFindsMove(const StageState& state) {
    StageState seen;
    seen.cards.reserve(state.cards.size());
    const int open = state.topOf(rules::kPlaceOpen), open2 = state.topOf(rules::kPlaceOpen2);
    for (int i = 0; i < static_cast<int>(state.cards.size()); ++i) {
        const rules::CardEntry& e = state.cards[i];
        if (e.place == rules::kPlaceTable) {
            seen.cards.push_back(e);
        } else if (i == open || i == open2) {
            seen.cards.push_back(e);
            // The copy holds one card of this pile, so that card moves to the bottom slot,
            // whatever its height was.
            seen.cards.back().slot = 0;
        }
    }
    seen.combo = state.combo;
    // The cards were pushed in directly, so the counts are rebuilt before the search.
    seen.recount();
    return rules::findPair(seen, 0, 0).found;
}

// The table looks for a move after every move, and the answer may open the
// out-of-moves panel. The search runs only when the panel would open if it
// found nothing.
template <class Test>
bool opensPanel(StageState& state, Test test) {
    // Assume the worst first. If the test is false even so, the search is skipped and hasMove
    // stays false, so after a false result the flag does not tell whether a move exists.
    state.hasMove = false;
    if (!test(state)) return false;
    state.hasMove = pairSearchFindsMove(state);
    return test(state);
}

} // namespace

PlayRules::PlayRules(const TableDeal& deal) : m_scale(deal.scale), m_drawCount(deal.drawCount), m_stars(deal.stars) {}

StepEnd PlayRules::apply(StageState& state, const Step& step) const {
    if (step.kind == Step::Stock) {
        if (state.count(rules::kPlaceStock) > 0) {
            rules::turnStock(state, m_drawCount);
            return opensPanel(state, rules::outOfMovesAfterTurn) ? StepEnd::OutOfMoves : StepEnd::Played;
        }
        // An empty result means that nothing was re-dealt. A re-deal is not followed by the
        // out-of-moves test, unlike a turn of the stock.
        return rules::redealStock(state).empty() ? StepEnd::Illegal : StepEnd::Played;
    }

    const int a = step.first, b = step.second;
    // Nothing has been changed up to the classification below, so each Illegal from a pick leaves
    // the state as it was.
    if (a == b || !rules::canPick(state, a) || !rules::canPick(state, b)) return StepEnd::Illegal;
    const rules::PickOutcome pick = rules::classifyPick(state, a, b);
    switch (pick.action) {
    case rules::PickOutcome::NoMatch: return StepEnd::Illegal;
    // The slot goes in before the card whichever was picked first, hence the swapped arguments in
    // the next case. A transform neither scores nor runs the end tests.
    case rules::PickOutcome::TransformSlotFirst: rules::applyTransform(state, a, b, m_scale); return StepEnd::Played;
    case rules::PickOutcome::TransformCardFirst: rules::applyTransform(state, b, a, m_scale); return StepEnd::Played;
    case rules::PickOutcome::Match: break;
    }
    // Scored while both cards still lie where they were picked; applyMatch() moves them
    // afterwards.
    scoring::updateScore(state, pick.title);
    rules::applyMatch(state, a, b, pick.title, m_scale);
    // Asked before the stuck test, since a cleared table has no pair left either.
    if (rules::testMatchEnd(state).won) return StepEnd::Cleared;
    const bool stuck = opensPanel(state, [](const StageState& s) { return rules::testMatchEnd(s).outOfMoves; });
    return stuck ? StepEnd::OutOfMoves : StepEnd::Played;
}

void PlayRules::pickable(const StageState& state, std::vector<int>& out) const {
    out.clear();
    const int n = static_cast<int>(state.cards.size());
    for (int i = 0; i < n; ++i)
        if (state.cards[i].place == rules::kPlaceTable && rules::canPick(state, i)) out.push_back(i);
    for (int place : {rules::kPlaceOpen, rules::kPlaceOpen2})
        if (const int top = state.topOf(place); top >= 0) out.push_back(top);
}

bool PlayRules::canTapStock(const StageState& state) {
    // An empty stock can be tapped only with a pass left and at least one card on the open piles
    // to re-deal.
    return state.count(rules::kPlaceStock) > 0 || (state.passesLeft >= 1 && rules::openPileCards(state) > 0);
}

int PlayRules::finalScore(const StageState& state) {
    // The bonus comes in groups of cards, so their sizes are summed: at 10 points a card, 500
    // points with 3 cards left end as 530.
    int left = 0;
    for (const auto& group : scoring::pileBonusGroups(state)) left += static_cast<int>(group.size());
    return state.score + scoring::kPileBonusPoints * left;
}

int PlayRules::starsFor(int score) const { return scoring::starsFor(score, m_stars); }

std::vector<std::string> driverCommands(const Step& step) {
    if (step.kind == Step::Stock) return {"stock", "settle"};
    return {"pick " + std::to_string(step.first), "pick " + std::to_string(step.second), "settle"};
}
