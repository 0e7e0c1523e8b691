#pragma once
// The game's settings store: bools and 32-bit ints under string keys,
// written through at once. A read of a missing key returns the caller's
// default. The store opens lazily on first use in the writable folder
// ("settings.db"); if that folder cannot hold a database the store falls
// back to memory (logged) so the game keeps running, and writes then
// report false.

#include "engine/services/SettingsStore.h"

#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    static constexpr const char* kFileName = "settings.db";

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    // Both return true only when the value is stored: committed to the
    // file, or kept by a store made with useInMemoryStore(). False when the
    // write failed (logged) or the store is the fallback in memory (logged
    // once, when it was opened). Game thread only, like every call here.
    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);

    // Replaces the store with a fresh, empty in-memory one (tests).
    static void useInMemoryStore();
    // Replaces the store with folder + "settings.db", creating the folder
    // if needed. False (and an in-memory store) when it cannot be opened.
    static bool openStore(const std::string& folder);

    SettingsStore& getStore();

private:
    UserDefault() = default;
    SettingsStore m_store;
    bool m_fallback = false; // in memory because the file store failed
};

} // namespace engine
