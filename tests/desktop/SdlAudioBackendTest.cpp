/*
 * Plays real sound files through the audio backend on a driver without output, and judges the
 * result by return values, isMusicPlaying and the log. Each test gets a freshly opened backend,
 * and the lines logged after opening collect in m_log. A played effect answers a number above 0, a
 * failed one 0 and a log line.
 */
#include "desktop/sdl/SdlAudioBackend.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {
namespace {

// SDL's silent audio driver: the mixer runs, nothing is heard.
class SdlAudioBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before open, because SDL reads the variable when its audio starts; the 1 replaces a
        // value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_audio = SdlAudioBackend::open();
        ASSERT_NE(m_audio, nullptr);
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        m_audio.reset();
        // The sink captures this, so it is replaced before the fixture goes away.
        engine::setLogSink({});
    }
    std::unique_ptr<SdlAudioBackend> m_audio;
    std::vector<std::string> m_log;
};

TEST_F(SdlAudioBackendTest, PlaysTheGamesSoundsAndMusic) {
    EXPECT_GT(m_audio->playEffect("res/sound/Button.ogg"), 0);
    const int second = m_audio->playEffect("res/sound/Button.ogg"); // overlapping effects mix
    EXPECT_GT(second, 0);
    m_audio->setEffectsVolume(0.5f);
    m_audio->stopAllEffects();

    EXPECT_FALSE(m_audio->isMusicPlaying());
    m_audio->playMusic("res/sound/music.mp3", true);
    EXPECT_TRUE(m_audio->isMusicPlaying());
    m_audio->setMusicVolume(0.5f);
    m_audio->stopMusic();
    EXPECT_FALSE(m_audio->isMusicPlaying());
    m_audio->stopMusic(); // a no-op now
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SdlAudioBackendTest, EveryShippedSoundDecodes) {
    const std::string folder = engine::FileUtils::getDefaultAssetsRoot() + "res/sound";
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Skips files such as music.mp3, which go through playMusic instead.
        if (entry.path().extension() != ".ogg") continue;
        ++sounds;
        EXPECT_GT(m_audio->playEffect("res/sound/" + entry.path().filename().string()), 0) << entry.path();
        m_audio->stopAllEffects(); // keeps channels free
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(sounds, 20);
    // Reports each logged line as a failure of its own, so its text shows in the result.
    for (const std::string& line : m_log) ADD_FAILURE() << line;
}

TEST_F(SdlAudioBackendTest, MissingFilesPlayNothingAndLogOnce) {
    EXPECT_EQ(m_audio->playEffect("res/sound/nothing.ogg"), 0);
    EXPECT_EQ(m_audio->playEffect("res/sound/nothing.ogg"), 0);
    m_audio->preloadEffect("res/sound/nothing.ogg");
    m_audio->playMusic("res/sound/nothing.mp3", true);
    m_audio->playMusic("res/sound/nothing.mp3", false);
    EXPECT_FALSE(m_audio->isMusicPlaying());
    // Five calls name two files: three the .ogg, whether played or preloaded, and two the .mp3.
    EXPECT_EQ(m_log.size(), 2u); // one line per file
}

} // namespace
} // namespace desktop
