#include "levels/CardSeqCipher.h"
#include "levels/CardSeqParser.h"
#include "levels/ConvertStageData.h"

#include "engine/services/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ConvertStageDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("tablora-cardseq-" + std::to_string(getpid()));
        fs::create_directories(m_root / "enput");
        engine::FileUtils::getInstance()->setSearchPaths({m_root.string()});
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->reset();
        fs::remove_all(m_root);
    }
    void writeLevel(int level, const std::string& text)
    {
        std::ofstream out(m_root / "enput" / ("level" + std::to_string(level) + ".txt"), std::ios::binary);
        out << CardSeqCipher::apply(text);
    }

    fs::path m_root;
};

TEST_F(ConvertStageDataTest, ReadsTheRecordOfTheAttempt)
{
    writeLevel(5, "// two fixed deals around a random one\n{7,12,0,53,}\n{-1,}\n{0,1,2,3,}\n");
    ConvertStageData* reader = ConvertStageData::getInstance();
    EXPECT_EQ(reader, ConvertStageData::getInstance());
    EXPECT_EQ(reader->readCardSeq(5, 1), (std::vector<int>{7, 12, 0, 53}));
    EXPECT_TRUE(reader->readCardSeq(5, 2).empty());
    EXPECT_EQ(reader->readCardSeq(5, 3), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(reader->readCardSeq(5, 4).empty());
    EXPECT_TRUE(reader->readCardSeq(6, 1).empty()); // no file
}

TEST_F(ConvertStageDataTest, RereadsTheFileAndRejectsOversizedOnes)
{
    ConvertStageData* reader = ConvertStageData::getInstance();
    writeLevel(7, "{1,2,}");
    EXPECT_EQ(reader->readCardSeq(7, 1), (std::vector<int>{1, 2}));
    writeLevel(7, "{3,4,}");
    EXPECT_EQ(reader->readCardSeq(7, 1), (std::vector<int>{3, 4}));
    writeLevel(7, "{3,4,}" + std::string(CardSeqParser::kMaxTextSize, ' '));
    EXPECT_TRUE(reader->readCardSeq(7, 1).empty());
    writeLevel(7, "");
    EXPECT_TRUE(reader->readCardSeq(7, 1).empty());
}

} // namespace
