#include "engine/services/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "engine/services/SettingsStoreSalvage.h"

#include <cstdio>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

bool fileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// SQLite deletes a -wal found beside an empty database file; the -wal may
// hold the newest settings (the file itself emptied by damage).
bool isEmptyBesideAWal(const std::string& path) {
    struct stat file, wal;
    return ::stat(path.c_str(), &file) == 0 && file.st_size == 0 && ::stat((path + "-wal").c_str(), &wal) == 0 &&
           wal.st_size > 0;
}

// The single text a pragma answers, empty when it fails.
std::string pragmaText(sqlite3* db, const char* sql, int* rc) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    *rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(statement);
        if (*rc == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            // The column's memory belongs to the statement, so the text is copied before
            // sqlite3_finalize frees it.
            if (value) text = reinterpret_cast<const char*>(value);
            *rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return text;
}

// Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff gives 5, SQLITE_BUSY. These failures say nothing about the file's contents, so
// openFile must not move the file aside for them.
bool isTransient(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";

} // namespace

SettingsStore::~SettingsStore() { close(); }

// The statements go first: sqlite3_close refuses to close a connection that still has unfinalized
// ones. All three calls accept null, so closing a closed or half-opened store is harmless.
void SettingsStore::close() {
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_upsert);
    sqlite3_close(m_db);
    m_select = m_upsert = nullptr;
    m_db = nullptr;
    m_path.clear();
    m_inMemory = false;
}

bool SettingsStore::openInMemory() {
    close();
    // sqlite3_open can hand back a handle even when it fails, hence the close() in the failure
    // branch.
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK ||
        sqlite3_exec(m_db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK || !prepare()) {
        log("settings store: cannot open an in-memory database");
        close();
        return false;
    }
    m_inMemory = true;
    return true;
}

bool SettingsStore::openFile(const std::string& path) {
    close();
    int rc = isEmptyBesideAWal(path) ? SQLITE_CORRUPT : openConnection(path);
    std::string aside;
    const int damage = rc;
    if (rc != SQLITE_OK && !isTransient(rc) && fileExists(path)) {
        aside = moveAside(path, rc);
        rc = openConnection(path);
    }
    if (rc != SQLITE_OK) {
        log("settings store: cannot open %s: %s", path.c_str(), sqlite3_errstr(rc));
        return false;
    }
    m_path = path;
    if (!aside.empty()) restoreFrom(aside, damage);
    return true;
}

bool SettingsStore::openShared(const std::string& path) {
    close();
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database.
    int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        // Per connection: without it a commit here would not reach the disk at once.
        rc = sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    // Preparing the statements doubles as the schema check, since it fails when the settings table
    // or its columns are absent. WAL mode is stored in the file, so it need not be set again here.
    if (rc != SQLITE_OK || !prepare()) {
        close();
        return false;
    }
    m_path = path;
    return true;
}

int SettingsStore::openConnection(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        if (sqlite3_db_readonly(m_db, "main") == 1) rc = SQLITE_READONLY;
    }
    // The full check, before anything is written: keys out of order pass
    // quick_check, and a lookup among them finds another key's value; a
    // damaged file is kept aside as it was found.
    if (rc == SQLITE_OK && pragmaText(m_db, "PRAGMA integrity_check", &rc) != "ok" && rc == SQLITE_OK)
        rc = SQLITE_CORRUPT;
    if (rc == SQLITE_OK && pragmaText(m_db, "PRAGMA journal_mode=WAL", &rc) != "wal" && rc == SQLITE_OK)
        rc = SQLITE_CANTOPEN;
    if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !prepare()) rc = SQLITE_ERROR; // a foreign database with another schema
    if (rc != SQLITE_OK) close();
    return rc;
}

// Needs an open connection with the table in place. If the second statement fails, the first stays
// in m_select until the caller's close() finalizes it.
bool SettingsStore::prepare() {
    return sqlite3_prepare_v2(m_db, "SELECT value FROM settings WHERE key = ?1", -1, &m_select, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(m_db,
                              "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &m_upsert, nullptr) == SQLITE_OK;
}

std::string SettingsStore::moveAside(const std::string& path, int reason) {
    // A file kept aside before in the same second is not replaced.
    const std::string stem = path + ".corrupt-" + std::to_string(Clock::nowSeconds());
    std::string aside = stem;
    for (int n = 2; fileExists(aside) || fileExists(aside + "-wal"); ++n) aside = stem + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        log("settings store: %s is unusable (%s) and cannot be moved aside", path.c_str(), sqlite3_errstr(reason));
        return {};
    }
    std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    ::unlink((path + "-shm").c_str());
    return aside;
}

void SettingsStore::restoreFrom(const std::string& aside, int reason) {
    const std::map<std::string, int> rows = salvageSettings(aside);
    ::unlink((aside + "-shm").c_str()); // left by reading it; the -wal stays with the file
    const bool grouped = begin();
    size_t restored = 0;
    for (const auto& [key, value] : rows) restored += write(key, value) ? 1 : 0;
    if (grouped && !commit()) restored = 0;
    log("settings store: %s was unusable (%s); kept as %s, started afresh with the %zu settings still readable in it",
        m_path.c_str(), sqlite3_errstr(reason), aside.c_str(), restored);
}

std::optional<int> SettingsStore::read(const std::string& key) {
    if (!m_db) return std::nullopt;
    // SQLITE_STATIC makes SQLite keep a pointer to the key's bytes instead of a copy; the bindings
    // are cleared before the key can go away.
    sqlite3_bind_text(m_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(m_select);
    std::optional<int> value;
    if (rc == SQLITE_ROW)
        value = sqlite3_column_int(m_select, 0);
    else if (rc != SQLITE_DONE)
        log("settings store: cannot read %s: %s", key.c_str(), sqlite3_errmsg(m_db));
    // A statement left on its row would keep a read transaction open.
    sqlite3_reset(m_select);
    sqlite3_clear_bindings(m_select);
    return value;
}

bool SettingsStore::execute(const char* sql, const char* what) {
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) log("settings store: cannot %s: %s", what, sqlite3_errmsg(m_db));
    return rc == SQLITE_OK;
}

bool SettingsStore::begin() {
    if (!m_db || inTransaction()) return false;
    // IMMEDIATE takes the write lock here, so any waiting happens now and not at the first write
    // of the group.
    return execute("BEGIN IMMEDIATE", "start a transaction");
}

bool SettingsStore::commit() {
    if (!m_db || !inTransaction()) return false;
    if (execute("COMMIT", "commit a transaction")) return true;
    // Some failures, such as SQLITE_BUSY, leave the transaction open, while others have already
    // rolled it back.
    if (inTransaction()) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void SettingsStore::rollback() {
    if (m_db && inTransaction()) execute("ROLLBACK", "roll a transaction back");
}

// Autocommit is off from BEGIN until the transaction ends, including when SQLite rolls it back by
// itself after an error.
bool SettingsStore::inTransaction() const { return m_db && sqlite3_get_autocommit(m_db) == 0; }

bool SettingsStore::write(const std::string& key, int value) {
    if (!m_db) return false;
    sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(m_upsert, 2, value);
    // Outside a transaction this step also commits, so SQLITE_DONE means the value is stored.
    const int rc = sqlite3_step(m_upsert);
    if (rc != SQLITE_DONE) log("settings store: cannot store %s: %s", key.c_str(), sqlite3_errmsg(m_db));
    sqlite3_reset(m_upsert);
    sqlite3_clear_bindings(m_upsert);
    return rc == SQLITE_DONE;
}

} // namespace engine
