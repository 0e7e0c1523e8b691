/*
 * Resolves obstacles by changing the kind or place of entries in the shared state and answers the
 * indices touched. The lock and bandage updates act on two given cards, while the rive and moss
 * updates scan the table. Those scans test each entry's current place, so matched cards must have
 * been moved first, or they go on covering others and counting as moss sources.
 */
#include "table/rules/Obstacles.h"

#include "table/rules/CardPose.h"

#include <cstddef>

namespace rules {

namespace {

// Rejects the −1 of an ignored card, and has to be asked before state.cards is read with a passed
// index.
bool valid(const StageState& state, int i) { return i >= 0 && i < static_cast<int>(state.cards.size()); }

int lowestTableEntryOfKind(const StageState& state, int kind) {
    for (int i = 0; i < static_cast<int>(state.cards.size()); ++i)
        if (state.cards[i].place == kPlaceTable && state.cards[i].kind == kind) return i;
    return -1;
}

// Opens locks of one colour with the keys among a and b; false when neither
// is a key of that colour.
bool openLocks(StageState& state, int a, int b, int keyKind, int lockKind, IndexPairs& opened) {
    bool anyKey = false;
    for (int key : {a, b}) {
        if (!valid(state, key) || state.cards[key].kind != keyKind) continue;
        // Set even when no lock of this colour is left, so a red key with nothing to open still
        // keeps the plain keys from being tried.
        anyKey = true;
        // Searched again for each key: the first lock is normal by then, so two keys of one colour
        // open two different locks. A key that finds no lock keeps its kind.
        const int lock = lowestTableEntryOfKind(state, lockKind);
        if (lock < 0) continue;
        state.cards[key].kind = kKindNormal;
        state.cards[lock].kind = kKindNormal;
        opened.emplace_back(lock, key);
    }
    return anyKey;
}

} // namespace

IndexPairs updateCardLockData(StageState& state, int a, int b) {
    IndexPairs opened;
    if (!openLocks(state, a, b, kKindRedKey, kKindRedLock, opened))
        openLocks(state, a, b, kKindKey, kKindLock, opened);
    return opened;
}

IndexPairs updateCardRiveData(StageState& state, float scale) {
    const int top = state.topTable();
    if (top < 0) return {};
    std::vector<CardPose> poses;
    poses.reserve(top + 1);
    for (int i = 0; i <= top; ++i) poses.push_back(CardPose::atRest(state.cards[i], scale));

    std::vector<char> found(top + 1, 0);
    std::vector<int> rives, partners;
    for (bool added = true; added;) {
        added = false;
        // Going downwards settles every possible cover before what lies under it. If rive card 9
        // is covered only by partner 12, then 12 is found first and no longer blocks 9.
        for (int i = top; i >= 0; --i) {
            const CardEntry& e = state.cards[i];
            if (found[i] || e.place != kPlaceTable || (e.kind != kKindRive && e.kind != kKindRivePartner)) continue;
            bool free = true;
            for (int j = i + 1; j <= top && free; ++j)
                free = found[j] || state.cards[j].place != kPlaceTable || !poses[i].overlaps(poses[j]);
            if (!free) continue;
            found[i] = 1;
            (e.kind == kKindRive ? rives : partners).push_back(i);
            added = true;
        }
    }

    IndexPairs pairs;
    // Stops at the shorter list: with rive cards 9 and 5 and the single partner 12, only (9, 12)
    // is paired. Card 5 keeps its kind, and since the found marks are local it is tested afresh
    // next time.
    for (std::size_t k = 0; k < rives.size() && k < partners.size(); ++k) {
        state.cards[rives[k]].kind = kKindNormal;
        state.moveTo(partners[k], kPlaceOutOfPlay);
        pairs.emplace_back(rives[k], partners[k]);
    }
    return pairs;
}

std::vector<int> updateMossCardData(StageState& state) {
    std::vector<int> freed;
    if (lowestTableEntryOfKind(state, kKindMossSource) >= 0) return freed;
    for (int i = 0; i < static_cast<int>(state.cards.size()); ++i) {
        CardEntry& e = state.cards[i];
        if (e.place == kPlaceTable && e.kind == kKindMossed) {
            e.kind = kKindNormal;
            freed.push_back(i);
        }
    }
    return freed;
}

int updateBandageCardData(StageState& state, int a, int b) {
    auto unwrap = [&](int i) {
        if (!valid(state, i) || state.cards[i].kind != kKindBandaged) return false;
        state.cards[i].kind = kKindNormal;
        return true;
    };
    // Both calls are made before the answers are combined; inside one && the second would be
    // skipped when a has no bandage, leaving b wrapped.
    const bool first = unwrap(a);
    const bool second = unwrap(b);
    if (first && second) return 2;
    if (first) return 0;
    if (second) return 1;
    return -1;
}

} // namespace rules
