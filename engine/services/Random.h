#pragma once
// The game's random numbers: the C library's 48-bit generator, so a seed
// replays the same sequence. Game thread only.

#include <cstdint>

namespace engine {

class Random {
public:
    // srand48(value).
    static void seed(long value);
    // lrand48(): 0 .. 2^31 − 1.
    static long next();
    // The generator's 48-bit state (low word first), read without moving it
    // on; setState(state()) changes nothing, and after setState(s) the
    // draws continue exactly as they did after s was read.
    static uint64_t state();
    static void setState(uint64_t state);
};

} // namespace engine
