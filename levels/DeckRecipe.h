#pragma once
// The deck recipe: how a level's tables become the card source and deck
// size that the card table deals from. Pure functions over the tables.

#include <vector>

struct DeckRecipe {
    std::vector<int> pool;    // allowed codes, rank by rank, suits clubs, spades, hearts, diamonds
    int countedPositions = 0; // rows of kind 1, 2, 4 or 5 whose rank is not 15
    int repeats = 0;          // times the pool is repeated in the source
    int deckSize = 0;         // the deck is the first deckSize codes of the source
    std::vector<int> source;  // the pool repeated `repeats` times; never shorter than deckSize
};

// Suits allowed by an Mgen row, in the order clubs (3), spades (1), hearts (2), diamonds (4).
std::vector<int> allowedSuits(const int (&gen)[18]);
// Ranks 1..13 allowed by an Mgen row, ascending.
std::vector<int> allowedRanks(const int (&gen)[18]);
// Card codes (suit − 1) × 13 + rank for every allowed rank, then suit.
std::vector<int> cardPool(const int (&gen)[18]);

// Rows 1..103 before the end marker whose kind counts for the deck size.
int countedPositions(const int (&rows)[104][7]);
// Rows 1..103 before the end marker that are dealt a card: rank field not
// 15 and a kind that holds a card.
int eligiblePositions(const int (&rows)[104][7]);

// The recipe from explicit table entries. `mstageRepeats` (Mstage int 13) is
// used from level 145 on; `predefinedSize` (Predefined int 0) is the deck
// size, 0 (or a negative value) when it is computed. An empty pool gives an
// empty recipe with deck size 0.
DeckRecipe makeDeckRecipe(int level, const int (&gen)[18], const int (&rows)[104][7],
                          int mstageRepeats, int predefinedSize);
// The recipe of a level 1..220 from the compiled tables; empty out of range.
DeckRecipe deckRecipe(int level);
// The deck of the first `deckSize` source codes, in source order.
std::vector<int> recipeDeck(const DeckRecipe& recipe);

// The deck fixed by a card-sequence record: the codes after the marker, in
// order, zeros skipped. An empty record gives an empty deck.
std::vector<int> fixedDeck(const std::vector<int>& record);
