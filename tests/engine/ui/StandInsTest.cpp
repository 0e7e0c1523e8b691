/*
 * Checks particle emitters, sprite frames from an atlas, sprites sized by their picture, and
 * render textures. The tests create objects, step frames where time or drawing matters, and read
 * back state, recorded draw calls or log lines. Sprite frames and image sizes sit in caches shared
 * by the whole process, so the teardown empties them before the next test.
 */
#include "UiTestSupport.h"

#include "engine/services/Image.h"
#include "engine/ui/ImageSizeCache.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;
using engine::test::RecordingRenderer;
using engine::test::UiTest;

namespace {

class StandInsTest : public UiTest {
protected:
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        ImageSizeCache::getInstance()->clear();
        UiTest::TearDown();
    }
};

TEST_F(StandInsTest, AParticleEmitterStopsAfterItsDurationAndMayRemoveItself) {
    RecordingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    RefPtr<ParticleSystem> spark = ParticleSystem::create("particle/spark.plist");
    spark->setAutoRemoveOnFinish(true);
    scene->addChild(spark.get());
    // The emitter ends on its 30th frame, half a second at 60 frames a second, so it must still
    // run after 29.
    frames(29);
    EXPECT_TRUE(spark->isActive());
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"image img/spark.png"}));
    frames(1);
    // The local RefPtr keeps the emitter alive after the scene has let go of it, so its state can
    // still be read.
    EXPECT_FALSE(spark->isActive());
    EXPECT_EQ(spark->getParent(), nullptr);

    RefPtr<ParticleSystem> endless = ParticleSystem::create("particle/endless.plist");
    scene->addChild(endless.get());
    frames(600);
    EXPECT_TRUE(endless->isActive());
    // A stopped emitter draws nothing in the next frame but stays a child, so resetSystem can
    // start it again in place.
    endless->stopSystem();
    frames(1);
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_EQ(endless->getParent(), scene.get()); // no auto-remove
    endless->resetSystem();
    EXPECT_TRUE(endless->isActive());

    RefPtr<ParticleSystem> lasting = ParticleSystem::create("particle/spark.plist");
    lasting->setDuration(30);
    scene->addChild(lasting.get());
    // 30 s are 1800 frames: active after 1799, over at 1800. Adding up 1/60 s as a float can drift
    // by a frame over such a span, which the short emitter above would not show.
    frames(30 * 60 - 1);
    EXPECT_TRUE(lasting->isActive()) << "a long emitter stopped early";
    frames(1);
    EXPECT_FALSE(lasting->isActive()) << "a long emitter stopped late";

    RefPtr<ParticleSystem> missing = ParticleSystem::create("particle/none.plist");
    // A missing file still yields an emitter, with a duration of 1 s, rather than null.
    EXPECT_FLOAT_EQ(missing->getDuration(), 1.0f);
    EXPECT_TRUE(logged("particle/none.plist"));
}

TEST_F(StandInsTest, SpriteFramesComeFromAnAtlasFile) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The result is false as soon as one frame fails, yet the good frames are added, as the
    // lookups below show.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("atlas.plist")); // one frame is broken
    EXPECT_TRUE(logged("\"broken\""));
    SpriteFrame* open = cache->getSpriteFrameByName("level_scene/box_open.png");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getTextureFilename(), "level_scene/box.png");
    EXPECT_FLOAT_EQ(open->getRect().origin.y, 20);
    ASSERT_NE(cache->getSpriteFrameByName("other"), nullptr);
    // Frames of one atlas file may come from different pictures.
    EXPECT_EQ(cache->getSpriteFrameByName("other")->getTextureFilename(), "img/other.png");
    EXPECT_FALSE(cache->addSpriteFramesWithFile("none.plist"));

    RefPtr<Sprite> box = Sprite::createWithSpriteFrameName("level_scene/box_open.png");
    EXPECT_EQ(box->getContentSize(), Size(30, 40));
    // The texture is the picture the frame is cut from, not the frame's name.
    EXPECT_EQ(box->getTexture(), "level_scene/box.png");
    box->setSpriteFrame("nothing.png"); // unknown: the sprite keeps its frame
    EXPECT_EQ(box->getTexture(), "level_scene/box.png");
    EXPECT_TRUE(logged("nothing.png"));

    RefPtr<Sprite> copy = Sprite::createWithSpriteFrame(box->getSpriteFrame());
    EXPECT_EQ(copy->getContentSize(), Size(30, 40));
}

TEST_F(StandInsTest, ASpriteTakesItsPicturesSizeAndFlipsInPlace) {
    // A real 12 × 7 picture in a folder of its own.
    char folder[] = "/tmp/tablora-ui-XXXXXX";
    // mkdtemp writes the final name into its argument, so the folder is a writable array and not a
    // string literal.
    ASSERT_NE(mkdtemp(folder), nullptr);
    // Four bytes for each of the 84 pixels, 336 in all.
    ASSERT_TRUE(Image(12, 7, std::vector<uint8_t>(12 * 7 * 4, 200)).savePng(std::string(folder) + "/pic.png"));
    FileUtils::getInstance()->addSearchPath(folder);

    RefPtr<Sprite> sprite = Sprite::create("pic.png");
    EXPECT_EQ(sprite->getContentSize(), Size(12, 7));
    RefPtr<Sprite> missing = Sprite::create("img/none.png");
    // A missing picture gives an empty sprite and a log line, not null.
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_TRUE(logged("img/none.png"));

    RecordingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    // With the anchor at the corner the picture spans x 0 … 12. Mirroring maps x to 12 − x, hence
    // the scale of −1 and the shift of 12 below.
    sprite->setAnchorPoint({0, 0});
    sprite->setFlippedX(true);
    scene->addChild(sprite.get());
    frames(1);
    ASSERT_EQ(renderer.calls, (std::vector<std::string>{"image pic.png"}));
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[0], -1); // mirrored
    EXPECT_FLOAT_EQ(renderer.transforms[0].m[12], 12); // over the same rectangle
    std::filesystem::remove_all(folder);
}

TEST_F(StandInsTest, ARenderTextureKeepsItsSize) {
    // A side of zero gives no texture at all.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    RefPtr<RenderTexture> texture = RenderTexture::create(64, 32);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(64, 32));
    EXPECT_EQ(texture->getPixelWidth(), 64);
}

} // namespace
