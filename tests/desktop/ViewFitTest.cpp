/*
 * Checks the mapping between window pixels and the 720 × 1280 design area, in both directions. A
 * ViewFit takes the output size once and derives one scale and the left and top bars from it; the
 * conversions, the containment test and the clamp all follow from these. Pixel y runs downwards
 * and design y upwards.
 */
#include "desktop/sdl/ViewFit.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// scale is in pixels per design unit; left and top are the width of one bar in pixels.
struct FitCase {
    int width, height;
    float scale, left, top;
};

TEST(ViewFitTest, FitsTheDesignAreaCentredWithBarsOnOtherShapes) {
    // The smaller ratio wins, so the whole area stays visible. For 1920 × 1080 that is 1080 / 1280
    // = 0.84375 against 2.67; the area is then 607.5 wide and each side bar (1920 - 607.5) / 2 =
    // 656.25.
    const FitCase cases[] = {
        {720, 1280, 1.0f, 0, 0},        // the design shape fills everything
        {360, 640, 0.5f, 0, 0},
        {1440, 2560, 2.0f, 0, 0},       // HiDPI
        {1000, 1280, 1.0f, 140, 0},     // wider: bars left and right
        {720, 1600, 1.0f, 0, 160},      // taller: bars above and below
        {1920, 1080, 0.84375f, 656.25f, 0},
    };
    for (const FitCase& c : cases) {
        ViewFit fit(c.width, c.height, {720, 1280});
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_FLOAT_EQ(fit.getScale(), c.scale);
        EXPECT_FLOAT_EQ(fit.getLeft(), c.left);
        EXPECT_FLOAT_EQ(fit.getTop(), c.top);
        // The corners of the design area land on the fitted rectangle, y flipped.
        engine::Vec2 bottomLeft = fit.toPixels({0, 0});
        engine::Vec2 topRight = fit.toPixels({720, 1280});
        EXPECT_FLOAT_EQ(bottomLeft.x, c.left);
        EXPECT_FLOAT_EQ(bottomLeft.y, c.top + 1280 * c.scale);
        EXPECT_FLOAT_EQ(topRight.x, c.left + 720 * c.scale);
        EXPECT_FLOAT_EQ(topRight.y, c.top);
        engine::Vec2 back = fit.toDesign(fit.toPixels({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

TEST(ViewFitTest, BarsAreOutsideAndClampBringsPointsBack) {
    ViewFit fit(1000, 1280, {720, 1280});
    EXPECT_FALSE(fit.containsPixel({100, 600}));
    EXPECT_TRUE(fit.containsPixel({500, 600}));
    // The bar is 140 wide, so pixel (20, 1300) becomes (-120, -20) in the design area, and the
    // clamp brings both up to 0.
    engine::Vec2 onBar = fit.clampToDesign(fit.toDesign({20, 1300}));
    EXPECT_FLOAT_EQ(onBar.x, 0);
    EXPECT_FLOAT_EQ(onBar.y, 0);
}

TEST(ViewFitTest, EmptyOutputHasNoScale) {
    ViewFit fit(0, 0, {720, 1280});
    EXPECT_EQ(fit.getScale(), 0);
    EXPECT_FALSE(fit.containsPixel({0, 0}));
    // A scale of 0 cannot be divided by, so the conversion answers a default point.
    EXPECT_EQ(fit.toDesign({5, 5}), engine::Vec2());
}

} // namespace
} // namespace desktop
