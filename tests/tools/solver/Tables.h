#pragma once
// Small tables for the solver tests. At scale 1 a card is 96 × 136: cards
// 200 apart never touch, cards 50 apart overlap (the later entry on top).

#include "table/rules/Cover.h"
#include "tools/solver/TableDeal.h"

#include <vector>

namespace solvertest {

// Card codes by rank and suit (1 spade, 2 heart, 3 club, 4 diamond).
constexpr int code(int rank, int suit) { return (suit - 1) * 13 + rank; }

inline rules::CardEntry table(int card, int x, int y = 300, int kind = kKindNormal) {
    rules::CardEntry e;
    e.kind = kind;
    e.place = rules::kPlaceTable;
    e.card = card;
    e.x = x;
    e.y = y;
    return e;
}

// A deal of `cards` on the table (face up where uncovered) and `stock`,
// given from its top card down, with the stars and passes given.
inline TableDeal dealOf(std::vector<rules::CardEntry> cards, std::vector<int> stock, std::array<int, 3> stars,
                        int passes = 0, int drawCount = 1) {
    TableDeal d;
    d.level = 10;
    d.scale = 1;
    d.drawCount = drawCount;
    d.stars = stars;
    d.state.cards = std::move(cards);
    for (int i = 0; i < static_cast<int>(d.state.cards.size()); ++i) d.state.cards[i].slot = i + 1;
    for (size_t k = 0; k < stock.size(); ++k) {
        rules::CardEntry e;
        e.kind = kKindNormal;
        e.place = rules::kPlaceStock;
        e.card = stock[k];
        e.slot = static_cast<int>(stock.size() - 1 - k);
        d.state.cards.push_back(e);
    }
    d.state.passesLeft = passes;
    d.state.recount();
    rules::updateCardFlipData(d.state, d.scale);
    return d;
}

} // namespace solvertest
