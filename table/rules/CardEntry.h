#pragma once
// One card position of the table state, the card codes it holds and the
// places an entry can be in. Kinds are the level tables' CardKind values.

#include "levels/CardKind.h"

namespace rules {

// Card codes: 1..52 for the four suits (13 ranks each, spades, hearts,
// clubs, diamonds), 53 the joker, 0 no card.
inline constexpr int kNoCard = 0;
inline constexpr int kJoker = 53;

constexpr bool isSuitCard(int code) { return code >= 1 && code <= 52; }
// 1 spade, 2 heart, 3 club, 4 diamond; 0 for the joker and for no card.
constexpr int suitOf(int code) { return isSuitCard(code) ? (code - 1) / 13 + 1 : 0; }
// 1 ace … 13 king; 0 for the joker and for no card.
constexpr int rankOf(int code) { return isSuitCard(code) ? (code - 1) % 13 + 1 : 0; }
// 0 black (spades, clubs), 1 red (hearts, diamonds); meaningful for 1..52.
constexpr int colourOf(int code) { return ((code - 1) / 13) % 2; }

// Where an entry is. Piles number their cards by `slot`, 0 at the bottom.
enum Place : int {
    kPlaceRemoved = 0,   // matched and flown off the table
    kPlaceTable = 1,     // at its level position
    kPlaceStock = 2,     // face-down draw pile
    kPlaceOpen = 3,      // open pile fed from the stock
    kPlaceOpen2 = 4,     // second open pile (two cards per stock tap)
    kPlaceOutOfPlay = 5, // rive partner that met its card, card moved into a suit slot
};
inline constexpr int kPlaceCount = 6;

struct CardEntry {
    int kind = kKindEnd;
    int place = kPlaceRemoved;
    int card = kNoCard;
    int slot = 0;  // table: position id (depth); pile: position in the pile
    int y = 0;     // table position, design units
    int x = 0;
    int angle = 0; // degrees about the screen axis
    int faceUp = 0; // 1 once uncovered and turned; never goes back by itself
    int extraScore = 0;
    int extraGold = 0;
    int spare = 0;

    bool operator==(const CardEntry&) const = default;
};

constexpr bool isSuitSlot(int kind) { return kind >= kKindSpadeSlot && kind <= kKindDiamondSlot; }
// The suit (1..4) a slot kind takes; 0 for other kinds.
constexpr int slotSuit(int kind) { return isSuitSlot(kind) ? kind - kKindSpadeSlot + 1 : 0; }
// Kinds whose model always shows its back on the table.
constexpr bool showsBackOnTable(int kind) {
    return kind == kKindRive || kind == kKindRivePartner || kind == kKindLock || isSuitSlot(kind) ||
           kind == kKindRedLock;
}
// Kinds that turn face up when uncovered, with the flip animation.
constexpr bool flipsWhenUncovered(int kind) {
    return kind == kKindNormal || kind == kKindKey || kind == kKindRedKey || kind == kKindBandaged ||
           kind == kKindMossSource || kind == kKindMossed;
}
// Kinds that a player can pick and pair once face up.
constexpr bool isPairableKind(int kind) {
    return kind == kKindNormal || kind == kKindKey || kind == kKindRedKey || kind == kKindBandaged ||
           kind == kKindMossSource;
}

} // namespace rules
