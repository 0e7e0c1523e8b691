#pragma once
// The game's random numbers: the C library's 48-bit generator, so a seed
// replays the same sequence. Game thread only.

namespace engine {

class Random {
public:
    // srand48(value).
    static void seed(long value);
    // lrand48(): 0 .. 2^31 − 1.
    static long next();
};

} // namespace engine
