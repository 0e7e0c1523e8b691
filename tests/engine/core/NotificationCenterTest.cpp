/*
 * Checks who hears a posted notification, in what order, and what happens when observers or their
 * owners vanish during the post. An observer belongs to an owner node and a name. The center is a
 * process-wide singleton, so the fixture keeps its owners in a list and unregisters them after
 * each test.
 */
#include "engine/core/NotificationCenter.h"
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The recorded callbacks capture this fixture, so they must leave the center before it is
        // destroyed.
        for (auto& o : owners) center().removeAllObservers(o);
    }
    static NotificationCenter& center() { return *NotificationCenter::getInstance(); }
    RefPtr<Node> owner() { return owners.emplace_back(Node::create()); }
    std::function<void()> record(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    std::vector<RefPtr<Node>> owners;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderToThatNameOnly) {
    auto a = owner(), b = owner();
    // `b` registers before `a` although it was created later, which shows that registration
    // decides the order.
    center().addObserver(b, "ping", record("b"));
    center().addObserver(a, "ping", record("a"));
    center().addObserver(a, "pong", record("a-pong"));
    center().postNotification("ping");
    EXPECT_EQ(log, (Log{"b", "a"}));
    center().removeObserver(b, "ping");
    center().postNotification("ping");
    EXPECT_EQ(log, (Log{"b", "a", "a"}));
    EXPECT_EQ(center().getObserverCount("pong"), 1u);
}

TEST_F(NotificationCenterTest, ChangesDuringAPost) {
    auto first = owner(), second = owner(), late = owner();
    center().addObserver(first, "ping", [&] {
        log.push_back("first");
        center().removeObserver(second, "ping");  // not called afterwards
        center().addObserver(late, "ping", record("late")); // hears the next post
        center().removeObserver(first, "ping");   // itself
    });
    center().addObserver(second, "ping", record("second"));
    center().postNotification("ping");
    EXPECT_EQ(log, (Log{"first"}));
    // Only `late` is left by now: `first` removed both `second` and itself during the first post.
    center().postNotification("ping");
    EXPECT_EQ(log, (Log{"first", "late"}));
}

TEST_F(NotificationCenterTest, ObserversOfADestroyedOwnerAreNeverCalled) {
    auto killer = owner();
    auto victim = Node::create();
    auto gone = Node::create();
    center().addObserver(gone, "ping", record("gone"));
    // The owner dies before the post and its observer goes with it, without an explicit removal.
    gone.reset();
    // `killer` registered first, so it runs first and destroys `victim` before its turn comes.
    center().addObserver(killer, "ping", [&] { victim.reset(); }); // destroyed during the post
    center().addObserver(victim, "ping", record("victim"));
    center().postNotification("ping");
    EXPECT_TRUE(log.empty());
    // Just the killer's observer remains; those of both dead nodes were dropped.
    EXPECT_EQ(center().getObserverCount("ping"), 1u);
}
