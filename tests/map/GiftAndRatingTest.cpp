/*
 * Checks two map dialogs, the free gift for a watched video and the rating prompt, by tapping
 * their buttons and reading the codes that reach the host. Asking for a video pays nothing by
 * itself: the report that it was watched opens the collect panel, and the tap there pays. The
 * rating prompt stores whether it was answered and then lets the level-start dialog follow.
 */
#include "map/EvaluateLayer.h"
#include "map/FreeGift.h"
#include "map/GameTarget.h"

#include "tests/map/MapFixture.h"

namespace {

using GiftAndRatingTest = MapTest;

TEST_F(GiftAndRatingTest, AWatchedVideoOpensTheCollectPanelWhichPaysFiveOnce) {
    setDefaultInt("gold", 10);
    LevelLayer* map = enter();
    map->showFreeGift();
    FreeGift* gift = map->getFreeGift();
    ASSERT_NE(gift, nullptr);
    seconds(1.2f);
    tap(gift->findDescendant("layer_watch")->findDescendant("btn_watch"));
    EXPECT_EQ(host.take().codes, std::vector<int>{8}) << "a rewarded video is asked for";
    EXPECT_FALSE(gift->isCollectShown());

    // Two videos reported before the player collects: one panel, one reward.
    notifyVideoWatched();
    frames(1);
    EXPECT_TRUE(gift->isCollectShown());
    notifyVideoWatched();
    frames(1);
    seconds(1.2f);
    engine::Node* collect = gift->findDescendant("layer_watch_collect")->findDescendant("btn_watch");
    // The first tap pays 5 and closes the panel, so the second one finds nothing to collect and 10
    // coins become 15, not 20.
    tap(collect);
    tap(collect);
    EXPECT_EQ(getDefaultInt("gold"), 15);
    EXPECT_FALSE(gift->isCollectShown());
    EXPECT_TRUE(gift->isShown()) << "the offer stays open for another video";

    tap(gift->findDescendant("layer_watch")->findDescendant("btn_close"));
    seconds(0.4f);
    EXPECT_EQ(map->getFreeGift(), nullptr);
}

TEST_F(GiftAndRatingTest, RatingChoicesStopThePromptsOnlyTheHighOneAsksTheStore) {
    struct Case {
        const char* button;
        bool rated;
        std::vector<int> codes;
    };
    for (const Case& c : {Case{"bnt_5star", true, {30}}, Case{"btn_1_4_star", true, {}}, Case{"btn_close", false, {}}}) {
        setDefaultBool("rateclick", false);
        starLevels({{1, 1}});
        LevelLayer::isinitlsn = false;
        LevelLayer* map = enter(2);
        // Entering with level 2 opens its dialog. Hiding it here sets its level back to 0, so the
        // 2 read at the end can only come from the prompt's closing.
        map->getGameTarget()->hide();
        seconds(1);
        map->showEvaluateLayer();
        EvaluateLayer* prompt = map->getEvaluateLayer();
        ASSERT_NE(prompt, nullptr);
        seconds(1.2f);
        // Drops the codes sent so far, which leaves those of the tap.
        host.take();
        tap(prompt->findDescendant(c.button));
        EXPECT_EQ(getDefaultBool("rateclick"), c.rated) << c.button;
        EXPECT_EQ(host.take().codes, c.codes) << c.button;
        seconds(0.4f);
        EXPECT_EQ(map->getEvaluateLayer(), nullptr);
        EXPECT_EQ(map->getGameTarget()->getLevel(), 2) << "the level-start dialog it held back opens";
    }
}

} // namespace
