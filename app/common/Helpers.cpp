/*
 * Supplies stateless helpers, apart from a counter behind the keys and the shared generator that
 * the random picks reseed.
 */
#include "app/common/Helpers.h"

#include "engine/services/Clock.h"
#include "engine/services/Random.h"

#include <algorithm>

int getTimeSec() { return static_cast<int>(engine::Clock::nowSeconds()); }

std::string getSeqKey() {
    static int counter = 0;
    return std::to_string(++counter);
}

bool is_18_5_9() { return false; }

bool canShowAd() { return true; }

bool GetArray(int* out, int count, int range) {
    if (count <= 0) return true;
    if (range <= count) {
        std::fill(out, out + count, 0);
        return false;
    }
    engine::Random::seed(static_cast<long>(engine::Clock::nowMilliseconds()));
    int filled = 0;
    // Repeats and zeros are redrawn, so the loop can end only because range exceeds count: count 3
    // with range 4 must yield 1, 2 and 3 in some order.
    while (filled < count) {
        int value = static_cast<int>(engine::Random::next() % range);
        if (value != 0 && ChackArray(value, out, filled) == 1) out[filled++] = value;
    }
    return true;
}

int ChackArray(int value, const int* values, int n) {
    for (int i = 0; i < n; ++i) {
        if (values[i] == value) return 0;
    }
    return 1;
}
