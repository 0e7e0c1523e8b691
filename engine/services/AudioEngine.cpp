/*
 * Forwards the game's music and effect calls to one owned backend, which is non-null from
 * construction on, so the forwarding methods call it unchecked. The two volumes are clamped and
 * stored here before being passed on, so they survive a change of backend.
 */
#include "engine/services/AudioEngine.h"

#include "engine/services/NullAudioBackend.h"

#include <algorithm>

namespace engine {

namespace {
// 0..1; NaN and other junk become 0.
float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }
} // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : m_backend(std::make_unique<NullAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Assigning destroys the old backend, so pointers taken earlier from getBackend() dangle.
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // The new backend has not seen earlier volume calls, so both stored values are handed over.
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    m_backend->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() { m_backend->stopMusic(); }

bool AudioEngine::isBackgroundMusicPlaying() const { return m_backend->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

int AudioEngine::playEffect(const std::string& path) { return m_backend->playEffect(path); }

void AudioEngine::preloadEffect(const std::string& path) { m_backend->preloadEffect(path); }

void AudioEngine::stopAllEffects() { m_backend->stopAllEffects(); }

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

} // namespace engine
