/*
 * Checks three small parts of the desktop program that need no open window: parsing of the command
 * line, frame time statistics and the choice of the first window size. The parser tests go through
 * one helper that builds the argument array, and look at the returned options or, on failure, at
 * the error text.
 */
#include "desktop/app/CommandLine.h"
#include "desktop/app/DesktopWindow.h"
#include "desktop/app/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace desktop {
namespace {

// Puts a program name in front, since argv[0] is not a flag, and hands the rest to the parser. An
// empty result means failure, with the reason in error.
std::optional<DesktopOptions> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "tablora");
    return CommandLine::parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineTest, ReadsEveryFlag) {
    std::string error;
    auto options = parse({"--data-dir", "/tmp/x", "--level", "51", "--lang", "ar", "--script", "s.txt",
                          "--screenshot", "out.png", "--seed", "-3", "--clock", "1700000000", "--window", "360x640",
                          "--bench", "600"},
                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->level, 51);
    EXPECT_EQ(options->language, "ar");
    EXPECT_EQ(options->script, "s.txt");
    EXPECT_EQ(options->screenshot, "out.png");
    EXPECT_EQ(options->seed, -3);
    EXPECT_EQ(options->clock, 1700000000);
    EXPECT_EQ(options->windowWidth, 360);
    EXPECT_EQ(options->windowHeight, 640);
    EXPECT_EQ(options->benchFrames, 600);
    auto plain = parse({"--help", "--version"}, error);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->help);
    EXPECT_TRUE(plain->version);
    // The level stays unset when its flag is absent, so it can be told apart from a chosen level.
    EXPECT_FALSE(plain->level);
}

TEST(CommandLineTest, PromoServerIsAnHttpUrl) {
    std::string error;
    auto options = parse({"--promo-server", "http://127.0.0.1:8460"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->promoServer, "http://127.0.0.1:8460");
    EXPECT_EQ(parse({}, error)->promoServer, "");
    // An address without a scheme, other schemes and an empty value are refused, and the message
    // must name the flag.
    for (const char* bad : {"127.0.0.1:8460", "ftp://h", "file:///tmp", ""}) {
        EXPECT_FALSE(parse({"--promo-server", bad}, error)) << bad;
        EXPECT_NE(error.find("--promo-server"), std::string::npos);
    }
    EXPECT_FALSE(parse({"--promo-server"}, error));
}

TEST(CommandLineTest, RejectsBadInputWithAReason) {
    // The values sit on or near the limits: level 0 and 221 are out of range, and "5x" starts with
    // a valid number but has trailing text. The reason is searched for as a part of the message,
    // so the rest of its wording may change.
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases = {
        {{"--bogus"}, "unknown flag --bogus"},
        {{"--level"}, "missing value after --level"},
        {{"--level", "0"}, "--level"},
        {{"--level", "221"}, "--level"},
        {{"--level", "5x"}, "--level"},
        {{"--seed", "many"}, "--seed"},
        {{"--clock", "-1"}, "--clock"},
        {{"--bench", "0"}, "--bench"},
        {{"--window", "360"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--lang", "e"}, "--lang"},
    };
    for (const auto& [args, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args[0];
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(FrameStatsTest, NearestRankPercentiles) {
    FrameStats stats(100);
    EXPECT_EQ(stats.percentile(99), 0);
    for (int i = 100; i >= 1; --i) stats.add(i); // any order
    EXPECT_EQ(stats.percentile(50), 50);
    EXPECT_EQ(stats.percentile(99), 99);
    EXPECT_EQ(stats.percentile(100), 100);
    // The rank is rounded up: 0.1% of 100 samples is 0.1, which becomes rank 1, the smallest
    // sample. For 50% the rank is 50, hence the value 50.
    EXPECT_EQ(stats.percentile(0.1), 1);
    EXPECT_EQ(stats.max(), 100);
    EXPECT_DOUBLE_EQ(stats.mean(), 50.5);
}

TEST(DesktopWindowTest, DefaultSizeIsExactlyNineBySixteenAndNeverTiny) {
    for (int usable : {1040, 1410, 2100, 300}) {
        SDL_Point size = DesktopWindow::defaultSize(usable);
        // Comparing products avoids rounding: both sides are equal only if the height is a
        // multiple of 16, such as 480 with a width of 270.
        EXPECT_EQ(size.x * 16, size.y * 9) << usable;
        EXPECT_GE(size.y, 480);
        // On a very low screen, such as 300, the minimum height of 480 wins over fitting, so the
        // upper limit is checked only for larger ones.
        if (usable > 600) {
            EXPECT_LE(size.y, usable);
        }
    }
}

} // namespace
} // namespace desktop
