#include "app/common/LoadSkeleton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(LoadSkeletonTest, LoadsOnceAndRetriesWhatWasMissing) {
    fs::path folder = fs::temp_directory_path() / ("tablora-spine-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "pig.json") << R"({"animations": {"idle": {"duration": 2}}})";
    std::ofstream(folder / "pig.atlas") << "pig.png\n";
    std::string dir = folder.string() + "/";
    LoadSkeleton* cache = LoadSkeleton::getInstance();

    engine::SkeletonData* pig = cache->GetSkeletonData(dir, "pig.json", "pig.atlas");
    ASSERT_NE(pig, nullptr);
    EXPECT_TRUE(pig->hasAnimation("idle"));
    EXPECT_EQ(cache->GetSkeletonData(dir, "pig.json", "other.atlas"), pig); // keyed by folder and json

    EXPECT_EQ(cache->GetSkeletonData(dir, "chest.json", "chest.atlas"), nullptr);
    std::ofstream(folder / "chest.json") << R"({"animations": {"open": {}}})";
    engine::SkeletonData* chest = cache->GetSkeletonData(dir, "chest.json", "chest.atlas");
    ASSERT_NE(chest, nullptr);
    EXPECT_NE(chest, pig);
    fs::remove_all(folder);
}

} // namespace
