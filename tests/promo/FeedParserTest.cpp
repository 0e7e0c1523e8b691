// The byte-exact splitting and record building of the five feeds,
// as tables of bodies and expected records.

#include "promo/FeedParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using FeedParser::Feed;
using Fields = std::vector<std::string>;
using Records = std::vector<GameInfo>;

GameInfo game(std::string name, std::string icon, std::string link, std::string config, std::string extra) {
    return {std::move(name), std::move(icon), std::move(link), std::move(config), std::move(extra)};
}
GameInfo pictureLink(std::string icon, std::string link) { return {"", std::move(icon), std::move(link), "", ""}; }
GameInfo value(std::string config) { return {"", "", "", std::move(config), ""}; }

struct Case {
    const char* what;
    Feed feed;
    std::string body;
    Fields fields;
    std::optional<Records> records; // nothing: below the threshold, the list stays
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // Feed 1: "*" only, everything before the first "*" skipped, five fields a record.
        {"feed 1, the Part's ten fields", Feed::Games, "head*A*a.png*u1*x*y*B*b.png*u2*x*y",
         {"A", "a.png", "u1", "x", "y", "B", "b.png", "u2", "x", "y"},
         Records{game("A", "a.png", "u1", "x", "y"), game("B", "b.png", "u2", "x", "y")}},
        {"feed 1, four fields: nothing", Feed::Games, "head*A*a.png*u1*x", {"A", "a.png", "u1", "x"}, std::nullopt},
        {"feed 1, a final asterisk adds an empty field", Feed::Games, "h*A*a*u*x*y*",
         {"A", "a", "u", "x", "y", ""}, Records{game("A", "a", "u", "x", "y")}},
        {"feed 1, trailing fields dropped", Feed::Games, "*1*2*3*4*5*6*7*8*9",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, Records{game("1", "2", "3", "4", "5")}},
        {"feed 1, no header: the first field is empty", Feed::Games, "**b*c*d*e",
         {"", "b", "c", "d", "e"}, Records{game("", "b", "c", "d", "e")}},
        {"feed 1, tabs and line feeds are field bytes", Feed::Games, "h*A\tB*x\ny*u*v*w\n",
         {"A\tB", "x\ny", "u", "v", "w\n"}, Records{game("A\tB", "x\ny", "u", "v", "w\n")}},
        {"feed 1, no asterisk at all", Feed::Games, "just a header", {"just a header"}, std::nullopt},
        {"feed 1, empty body", Feed::Games, "", {}, std::nullopt},
        {"feed 1, a lone asterisk", Feed::Games, "*", {""}, std::nullopt},
        {"feed 1, five empty fields make a record", Feed::Games, "h*****", {"", "", "", "", ""},
         Records{game("", "", "", "", "")}},

        // Feed 2: "*" only, the first 8 bytes skipped, (picture, link) pairs
        // taken only when one more field follows.
        {"feed 2, the Part's four fields with a final asterisk", Feed::MoresGames, "12345678i1*l1*i2*l2*",
         {"i1", "l1", "i2", "l2", ""}, Records{pictureLink("i1", "l1"), pictureLink("i2", "l2")}},
        {"feed 2, without the final asterisk only the first pair", Feed::MoresGames, "12345678i1*l1*i2*l2",
         {"i1", "l1", "i2", "l2"}, Records{pictureLink("i1", "l1")}},
        {"feed 2, the header may hold asterisks", Feed::MoresGames, "********i1*l1*",
         {"i1", "l1", ""}, Records{pictureLink("i1", "l1")}},
        {"feed 2, empty fields are kept", Feed::MoresGames, "12345678**x**", {"", "", "x", "", ""},
         Records{pictureLink("", ""), pictureLink("x", "")}},
        {"feed 2, one pair without a field after it", Feed::MoresGames, "12345678i1*l1", {"i1", "l1"}, Records{}},
        {"feed 2, one field", Feed::MoresGames, "12345678i1", {"i1"}, std::nullopt},
        {"feed 2, nine bytes", Feed::MoresGames, "123456789", {"9"}, std::nullopt},
        {"feed 2, eight bytes", Feed::MoresGames, "12345678", {}, std::nullopt},
        {"feed 2, fewer", Feed::MoresGames, "1234*", {}, std::nullopt},
        {"feed 2, tab is no separator", Feed::MoresGames, "12345678a\tb*c\n*", {"a\tb", "c\n", ""},
         Records{pictureLink("a\tb", "c\n")}},

        // Feeds 3 and 4: tab, line feed or "*"; (link, picture) pairs kept
        // when both are non-empty.
        {"feed 3, the Part's body", Feed::BigMoresGames, "l1\ti1\nl2\t\n", {"l1", "i1", "l2", "", ""},
         Records{pictureLink("i1", "l1")}},
        {"feed 3, mixed separators", Feed::BigMoresGames, "l1*i1\tl2\ni2*", {"l1", "i1", "l2", "i2", ""},
         Records{pictureLink("i1", "l1"), pictureLink("i2", "l2")}},
        {"feed 3, no field after the last pair", Feed::BigMoresGames, "l1\ti1\nl2\ti2",
         {"l1", "i1", "l2", "i2"}, Records{pictureLink("i1", "l1")}},
        {"feed 3, an empty link drops the pair", Feed::BigMoresGames, "\ti1\nl2\ti2\n", {"", "i1", "l2", "i2", ""},
         Records{pictureLink("i2", "l2")}},
        {"feed 3, carriage returns stay in the fields", Feed::BigMoresGames, "l1\ti1\r\n",
         {"l1", "i1\r", ""}, Records{pictureLink("i1\r", "l1")}},
        {"feed 3, blank lines shift the pairs", Feed::BigMoresGames, "\n\nl1\ti1\n", {"", "", "l1", "i1", ""},
         Records{pictureLink("i1", "l1")}},
        {"feed 3, one field", Feed::BigMoresGames, "l1", {"l1"}, std::nullopt},
        {"feed 3, empty body", Feed::BigMoresGames, "", {}, std::nullopt},
        {"feed 4, like feed 3", Feed::SettingMoresGames, "l1\ti1\n", {"l1", "i1", ""},
         Records{pictureLink("i1", "l1")}},
        {"feed 4, two separators make a list of nothing", Feed::SettingMoresGames, "\t\n", {"", "", ""},
         Records{}},

        // Feed 5: the first three fields skipped, each non-empty field a value.
        {"feed 5, the Part's body", Feed::ShowAd, "a*b*c*true*3*", {"a", "b", "c", "true", "3", ""},
         Records{value("true"), value("3")}},
        {"feed 5, line separated", Feed::ShowAd, "pkg\t32\tcfg\nfalse\n\n7", {"pkg", "32", "cfg", "false", "", "7"},
         Records{value("false"), value("7")}},
        {"feed 5, three fields and an empty one", Feed::ShowAd, "a*b*c*", {"a", "b", "c", ""}, Records{}},
        {"feed 5, three fields: nothing", Feed::ShowAd, "a*b*c", {"a", "b", "c"}, std::nullopt},
        {"feed 5, blanks are values", Feed::ShowAd, "a*b*c* true *", {"a", "b", "c", " true ", ""},
         Records{value(" true ")}},
    };
    return table;
}

TEST(FeedParserTest, BodiesGiveTheirFieldsAndRecords) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FeedParser::splitFields(c.body, c.feed), c.fields);
        EXPECT_EQ(FeedParser::parse(c.body, c.feed), c.records);
        EXPECT_EQ(FeedParser::buildRecords(c.fields, c.feed), c.records);
    }
}

TEST(FeedParserTest, ThresholdsCountFieldsNotRecords) {
    // Feed 1 takes n > 4, feeds 2 … 4 n > 1, feed 5 n > 3 (then possibly no record).
    const struct {
        Feed feed;
        size_t least;
    } thresholds[] = {{Feed::Games, 5}, {Feed::MoresGames, 2}, {Feed::BigMoresGames, 2},
                      {Feed::SettingMoresGames, 2}, {Feed::ShowAd, 4}};
    for (const auto& t : thresholds) {
        SCOPED_TRACE(static_cast<int>(t.feed));
        for (size_t n = 0; n < 12; ++n)
            EXPECT_EQ(FeedParser::buildRecords(Fields(n, ""), t.feed).has_value(), n >= t.least) << n;
    }
}

TEST(FeedParserTest, BytesAreKeptAsTheyCame) {
    const std::string name("\xe6\xb8\xb8\xe6\x88\x8f", 6); // "game" in Chinese, UTF-8
    std::string body = "h*" + name + "*" + std::string("i\0.png", 6) + "*u*4*5";
    auto records = FeedParser::parse(body, Feed::Games);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].gameName, name);
    EXPECT_EQ((*records)[0].iconUrl, std::string("i\0.png", 6));
}

TEST(FeedParserTest, TextCheck) {
    EXPECT_TRUE(FeedParser::isFeedText(""));
    EXPECT_TRUE(FeedParser::isFeedText("a*b\tc\r\nd"));
    EXPECT_TRUE(FeedParser::isFeedText("\xef\xbb\xbf\xe6\xb8\xb8\xe6\x88\x8f \xc3\xa9 \xf0\x9f\x83\x8f"));
    EXPECT_FALSE(FeedParser::isFeedText(std::string("a\0b", 3)));
    EXPECT_FALSE(FeedParser::isFeedText("a\x01" "b"));
    EXPECT_FALSE(FeedParser::isFeedText("a\x7f"));
    EXPECT_FALSE(FeedParser::isFeedText("\x1b[0m"));
    EXPECT_FALSE(FeedParser::isFeedText("\xff\xfe"));           // not UTF-8
    EXPECT_FALSE(FeedParser::isFeedText("\xc0\xaf"));           // overlong "/"
    EXPECT_FALSE(FeedParser::isFeedText("\xed\xa0\x80"));       // a surrogate
    EXPECT_FALSE(FeedParser::isFeedText("\xf4\x90\x80\x80"));   // past U+10FFFF
    EXPECT_FALSE(FeedParser::isFeedText("\xe6\xb8"));           // cut short
    EXPECT_FALSE(FeedParser::isFeedText("\x80"));               // a lone continuation
}

TEST(FeedParserTest, ToIntReadsLikeAtoi) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"3", 3},        {"12abc", 12},     {"abc", 0},          {"", 0},         {"  \t\n42", 42},
                 {"-7", -7},      {"+8", 8},         {"- 8", 0},          {"+-8", 0},      {"007", 7},
                 {"3.9", 3},      {"\v\f\r5", 5},    {"2147483647", 2147483647},
                 {"99999999999", 2147483647},        {"-2147483648", -2147483647 - 1},
                 {"-99999999999", -2147483647 - 1},  {"0x10", 0},         {"\xc2\xa0" "5", 0}};
    for (const auto& c : cases) EXPECT_EQ(FeedParser::toInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(FeedParserTest, FileNameIsThePartAfterTheLastSlash) {
    EXPECT_EQ(promoFileName("http://h/img/a.png"), "a.png");
    EXPECT_EQ(promoFileName("http://h/img/a%2Fb.png"), "a%2Fb.png");
    EXPECT_EQ(promoFileName("http://h/img/"), "");
    EXPECT_EQ(promoFileName("a.png"), "a.png");
    EXPECT_EQ(promoFileName("http://h/x?y=/z.png"), "z.png");
}

} // namespace
