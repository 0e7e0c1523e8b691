/*
 * Plays one music stream and short effects through SDL_mixer. The open function starts SDL audio,
 * the decoders and the device in that order, and the destructor undoes these after freeing what
 * was loaded. Music is loaded anew at each playMusic, while effects pass through a map by path
 * that playEffect and preloadEffect share, failed loads included.
 */
#include "desktop/sdl/SdlAudioBackend.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#include <SDL.h>

#include <cmath>

namespace desktop {

namespace {

constexpr int kChannels = 16;

// Scales 0…1 to SDL_mixer's 0…128, so 0.5 gives 64. Nothing is clamped here.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("no audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log("no audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

// Playback stops before the music and chunks are freed, and they are freed while the device is
// still open, since SDL_mixer needs both to hold.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    for (auto& [path, c] : m_chunks)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    std::string file = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (!file.empty()) m_music = Mix_LoadMUS(file.c_str());
    if (!m_music) {
        // Looking up an unknown path inserts false, so the first failure logs and later ones for
        // that path stay silent.
        if (!m_badMusic[path]) engine::log("cannot play music %s: %s", path.c_str(), file.empty() ? "missing" : Mix_GetError());
        m_badMusic[path] = true;
        return;
    }
    Mix_PlayMusic(m_music, loop ? -1 : 1);
}

void SdlAudioBackend::stopMusic() { Mix_HaltMusic(); }

bool SdlAudioBackend::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void SdlAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    std::string file = engine::FileUtils::getInstance()->fullPathForFilename(path);
    Mix_Chunk* loaded = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!loaded) engine::log("cannot play sound %s: %s", path.c_str(), file.empty() ? "missing" : Mix_GetError());
    // A null is kept too: a failed file is neither searched for nor logged again.
    m_chunks.emplace(path, loaded);
    return loaded;
}

int SdlAudioBackend::playEffect(const std::string& path) {
    Mix_Chunk* c = chunk(path);
    // Channel -1 takes a free one. 0 means nothing was started, which is why ids begin at 1.
    if (!c || Mix_PlayChannel(-1, c, 0) < 0) return 0;
    return m_nextId++;
}

void SdlAudioBackend::preloadEffect(const std::string& path) { chunk(path); }

void SdlAudioBackend::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlAudioBackend::setEffectsVolume(float volume) { Mix_Volume(-1, mixerVolume(volume)); }

} // namespace desktop
