/*
 * Builds the table that a solver starts from, either dealt afresh or around a state handed in.
 * Both ways take scale, draw count and star thresholds from levelFrame(), then set the state and
 * recount it. Levels count from 1 and the data arrays from 0, so a level must be at least 1.
 */
#include "tools/solver/TableDeal.h"

#include "levels/DeckRecipe.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"
#include "table/rules/Cover.h"
#include "table/rules/Deal.h"

namespace {

TableDeal levelFrame(int level, int drawCount) {
    TableDeal d;
    d.level = level;
    d.scale = StageData::levelCardScale(level);
    d.drawCount = drawCount;
    const int(&stage)[15] = MatchData::Mstage[level - 1];
    d.stars = {stage[MatchData::kStar1], stage[MatchData::kStar2], stage[MatchData::kStar3]};
    return d;
}

} // namespace

TableDeal TableDeal::deal(int level, const Boosters& boosters, DealRandom& random) {
    TableDeal d = levelFrame(level, boosters.drawTwo || level == 2 || level == 3 ? 2 : 1);
    rules::DealSetup setup;
    setup.level = level;
    setup.boost1 = boosters.extraPass;
    setup.boost3 = boosters.jokers;
    setup.passes = MatchData::Mstage[level - 1][MatchData::kPasses];
    setup.recipeDeck = recipeDeck(deckRecipe(level));
    // The generator is captured by reference: the deal advances the caller's own, and whatever
    // draws from it next carries on from there.
    d.state = rules::initStatus(StageData::LevelData[level - 1], setup, [&random] { return random.next(); }).state;
    // The end of the opening deal turns the uncovered cards face up.
    rules::updateCardFlipData(d.state, d.scale);
    d.state.recount();
    return d;
}

TableDeal TableDeal::inPlay(int level, int drawCount, rules::StageState state) {
    TableDeal d = levelFrame(level, drawCount);
    d.state = std::move(state);
    d.state.recount();
    return d;
}
