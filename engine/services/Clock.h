#pragma once
// Wall-clock time for the game's bookkeeping (lives, gifts, timers). Tests
// fix it and move it by hand; thread-safe.

#include <cstdint>

namespace engine {

class Clock {
public:
    // Whole seconds since 1970-01-01 UTC (the fixed time while fixed).
    static int64_t nowSeconds();
    // Milliseconds since 1970 (the fixed time × 1000 while fixed).
    static int64_t nowMilliseconds();
    // From now on nowSeconds() answers seconds until advanced or released.
    static void setFixed(int64_t seconds);
    // Moves a fixed clock on; starts fixing at the current time if not fixed.
    static void advance(int64_t seconds);
    // Back to the system clock.
    static void useSystem();
    static bool isFixed();
};

} // namespace engine
