/*
 * Drives the audio engine against a backend that plays nothing and records what it was asked to
 * do. The engine is a singleton, so the fixture installs a fresh backend before each test and
 * restores volumes and backend afterwards. Tests act on the engine and read the result from the
 * backend, which shows that calls and volumes are passed on.
 */
#include "engine/services/AudioEngine.h"

#include "engine/services/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    // A null backend makes the engine fall back to a NullAudioBackend, which backend() relies on
    // for its cast.
    void SetUp() override { audio->setBackend(nullptr); }
    void TearDown() override {
        // The engine keeps volumes across backends, so a new backend alone would not undo them for
        // the next test.
        audio->setBackgroundMusicVolume(1);
        audio->setEffectsVolume(1);
        audio->setBackend(nullptr);
    }
    NullAudioBackend* backend() { return dynamic_cast<NullAudioBackend*>(audio->getBackend()); }

    AudioEngine* audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, NullBackendRecordsEffectsInOrder) {
    ASSERT_NE(backend(), nullptr);
    audio->preloadEffect("sound/Setcard.ogg");
    const int first = audio->playEffect("sound/Button.ogg");
    const int second = audio->playEffect("sound/PickCard.ogg");
    audio->playEffect("sound/Button.ogg");
    audio->stopAllEffects();
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(backend()->getPreloaded(), std::vector<std::string>{"sound/Setcard.ogg"});
    EXPECT_EQ(backend()->getStopAllEffectsCount(), 1);
    // Taking the effects also empties the list. The preload isn't among them, and stopping the
    // effects didn't erase the record.
    EXPECT_EQ(backend()->takeEffects(),
              (std::vector<std::string>{"sound/Button.ogg", "sound/PickCard.ogg", "sound/Button.ogg"}));
    EXPECT_TRUE(backend()->getEffects().empty());
}

TEST_F(AudioEngineTest, MusicState) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sound/music.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(backend()->getMusicPath(), "sound/music.mp3");
    EXPECT_TRUE(backend()->isMusicLooping());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sound/music.mp3");
    // Both plays are listed, although the music was stopped in between: this is a history, not the
    // current state.
    EXPECT_EQ(backend()->getMusicPlays(), (std::vector<std::string>{"sound/music.mp3", "sound/music.mp3"}));
    backend()->clear();
    EXPECT_TRUE(backend()->getMusicPlays().empty());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()); // clearing the record leaves the state
}

TEST_F(AudioEngineTest, VolumesAreClampedAndHandedToANewBackend) {
    // 1.5 is cut to 1 and -1 raised to 0. NaN needs its own rule, since comparisons with it are
    // false and a plain clamp would let it through.
    const struct {
        float given, kept;
    } cases[] = {{0.5f, 0.5f}, {1.5f, 1}, {-1, 0}, {NAN, 0}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        audio->setBackgroundMusicVolume(c.given);
        audio->setEffectsVolume(c.given);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(backend()->getMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(backend()->getEffectsVolume(), c.kept) << c.given;
    }
    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(0.25f);
    // The new backend has not been told any volume by the test; it must receive both from the
    // engine.
    audio->setBackend(std::make_unique<NullAudioBackend>());
    EXPECT_EQ(backend()->getMusicVolume(), 0.5f);
    EXPECT_EQ(backend()->getEffectsVolume(), 0.25f);
}

} // namespace
} // namespace engine
