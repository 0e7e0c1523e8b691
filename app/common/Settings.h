#pragma once
// Reading and writing the settings store. Every call goes to the store at
// once (writes are durable when they return). Defaults come from the
// registry (SettingsRegistry.h) unless the caller passes its own.

#include <string>

// Reads an int; the registry's reader default when the key is missing. An
// unregistered key, or one whose default depends on the caller, reads 0 and
// is logged once.
int getDefaultInt(const char* key);
// Reads an int with the caller's own default.
int getDefaultInt(const char* key, int defaultValue);
void setDefaultInt(const char* key, int value);

// Reads a bool; the registry's reader default when the key is missing
// (unregistered keys: false, logged once).
bool getDefaultBool(const char* key);
// Reads a bool with the caller's own default; any non-zero default is true.
bool getDefaultBool(const char* key, int defaultValue);
void setDefaultBool(const char* key, bool value);

// A key built from a registry pattern, its first "%d" replaced by the
// number: settingKey("lv%dsn", 3) == "lv3sn".
std::string settingKey(const char* pattern, int number);

// Coins in the piggy bank ("biggyBankGoldNum"), star chest progress
// ("box_star_num") and chests opened ("box_open_times"); all default 0.
int getBiggyBankGold();
void setBiggyBankGold(int gold);
int getBoxStarNum();
void setBoxStarNum(int stars);
int getBoxOpenTimes();
void setBoxOpenTimes(int times);
