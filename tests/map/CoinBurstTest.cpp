// The coin burst: how many coins an emitter releases and when, how a coin
// moves, grows with its depth and goes.

#include "engine/ui/Sprite3D.h"
#include "map/CoinEffect.h"
#include "map/Emitter.h"
#include "tests/map/MapFixture.h"

namespace {

// Plays the coin burst frame by frame on a bare scene and checks its counts, speeds and lifetimes.
// An Emitter is added to the running scene before playCoinEffect() starts it, because the frames
// stepped by the tests drive its releases and move its coins. The coins become its children, so a
// burst is followed both through getEmitted() and through the child list. A CoinEffect can also
// stand on the scene alone, which lets one test give it an exact velocity and lifetime.
class CoinBurstTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    engine::RefPtr<engine::Scene> scene;
};

TEST_F(CoinBurstTest, ABurstReleasesThirtyCoinsOneOrTwoATickAndNeverMore) {
    engine::RefPtr<Emitter> emitter = Emitter::create();
    scene->addChild(emitter);
    EXPECT_FALSE(emitter->hasPlayed());
    emitter->playCoinEffect({360, 790});
    std::vector<int> released;
    int before = 0;
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        // Ticks that release nothing stay out of the list; a 0 in it would fail the check for one
        // or two below.
        if (emitter->getEmitted() != before) released.push_back(emitter->getEmitted() - before);
        before = emitter->getEmitted();
    }
    EXPECT_EQ(emitter->getEmitted(), 30);
    for (int n : released) EXPECT_TRUE(n == 1 || n == 2) << n;

    engine::RefPtr<Emitter> late = Emitter::create();
    scene->addChild(late);
    late->playCoinEffect({0, 0});
    // A single tick of 5 s with all 30 coins outstanding: the release has to stop at the total,
    // however much time has passed.
    late->emitCoinEffectUpdate(5.0f);
    EXPECT_EQ(late->getEmitted(), 30) << "a late tick releases what is left, no more";
    late->emitCoinEffectUpdate(0.05f);
    EXPECT_EQ(late->getEmitted(), 30);
}

TEST_F(CoinBurstTest, EveryCoinJumpsUpAndTheEmitterGoesAfterItsCoins) {
    engine::RefPtr<Emitter> emitter = Emitter::create();
    scene->addChild(emitter);
    emitter->playCoinEffect({100, 200});
    size_t seen = 0;
    for (int frame = 0; frame < 66; ++frame) {
        frames(1);
        // Coins released this frame have moved for one frame at most.
        for (; seen < emitter->getChildren().size(); ++seen) {
            auto* coin = dynamic_cast<CoinEffect*>(emitter->getChildren()[seen].get());
            ASSERT_NE(coin, nullptr);
            // The slowest launch is 300 upwards and gravity takes 700 a second, so one frame of
            // 1/60 s may leave 300 - 11.67 = 288.33; the 0.01 absorbs rounding.
            EXPECT_GE(coin->getVelocity().y, 300 - 700 / 60.0f - 0.01f);
            EXPECT_LE(coin->getVelocity().y, 600);
            EXPECT_EQ(coin->getModel()->getModelFile(), "jinbi01.c3b");
            EXPECT_EQ(coin->getModel()->getGlobalZOrder(), 1) << "drawn over the flat interface";
        }
    }
    EXPECT_EQ(seen, 30u);
    // The 66 frames above took 1.1 s, so this wait ends 3.2 s after the start of the burst.
    seconds(3.2f - 1.1f);
    EXPECT_LT(emitter->getChildren().size(), 30u) << "the first coins' 3 s are over";
    seconds(2.5f);
    EXPECT_EQ(emitter->getParent(), nullptr) << "3.5 s after the emission the emitter left";
}

TEST_F(CoinBurstTest, ACoinFallsUnderGravityAndLoomsWithItsDepth) {
    struct Case {
        engine::Vec3 velocity;
        float seconds;
        float scale; // expected, roughly
    };
    for (Case c : {Case{{0, 300, 100}, 2.98f, 8}, Case{{0, 300, -100}, 2.98f, 2}}) {
        engine::RefPtr<CoinEffect> coin = CoinEffect::create({50, 60}, c.velocity, {90, 0, 0}, {180, 0, 0}, 3);
        ASSERT_NE(coin, nullptr);
        scene->addChild(coin);
        EXPECT_FLOAT_EQ(coin->getModel()->getScale(), 5);
        EXPECT_FLOAT_EQ(coin->getModel()->getPositionZ(), 100);
        float top = 0, topAt = 0;
        // 2.98 s is cut to 178 whole frames, just short of the 3 s life. Depth changes by 100 *
        // 178 / 60, about 297, and scale by one per 100 of depth, so 5 becomes about 7.97 or 2.03,
        // inside the 0.05 tolerance.
        const int run = static_cast<int>(c.seconds * 60);
        for (int frame = 1; frame <= run; ++frame) {
            frames(1);
            if (coin->getModel()->getPositionY() > top) {
                top = coin->getModel()->getPositionY();
                topAt = frame / 60.0f;
            }
        }
        EXPECT_NEAR(topAt, 300.0f / 700.0f, 0.02f) << "velocity y 300 tops out after about 0.43 s";
        EXPECT_NEAR(coin->getModel()->getScale(), c.scale, 0.05f);
        EXPECT_NEAR(coin->getVelocity().y, 300 - 700 * (run / 60.0f), 0.5f) << "no drag";
        EXPECT_NE(coin->getModel()->getRotation3D().x, 90) << "it spins";
        seconds(0.1f);
        EXPECT_EQ(coin->getParent(), nullptr) << "its life ran out";
    }
}

} // namespace
