#pragma once
// The table state of one level: every card entry and the counters of play.
// A plain value: copies are undo snapshots.

#include "table/rules/CardEntry.h"

#include <array>
#include <vector>

namespace rules {

struct StageState {
    std::vector<CardEntry> cards;         // the index is the card index, entries are never deleted
    std::array<int, kPlaceCount> placeCount{}; // entries per place, as of the last recount()
    int score = 0;
    int combo = 0;      // signed colour streak: > 0 red, < 0 black
    int passesLeft = 0; // times the open piles may still go back to the stock
    bool hasMove = false;
    int hintA = -1;
    int hintB = -1;

    // Recounts placeCount from the entries (entries with an unknown place
    // are not counted).
    void recount();
    // Entries in a place as of the last recount(); 0 for an unknown place.
    int count(int place) const;
    // Highest index of a table entry, −1 when the table is empty.
    int topTable() const;
    // Index of the top card of a pile (slot = count − 1), −1 when empty.
    int topOf(int place) const;
    // Index of the entry at that slot of a pile, −1 when none.
    int atSlot(int place, int slot) const;
    // Entry i is in that place (false for an index out of range).
    bool isIn(int i, int place) const;
    // Puts entry i on top of a pile (slot = the pile's count) and keeps the
    // counts current; the counts must be current before the call.
    void putOnTop(int i, int place);
    // Moves entry i to a place that keeps no order (removed, out of play,
    // table) and keeps the counts current.
    void moveTo(int i, int place);

    bool operator==(const StageState&) const = default;
};

} // namespace rules
