#include "tools/solver/PlayRules.h"

#include "table/rules/ComTitle.h"
#include "table/rules/Moves.h"
#include "table/rules/PairSearch.h"
#include "table/scoring/CardBonus.h"
#include "table/scoring/PairScore.h"

namespace {

using rules::StageState;

// The table looks for a move after every move; only once the stock is empty
// can the answer open the out-of-moves panel, so the search runs then.
void findMoveOnceStockIsEmpty(StageState& state) {
    if (state.count(rules::kPlaceStock) == 0) rules::calculatetip(state, 0, 0);
}

} // namespace

PlayRules::PlayRules(const TableDeal& deal) : m_scale(deal.scale), m_drawCount(deal.drawCount), m_stars(deal.stars) {}

StepEnd PlayRules::apply(StageState& state, const Step& step) const {
    if (step.kind == Step::Stock) {
        if (state.count(rules::kPlaceStock) > 0) {
            rules::turnStock(state, m_drawCount);
            findMoveOnceStockIsEmpty(state);
            return rules::outOfMovesAfterTurn(state) ? StepEnd::OutOfMoves : StepEnd::Played;
        }
        return rules::redealStock(state).empty() ? StepEnd::Illegal : StepEnd::Played;
    }

    const int a = step.first, b = step.second;
    if (a == b || !rules::canPick(state, a) || !rules::canPick(state, b)) return StepEnd::Illegal;
    const rules::PickOutcome pick = rules::classifyPick(state, a, b);
    switch (pick.action) {
    case rules::PickOutcome::NoMatch: return StepEnd::Illegal;
    case rules::PickOutcome::TransformSlotFirst: rules::applyTransform(state, a, b, m_scale); return StepEnd::Played;
    case rules::PickOutcome::TransformCardFirst: rules::applyTransform(state, b, a, m_scale); return StepEnd::Played;
    case rules::PickOutcome::Match: break;
    }
    scoring::updateScore(state, pick.title);
    rules::applyMatch(state, a, b, pick.title, m_scale);
    findMoveOnceStockIsEmpty(state);
    const rules::MatchEnd end = rules::testMatchEnd(state);
    if (end.won) return StepEnd::Cleared;
    return end.outOfMoves ? StepEnd::OutOfMoves : StepEnd::Played;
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
    return state.count(rules::kPlaceStock) > 0 || (state.passesLeft >= 1 && rules::openPileCards(state) > 0);
}

int PlayRules::finalScore(const StageState& state) {
    int left = 0;
    for (const auto& group : scoring::pileBonusGroups(state)) left += static_cast<int>(group.size());
    return state.score + scoring::kPileBonusPoints * left;
}

int PlayRules::starsFor(int score) const { return scoring::starsFor(score, m_stars); }

std::vector<std::string> driverCommands(const Step& step) {
    if (step.kind == Step::Stock) return {"stock", "settle"};
    return {"pick " + std::to_string(step.first), "pick " + std::to_string(step.second), "settle"};
}
