// The map's starter-pack offer: its countdown to the end of the window, the
// purchase request, and its removal once closed.

#include "tests/shop/ShopFixture.h"

#include "map/LevelLayer.h"
#include "shop/StarterPack.h"
#include "shop/StarterPackOwner.h"

#include <regex>

namespace {

class StarterPackTest : public ShopTest {
protected:
    // An offer shown over a plain scene layer (or `parent`), after one frame.
    StarterPack* openOffer(engine::Node* parent = nullptr) {
        openShop(parent);
        engine::RefPtr<StarterPack> offer = StarterPack::create();
        if (!offer) return nullptr;
        engine::Director::getInstance()->getRunningScene()->getChildren().front()->addChild(offer, 5);
        offer->show();
        frames(1);
        forget();
        return offer.get();
    }
};

TEST(StarterPackText, FormatsHoursMinutesSecondsAndHundredths) {
    EXPECT_EQ(StarterPack::formatLeftTime(115200, 99), "32:00:00:99");
    EXPECT_EQ(StarterPack::formatLeftTime(3661, 5), "01:01:01:05");
    EXPECT_EQ(StarterPack::formatLeftTime(0, 0), "00:00:00:00");
}

// The countdown by the time since the window started: the last second of
// the window still counts; past it the offer shows zeros and closes itself.
TEST_F(StarterPackTest, CountdownToTheWindowsEnd) {
    struct Case {
        int elapsed;
        const char* pattern;
        bool open;
    };
    for (Case c : {Case{0, "32:00:00:\\d\\d", true}, Case{115199, "00:00:01:\\d\\d", true},
                   Case{115200, "00:00:00:\\d\\d", true}, Case{115201, "00:00:00:00", false},
                   Case{900000, "00:00:00:00", false}, Case{-50, "32:00:00:\\d\\d", true}}) {
        SCOPED_TRACE(c.elapsed);
        LevelLayer::lastPackTime = kNow - c.elapsed;
        StarterPack* offer = openOffer();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(std::regex_match(offer->getLeftTimeText()->getString(), std::regex(c.pattern)))
            << offer->getLeftTimeText()->getString();
        EXPECT_EQ(offer->isShown(), c.open);
        EXPECT_EQ(offer->getGoldText()->getString(), "1000");
    }
}

// The hundredths run down from 99 once a second.
TEST_F(StarterPackTest, HundredthsRunDownEachSecond) {
    LevelLayer::lastPackTime = kNow;
    StarterPack* offer = openOffer();
    int drops = 0, wraps = 0, last = std::stoi(offer->getLeftTimeText()->getString().substr(9));
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        const int now = std::stoi(offer->getLeftTimeText()->getString().substr(9));
        ASSERT_GE(now, 0);
        ASSERT_LE(now, 99);
        if (now < last) ++drops;
        if (now > last) ++wraps;
        last = now;
    }
    EXPECT_GE(drops, 110);
    EXPECT_EQ(wraps, 2);
}

TEST_F(StarterPackTest, BuyAsksForProductSevenAndKeepsTheOfferOpen) {
    LevelLayer::lastPackTime = kNow;
    StarterPack* offer = openOffer();
    frames(StarterPack::kOpenEndFrame);
    tap(offer->getBuyButton());
    EXPECT_EQ(host.take().codes, std::vector<int>{57});
    EXPECT_TRUE(offer->isShown());
    EXPECT_EQ(played("Button"), 1);
    notifyItemBought(7);
    frames(1);
    EXPECT_EQ(getDefaultInt("gold"), 1000);
    EXPECT_TRUE(getDefaultBool("noads"));
    EXPECT_TRUE(offer->isShown()) << "a purchase does not close it";

    offer->hide();
    tap(offer->getBuyButton()); // closing: nothing
    EXPECT_TRUE(host.take().codes.empty());
}

// Closed, the offer goes 1/3 s later: its owner removes it, or, without an
// owner, it leaves its parent itself.
TEST_F(StarterPackTest, ClosedOfferIsRemovedByItsOwner) {
    struct Map : engine::Layer, StarterPackOwner {
        int removed = 0;
        void removeStarterPack() override {
            ++removed;
            for (const auto& child : getChildren())
                if (dynamic_cast<StarterPack*>(child.get())) {
                    child->removeFromParent();
                    return;
                }
        }
    };
    LevelLayer::lastPackTime = kNow;
    auto* map = new Map();
    map->init();
    StarterPack* offer = openOffer(map);
    frames(StarterPack::kOpenEndFrame + 10); // the loop runs
    tap(offer->getCloseButton());
    EXPECT_FALSE(offer->isShown());
    EXPECT_EQ(postedCount("closeNewGameBtnNode"), 1u);
    frames(19);
    EXPECT_EQ(map->removed, 0);
    frames(2);
    EXPECT_EQ(map->removed, 1);

    engine::RefPtr<engine::Node> plain = engine::Layer::create();
    StarterPack* second = openOffer(plain);
    engine::RefPtr<StarterPack> held(second);
    second->hide();
    frames(21);
    EXPECT_EQ(second->getParent(), nullptr);
}

} // namespace
