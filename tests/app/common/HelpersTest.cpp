/*
 * Pins down the small shared helpers: game time, sequence keys, random draws without repeats,
 * array search, and sound playback governed by stored settings. Tests that depend on time fix the
 * global clock first and hand it back to the system at the end. The sound tests swap in a
 * recording audio backend and an in-memory settings store, then compare the file names that
 * arrive.
 */
#include "app/common/Helpers.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"

#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

TEST(HelpersTest, TimeFollowsTheGameClock) {
    engine::Clock::setFixed(1'700'000'000);
    EXPECT_EQ(getTimeSec(), 1'700'000'000);
    engine::Clock::advance(900);
    EXPECT_EQ(getTimeSec(), 1'700'000'900);
    engine::Clock::useSystem();
}

TEST(HelpersTest, SeqKeysCountUpByOne) {
    // Earlier calls may have moved the counter, so the test takes whatever comes first as its
    // base: after 5 it wants 6 and 7.
    int first = std::stoi(getSeqKey());
    EXPECT_GE(first, 1);
    EXPECT_EQ(getSeqKey(), std::to_string(first + 1));
    EXPECT_EQ(getSeqKey(), std::to_string(first + 2));
}

TEST(HelpersTest, GetArrayDrawsDistinctNonZeroValuesReplayedByTheClock) {
    engine::Clock::setFixed(1'700'000'000);
    // Values come from 1 up to range − 1. {5, 6} is the tightest case, as five draws must use up 1
    // … 5; {1, 2} can give only 1.
    for (auto [count, range] : {std::pair{5, 6}, {3, 53}, {1, 2}}) {
        std::vector<int> a(count), b(count);
        ASSERT_TRUE(GetArray(a.data(), count, range));
        ASSERT_TRUE(GetArray(b.data(), count, range));
        EXPECT_EQ(a, b) << "reseeded from the same time";
        EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), static_cast<size_t>(count));
        EXPECT_TRUE(std::all_of(a.begin(), a.end(), [range](int v) { return v >= 1 && v < range; }));
    }
    engine::Clock::useSystem();
}

TEST(HelpersTest, GetArrayRefusesARangeWithoutEnoughValues) {
    // Starts with nines so that the zeros expected below prove that the refused call wrote to the
    // array.
    std::vector<int> out{9, 9, 9};
    EXPECT_FALSE(GetArray(out.data(), 3, 3)); // only 1 and 2 are candidates
    EXPECT_EQ(out, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(GetArray(out.data(), 0, 0));
}

TEST(HelpersTest, ChackArrayLooksAtTheFirstNEntries) {
    const int values[] = {3, 5, 7};
    struct Case {
        int value, n, answer;
    };
    // The answer is 1 when the value is absent from the first n entries: 5 stands at index 1, so n
    // = 1 misses it and n = 2 finds it. With n = 0 nothing is searched and the answer is 1.
    for (Case c : {Case{5, 1, 1}, Case{5, 2, 0}, Case{3, 1, 0}, Case{7, 3, 0}, Case{8, 3, 1}, Case{3, 0, 1}}) {
        EXPECT_EQ(ChackArray(c.value, values, c.n), c.answer) << c.value << " in " << c.n;
    }
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::useInMemoryStore();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // Taken before the move below hands the backend to the audio engine, which owns it from
        // then on.
        audio = backend.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    }
    engine::NullAudioBackend* audio = nullptr;
};

TEST_F(SoundTest, EffectsFollowTheSoundSwitch) {
    // The same two calls run with the switch off and on; the final list would show four names if
    // the first two had played.
    setDefaultBool("sound", false);
    playSoundEffect("focus");
    playSound("Setcard");
    EXPECT_TRUE(audio->getEffects().empty());
    setDefaultBool("sound", true);
    playSoundEffect("focus");
    playSound("Setcard");
    EXPECT_EQ(audio->getEffects(), (std::vector<std::string>{"sound/focus.ogg", "sound/Setcard.ogg"}));
}

TEST_F(SoundTest, MusicStartsOnceAndStopsWhenSwitchedOff) {
    playBgMusic();
    playBgMusic();
    EXPECT_EQ(audio->getMusicPlays(), std::vector<std::string>{"sound/music.mp3"});
    EXPECT_TRUE(audio->isMusicLooping());
    setDefaultBool("music", false);
    // Besides starting music, the call stops what is playing once the setting is off.
    playBgMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SoundTest, PreloadsNameTheOggFile) {
    PreLoadSoundEffect("sound/Button");
    preloadSound("sound/Setcard");
    EXPECT_EQ(audio->getPreloaded(), (std::vector<std::string>{"sound/Button.ogg", "sound/Setcard.ogg"}));
}

} // namespace
