/*
 * Checks the clock, the random numbers and the language lookup. All three keep process-wide state,
 * so the tests set it first, and the clock and language tests put it back at the end.
 */
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "engine/services/System.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(Clock, FixedTimeMovesOnlyByHand) {
    Clock::setFixed(1'700'000'000);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'000);
    EXPECT_EQ(Clock::nowMilliseconds(), 1'700'000'000'000);
    // Takes seconds: 1'700'000'000 + 900 gives 1'700'000'900.
    Clock::advance(900);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'900);
    // The fixed time would otherwise stay in force for later tests.
    Clock::useSystem();
    EXPECT_FALSE(Clock::isFixed());
    EXPECT_GT(Clock::nowSeconds(), 1'700'000'000); // the suite runs after 2023
}

TEST(Random, SameSeedSameSequenceAsTheCLibrary) {
    Random::seed(42);
    const long first = Random::next(), second = Random::next();
    // Seeds the C library's own generator alike, so both sequences start from the same point.
    srand48(42);
    EXPECT_EQ(first, lrand48());
    EXPECT_EQ(second, lrand48());
}

TEST(Random, StateIsReadWithoutMovingOnAndRestores) {
    Random::seed(7);
    Random::next();
    const uint64_t saved = Random::state();
    EXPECT_EQ(Random::state(), saved); // reading does not move it on
    const long a = Random::next(), b = Random::next();
    // Going back to the saved state must replay `a` and `b`, not the value drawn before the save.
    Random::setState(saved);
    EXPECT_EQ(Random::next(), a);
    EXPECT_EQ(Random::next(), b);
}

TEST(System, LanguageCodeFromLocale) {
    // Only a two-letter language is accepted, in lower case: "ZH_cn" gives "zh". Anything else,
    // such as the three letters of "ast" or the digit in "1x", falls back to "en".
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"pt_BR.UTF-8", "pt"}, {"de_DE", "de"}, {"ja", "ja"},  {"ZH_cn", "zh"},     {"fr.UTF-8", "fr"},
        {"ru_RU@euro", "ru"},  {"C", "en"},     {"POSIX", "en"}, {"C.UTF-8", "en"}, {"", "en"},
        {"ast_ES", "en"},      {"1x", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(System::languageCodeFromLocale(c.locale), c.code) << c.locale;
}

TEST(System, EnvironmentOrderAndOverride) {
    // Set but empty counts as not set, so the lookup goes on to LC_MESSAGES and then to LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(System::getLanguageCode(), "ko");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(System::getLanguageCode(), "es");
    System::setLanguageCode("ar");
    EXPECT_EQ(System::getLanguageCode(), "ar");
    // An empty code lifts the override, and the environment decides again.
    System::setLanguageCode("");
    EXPECT_EQ(System::getLanguageCode(), "es");
    unsetenv("LC_ALL");
    unsetenv("LANG");
    EXPECT_EQ(System::getLanguageCode(), "en");
}

} // namespace
} // namespace engine
