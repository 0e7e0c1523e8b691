/*
 * Keeps two records of where cards lie in step: the place and slot in the entries, and the number
 * of entries per place. recount() rebuilds the numbers from the entries, while moveTo() and
 * putOnTop() adjust them for a single card. topOf() turns such a number into the slot it searches
 * for, so a stale count makes it miss the real top card.
 */
#include "table/rules/StageState.h"

namespace rules {

namespace {
bool knownPlace(int place) { return place >= 0 && place < kPlaceCount; }
} // namespace

void StageState::recount() {
    placeCount.fill(0);
    for (const CardEntry& e : cards)
        if (knownPlace(e.place)) ++placeCount[e.place];
}

int StageState::count(int place) const { return knownPlace(place) ? placeCount[place] : 0; }

int StageState::topTable() const {
    for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i)
        if (cards[i].place == kPlaceTable) return i;
    return -1;
}

int StageState::topOf(int place) const { return count(place) > 0 ? atSlot(place, count(place) - 1) : -1; }

int StageState::atSlot(int place, int slot) const {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        if (cards[i].place == place && cards[i].slot == slot) return i;
    return -1;
}

bool StageState::isIn(int i, int place) const {
    return i >= 0 && i < static_cast<int>(cards.size()) && cards[i].place == place;
}

void StageState::putOnTop(int i, int place) {
    moveTo(i, place);
    // moveTo() has already counted the card, so its slot is one less: onto a pile of 3 the count
    // becomes 4 and the slot 3.
    cards[i].slot = count(place) - 1;
}

void StageState::moveTo(int i, int place) {
    CardEntry& e = cards[i];
    if (knownPlace(e.place)) --placeCount[e.place];
    e.place = place;
    if (knownPlace(place)) ++placeCount[place];
}

} // namespace rules
