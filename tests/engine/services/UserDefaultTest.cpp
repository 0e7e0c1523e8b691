#include "engine/services/UserDefault.h"

#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "engine/services/SettingsStore.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        UserDefault::useInMemoryStore();
        setLogSink({});
    }

    TempFolder m_folder;
    std::vector<std::string> m_log;
};

TEST_F(UserDefaultTest, ValuesSurviveReopen) {
    const std::string trickyKey = "it's\"; DROP TABLE settings; --";
    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    auto* settings = UserDefault::getInstance();
    EXPECT_TRUE(settings->setBoolForKey("music", false));
    EXPECT_TRUE(settings->setBoolForKey("sound", true));
    EXPECT_TRUE(settings->setIntegerForKey("gold", 120));
    EXPECT_TRUE(settings->setIntegerForKey("gold", -35)); // overwrite
    EXPECT_TRUE(settings->setIntegerForKey("lo", INT_MIN));
    EXPECT_TRUE(settings->setIntegerForKey("hi", INT_MAX));
    EXPECT_TRUE(settings->setIntegerForKey(trickyKey, 7));

    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    EXPECT_FALSE(settings->getBoolForKey("music", true));
    EXPECT_TRUE(settings->getBoolForKey("sound", false));
    EXPECT_EQ(settings->getIntegerForKey("gold", 0), -35);
    EXPECT_EQ(settings->getIntegerForKey("lo", 0), INT_MIN);
    EXPECT_EQ(settings->getIntegerForKey("hi", 0), INT_MAX);
    EXPECT_EQ(settings->getIntegerForKey(trickyKey, 0), 7);
    EXPECT_EQ(settings->getIntegerForKey("missing", 42), 42);
    EXPECT_TRUE(settings->getBoolForKey("missing", true));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(UserDefaultTest, FileStoreRunsInWalMode) {
    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((m_folder.path() + UserDefault::kFileName).c_str(), &db), SQLITE_OK);
    std::string mode;
    sqlite3_exec(
        db, "PRAGMA journal_mode", [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &mode, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(mode, "wal");
}

// A write that returned is on disk even when the process dies right after it.
TEST_F(UserDefaultTest, WriteSurvivesKill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefault::openStore(m_folder.path());
        UserDefault::getInstance()->setIntegerForKey("lastHeartTime", 1234567);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("lastHeartTime", 0), 1234567);
}

TEST_F(UserDefaultTest, CorruptFileIsKeptAsideAndReplaced) {
    const std::string garbage(5000, '\x5a');
    m_folder.write(UserDefault::kFileName, garbage);

    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    auto* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getIntegerForKey("gold", 9), 9);
    EXPECT_TRUE(settings->setIntegerForKey("gold", 10));
    EXPECT_EQ(settings->getIntegerForKey("gold", 9), 10);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("kept as"), std::string::npos) << m_log[0];

    std::string aside;
    for (const std::string& name : m_folder.list())
        if (name.rfind("settings.db.corrupt-", 0) == 0) aside = name;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(TempFolder::read(m_folder.path() + aside), garbage);
}

// Two damaged files met in the same second (a fixed clock, quick restarts):
// the second does not replace the first one kept aside.
TEST_F(UserDefaultTest, DamagedFilesOfOneSecondAreAllKept) {
    Clock::setFixed(1'700'000'000);
    for (char fill : {'a', 'b'}) {
        UserDefault::useInMemoryStore(); // lets go of the file
        m_folder.write(UserDefault::kFileName, std::string(5000, fill));
        ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    }
    Clock::useSystem();
    std::vector<std::string> kept;
    for (const std::string& name : m_folder.list())
        if (name.rfind("settings.db.corrupt-", 0) == 0) kept.push_back(TempFolder::read(m_folder.path() + name));
    EXPECT_EQ(kept, (std::vector<std::string>{std::string(5000, 'a'), std::string(5000, 'b')}));
}

TEST_F(UserDefaultTest, TruncatedDatabaseIsReplaced) {
    const std::string path = m_folder.path() + "settings.db";
    {
        SettingsStore store;
        ASSERT_TRUE(store.openFile(path));
        for (int i = 0; i < 2000; ++i) store.write("level_key_with_some_length_" + std::to_string(i), i);
    }
    std::string bytes = TempFolder::read(path);
    ASSERT_GT(bytes.size(), 8192u);
    m_folder.write("settings.db", bytes.substr(0, bytes.size() / 2));

    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("level_key_with_some_length_1999", -1), -1);
    EXPECT_TRUE(UserDefault::getInstance()->setIntegerForKey("gold", 1));
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(UserDefaultTest, UnusableFolderFallsBackToMemory) {
    const std::string notAFolder = m_folder.write("plain-file", "x");
    EXPECT_FALSE(UserDefault::openStore(notAFolder + "/sub"));
    auto* settings = UserDefault::getInstance();
    EXPECT_FALSE(settings->setIntegerForKey("gold", 5)); // not durable, so not reported as stored
    EXPECT_EQ(settings->getIntegerForKey("gold", 0), 5); // but this run still sees it
    EXPECT_FALSE(m_log.empty());
}

TEST_F(UserDefaultTest, MissingFolderIsCreated) {
    ASSERT_TRUE(UserDefault::openStore(m_folder.path() + "a/b"));
    EXPECT_TRUE(UserDefault::getInstance()->setBoolForKey("hasRun", true));
    ASSERT_TRUE(UserDefault::openStore(m_folder.path() + "a/b/"));
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("hasRun", false));
}

TEST_F(UserDefaultTest, InMemoryStoreStartsEmpty) {
    UserDefault::useInMemoryStore();
    EXPECT_TRUE(UserDefault::getInstance()->setIntegerForKey("gold", 3));
    UserDefault::useInMemoryStore();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("gold", -1), -1);
}

// A transaction's writes are stored together when it commits, and not at
// all when it is dropped, rolled back or the process dies before the commit.
TEST_F(UserDefaultTest, TransactionStoresAllOrNothing) {
    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    auto* settings = UserDefault::getInstance();
    settings->setIntegerForKey("gold", 10);
    {
        UserDefault::Transaction dropped;
        settings->setIntegerForKey("gold", 20);
        settings->setIntegerForKey("jokerprop", 3);
        EXPECT_EQ(settings->getIntegerForKey("gold", 0), 20); // seen inside
    }
    EXPECT_EQ(settings->getIntegerForKey("gold", 0), 10);
    EXPECT_EQ(settings->getIntegerForKey("jokerprop", -1), -1);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefault::openStore(m_folder.path());
        UserDefault::Transaction killed;
        UserDefault::getInstance()->setIntegerForKey("gold", 30);
        UserDefault::getInstance()->setIntegerForKey("game_bought_item", -1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    EXPECT_EQ(settings->getIntegerForKey("gold", 0), 10);
    EXPECT_EQ(settings->getIntegerForKey("game_bought_item", 5), 5);

    {
        UserDefault::Transaction outer;
        settings->setIntegerForKey("gold", 40);
        {
            UserDefault::Transaction inner; // joins the outer one
            settings->setIntegerForKey("jokerprop", 4);
            EXPECT_TRUE(inner.commit());
        }
        SettingsStore other; // another connection sees nothing before the commit
        ASSERT_TRUE(other.openShared(m_folder.path() + UserDefault::kFileName));
        EXPECT_EQ(other.read("gold"), 10);
        EXPECT_TRUE(outer.commit());
        EXPECT_EQ(other.read("gold"), 40);
        EXPECT_EQ(other.read("jokerprop"), 4);
    }
    ASSERT_TRUE(UserDefault::openStore(m_folder.path()));
    EXPECT_EQ(settings->getIntegerForKey("gold", 0), 40);
    EXPECT_TRUE(m_log.empty());
}

// openShared joins a store someone else made; it never creates or repairs one.
TEST(SettingsStore, SharedConnectionNeedsAnExistingStore) {
    TempFolder folder;
    const std::string path = folder.path() + "settings.db";
    SettingsStore shared;
    EXPECT_FALSE(shared.openShared(path));
    EXPECT_TRUE(folder.list().empty());
    folder.write("settings.db", std::string(5000, '\x5a'));
    EXPECT_FALSE(shared.openShared(path));
    EXPECT_EQ(TempFolder::read(path), std::string(5000, '\x5a'));

    std::filesystem::remove(path);
    SettingsStore owner;
    ASSERT_TRUE(owner.openFile(path));
    ASSERT_TRUE(shared.openShared(path));
    ASSERT_TRUE(owner.begin());
    EXPECT_TRUE(owner.write("gold", 1));
    bool written = false;
    std::thread writer([&] { written = shared.write("noads", 1); }); // waits for the owner's lock
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(owner.commit());
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(owner.read("noads"), 1);
    EXPECT_EQ(shared.read("gold"), 1);
    EXPECT_FALSE(owner.commit()); // no transaction open
}

// Two connections (as two game processes on one folder would have) writing
// at once: every write lands and the file stays intact.
TEST(SettingsStore, TwoConnectionsWriteOneFile) {
    TempFolder folder;
    const std::string path = folder.path() + "settings.db";
    SettingsStore first, second;
    ASSERT_TRUE(first.openFile(path));
    ASSERT_TRUE(second.openFile(path));
    constexpr int kWrites = 300;
    auto writer = [](SettingsStore* store, const std::string& prefix, int* failures) {
        for (int i = 0; i < kWrites; ++i) {
            if (!store->write(prefix + std::to_string(i), i)) ++*failures;
            if (!store->write("shared", i)) ++*failures;
        }
    };
    int failuresA = 0, failuresB = 0;
    std::thread a(writer, &first, "a", &failuresA), b(writer, &second, "b", &failuresB);
    a.join();
    b.join();
    EXPECT_EQ(failuresA + failuresB, 0);
    EXPECT_EQ(second.read("a" + std::to_string(kWrites - 1)), kWrites - 1);
    first.close();
    second.close();

    SettingsStore reopened;
    ASSERT_TRUE(reopened.openFile(path));
    for (int i = 0; i < kWrites; ++i) {
        ASSERT_EQ(reopened.read("a" + std::to_string(i)), i);
        ASSERT_EQ(reopened.read("b" + std::to_string(i)), i);
    }
    EXPECT_EQ(reopened.read("shared"), kWrites - 1);
}

} // namespace
} // namespace engine
