/*
 * Follows the figures from single deals to the report: LevelSurvey::summarize folds the records of
 * one level into a LevelSummary, and ReportWriter turns the summaries into a list of missed
 * floors, a markdown text and a plot script. The records are made by hand and nothing is solved,
 * so each expected figure can be worked out from the inputs.
 */
#include "tools/solver/ReportWriter.h"

#include <gtest/gtest.h>

namespace {

DealRecord deal(int level, Outcome outcome, int stars, bool hint, double seconds) {
    DealRecord d;
    d.level = level;
    d.outcome = outcome;
    d.stars = stars;
    d.score = 100 * stars;
    d.hintWon = hint;
    d.seconds = seconds;
    return d;
}

TEST(LevelSurvey, SummarizesALevel) {
    const LevelSummary s = LevelSurvey::summarize(
        14, {deal(14, Outcome::Won, 3, true, 0.004), deal(14, Outcome::Won, 1, false, 0.001),
             deal(14, Outcome::Lost, 0, false, 0.030), deal(14, Outcome::Undecided, 0, false, 0.500)});
    EXPECT_TRUE(s.hard) << "level 14 is marked hard";
    EXPECT_EQ(s.deals, 4);
    EXPECT_EQ(s.won, 2);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.undecided, 1);
    EXPECT_EQ(s.hintWon, 1);
    // Entry k counts the deals with at least k + 1 stars: the wins with 3 and 1 stars both reach
    // one star, and just the first reaches two and three.
    EXPECT_EQ(s.reached, (std::array<int, 3>{2, 1, 1}));
    EXPECT_EQ(s.bestScore, 300);
    // With an even count the upper of the two middle times is taken: 0.001, 0.004, 0.030, 0.500
    // gives 0.030, not a mean of 0.017.
    EXPECT_DOUBLE_EQ(s.medianSeconds, 0.030);
    EXPECT_DOUBLE_EQ(s.worstSeconds, 0.500);
    EXPECT_DOUBLE_EQ(s.share(s.won), 0.5);
}

TEST(ReportWriter, FloorsAndTheSummary) {
    std::vector<LevelSummary> levels;
    for (int level : {1, 2, 3}) {
        std::vector<DealRecord> deals;
        for (int k = 0; k < 10; ++k) {
            // level 2 is won on 6 of 10 deals, level 3 undecided on one and
            // never reaches three stars
            const Outcome o = level == 2 && k >= 6 ? Outcome::Lost : level == 3 && k == 0 ? Outcome::Undecided : Outcome::Won;
            // The hint player wins on even k whatever the outcome, so each level has 5 hint wins
            // in 10.
            deals.push_back(deal(level, o, o == Outcome::Won ? (level == 3 ? 2 : 3) : 0, k % 2 == 0, 0.01 * (k + 1)));
        }
        levels.push_back(LevelSurvey::summarize(level, deals));
        levels.back().family = level == 3 ? "heart" : "ring";
    }
    Floors floors;
    floors.undecided = 0.05;
    const auto missing = ReportWriter::belowFloors(levels, floors);
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "winnable 60.0 %"}, {3, "undecided 10.0 %"}, {3, "three stars never reached"}};
    EXPECT_EQ(missing, expected);

    SurveyRun run;
    run.deals = 10;
    run.threads = 2;
    const std::string md = ReportWriter::markdown(levels, run, floors, "winnable.png");
    // Over 30 deals: 10 + 6 + 9 = 25 won, 4 lost, 1 undecided, 15 won by the hint player.
    EXPECT_NE(md.find("| all | 3 | 30 | 83.3 % | 13.3 % | 3.3 % | 50.0 % |"), std::string::npos) << md;
    EXPECT_NE(md.find("winnable on at least 70.0 % of deals: missed on 1 level"), std::string::npos);
    EXPECT_NE(md.find("![Winnable share by level](winnable.png)"), std::string::npos);
    EXPECT_LT(md.find("| 2 | no | 60.0 %"), md.find("| 3 | no | 90.0 %")) << "the least winnable level first";
    EXPECT_NE(md.find("| 3 | heart | no | 90.0 %"), std::string::npos) << "each level names its layout family";
    EXPECT_NE(md.find("2 families, in the order the map introduces them"), std::string::npos);
    // The ring row pools levels 1 and 2, 16 wins in 20 deals, and names 1 as its first level.
    EXPECT_LT(md.find("| ring | 2 | 1 | 80.0 % | 50.0 % |"), md.find("| heart | 1 | 3 | 90.0 % | 50.0 % |"));

    const std::string gp = ReportWriter::plotScript(levels, floors, "/tmp/w.png");
    EXPECT_NE(gp.find("set output '/tmp/w.png'"), std::string::npos);
    EXPECT_NE(gp.find("\n2 60 50\n"), std::string::npos) << "level, won %, hint player %";
}

} // namespace
