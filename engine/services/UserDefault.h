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

    // True when the key holds a value.
    bool hasKey(const std::string& key);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    // Both return true only when the value is stored: committed to the
    // file, or kept by a store made with useInMemoryStore(). False when the
    // write failed (logged) or the store is the fallback in memory (logged
    // once, when it was opened). Game thread only, like every call here.
    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);

    // Groups the writes made while it lives: committed together by commit(),
    // or not at all when it is destroyed first or the process ends in
    // between (SettingsStore::begin). One made while another is open joins
    // that one, which alone commits. Game thread only.
    class Transaction {
    public:
        Transaction();
        // Rolls the group back unless it was committed (the outermost only).
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // False only when nothing of the group was stored: its commit failed
        // and rolled it back (logged). When the store could not start a
        // transaction (logged), each write was stored on its own as it was
        // made, and this answers true. A joined transaction answers true;
        // the outermost one decides. A second call answers the first's result.
        bool commit();

    private:
        bool m_bOwner = false;
        bool m_bDone = false;
        bool m_bResult = true;
    };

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
