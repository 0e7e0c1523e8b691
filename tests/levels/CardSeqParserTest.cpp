#include "levels/CardSeqCipher.h"
#include "levels/CardSeqParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct ParseCase {
    const char* name;
    std::string text;
    int attempt;
    std::vector<int> record;
};

TEST(CardSeqParser, RecordForAttempt)
{
    const ParseCase cases[] = {
        {"marker, cards and a zero", "{7,12,0,53,}", 1, {7, 12, 0, 53}},
        {"random marker", "{-1,5,6,}", 1, {}},
        {"second record", "{1,2,}{9,4,}", 2, {9, 4}},
        {"second record random", "{1,2,}{-1,4,}", 2, {}},
        {"past the last record", "{1,2,}{3,4,}", 3, {}},
        {"first random, second fixed", "{-1,}{5,}", 2, {5}},
        {"number without comma dropped", "{1,2,3}", 1, {1, 2}},
        {"comment line", "// {1,2,}\n{3,4,}", 1, {3, 4}},
        {"comment inside a record", "{3, // 9,\n 4,}", 1, {3, 4}},
        {"separators between records", " ,, \n{5,6,},\t{7,8,}", 2, {7, 8}},
        {"white space and signs", "{ +4 ,\n 5 ,}", 1, {4, 5}},
        {"unreadable numbers are 0", "{5,x,12x,1 2,,}", 1, {5, 0, 0, 0, 0}},
        {"codes outside 0..53 are 0", "{5,99,-3,54,53,}", 1, {5, 0, 0, 0, 53}},
        {"marker out of int range", "{2147483648,3,}", 1, {0, 3}},
        {"record left open", "{5,6,", 1, {}},
        {"empty record", "{}", 1, {}},
        {"text ends at a zero byte", "{5,6,}\0{7,8,}"s, 2, {}},
        {"attempt 0", "{5,6,}", 0, {}},
        {"empty text", "", 1, {}},
        {"stray brace inside a record", "{1,{2,}", 1, {1, 0}},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(CardSeqParser::recordForAttempt(c.text, c.attempt), c.record) << c.name;
}

TEST(CardSeqParser, ParseRecordsKeepsEveryClosedRecord)
{
    const auto records = CardSeqParser::parseRecords("{-1,}\n// note\n{1,2,}{}{3,");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], std::vector<int>{-1});
    EXPECT_EQ(records[1], (std::vector<int>{1, 2}));
    EXPECT_TRUE(records[2].empty());
    // A very long field is unreadable, not a crash.
    EXPECT_EQ(CardSeqParser::parseRecords("{" + std::string(5000, '7') + ",}")[0], std::vector<int>{0});
}

TEST(CardSeqCipher, ScramblingIsItsOwnInverseWithAFixedPeriod)
{
    const std::string text = "// level 3\n{7,12,0,53,}\n{-1,}\n";
    const std::string scrambled = CardSeqCipher::apply(text);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(CardSeqCipher::apply(scrambled), text);
    for (std::size_t i = 0; i < 3 * CardSeqCipher::kPeriod; ++i)
        EXPECT_EQ(CardSeqCipher::mask(i), CardSeqCipher::mask(i + CardSeqCipher::kPeriod)) << i;
}

TEST(CardSeqParser, FileBytesAreUnscrambledAndSizeLimited)
{
    const std::string text = "{7,12,0,53,}";
    EXPECT_EQ(CardSeqParser::recordFromFile(CardSeqCipher::apply(text), 1), (std::vector<int>{7, 12, 0, 53}));
    // Unscrambled bytes are not a valid text.
    EXPECT_TRUE(CardSeqParser::recordFromFile(text, 1).empty());

    const std::string longest = text + std::string(CardSeqParser::kMaxTextSize - 1 - text.size(), ' ');
    EXPECT_FALSE(CardSeqParser::recordFromFile(CardSeqCipher::apply(longest), 1).empty());
    EXPECT_TRUE(CardSeqParser::recordFromFile(CardSeqCipher::apply(longest + " "), 1).empty());
}

} // namespace
