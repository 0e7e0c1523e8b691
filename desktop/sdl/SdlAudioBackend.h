#pragma once
// Audio through SDL_mixer: one music stream (ogg, mp3) and effects mixed on
// 16 channels. Files are the game's names ("sound/Button.ogg"), found through
// the asset search paths; effects are decoded once and kept. A file that is
// missing or cannot be decoded logs one line and plays nothing; when every
// channel is busy the new effect is dropped.

#include "engine/services/AudioBackend.h"

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace desktop {

class SdlAudioBackend : public engine::AudioBackend {
public:
    // Opens the audio device; null (with a log line) when there is none.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    int playEffect(const std::string& path) override;
    void preloadEffect(const std::string& path) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* chunk(const std::string& path);

    Mix_Music* m_music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks; // null: cannot be played
    std::unordered_map<std::string, bool> m_badMusic;
    int m_nextId = 1;
};

} // namespace desktop
