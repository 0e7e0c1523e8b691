// The game started on damaged files, as a player's installation may hold
// them: the real driver launched on a data folder and an assets folder
// damaged one way per case, then played through the title, the map and a
// table. Every case must start and reach the table, log its problem once
// (and nothing while the game then runs on), and keep every setting that
// the damaged store still held.

#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What the player had: real keys, sorted before the fillers, so that they
// sit on the settings table's first leaf page and the fillers on the pages
// after it.
const std::map<std::string, int> kPlayerValues = {
    {"booster_num_0", 4}, {"gold", 777}, {"isExist0.82", 1}, {"lv1sn", 3}, {"lv2sn", 2}, {"max_live", 6},
    {"undoprop", 9},
};
constexpr int kFillers = 600; // about five leaf pages of 4 KiB

std::string filler(int i) {
    char key[32];
    std::snprintf(key, sizeof key, "zz_filler_%04d", i);
    return key;
}

// The store as the game leaves it: one file, its -wal folded in on close.
void writeStore(const std::string& path, bool withMarker = true) {
    engine::SettingsStore store;
    ASSERT_TRUE(store.openFile(path));
    ASSERT_TRUE(store.begin());
    for (const auto& [key, value] : kPlayerValues)
        if (withMarker || key != "isExist0.82") store.write(key, value);
    for (int i = 0; i < kFillers; ++i) store.write(filler(i), i * 7);
    ASSERT_TRUE(store.commit());
}

std::string readFile(const std::string& path) { return TempFolder::read(path); }

void writeFile(const std::string& path, const std::string& bytes) {
    fs::remove(path); // a link into the shipped assets is replaced, not written through
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string noise(size_t size) {
    std::mt19937 random(24);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// Overwrites `size` bytes at `at` with noise.
void spoil(const std::string& path, size_t at, size_t size) {
    std::string bytes = readFile(path);
    ASSERT_LE(at + size, bytes.size());
    bytes.replace(at, size, noise(size));
    writeFile(path, bytes);
}

// Renames a key in place (same length), behind SQLite's back.
void rename(const std::string& path, const std::string& from, const std::string& to) {
    std::string bytes = readFile(path);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, to.size(), to);
    writeFile(path, bytes);
}

void truncateTo(const std::string& path, size_t size) {
    std::string bytes = readFile(path);
    ASSERT_LE(size, bytes.size());
    writeFile(path, bytes.substr(0, size));
}

// A writer killed after its writes returned: they are only in the -wal.
void killedWriter(const std::string& path, const std::map<std::string, int>& writes) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::SettingsStore store;
        if (store.openFile(path))
            for (const auto& [key, value] : writes) store.write(key, value);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(path + "-wal"));
}

constexpr size_t kPage = 4096;

struct Folders {
    std::string data;   // the writable folder, ending in '/'
    std::string assets; // a copy of the assets (links to the shipped files), ending in '/'
    std::string store() const { return data + "settings.db"; }
};

struct DamageCase {
    const char* name;
    std::function<void(const Folders&)> damage;
    // A part of the one log line the damage must cause; empty: none.
    std::string problem;
    // The player's values must all be there afterwards (else a fresh store's).
    bool keepsPlayerValues;
    // Fillers that must come back; every one that comes back has its value.
    int minFillers;
    // The damaged store was kept aside, byte for byte.
    bool keptAside;
    // Further values that must be there afterwards, in place of the player's
    // (-1: the key must be missing).
    std::map<std::string, int> alsoHeld = {};
    // Without its layout the map is an empty scene (nothing on it to ask).
    bool mapBuilt = true;
};

// The store as damaged, to compare with the file kept aside; empty when a
// -wal lay beside it (SQLite folds that into the file when it gives up on it).
std::string damagedBytes;

std::vector<DamageCase> cases() {
    auto store = [](std::function<void(const std::string&)> damage) {
        return [damage](const Folders& f) {
            writeStore(f.store());
            damage(f.store());
            if (!fs::exists(f.store() + "-wal")) damagedBytes = readFile(f.store());
        };
    };
    auto asset = [](const std::string& file, const std::string& bytes, bool missing) {
        return [=](const Folders& f) {
            writeStore(f.store());
            if (missing)
                ASSERT_TRUE(fs::remove(f.assets + file)) << file;
            else
                writeFile(f.assets + file, bytes);
        };
    };
    const std::string unusable = "settings store: ";
    return {
        {"StoreTruncatedToThreeQuarters", store([](const std::string& p) { truncateTo(p, fs::file_size(p) * 3 / 4); }),
         unusable, true, 380, true},
        {"StoreTruncatedToHalf", store([](const std::string& p) { truncateTo(p, fs::file_size(p) / 2); }), unusable, true,
         155, true},
        // A store left in rollback-journal mode (bytes 18 and 19 of the
        // header): it must be kept aside untouched, not switched to WAL first.
        {"RollbackModeStoreKeysOutOfOrder", store([](const std::string& p) {
             std::string bytes = readFile(p);
             bytes[18] = bytes[19] = 1;
             writeFile(p, bytes);
             rename(p, filler(0), filler(9999));
         }), unusable, true, kFillers - 1, true},
        {"StoreTruncatedInsideTheFirstLeaf", store([](const std::string& p) { truncateTo(p, 2 * kPage + 1000); }),
         unusable, false, 0, true},
        {"StoreTruncatedInsideTheHeader", store([](const std::string& p) { truncateTo(p, 60); }), unusable, false, 0,
         true},
        {"StoreTruncatedToNothing", store([](const std::string& p) { truncateTo(p, 0); }), "", false, 0, false},
        {"StoreOverwrittenWithGarbage", store([](const std::string& p) { writeFile(p, noise(fs::file_size(p))); }),
         unusable, false, 0, true},
        {"StoreOverwrittenWithZeros",
         store([](const std::string& p) { writeFile(p, std::string(fs::file_size(p), '\0')); }), unusable, false, 0,
         true},
        // SQLite reads nothing past these; every leaf page is still read on its own.
        {"StoreHeaderGarbage", store([](const std::string& p) { spoil(p, 0, 100); }), unusable, true, kFillers, true},
        {"StoreRootPageGarbage", store([](const std::string& p) { spoil(p, kPage, kPage); }), unusable, true,
         kFillers - 10, true}, // the rows on the root page itself are gone
        {"StoreMiddleLeafGarbage", store([](const std::string& p) { spoil(p, 4 * kPage + 200, 1000); }), unusable, true,
         540, true},
        // Keys out of order: SQLite's quick check passes them, and a lookup
        // there finds another key's value.
        {"StoreKeysOutOfOrder", store([](const std::string& p) { rename(p, filler(0), filler(9999)); }), unusable, true,
         kFillers - 1, true},
        // Files beside an intact store.
        {"StaleGarbageWal", store([](const std::string& p) { writeFile(p + "-wal", noise(10000)); }), "", true,
         kFillers, false},
        {"GarbageSharedMemoryFile", store([](const std::string& p) { writeFile(p + "-shm", noise(32768)); }), "", true,
         kFillers, false},
        {"WalLeftByAKilledWriter",
         store([](const std::string& p) { killedWriter(p, {{"lv3sn", 1}}); }), "", true, kFillers, false,
         {{"lv3sn", 1}}},
        // The newest values are only in the -wal: beside an empty file,
        // SQLite would delete it unread.
        {"StoreTruncatedToNothingBesideAWal", store([](const std::string& p) {
             killedWriter(p, {{"gold", 900}, {"lv3sn", 1}});
             truncateTo(p, 0);
         }), unusable, true, 155, true, {{"gold", 900}, {"lv3sn", 1}}},
        // The last write's frame torn (its copy of gold spoilt): the write
        // before it is what was stored.
        {"StoreTruncatedToNothingBesideAWalWithATornLastFrame", store([](const std::string& p) {
             killedWriter(p, {{"gold", 900}, {"lv3sn", 1}});
             truncateTo(p, 0);
             std::string wal = readFile(p + "-wal");
             wal[wal.rfind("gold") + 4] ^= 1;
             writeFile(p + "-wal", wal);
         }), unusable, true, 155, true, {{"gold", 900}, {"lv3sn", -1}}},
        {"HeaderGarbageBesideAWalLeftByAKilledWriter", store([](const std::string& p) {
             killedWriter(p, {{"gold", 900}, {"lv3sn", 1}});
             spoil(p, 0, 100);
         }), unusable, true, kFillers, true, {{"gold", 900}, {"lv3sn", 1}}},
        {"StaleGarbageJournal", store([](const std::string& p) { writeFile(p + "-journal", noise(9000)); }), "", true,
         kFillers, false},
        // A store rebuilt from a damaged file may have lost the first-run
        // marker: the first-run defaults must not overwrite what it kept.
        {"StoreWithoutTheFirstRunMarker",
         [](const Folders& f) { writeStore(f.store(), false); }, "", true, kFillers, false},
        // Layouts: the screens come up empty where their layout is missing.
        {"TitleLayoutMissing", asset("layouts/scene_main_menu.json", "", true),
         "layout not found: layouts/scene_main_menu.json", true, kFillers, false},
        {"MapLayoutGarbage", asset("layouts/scene_level.json", noise(3000), false),
         "layout is not valid JSON: layouts/scene_level.json", true, kFillers, false, {}, false},
        {"TableLayoutMissing", asset("layouts/scene_game.json", "", true), "layout not found: layouts/scene_game.json",
         true, kFillers, false},
        {"BigPromotionLayoutMissing", asset("layouts/layer_big_ad.json", "", true),
         "layout not found: layouts/layer_big_ad.json", true, kFillers, false},
        {"MorePromotionLayoutGarbage", asset("layouts/layer_game_menu_download.json", "{\"root\": 5}", false),
         "layout has no \"root\" node: layouts/layer_game_menu_download.json", true, kFillers, false},
        {"EveryLayoutMissing", [](const Folders& f) {
             writeStore(f.store());
             fs::remove_all(f.assets + "layouts");
         }, "layout not found: layouts/layer_game_menu_download_list.json", true, kFillers, false, {}, false},
        // Pictures: a missing or unreadable one draws nothing.
        {"TitlePictureMissing", asset("res/images/login/icon_settings.png", "", true),
         "picture not found or unreadable: images/login/icon_settings.png", true, kFillers, false},
        {"MapPictureGarbage", asset("res/images/map/deco/flowers.png", noise(700), false),
         "picture not found or unreadable: images/map/deco/flowers.png", true, kFillers, false},
        {"CardModelMissing", asset("res/card/card1.c3b", "", true), "model file not found: card/card1.c3b", true,
         kFillers, false},
    };
}

class DamagedStartup : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        m_folders.data = m_data.path();
        m_folders.assets = m_assets.path();
        // Links to the shipped files: a case replaces or removes the few it damages.
        const fs::path shipped = fs::path(engine::FileUtils::getDefaultAssetsRoot()).parent_path();
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path copy = m_folders.assets / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(copy);
            else
                fs::create_symlink(fs::absolute(entry.path()), copy);
        }
    }

    // Runs the driver on the folders; the answers (JSON) and the log lines,
    // in the order they came.
    std::vector<std::string> play(const std::string& script) {
        const std::string in = m_data.path() + "../" + fs::path(m_data.path()).parent_path().filename().string() + ".in";
        std::ofstream(in) << script;
        const std::string out = in + ".out";
        const std::string command = "TABLORA_ASSETS='" + m_folders.assets + "' '" TABLORA_DRIVER "' --data-dir '" +
                                    m_folders.data + "' --seed 3 --clock 1700000000 --lang en < '" + in + "' > '" +
                                    out + "' 2>&1";
        const int status = std::system(command.c_str());
        std::vector<std::string> lines;
        std::ifstream output(out);
        for (std::string line; std::getline(output, line);) lines.push_back(line);
        fs::remove(in);
        fs::remove(out);
        EXPECT_EQ(status, 0) << "the driver ended badly; its last line: " << (lines.empty() ? "" : lines.back());
        return lines;
    }

    TempFolder m_data;
    TempFolder m_assets;
    Folders m_folders;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

bool isAnswer(const std::string& line) { return !line.empty() && line[0] == '{'; }

// Every row of the store the game runs on now.
std::map<std::string, int> rowsOf(const std::string& path) {
    std::map<std::string, int> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT key, value FROM settings",
            [](void* out, int, char** values, char**) {
                (*static_cast<std::map<std::string, int>*>(out))[values[0]] = std::atoi(values[1]);
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

TEST_P(DamagedStartup, StartsLogsOnceAndKeepsWhatTheFileHeld) {
    const DamageCase& c = GetParam();
    damagedBytes.clear();
    c.damage(m_folders);
    if (HasFatalFailure()) return;

    // Through the title (or, without a usable Play button, as the driver
    // can), the map and level 1; then the game runs on for ten seconds.
    const std::vector<std::string> lines = play(R"(launch
wait 6
tap button_play
wait 1.5
open-map
wait 1.5
scene
map
open-level 1
wait 3
scene
settle
scene
frames 600
scene
quit
)");
    std::vector<std::string> scenes; // the `scene` answers
    json map;
    std::vector<std::string> log;
    size_t logBeforeRunningOn = 0;
    for (const std::string& line : lines) {
        if (!isAnswer(line)) {
            log.push_back(line);
            continue;
        }
        const json answer = json::parse(line, nullptr, false);
        if (answer.contains("scene")) scenes.push_back(answer["scene"]);
        if (answer.contains("curLevel")) map = answer;
        if (scenes.size() == 3 && answer.contains("scene")) logBeforeRunningOn = log.size();
    }
    ASSERT_EQ(scenes, (std::vector<std::string>{"map", "table", "table", "table"})) << "the driver stopped early";
    EXPECT_EQ(log.size(), logBeforeRunningOn) << "logged while the game ran on: " << log.back();

    if (!c.problem.empty()) {
        int count = 0;
        for (const std::string& line : log) count += line.find(c.problem) != std::string::npos ? 1 : 0;
        EXPECT_EQ(count, 1) << c.problem;
    } else {
        for (const std::string& line : log) {
            EXPECT_EQ(line.find("settings store"), std::string::npos) << line;
        }
    }

    // The settings: the player's, or a fresh store's first-run values.
    const std::map<std::string, int> rows = rowsOf(m_folders.store());
    for (const auto& [key, value] : kPlayerValues) {
        if (c.alsoHeld.count(key)) continue;
        if (c.keepsPlayerValues) {
            EXPECT_EQ(rows.count(key) ? rows.at(key) : -1, value) << key;
        } else if (key == "gold" || key == "undoprop") {
            EXPECT_EQ(rows.at(key), key == "gold" ? 0 : 5) << key;
        }
    }
    for (const auto& [key, value] : c.alsoHeld) EXPECT_EQ(rows.count(key) ? rows.at(key) : -1, value) << key;
    int fillers = 0;
    for (int i = 0; i < kFillers; ++i) {
        if (!rows.count(filler(i))) continue;
        ++fillers;
        EXPECT_EQ(rows.at(filler(i)), i * 7) << filler(i);
    }
    EXPECT_GE(fillers, c.minFillers);
    if (c.keepsPlayerValues && c.mapBuilt) {
        EXPECT_GE(map["stars"], 5) << "the map counts the stars kept";
    }

    std::vector<std::string> aside;
    for (const std::string& name : m_data.list())
        if (name.rfind("settings.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) aside.push_back(name);
    if (c.keptAside) {
        ASSERT_EQ(aside.size(), 1u);
        if (!damagedBytes.empty()) {
            EXPECT_TRUE(readFile(m_data.path() + aside[0]) == damagedBytes) << "not kept as it was: " << aside[0];
        }
    } else {
        EXPECT_TRUE(aside.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStartup, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

} // namespace
