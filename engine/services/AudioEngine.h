#pragma once
// The game's audio: one background-music player and effects that mix.
// Calls go to the installed backend (a NullAudioBackend until another is
// set). Volumes are clamped to 0..1 and default to 1; they are kept here
// and handed to a newly set backend.

#include "engine/services/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

class AudioEngine {
public:
    static AudioEngine* getInstance();

    // Replaces the backend (null installs a fresh NullAudioBackend).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }

    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }

    // The backend's effect id (0 when it could not play).
    int playEffect(const std::string& path);
    void preloadEffect(const std::string& path);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

private:
    AudioEngine();
    std::unique_ptr<AudioBackend> m_backend;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

} // namespace engine
