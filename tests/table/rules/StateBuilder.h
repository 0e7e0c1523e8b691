#pragma once
// Small table states for the rule tests. At scale 1 a card is 96 × 136:
// cards 200 apart never touch, cards 50 apart overlap.

#include "table/rules/StageState.h"

#include <vector>

namespace rules::testing {

inline CardEntry onTable(int kind, int card, int x, int y, int faceUp = 1, int angle = 0) {
    CardEntry e;
    e.kind = kind;
    e.place = kPlaceTable;
    e.card = card;
    e.x = x;
    e.y = y;
    e.angle = angle;
    e.faceUp = faceUp;
    return e;
}

inline CardEntry inPile(int place, int card, int slot, int faceUp = 1, int kind = kKindNormal) {
    CardEntry e;
    e.kind = kind;
    e.place = place;
    e.card = card;
    e.slot = slot;
    e.faceUp = faceUp;
    return e;
}

inline StageState stateOf(std::vector<CardEntry> cards) {
    StageState s;
    s.cards = std::move(cards);
    for (int i = 0; i < static_cast<int>(s.cards.size()); ++i)
        if (s.cards[i].place == kPlaceTable && s.cards[i].slot == 0) s.cards[i].slot = i + 1;
    s.recount();
    return s;
}

// Card codes by rank and suit (1 spade, 2 heart, 3 club, 4 diamond).
constexpr int code(int rank, int suit) { return (suit - 1) * 13 + rank; }

} // namespace rules::testing
