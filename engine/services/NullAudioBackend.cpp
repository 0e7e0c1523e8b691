/*
 * Records music and effect requests in memory without producing sound; stopping music only lowers
 * the playing flag, so the last path stays readable.
 */
#include "engine/services/NullAudioBackend.h"

#include <utility>

namespace engine {

void NullAudioBackend::playMusic(const std::string& path, bool loop) {
    m_musicPlays.push_back(path);
    m_musicPath = path;
    m_musicLoop = loop;
    m_musicPlaying = true;
}

void NullAudioBackend::stopMusic() { m_musicPlaying = false; }

int NullAudioBackend::playEffect(const std::string& path) {
    m_effects.push_back(path);
    return m_nextEffectId++;
}

std::vector<std::string> NullAudioBackend::takeEffects() { return std::exchange(m_effects, {}); }

void NullAudioBackend::clear() {
    // The id counter is left alone, so effect ids do not restart after a clear.
    m_effects.clear();
    m_musicPlays.clear();
    m_preloaded.clear();
    m_stopAllEffectsCount = 0;
}

} // namespace engine
