#pragma once
// The game's random generator with a state of its own, so that deals can be
// made on several threads at once: the C library's 48-bit generator, seeded
// as srand48 seeds it and stepping as lrand48 steps.

#include <cstdint>

class DealRandom {
public:
    // The state srand48(seed) sets.
    explicit DealRandom(long seed);
    // A generator standing at a given state (its low 48 bits).
    static DealRandom atState(uint64_t state);

    // What lrand48() answers next: 0 .. 2^31 − 1.
    long next();

private:
    DealRandom() = default;
    uint64_t m_state = 0; // the low 48 bits
};
