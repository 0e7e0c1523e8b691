/*
 * Holds DealRandom to the C library's 48-bit generator, draw for draw, both from a seed and when
 * picked up from a raw state.
 */
#include "tools/solver/DealRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DealRandom, StepsAsTheCLibraryGeneratorDoes) {
    for (long seed : {0L, 1L, 42L, -7L, 2147483647L, 19007993L, 0x1234ABCDEFL}) {
        srand48(seed);
        DealRandom mine(seed);
        for (int k = 0; k < 200; ++k) ASSERT_EQ(mine.next(), lrand48()) << "seed " << seed << ", draw " << k;
    }
}

TEST(DealRandom, AtStateContinuesFromThere) {
    DealRandom a(99);
    for (int k = 0; k < 5; ++k) a.next();
    unsigned short probe[3] = {0, 0, 0};
    srand48(99);
    for (int k = 0; k < 5; ++k) lrand48();
    // seed48 hands back the state it replaces, low 16 bits first; here that is the state after
    // five draws.
    const unsigned short* was = seed48(probe);
    const uint64_t state = was[0] | static_cast<uint64_t>(was[1]) << 16 | static_cast<uint64_t>(was[2]) << 32;
    DealRandom b = DealRandom::atState(state);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(a.next(), b.next());
}

} // namespace
