/*
 * Checks how file names are resolved against search paths, how missing files read, and how writes,
 * folders and removals behave on real files in a temporary folder. The FileUtils singleton takes
 * its defaults from environment variables when it is reset, so a test that changes a variable must
 * call reset() afterwards. Failures are reported through return values or empty results, not
 * exceptions.
 */
#include "engine/services/FileUtils.h"

#include "engine/core/Log.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // Swallows log output, since several tests provoke failures on purpose.
    void SetUp() override { setLogSink([](const std::string&) {}); }
    void TearDown() override {
        // Must come before reset(), which would otherwise pick up the test's assets root again.
        unsetenv("TABLORA_ASSETS");
        files->reset();
        setLogSink({});
    }

    FileUtils* files = FileUtils::getInstance();
    TempFolder m_folder;
};

TEST_F(FileUtilsTest, SearchPathsInOrder) {
    // Only `b` ends in a slash; the paths read back below show that the missing one is added.
    const std::string a = m_folder.path() + "a", b = m_folder.path() + "b/", c = m_folder.path() + "c";
    m_folder.write("a/both.txt", "from a");
    m_folder.write("b/both.txt", "from b");
    m_folder.write("b/only-b.txt", "only b");
    m_folder.write("c/both.txt", "from c");
    std::filesystem::create_directories(a + "/folder.txt"); // a folder is not a file

    files->setSearchPaths({a, b});
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{a + "/", b}));
    EXPECT_EQ(files->getStringFromFile("both.txt"), "from a");
    // Not found in `a`, so the search goes on to `b`.
    EXPECT_EQ(files->fullPathForFilename("only-b.txt"), b + "only-b.txt");
    EXPECT_FALSE(files->isFileExist("folder.txt"));
    // The flag puts the path in front, so its file now hides the one in `a`.
    files->addSearchPath(c, true);
    EXPECT_EQ(files->getStringFromFile("both.txt"), "from c");
    // Without the flag the path goes to the end, even though it was already in the list.
    files->addSearchPath(c);
    EXPECT_EQ(files->getSearchPaths().back(), c + "/");

    // An absolute name is taken as it is, without the search paths.
    const std::string absolute = b + "only-b.txt";
    EXPECT_EQ(files->fullPathForFilename(absolute), absolute);
}

TEST_F(FileUtilsTest, RelativeSearchPathsHangOffTheAssetsRoot) {
    setenv("TABLORA_ASSETS", (m_folder.path() + "assets").c_str(), 1);
    files->reset();
    m_folder.write("assets/res/img/a.png", "png");
    m_folder.write("assets/sound/music.mp3", "mp3");
    files->addSearchPath("res");
    // The assets root itself stays the first search path, which is why the sound file below is
    // found without adding its folder.
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{m_folder.path() + "assets/", m_folder.path() + "assets/res/"}));
    EXPECT_TRUE(files->isFileExist("img/a.png"));
    EXPECT_TRUE(files->isFileExist("sound/music.mp3"));
}

TEST_F(FileUtilsTest, MissingFilesReadAsEmpty) {
    files->setSearchPaths({m_folder.path()});
    // A name that is absent, an empty one, an absolute one that is absent, and one that ends like
    // a folder.
    const std::vector<std::string> names{"nope.txt", "", m_folder.path() + "nope.txt", "sub/"};
    for (const std::string& name : names) {
        EXPECT_EQ(files->fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files->isFileExist(name)) << name;
        EXPECT_EQ(files->getStringFromFile(name), "") << name;
        EXPECT_TRUE(files->getDataFromFile(name).empty()) << name;
    }
}

TEST_F(FileUtilsTest, WritesReplaceAtomicallyAndLeaveNoTemporaryFiles) {
    const std::string path = m_folder.path() + "cache.png";
    // The zero bytes check that the data isn't cut off as a C string would be.
    const std::vector<uint8_t> binary{0, 1, 255, 0, 42};
    ASSERT_TRUE(files->writeDataToFile(binary, path));
    EXPECT_EQ(files->getDataFromFile(path), binary);
    ASSERT_TRUE(files->writeStringToFile("second", path));
    EXPECT_EQ(files->getStringFromFile(path), "second");
    // Writing nothing still replaces the content and leaves an empty file, which reads the same as
    // a missing one. The listing below shows that it exists.
    ASSERT_TRUE(files->writeStringToFile("", path));
    EXPECT_EQ(files->getStringFromFile(path), "");
    EXPECT_EQ(m_folder.list(), std::vector<std::string>{"cache.png"});
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOriginal) {
    // A rename onto a non-empty folder cannot happen.
    m_folder.write("target/keep.txt", "kept");
    EXPECT_FALSE(files->writeStringToFile("new", m_folder.path() + "target"));
    EXPECT_EQ(TempFolder::read(m_folder.path() + "target/keep.txt"), "kept");
    // A temporary file left behind by the failed write would show up in this list.
    EXPECT_EQ(m_folder.list(), std::vector<std::string>{"target"});

    // The parent folder is not created on the way, so the write fails.
    EXPECT_FALSE(files->writeStringToFile("x", m_folder.path() + "missing/file.txt"));
    EXPECT_FALSE(files->writeStringToFile("x", ""));
}

TEST_F(FileUtilsTest, WritablePath) {
    setenv("XDG_DATA_HOME", (m_folder.path() + "xdg").c_str(), 1);
    // The new variable only takes effect with a reset; the folder is then created beneath it.
    files->reset();
    EXPECT_EQ(files->getWritablePath(), m_folder.path() + "xdg/tablora/");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.path() + "xdg/tablora"));
    unsetenv("XDG_DATA_HOME");

    // Given without a slash and not yet on disk: both are put right.
    files->setWritablePath(m_folder.path() + "custom");
    EXPECT_EQ(files->getWritablePath(), m_folder.path() + "custom/");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.path() + "custom"));
}

TEST_F(FileUtilsTest, CreateAndRemove) {
    EXPECT_TRUE(files->createDirectory(m_folder.path() + "x/y/z"));
    // A folder that already exists counts as success.
    EXPECT_TRUE(files->createDirectory(m_folder.path() + "x/y/z"));
    // write() returns the path of the new file, and a folder can't be created beneath a file.
    EXPECT_FALSE(files->createDirectory(m_folder.write("file", "") + "/sub"));
    const std::string path = m_folder.write("gone.txt", "bye");
    EXPECT_TRUE(files->removeFile(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    // The file is already gone. Removing it again still succeeds, because the result is what was
    // asked for.
    EXPECT_TRUE(files->removeFile(path));
}

} // namespace
} // namespace engine
