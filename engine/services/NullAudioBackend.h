#pragma once
// The headless audio backend: plays nothing and records every call so that
// tests and the driver can read what the game asked for.

#include "engine/services/AudioBackend.h"

#include <string>
#include <vector>

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return m_musicPlaying; }
    void setMusicVolume(float volume) override { m_musicVolume = volume; }

    // Ids count up from 1.
    int playEffect(const std::string& path) override;
    void preloadEffect(const std::string& path) override { m_preloaded.push_back(path); }
    void stopAllEffects() override { ++m_stopAllEffectsCount; }
    void setEffectsVolume(float volume) override { m_effectsVolume = volume; }

    // Effects played since the last take/clear, in order; takeEffects also clears.
    const std::vector<std::string>& getEffects() const { return m_effects; }
    std::vector<std::string> takeEffects();
    // Every playMusic path since the last clear, in order.
    const std::vector<std::string>& getMusicPlays() const { return m_musicPlays; }
    const std::string& getMusicPath() const { return m_musicPath; } // last started
    bool isMusicLooping() const { return m_musicLoop; }
    float getMusicVolume() const { return m_musicVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }
    const std::vector<std::string>& getPreloaded() const { return m_preloaded; }
    int getStopAllEffectsCount() const { return m_stopAllEffectsCount; }
    // Forgets the recorded calls; the music state and volumes stay.
    void clear();

private:
    std::vector<std::string> m_effects;
    std::vector<std::string> m_musicPlays;
    std::vector<std::string> m_preloaded;
    std::string m_musicPath;
    bool m_musicPlaying = false;
    bool m_musicLoop = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    int m_stopAllEffectsCount = 0;
    int m_nextEffectId = 1;
};

} // namespace engine
