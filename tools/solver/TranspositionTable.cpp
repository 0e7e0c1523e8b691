/*
 * A hash table with open addressing, whose power-of-two size lets a mask pick the slot. A slot
 * counts as filled only while its generation equals the table's, so clear() needs just to raise
 * that number.
 */
#include "tools/solver/TranspositionTable.h"

#include <algorithm>

TranspositionTable::TranspositionTable(int log2Slots)
    : m_slots(std::size_t{1} << std::max(log2Slots, 4)), m_mask(m_slots.size() - 1) {}

void TranspositionTable::clear() {
    if (++m_generation == 0) { // wrapped: old generations would come back
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        m_generation = 1;
    }
}

std::optional<int> TranspositionTable::find(uint64_t key) const {
    for (int p = 0; p < kProbes; ++p) {
        const Slot& slot = m_slots[(key + p) & m_mask];
        // store() fills the first stale slot it meets, so the key cannot lie beyond one.
        if (slot.generation != m_generation) return std::nullopt;
        if (slot.key == key) return slot.score;
    }
    return std::nullopt;
}

void TranspositionTable::store(uint64_t key, int score) {
    for (int p = 0; p < kProbes; ++p) {
        Slot& slot = m_slots[(key + p) & m_mask];
        if (slot.generation != m_generation) {
            slot = {key, score, m_generation};
            return;
        }
        if (slot.key == key) {
            slot.score = std::max(slot.score, score);
            return;
        }
    }
    // All probed slots hold other keys of this generation, so the first gives way.
    m_slots[key & m_mask] = {key, score, m_generation};
}
