/*
 * Checks the player's switch in the settings on each request to play, so a changed switch counts
 * from the next call; preloading ignores the switches.
 */
#include "app/common/Sound.h"

#include "app/common/Settings.h"
#include "engine/services/AudioEngine.h"

void playBgMusic() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (!getDefaultBool("music")) {
        audio->stopBackgroundMusic();
        return;
    }
    if (!audio->isBackgroundMusicPlaying()) audio->playBackgroundMusic("sound/music.mp3", true);
}

void playSoundEffect(const char* name) {
    if (!getDefaultBool("sound")) return;
    engine::AudioEngine::getInstance()->playEffect(std::string("sound/") + name + ".ogg");
}

void PreLoadSoundEffect(const char* name) {
    // No "sound/" is added here, unlike in playSoundEffect, so name must already contain the
    // folder for both to mean the same file.
    engine::AudioEngine::getInstance()->preloadEffect(std::string(name) + ".ogg");
}

void playSound(const std::string& name) {
    if (!getDefaultBool("sound")) return;
    engine::AudioEngine::getInstance()->playEffect("sound/" + name + ".ogg");
}

void preloadSound(const std::string& path) { engine::AudioEngine::getInstance()->preloadEffect(path + ".ogg"); }
