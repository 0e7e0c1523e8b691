// A reported product is granted exactly once, however the process ends:
// killed between the report and the grant, in the middle of the grant, or
// right after it.

#include "tests/shop/ShopFixture.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ExactlyOnceTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("tablora-shop-once-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        engine::UserDefault::useInMemoryStore();
        std::filesystem::remove_all(folder);
        ShopTest::TearDown();
    }

    // Starts the game's store and bridge on the folder, as a launch does.
    void start() {
        ASSERT_TRUE(engine::UserDefault::openStore(folder.string()));
        resetHostBridge();
        initBoughtItemParam();
    }

    std::filesystem::path folder;
};

// The first-purchase offer posts three notices while it is granted; the
// process dies at each of them, or when the frame of the grant has ended,
// or before any frame ran.
TEST_F(ExactlyOnceTest, AProductCutShortByAKillIsGrantedOnceAtTheNextStart) {
    for (const char* killAt : {"", "propflush", "easeshowmoney", "flushHeart", "after"}) {
        SCOPED_TRACE(*killAt ? killAt : "before the frame");
        std::filesystem::remove_all(folder);
        engine::UserDefault::useInMemoryStore(); // no connection of this process is shared with the child

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            start();
            setDefaultInt("gold", 40);
            notifyItemBought(13);
            if (!*killAt) raise(SIGKILL);
            engine::RefPtr<engine::Node> killer = engine::Node::create();
            if (std::string(killAt) != "after")
                engine::NotificationCenter::getInstance()->addObserver(killer, killAt, [] { raise(SIGKILL); });
            openShop();
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        start();
        const bool granted = std::string(killAt) == "after";
        EXPECT_EQ(getDefaultInt("gold"), granted ? 165 : 40) << "all of the grant or nothing of it";
        EXPECT_EQ(getDefaultInt("jokerprop"), granted ? 2 : 0);
        EXPECT_EQ(getBoughtItemParm(), granted ? -1 : 13);
        openShop();
        frames(2);
        engine::Director::getInstance()->reset();
        start(); // and once more
        openShop();
        frames(2);
        EXPECT_EQ(getDefaultInt("gold"), 165);
        EXPECT_EQ(getDefaultInt("jokerprop"), 2);
        EXPECT_TRUE(getDefaultBool("bFirstPurchase"));
        EXPECT_EQ(getDefaultInt("game_bought_item"), -1);
    }
}

} // namespace
