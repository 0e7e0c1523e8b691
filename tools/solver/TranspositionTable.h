#pragma once
// Positions a search has already been through without success, each with a
// score: a fixed number of slots, reused deal after deal; when the slots
// near a key are taken, the newest entry wins.

#include <cstdint>
#include <optional>
#include <vector>

class TranspositionTable {
public:
    // 2^log2Slots slots (at least 16).
    explicit TranspositionTable(int log2Slots = 18);

    // Forgets every entry (in constant time).
    void clear();
    // The score stored under `key`, or nothing.
    std::optional<int> find(uint64_t key) const;
    // Stores `score` under `key`; a key already stored keeps the higher score.
    void store(uint64_t key, int score);

private:
    static constexpr int kProbes = 4;
    struct Slot {
        uint64_t key = 0;
        int score = 0;
        uint32_t generation = 0; // the slot is empty unless this is the table's
    };
    std::vector<Slot> m_slots;
    uint64_t m_mask;
    uint32_t m_generation = 1;
};
