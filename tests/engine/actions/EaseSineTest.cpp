/*
 * Checks the sine easing curves directly, by calling ease() with a fraction of time instead of
 * running an action on a node. A table supplies a factory and the expected middle value for each
 * curve, and one parameterized test puts them all through the same checks.
 */
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/EaseSineOut.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct EaseCase {
    const char* name;
    RefPtr<ActionEase> (*make)();
    // Sine-in is 1 - cos(t * pi / 2), so half time gives 1 - 0.7071 = 0.2929; sine-out mirrors it
    // with 0.7071.
    double atHalf;
};

const EaseCase kCases[] = {
    {"SineIn", [] { return RefPtr<ActionEase>(EaseSineIn::create(DelayTime::create(1))); }, 1 - std::sqrt(0.5)},
    {"SineOut", [] { return RefPtr<ActionEase>(EaseSineOut::create(DelayTime::create(1))); }, std::sqrt(0.5)},
    {"SineInOut", [] { return RefPtr<ActionEase>(EaseSineInOut::create(DelayTime::create(1))); }, 0.5},
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

} // namespace

TEST_P(EaseCurves, PinnedEndsMidValueAndMonotonic) {
    auto ease = GetParam().make();
    // The ends are compared exactly, because an eased action must land on its end value without a
    // rounding error.
    EXPECT_EQ(ease->ease(0), 0.0);
    EXPECT_EQ(ease->ease(1), 1.0);
    EXPECT_NEAR(ease->ease(0.5), GetParam().atHalf, 1e-9);
    double previous = 0;
    for (int i = 1; i <= 100; ++i) {
        double v = ease->ease(i / 100.0);
        EXPECT_GE(v, previous) << "at " << i / 100.0;
        previous = v;
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, EaseCurves, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseSine, TakesTheDurationOfItsInnerAction) {
    EXPECT_EQ(EaseSineInOut::create(DelayTime::create(1.4f))->getDuration(), 1.4f);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}
