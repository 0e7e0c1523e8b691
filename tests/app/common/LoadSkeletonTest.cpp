/*
 * Writes a good and a broken skeleton into a temporary folder and asks the cache for them
 * repeatedly. A log sink collects the messages, so the test checks both the returned pointers and
 * how often a failure is reported.
 */
#include "app/common/LoadSkeleton.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(LoadSkeletonTest, LoadsOnceAndLogsABrokenFileOnce) {
    fs::path folder = fs::temp_directory_path() / ("tablora-spine-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "pig.json") << R"({"animations": {"idle": {"duration": 2}}})";
    std::ofstream(folder / "pig.atlas") << R"({"image": "pig.png", "regions": {}})";
    // The bone names a parent, "box", that the file does not define, and no chest.atlas is
    // written, so this pair cannot load.
    std::ofstream(folder / "chest.json") << R"({"bones": [{"name": "lid", "parent": "box"}]})";
    std::string dir = folder.string() + "/";
    std::vector<std::string> logs;
    engine::setLogSink([&](const std::string& line) { logs.push_back(line); });
    LoadSkeleton* cache = LoadSkeleton::getInstance();

    engine::SkeletonData* pig = cache->GetSkeletonData(dir, "pig.json", "pig.atlas");
    ASSERT_NE(pig, nullptr);
    EXPECT_TRUE(pig->hasAnimation("idle"));
    EXPECT_EQ(pig->getPicture(), dir + "pig.png");
    EXPECT_EQ(cache->GetSkeletonData(dir, "pig.json", "other.atlas"), pig); // keyed by folder and json
    EXPECT_TRUE(logs.empty());

    EXPECT_EQ(cache->GetSkeletonData(dir, "chest.json", "chest.atlas"), nullptr);
    EXPECT_EQ(cache->GetSkeletonData(dir, "chest.json", "chest.atlas"), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("chest.json"), std::string::npos);
    // The sink holds a reference to the local logs, so it has to be replaced before the test
    // returns.
    engine::setLogSink({});
    fs::remove_all(folder);
}

} // namespace
