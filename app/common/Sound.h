#pragma once
// Sound playback that honours the player's switches: "music" for the
// background music, "sound" for effects. Names are given without folder or
// extension where noted.

#include <string>

// "music" off: stops the background music. On: starts "sound/music.mp3" in a
// loop unless music is already playing (a second call does not restart it).
void playBgMusic();
// "sound" on: plays "sound/" + name + ".ogg" once.
void playSoundEffect(const char* name);
// Preloads name + ".ogg" for the effect player.
void PreLoadSoundEffect(const char* name);
// "sound" on: plays "sound/" + name + ".ogg" once at full volume, mixing
// with overlapping instances (the rapid deal sound).
void playSound(const std::string& name);
// Preloads path + ".ogg" for the mixing player.
void preloadSound(const std::string& path);
