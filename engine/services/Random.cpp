/*
 * Wraps the C library's process-wide 48-bit generator, whose one hidden state each method here
 * reads, replaces or advances.
 */
#include "engine/services/Random.h"

#include <cstdlib>

namespace engine {

void Random::seed(long value) { srand48(value); }

long Random::next() { return lrand48(); }

uint64_t Random::state() {
    // seed48 answers the state it replaces; that state goes straight back.
    unsigned short probe[3] = {0, 0, 0};
    const unsigned short* was = seed48(probe);
    // Copied first because seed48 answers a pointer to its own static buffer, which the next
    // seed48 call overwrites.
    unsigned short current[3] = {was[0], was[1], was[2]};
    seed48(current);
    return static_cast<uint64_t>(current[0]) | static_cast<uint64_t>(current[1]) << 16 |
           static_cast<uint64_t>(current[2]) << 32;
}

void Random::setState(uint64_t state) {
    // Bits 48 and up are dropped.
    unsigned short words[3] = {static_cast<unsigned short>(state), static_cast<unsigned short>(state >> 16),
                               static_cast<unsigned short>(state >> 32)};
    seed48(words);
}

} // namespace engine
