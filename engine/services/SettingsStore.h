#pragma once
// One connection to a settings database: string keys with 32-bit integer
// values (bools are stored as 0/1). Every write is committed before it
// returns, unless a transaction groups it with others (begin … commit). A
// file store runs in WAL mode with synchronous=FULL, so a write or commit
// that returned survives the process being killed or the power failing, and
// waits up to a busy time-out for other connections (other threads or
// processes) that hold the lock. Keys are always bound as parameters.
//
// A connection belongs to one thread at a time; another thread that needs
// the store opens a connection of its own (openShared).

#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (creating if needed) the database file at path. A file that is
    // not a readable, intact database is renamed to path + ".corrupt-<time>"
    // (or ".corrupt-<time>-<n>" when that name is taken; with its -wal file) and a fresh one is started holding every setting
    // still readable in the old one (salvageSettings), with one log line.
    // Returns false, leaving the store closed, when no database can be
    // opened there (missing or unwritable folder).
    bool openFile(const std::string& path);
    // Opens the existing database file at path as one more connection to a
    // store that another connection holds (from another thread, say):
    // nothing is created, checked, repaired or moved aside. False, leaving
    // the store closed, when the file cannot be opened as a settings store.
    bool openShared(const std::string& path);
    // A private in-memory database; always succeeds.
    bool openInMemory();
    void close();
    bool isOpen() const { return m_db != nullptr; }
    bool isInMemory() const { return m_inMemory; }
    const std::string& getPath() const { return m_path; }

    // The stored value, or nothing when the key is missing or the store
    // cannot be read (the latter is logged).
    std::optional<int> read(const std::string& key);
    // True only when the value has been committed, or, inside a
    // transaction, written into it.
    bool write(const std::string& key, int value);

    // Transactions: begin() takes the store's write lock (waiting up to the
    // busy time-out for other connections) and starts a group of writes that
    // commit() stores together. Until then the group is seen by reads on this
    // connection only; if the process ends first, or rollback() is called,
    // none of it happened. begin() is false, starting nothing, when the lock
    // cannot be had or a transaction is open already. commit() is true when
    // the group is stored; a commit that fails rolls the group back (logged)
    // and answers false. rollback() and commit() without a transaction do
    // nothing (commit() answers false).
    bool begin();
    bool commit();
    void rollback();
    bool inTransaction() const;

    static constexpr int kBusyTimeoutMs = 5000;

private:
    // An SQLite result code; the store is closed unless it is SQLITE_OK.
    int openConnection(const std::string& path);
    // Runs one statement without results; false (logged with `what`) when it fails.
    bool execute(const char* sql, const char* what);
    bool prepare();
    // The name the unusable file now has; empty (logged) when it cannot be renamed.
    std::string moveAside(const std::string& path, int reason);
    // Writes what can be read from the file kept aside into this fresh store.
    void restoreFrom(const std::string& aside, int reason);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    std::string m_path;
    bool m_inMemory = false;
};

} // namespace engine
