// The settings store opened from a damaged file: the input is written as
// the database file (and, after a line "--wal--", as its -wal file), then
// the store is opened, read, written in and out of a transaction, and
// opened once more. Traps when a promise breaks: the store always opens
// (the damaged file is set aside and what it held is salvaged), every
// setting that SQLite itself reads from an intact file is kept, a value
// reported stored reads back, and it is still there after reopening.

#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWalMark = "\n--wal--\n";

// A folder of its own for the run, in memory where there is /dev/shm
// (the store syncs every write), removed at exit.
struct Folder {
    Folder() {
        engine::setLogSink([](const std::string&) {});
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "tablora-settings-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern + "/";
    }
    ~Folder() { fs::remove_all(path); }
    std::string path;
};

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The settings SQLite reads from a copy of the files in `scratch`, when
// it finds the copy intact: every text key held once, with a 32-bit
// integer value.
std::map<std::string, int> heldSettings(const std::string& path, const std::string& scratch) {
    fs::remove_all(scratch);
    fs::create_directory(scratch);
    for (const char* suffix : {"", "-wal"})
        if (fs::exists(path + suffix)) fs::copy_file(path + suffix, scratch + "settings.db" + suffix);
    std::map<std::string, int> held;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_open_v2((scratch + "settings.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_integrity_check WHERE integrity_check = 'ok'", -1, &rows,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(rows) == SQLITE_ROW) {
        sqlite3_finalize(rows);
        rows = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT key, value FROM settings WHERE typeof(key) = 'text' AND typeof(value) = "
                               "'integer' AND value BETWEEN -2147483648 AND 2147483647 AND key IN "
                               "(SELECT key FROM settings GROUP BY key HAVING count(*) = 1)",
                               -1, &rows, nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
                held[std::string(key, static_cast<size_t>(sqlite3_column_bytes(rows, 0)))] =
                    sqlite3_column_int(rows, 1);
            }
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    fs::remove_all(scratch);
    return held;
}

void check(bool promise) {
    if (!promise) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const std::string& dir = folder.path;
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const std::string path = dir + "settings.db";
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t mark = input.find(kWalMark);
    writeFile(path, input.substr(0, mark));
    if (mark != std::string_view::npos) writeFile(path + "-wal", input.substr(mark + kWalMark.size()));

    const std::map<std::string, int> held = heldSettings(path, dir + "scratch/");

    {
        engine::SettingsStore store;
        check(store.openFile(path));
        for (const auto& [key, value] : held) check(store.read(key) == value);
        store.read("gold");
        store.read("lv1sn");
        check(store.write("gold", 1234));
        check(store.read("gold") == 1234);
        check(store.begin());
        check(store.write("lv1sn", 3) && store.write("undoprop", -7));
        check(store.commit());
        check(store.read("undoprop") == -7);

        engine::SettingsStore second;
        check(second.openShared(path));
        check(second.read("lv1sn") == 3);
    }
    engine::SettingsStore reopened;
    check(reopened.openFile(path));
    check(reopened.read("gold") == 1234 && reopened.read("lv1sn") == 3 && reopened.read("undoprop") == -7);
    return 0;
}
