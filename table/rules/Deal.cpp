/*
 * Builds the starting state of a level: table entries from the level rows, their cards from a
 * deck, and the stock from what is left. initStatus() runs the steps in a fixed order, because
 * each one consumes or extends the same deck.
 */
#include "table/rules/Deal.h"

#include "levels/DeckRecipe.h"
#include "levels/StageData.h"

namespace rules {

namespace {

bool eligible(const int (&row)[7]) {
    return kindHoldsCard(row[StageData::kKind]) && row[StageData::kRank] != StageData::kRankNoCard;
}

// Random numbers are taken as non-negative whatever the source answers.
size_t below(const RandomSource& random, size_t n) {
    // Adding 1 before negating keeps the smallest long from overflowing: −1 becomes 0 and −5
    // becomes 4. `n` must not be 0.
    const long r = random();
    return static_cast<size_t>(r < 0 ? -(r + 1) : r) % n;
}

} // namespace

// A rank or suit of 0 accepts any card. From {5, 18, 31}, rank 5 with suit 2 takes 18; rank 6
// finds nothing and falls back to the last card, 31. The code is removed, so it cannot be dealt
// twice.
int getPlotTitle(std::vector<int>& deck, int rank, int suit) {
    if (deck.empty()) return kNoCard;
    for (size_t i = 0; i < deck.size(); ++i) {
        const int code = deck[i];
        if ((rank == 0 || rankOf(code) == rank) && (suit == 0 || suitOf(code) == suit)) {
            deck.erase(deck.begin() + static_cast<long>(i));
            return code;
        }
    }
    const int last = deck.back();
    deck.pop_back();
    return last;
}

void fillTableCardsByArray3(StageState& state, const int (&rows)[104][7], std::vector<int>& deck, bool fixed) {
    const int n = static_cast<int>(state.cards.size());
    // Entry i belongs to row i + 1, which holds only while entries are appended in row order from
    // row 1, as initStatus() does.
    auto row = [&](int i) -> const int(&)[7] { return rows[i + 1]; };
    if (fixed) {
        size_t next = 0;
        for (int i = 0; i < n && i + 1 < StageData::kRowCount; ++i)
            if (eligible(row(i)) && next < deck.size()) state.cards[i].card = deck[next++];
        // The used front part goes, leaving the remainder in order for the stock.
        deck.erase(deck.begin(), deck.begin() + static_cast<long>(next));
        return;
    }
    // Pass 1: a rank constraint; pass 2: a suit constraint only; pass 3: none.
    auto pass = [](const int (&r)[7]) {
        const int rank = r[StageData::kRank], suit = r[StageData::kSuit];
        if (rank >= 1 && rank <= 14) return 1;
        return suit != 0 ? 2 : 3;
    };
    // Strict positions choose first. With deck {5, 20}, a free position 0 and a position 1 wanting
    // rank 5, plain index order would give the 5 to position 0 and leave 20 for position 1.
    for (int p = 1; p <= 3; ++p)
        for (int i = 0; i < n && i + 1 < StageData::kRowCount; ++i)
            if (eligible(row(i)) && pass(row(i)) == p)
                state.cards[i].card = getPlotTitle(deck, row(i)[StageData::kRank], row(i)[StageData::kSuit]);
}

// `remaining` is a copy that is used up by the draws, so the caller's list stays whole.
std::vector<int> drawRandomDeck(std::vector<int> remaining, const RandomSource& random) {
    std::vector<int> deck;
    deck.reserve(remaining.size());
    while (!remaining.empty()) {
        const size_t r = below(random, remaining.size());
        deck.push_back(remaining[r]);
        remaining.erase(remaining.begin() + static_cast<long>(r));
    }
    return deck;
}

void insertAtRandom(std::vector<int>& deck, int code, const RandomSource& random) {
    // The result is below the deck's size, so the code lands in front of an existing card and
    // never becomes the last one of a non-empty deck.
    const size_t at = deck.empty() ? 0 : below(random, deck.size());
    deck.insert(deck.begin() + static_cast<long>(at), code);
}

Deal initStatus(const int (&rows)[104][7], const DealSetup& setup, const RandomSource& random) {
    Deal deal;
    StageState& state = deal.state;
    state.passesLeft = setup.passes + (setup.boost1 ? 1 : 0);

    // A fixed deck too short for the positions that need a card is ignored as a whole, and the
    // recipe deck is drawn instead.
    deal.fixedSequence = !setup.fixedDeck.empty() &&
                         static_cast<int>(setup.fixedDeck.size()) >= eligiblePositions(rows);
    std::vector<int> deck = deal.fixedSequence ? setup.fixedDeck : drawRandomDeck(setup.recipeDeck, random);

    for (int r = 1; r < StageData::kRowCount && rows[r][StageData::kKind] != kKindEnd; ++r) {
        CardEntry e;
        e.kind = rows[r][StageData::kKind];
        e.place = kPlaceTable;
        e.slot = rows[r][StageData::kId];
        e.y = rows[r][StageData::kY];
        e.x = rows[r][StageData::kX];
        e.angle = rows[r][StageData::kAngle];
        state.cards.push_back(e);
    }
    fillTableCardsByArray3(state, rows, deck, deal.fixedSequence);

    // Needs the filled table, since it puts a second copy of each bandaged card's code into the
    // stock.
    if (!deal.fixedSequence)
        for (const CardEntry& e : state.cards)
            if (e.kind == kKindBandaged) insertAtRandom(deck, e.card, random);
    // Added after the table is filled, so these jokers can only reach the stock. Level 3 together
    // with boost3 gives four.
    const int jokers = (setup.level == 3 ? 2 : 0) + (setup.boost3 ? 2 : 0);
    for (int j = 0; j < jokers; ++j) insertAtRandom(deck, kJoker, random);

    for (size_t k = 0; k < deck.size(); ++k) {
        CardEntry e;
        e.kind = kKindNormal;
        e.place = kPlaceStock;
        e.card = deck[k];
        // The front of the deck becomes the top of the pile: with 24 cards, deck[0] gets slot 23
        // and deck[23] gets slot 0.
        e.slot = static_cast<int>(deck.size() - 1 - k);
        state.cards.push_back(e);
    }
    state.score = 0;
    state.combo = 0;
    // The entries were pushed directly rather than through putOnTop(), so the counts are brought
    // up to date once at the end.
    state.recount();
    return deal;
}

} // namespace rules
