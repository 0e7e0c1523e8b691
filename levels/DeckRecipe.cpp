/*
 * Turns a level's flag row and position rows into a card pool, a deck size and a source list from
 * which the deck is cut. makeDeckRecipe combines the allowed cards with the row count, deckRecipe
 * feeds it the compiled tables of one level, and recipeDeck takes the front of the source.
 * fixedDeck stands apart and reads its cards from a record. No state is kept between calls.
 */
#include "levels/DeckRecipe.h"

#include "levels/CardKind.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"

#include <cstddef>

namespace {

// Visits rows 1..103 up to the end marker.
template <typename Visit>
void forEachPosition(const int (&rows)[104][7], Visit visit)
{
    for (int r = 1; r < StageData::kRowCount && rows[r][StageData::kKind] != kKindEnd; ++r)
        visit(rows[r]);
}

} // namespace

std::vector<int> allowedSuits(const int (&gen)[18])
{
    // The first flag maps to suit 3 and the second to suit 1, so the flag index cannot serve as
    // the suit number.
    static constexpr int kSuitOfFlag[4] = {3, 1, 2, 4};
    std::vector<int> suits;
    for (int i = 0; i < 4; ++i)
        if (gen[i] == 1)
            suits.push_back(kSuitOfFlag[i]);
    return suits;
}

std::vector<int> allowedRanks(const int (&gen)[18])
{
    std::vector<int> ranks;
    for (int rank = 1; rank <= 13; ++rank)
        if (gen[MatchData::kGenFirstRank + rank - 1] == 1)
            ranks.push_back(rank);
    return ranks;
}

std::vector<int> cardPool(const int (&gen)[18])
{
    const std::vector<int> suits = allowedSuits(gen);
    std::vector<int> pool;
    // Rank is the outer loop: with suits {3, 1} the pool starts 27, 1, 28, 2. A deck that ends
    // inside a copy of the pool therefore lacks that copy's highest ranks.
    for (int rank : allowedRanks(gen))
        for (int suit : suits)
            pool.push_back((suit - 1) * 13 + rank);
    return pool;
}

int countedPositions(const int (&rows)[104][7])
{
    int count = 0;
    forEachPosition(rows, [&](const int (&row)[7]) {
        if (kindCountsForDeck(row[StageData::kKind]) && row[StageData::kRank] != StageData::kRankNoCard)
            ++count;
    });
    return count;
}

int eligiblePositions(const int (&rows)[104][7])
{
    int count = 0;
    forEachPosition(rows, [&](const int (&row)[7]) {
        if (kindHoldsCard(row[StageData::kKind]) && row[StageData::kRank] != StageData::kRankNoCard)
            ++count;
    });
    return count;
}

DeckRecipe makeDeckRecipe(int level, const int (&gen)[18], const int (&rows)[104][7],
                          int mstageRepeats, int predefinedSize)
{
    DeckRecipe recipe;
    recipe.pool = cardPool(gen);
    recipe.countedPositions = countedPositions(rows);
    const int d = static_cast<int>(recipe.pool.size());
    // Leaves before the divisions by d; countedPositions is already filled.
    if (d == 0)
        return recipe;

    // With 49 counted positions and a pool of 52, (49 + 3) / 52 gives 1; the increment below makes
    // it 2, for a deck of 104.
    int c = level <= 144 ? (recipe.countedPositions + 3) / d : mstageRepeats;
    if (c < 0)
        c = 0;
    int n = predefinedSize > 0 ? predefinedSize : 0;
    if (n >= 1) {
        // Rounded up so that the source covers the deck: 60 cards from a pool of 52 need 2 copies.
        c = (n + d - 1) / d;
    } else {
        c += 1;
        n = c * d;
    }
    recipe.repeats = c;
    recipe.deckSize = n;
    recipe.source.reserve(static_cast<std::size_t>(c) * d);
    for (int k = 0; k < c; ++k)
        recipe.source.insert(recipe.source.end(), recipe.pool.begin(), recipe.pool.end());
    return recipe;
}

DeckRecipe deckRecipe(int level)
{
    if (level < 1 || level > StageData::kLevelCount)
        return {};
    const int i = level - 1;
    return makeDeckRecipe(level, MatchData::Mgen[i], StageData::LevelData[i],
                          MatchData::Mstage[i][MatchData::kRepeats], MatchData::Predefined[i][0]);
}

std::vector<int> recipeDeck(const DeckRecipe& recipe)
{
    // Needs deckSize no larger than the source, which the rounding in makeDeckRecipe ensures.
    return {recipe.source.begin(), recipe.source.begin() + recipe.deckSize};
}

std::vector<int> fixedDeck(const std::vector<int>& record)
{
    std::vector<int> deck;
    for (std::size_t k = 1; k < record.size(); ++k)
        if (record[k] != 0)
            deck.push_back(record[k]);
    return deck;
}
