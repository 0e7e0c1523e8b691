/*
 * Draws small scenes through SdlRenderer and checks single pixels of the outcome. Most tests write
 * tiny pictures to a temporary folder that FileUtils searches, draw them in one frame, then
 * compare at() with a colour worked out by hand. Coordinates are design units with y upwards.
 * Sample points lie well inside or outside a shape, so that filtering and rounding at its edges do
 * not decide the result.
 */
#include "RendererFixture.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/ui/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {
namespace {

using engine::Color4B;
using engine::Mat4;

// In the 0xRRGGBB form that at() and pixel() return, without alpha.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

class SdlRendererTest : public RendererFixture {
protected:
    void SetUp() override {
        RendererFixture::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("tablora-renderer-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        // Lets the tests draw the pictures by bare file name, as in drawImage("two.png").
        engine::FileUtils::getInstance()->addSearchPath(m_folder.string(), true);
    }
    void TearDown() override {
        RendererFixture::TearDown();
        // FileUtils and SpriteFrameCache are shared by the whole process, so the search path and
        // the sprite frames of one test would otherwise reach the next.
        engine::FileUtils::getInstance()->reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::setLogSink({});
        std::filesystem::remove_all(m_folder);
    }
    // A picture of two pixels: red on the left, blue on the right.
    void writeTwoColourPicture(const std::string& name) {
        engine::Image image(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
        ASSERT_TRUE(image.savePng((m_folder / name).string()));
    }
    // Runs one complete frame, so the pixels can be read as soon as it returns.
    void frame(const std::function<void(SdlRenderer&)>& draw) {
        m_renderer->beginFrame();
        draw(*m_renderer);
        m_renderer->endFrame();
    }
    std::filesystem::path m_folder;
};

TEST_F(SdlRendererTest, RectanglesFollowTheWorldTransformAndTint) {
    frame([](SdlRenderer& r) {
        r.drawRect(Mat4::identity(), {360, 640}, {255, 0, 0, 255});
        r.drawRect(Mat4::translation(400, 700, 0), {100, 100}, {0, 255, 0, 128}); // half opaque
        // Turned 60° about y from its left edge: 400 units wide show as 200.
        r.drawRect(Mat4::translation(0, 1100, 0) * Mat4::rotationY(engine::degreesToRadians(60)), {400, 100},
                   {0, 0, 255, 255});
    });
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(500, 100), kBlack);
    // The point lies outside the red rectangle, so green at alpha 128 blends over black: 255 * 128
    // / 255 = 128. The tolerance allows for rounding in the blend.
    uint32_t half = at(450, 750);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 128, 3);
    EXPECT_EQ(at(180, 1150), kBlue);
    EXPECT_EQ(at(230, 1150), kBlack);
}

TEST_F(SdlRendererTest, PicturesUseTheirSourceRectangleOrSpriteFrame) {
    writeTwoColourPicture("two.png");
    // The rectangle picks the second texel, so "right_half" is plain blue. No file has that name,
    // so the drawing below can find it only among the sprite frames.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("two.png", engine::Rect(1, 0, 1, 1)).get(), "right_half");
    frame([](SdlRenderer& r) {
        // An empty source rectangle takes the whole picture: stretched to 720, red covers x 0…360
        // and blue the rest.
        r.drawImage("two.png", {}, Mat4::identity(), {720, 400}, {255, 255, 255, 255});
        r.drawImage("two.png", engine::Rect(0, 0, 1, 1), Mat4::translation(0, 500, 0), {720, 200},
                    {255, 255, 255, 255});
        r.drawImage("right_half", {}, Mat4::translation(0, 800, 0), {720, 200}, {255, 255, 255, 255});
        r.drawImage("two.png", engine::Rect(1, 0, 1, 1), Mat4::translation(0, 1100, 0), {720, 100},
                    {0, 255, 255, 255}); // blue tinted cyan stays blue
    });
    EXPECT_EQ(at(60, 200), kRed);
    EXPECT_EQ(at(660, 200), kBlue);
    EXPECT_EQ(at(660, 600), kRed);
    EXPECT_EQ(at(60, 900), kBlue);
    EXPECT_EQ(at(60, 1150), kBlue);
}

TEST_F(SdlRendererTest, TurnedAndMirroredPicturesKeepTheirOrientation) {
    writeTwoColourPicture("two.png");
    // Read from the right: the drawing calls first move the 400 × 120 picture by (-200, -60),
    // which puts its centre on the origin, then it turns and moves to its place. The left end
    // (-200, 0) turns to (0, -200) and lands at (200, 440), below the centre.
    const Mat4 turned = Mat4::translation(200, 640, 0) * Mat4::rotationZ(engine::degreesToRadians(90));
    // The mirroring applies before the turn, so the left end goes from (-200, 0) to (200, 0), then
    // to (0, 200), and lands at (520, 840), above the centre.
    const Mat4 mirrored = Mat4::translation(520, 640, 0) * Mat4::rotationZ(engine::degreesToRadians(90)) *
                          Mat4::scaling(-1, 1, 1);
    frame([&](SdlRenderer& r) {
        r.drawImage("two.png", {}, turned * Mat4::translation(-200, -60, 0), {400, 120}, {255, 255, 255, 255});
        r.drawImage("two.png", {}, mirrored * Mat4::translation(-200, -60, 0), {400, 120}, {255, 255, 255, 255});
        // Turned a little, with a tint: drawn, and tinted.
        r.drawImage("two.png", engine::Rect(0, 0, 1, 1),
                    Mat4::translation(360, 1150, 0) * Mat4::rotationZ(engine::degreesToRadians(10)) *
                        Mat4::translation(-100, -40, 0),
                    {200, 80}, {128, 255, 255, 255});
    });
    EXPECT_EQ(at(200, 500), kRed); // the picture's left end turned to the bottom
    EXPECT_EQ(at(200, 780), kBlue);
    EXPECT_EQ(at(520, 500), kBlue); // mirrored first: left end on top
    EXPECT_EQ(at(520, 780), kRed);
    EXPECT_NEAR(static_cast<int>(at(360, 1150) >> 16), 128, 2); // red at half strength
    // The source rectangle holds the red texel alone, so no blue may bleed in from its neighbour.
    EXPECT_EQ(at(360, 1150) & 0xFFFF, 0u);
    // Turned by 10°, the picture reaches about 57 units above and below its centre (100 * sin 10°
    // + 40 * cos 10°), so 150 below it nothing is drawn.
    EXPECT_EQ(at(360, 1000), kBlack);
}

TEST_F(SdlRendererTest, ATurnedPictureStaysOverTheSamePictureDrawnBeforeIt) {
    ASSERT_TRUE(engine::Image(1, 1, {255, 255, 255, 128}).savePng((m_folder / "white.png").string()));
    frame([](SdlRenderer& r) {
        // One texture, so one batch: the upright copy first, the turned one over it.
        r.drawImage("white.png", {}, Mat4::translation(200, 500, 0), {320, 280}, {255, 0, 0, 255});
        r.drawImage("white.png", {},
                    Mat4::translation(360, 640, 0) * Mat4::rotationZ(engine::degreesToRadians(30)) *
                        Mat4::translation(-60, -60, 0),
                    {120, 120}, {0, 255, 0, 255});
    });
    // The order shows in the mix, as both copies have alpha 128. Red first leaves about 128, and
    // green over it gives green 128 and red 64; the other order would swap the two.
    EXPECT_GT((at(360, 640) >> 8) & 0xFF, (at(360, 640) >> 16) & 0xFF) << "green over red";
    // This point is about 184 units from the turned square's centre, while its corners reach about
    // 85.
    EXPECT_EQ(at(220, 520) & 0xFF00, 0u) << "red alone where the turned one is not";
}

TEST_F(SdlRendererTest, OpaquePicturesCoverAndFadedOrTransparentOnesBlend) {
    ASSERT_TRUE(engine::Image(1, 1, {255, 0, 0, 255}).savePng((m_folder / "red.png").string()));
    ASSERT_TRUE(engine::Image(1, 1, {255, 0, 0, 128}).savePng((m_folder / "glass.png").string()));
    frame([](SdlRenderer& r) {
        r.drawRect(Mat4::identity(), {720, 1280}, {0, 0, 255, 255});
        r.drawImage("red.png", {}, Mat4::identity(), {720, 400}, {255, 255, 255, 255});
        r.drawImage("red.png", {}, Mat4::translation(0, 400, 0), {720, 400}, {255, 255, 255, 128});
        r.drawImage("glass.png", {}, Mat4::translation(0, 800, 0), {720, 400}, {255, 255, 255, 255});
    });
    EXPECT_EQ(at(360, 200), kRed);
    // At 600 the alpha comes from the tint, at 1000 from the picture itself. Both are 128, so both
    // give the same mix: red 255 * 128 / 255 = 128 and blue 255 * 127 / 255 = 127.
    for (float y : {600.0f, 1000.0f}) {
        uint32_t mixed = at(360, y);
        EXPECT_NEAR(static_cast<int>(mixed >> 16), 128, 3) << y;
        EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 127, 3) << y;
    }
}

TEST_F(SdlRendererTest, CardsWithRoundCornersDrawWithoutSeams) {
    // White with a transparent frame two texels wide, like a card's round corners.
    std::vector<uint8_t> rgba(40 * 40 * 4, 255);
    // Four bytes a texel with alpha last: texel (1, 2) has its alpha at (2 * 40 + 1) * 4 + 3 =
    // 327.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 2 || y < 2 || x >= 38 || y >= 38) rgba[(y * 40 + x) * 4 + 3] = 0;
    ASSERT_TRUE(engine::Image(40, 40, rgba).savePng((m_folder / "card.png").string()));
    frame([](SdlRenderer& r) {
        // A red ground under white cards makes a gap between two quads of a card show up as a
        // pixel that is not white.
        r.drawRect(Mat4::identity(), {720, 1280}, {255, 0, 0, 255});
        // Fractional places and sizes put the edges between pixels (10.7 / 4 = 2.675), where
        // neighbouring quads could round apart.
        r.drawImage("card.png", {}, Mat4::translation(10.7f, 13.3f, 0), {333.3f, 457.1f}, {255, 255, 255, 255});
        r.drawMesh("card.png", Mat4::translation(371.9f, 600.2f, 5), {301.7f, 421.3f}, {255, 255, 255, 255});
    });
    // Checks the card without a tenth on each side, which leaves out the transparent frame, 2 / 40
    // or a twentieth wide. Rows count downwards, so the loop starts from the card's upper edge, y0
    // + h.
    const auto allWhite = [&](float x0, float y0, float w, float h) {
        for (int py = static_cast<int>((1280 - y0 - h * 0.9f) / 4); py < static_cast<int>((1280 - y0 - h * 0.1f) / 4); ++py)
            for (int px = static_cast<int>((x0 + w * 0.1f) / 4); px < static_cast<int>((x0 + w * 0.9f) / 4); ++px)
                if (pixel(px, py) != kWhite) return false;
        return true;
    };
    // The software renderer copies each card's opaque middle and blends its frame: 5 quads a card.
    EXPECT_EQ(m_renderer->getQuadCount(), 1u + 5u + 5u);
    EXPECT_TRUE(allWhite(10.7f, 13.3f, 333.3f, 457.1f));
    EXPECT_TRUE(allWhite(371.9f, 600.2f, 301.7f, 421.3f));
    // The frame is about 17 units wide here (333.3 * 2 / 40), and this point lies 1.3 and 1.7
    // units inside the card's corner.
    EXPECT_EQ(at(12, 15), kRed); // the transparent corner
}

TEST_F(SdlRendererTest, MissingPictureDrawsNothingAndLogsOnce) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 3; ++i) {
        frame([](SdlRenderer& r) {
            r.drawImage("img/nowhere.png", {}, Mat4::identity(), {720, 1280}, {255, 255, 255, 255});
            r.drawMesh("img/nowhere.png", Mat4::identity(), {720, 1280}, {255, 255, 255, 255});
        });
    }
    EXPECT_EQ(at(360, 640), kBlack);
    // Six failed drawings, over three frames and by both drawImage and drawMesh, share one line,
    // so a missing file does not fill the log frame after frame.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("img/nowhere.png"), std::string::npos);
}

TEST_F(SdlRendererTest, NearerMeshesCoverFartherOnesWhateverTheOrder) {
    frame([](SdlRenderer& r) {
        // The greater z is nearer: red at 900 is drawn first, yet keeps the overlap at (300, 300)
        // against green at 10. With an empty picture name the mesh is plain colour.
        r.drawMesh("", Mat4::translation(100, 100, 900), {300, 300}, {255, 0, 0, 255});
        r.drawMesh("", Mat4::translation(200, 200, 10), {300, 300}, {0, 255, 0, 255});
        // Its z of 0 is less than green's 10, but drawRect follows the drawing order and so covers
        // green at (480, 480).
        r.drawRect(Mat4::translation(450, 450, 0), {100, 100}, {0, 0, 255, 255}); // 2D drawn last is on top
    });
    EXPECT_EQ(at(300, 300), kRed);
    EXPECT_EQ(at(450, 300), kGreen);
    EXPECT_EQ(at(480, 480), kBlue);
}

TEST_F(SdlRendererTest, InvertedClipCutsTurnedHolesAndPlainClipKeepsInside) {
    frame([](SdlRenderer& r) {
        // The order is fixed: beginStencil, the shapes, beginClip, the drawing to be clipped,
        // endClip. With true the shapes are cut out, with false they are all that is let through.
        r.beginStencil();
        // A hole turned 45° around (360, 640).
        r.addStencilRect(Mat4::translation(360, 640, 0) * Mat4::rotationZ(engine::degreesToRadians(45)) *
                             Mat4::translation(-100, -100, 0),
                         {200, 200});
        r.beginClip(true);
        r.drawRect(Mat4::identity(), {720, 1280}, {255, 255, 255, 255});
        r.endClip();

        r.beginStencil();
        r.addStencilRect(Mat4::translation(0, 1000, 0), {200, 200});
        r.beginClip(false);
        // Red would fill the full width from y 900 upwards; the clip leaves it x 0…200 and y
        // 1000…1200.
        r.drawRect(Mat4::translation(0, 900, 0), {720, 380}, {255, 0, 0, 255});
        r.endClip();
    });
    EXPECT_EQ(at(360, 640), kBlack);      // the hole's centre
    EXPECT_EQ(at(360, 760), kBlack);      // inside the turned square's top corner
    // The turned square reaches 100 * √2, about 141, from its centre along each axis. A point is
    // inside when its two distances add up to less: 0 + 120 is, 100 + 100 is not.
    EXPECT_EQ(at(460, 740), kWhite);      // outside it, though inside its bounding box
    EXPECT_EQ(at(600, 200), kWhite);
    EXPECT_EQ(at(100, 1100), kRed);       // inside the plain clip
    EXPECT_EQ(at(400, 1100), kWhite);     // outside it the shade underneath shows
}

TEST_F(SdlRendererTest, FadeVeilsEverythingAndCaptureCopiesTheFrame) {
    // Asked for before the frame, since the copy belongs to the frame drawn next and is fetched
    // after it.
    m_renderer->requestCapture();
    frame([](SdlRenderer& r) {
        r.drawRect(Mat4::identity(), {720, 1280}, {255, 255, 255, 255});
        r.drawFade(0.5f);
    });
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(m_renderer->takeCapture(rgba, w, h));
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    ASSERT_EQ(rgba.size(), static_cast<size_t>(w * h * 4));
    // White under a half black veil: 255 * 0.5 is about 127. The copy's alpha stays 255, because
    // the fade darkens the colours and does not make the picture transparent.
    EXPECT_NEAR(rgba[0], 127, 3);
    EXPECT_EQ(rgba[3], 255);
    // One request gives one picture; a second fetch finds none.
    EXPECT_FALSE(m_renderer->takeCapture(rgba, w, h)); // once
}

TEST_F(SdlRendererTest, TextsDrawInsideTheirBoxAsAligned) {
    engine::TextStyle style;
    style.font = "junegull.ttf";
    style.size = 60;
    style.color = {255, 255, 255, 255};
    style.horizontalAlign = 2;
    style.verticalAlign = 1;
    frame([&](SdlRenderer& r) { r.drawText("Level", style, Mat4::translation(0, 600, 0), {720, 100}, {255, 255, 255, 255}); });
    // Box: pixels x 0…180, y 145…170; right aligned, so the left half stays dark.
    EXPECT_EQ(litPixels(0, 140, 90, 175), 0);
    EXPECT_GT(litPixels(90, 145, 180, 170), 40);
    // The bands end 15 pixels above and below the box, which leaves room for glyphs that reach
    // slightly past it.
    EXPECT_EQ(litPixels(0, 0, 180, 130) + litPixels(0, 185, 180, 320), 0);
}

} // namespace
} // namespace desktop
