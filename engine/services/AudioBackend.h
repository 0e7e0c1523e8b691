#pragma once
// What an audio backend must provide. AudioEngine owns one and forwards the
// game's calls to it, on the game thread; paths are the names the game uses
// ("sound/Button.ogg"), which a playing backend resolves through FileUtils.
// Volumes are 0..1, already clamped. A backend that cannot play a file logs
// it and carries on.
//
//   playMusic     start the background music (replacing any), looping or once
//   stopMusic     stop it; a no-op when none plays
//   isMusicPlaying  true from playMusic until stopMusic or a non-looping end
//   setMusicVolume  applies to the current and later music
//   playEffect    start an effect at the effects volume; overlapping effects
//                 mix; returns an id > 0, or 0 when it cannot play
//   preloadEffect load an effect so its first play starts at once
//   stopAllEffects  stop every playing effect
//   setEffectsVolume  applies to later effects (and playing ones if it can)

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual int playEffect(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
