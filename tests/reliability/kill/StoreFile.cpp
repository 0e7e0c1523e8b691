#include "StoreFile.h"

#include <filesystem>
#include <sqlite3.h>

namespace {

std::string storePath(const std::string& dataDir) { return dataDir + "/settings.db"; }

// A read-only connection: it neither replays nor checkpoints the log for good.
sqlite3* openReadOnly(const std::string& dataDir) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(storePath(dataDir).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace

std::string storeProblem(const std::string& dataDir) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, error))
        if (entry.path().filename().string().starts_with("settings.db.corrupt-"))
            return "the store was found unusable and put aside as " + entry.path().filename().string();
    if (!std::filesystem::exists(storePath(dataDir), error)) return {};
    sqlite3* db = openReadOnly(dataDir);
    if (!db) return "the store cannot be opened";
    std::string verdict;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            if (const unsigned char* text = sqlite3_column_text(statement, 0))
                verdict += std::string(verdict.empty() ? "" : "; ") + reinterpret_cast<const char*>(text);
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return verdict == "ok" ? std::string{} : "integrity_check: " + verdict;
}

std::optional<StoreValues> readStore(const std::string& dataDir) {
    std::error_code error;
    if (!std::filesystem::exists(storePath(dataDir), error)) return StoreValues{};
    sqlite3* db = openReadOnly(dataDir);
    if (!db) return std::nullopt;
    std::optional<StoreValues> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr) == SQLITE_OK) {
        values.emplace();
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            (*values)[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_int(statement, 1);
        if (rc != SQLITE_DONE) values.reset();
    } else if (std::string(sqlite3_errmsg(db)).starts_with("no such table")) {
        values.emplace(); // killed between creating the file and its table
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

int valueOr(const StoreValues& values, const std::string& key, int fallback) {
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}
