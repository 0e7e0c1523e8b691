#pragma once
// The kinds of table position a level row can name (int 0 of a row).

// Values as stored in the level tables; 0 ends a level's row list.
enum CardKind : int {
    kKindEnd = 0,
    kKindNormal = 1,
    kKindRive = 2,
    kKindRivePartner = 3,
    kKindKey = 4,
    kKindLock = 5,
    kKindSpadeSlot = 6,
    kKindHeartSlot = 7,
    kKindClubSlot = 8,
    kKindDiamondSlot = 9,
    kKindRedKey = 11,
    kKindRedLock = 12,
    kKindBandaged = 13,
    kKindMossSource = 14,
    kKindMossed = 15,
};

// True for the kinds that are dealt a card (all but the rive partner and the
// four suit slots). Unknown kinds count as holding a card.
constexpr bool kindHoldsCard(int kind)
{
    return kind != kKindRivePartner && (kind < kKindSpadeSlot || kind > kKindDiamondSlot);
}

// True for the kinds that count towards the deck size (normal, rive, key, lock).
constexpr bool kindCountsForDeck(int kind)
{
    return kind == kKindNormal || kind == kKindRive || kind == kKindKey || kind == kKindLock;
}
