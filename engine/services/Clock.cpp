/*
 * Answers the time from the system clock, or from a stored number of seconds while the fixed flag
 * is set; both atomics are shared by all callers.
 */
#include "engine/services/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedSeconds{0};

int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

int64_t Clock::nowSeconds() {
    if (g_fixed) return g_fixedSeconds;
    return systemMilliseconds() / 1000;
}

int64_t Clock::nowMilliseconds() {
    if (g_fixed) return g_fixedSeconds * 1000;
    return systemMilliseconds();
}

void Clock::setFixed(int64_t seconds) {
    // Stored before the flag, so a thread that sees the flag go up finds these seconds.
    g_fixedSeconds = seconds;
    g_fixed = true;
}

void Clock::advance(int64_t seconds) {
    if (!g_fixed) setFixed(nowSeconds());
    g_fixedSeconds += seconds;
}

void Clock::useSystem() { g_fixed = false; }

bool Clock::isFixed() { return g_fixed; }

} // namespace engine
