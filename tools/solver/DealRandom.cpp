/*
 * Steps a 48-bit linear congruential generator; both ways of making one leave the state below
 * 2^48, and the mask in next() keeps it there.
 */
#include "tools/solver/DealRandom.h"

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (uint64_t{1} << 48) - 1;
} // namespace

DealRandom::DealRandom(long seed)
    : m_state(((static_cast<uint64_t>(seed) & 0xFFFFFFFFull) << 16) | 0x330E) {}

DealRandom DealRandom::atState(uint64_t state) {
    DealRandom r;
    r.m_state = state & kMask;
    return r;
}

long DealRandom::next() {
    m_state = (kMultiplier * m_state + kIncrement) & kMask;
    // Dropping the low 17 of 48 bits leaves 31.
    return static_cast<long>(m_state >> 17);
}
