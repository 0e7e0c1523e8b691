// A picture download is stored whole or not at all: each run fetches a few
// pictures from tools/promo-server (run here with --control over a folder of
// pictures, one of them some 3 MiB of noise so that writing and checking it
// takes a while) and is killed at a random moment, often during a download
// or while the picture is written. Some fetches meet a fault of the server:
// a body cut or stalled half-way. After every run each file in the cache
// folder must be byte for byte the picture served under its name (temporary
// files of a store cut short may stay until the next store clears them;
// they are never used), and in the next run the first fetch of a picture
// the server serves whole must work.

#include "Scenarios.h"

#include "engine/services/Image.h"
#include "tests/promo/PromoServerProcess.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

using nlohmann::json;

constexpr const char* kNoiseName = "noise.png";
constexpr int kNoiseSide = 880; // about 3 MiB as a PNG, under the cache's 4 MiB
constexpr const char* kFaults[] = {"stall-body", "cut-picture", "short", "close"};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The folder the server serves: img/ with the sample pictures of
// tools/promo-server and the noise picture.
bool makeServerRoot(const fs::path& root) {
    std::error_code error;
    fs::create_directories(root / "img", error);
    for (const auto& entry : fs::directory_iterator(TABLORA_SOURCE_DIR "/tools/promo-server/sample/img", error))
        if (entry.path().filename().string().rfind("poster_", 0) == 0 ||
            entry.path().filename().string().rfind("icon_", 0) == 0)
            fs::copy_file(entry.path(), root / "img" / entry.path().filename(), error);
    std::vector<uint8_t> pixels(static_cast<size_t>(kNoiseSide) * kNoiseSide * 4);
    std::mt19937 noise(7);
    for (uint8_t& p : pixels) p = static_cast<uint8_t>(noise());
    return !error && engine::Image(kNoiseSide, kNoiseSide, std::move(pixels)).savePng((root / "img" / kNoiseName).string());
}

} // namespace

int runPictureScenario(const HarnessOptions& options, int kills) {
    KillSeries series(options, "picture download", kills);
    const fs::path root = fs::path(series.dataDir()) / "served";
    if (!makeServerRoot(root)) return failRun(series, "cannot make the pictures to serve");
    PromoServerProcess server(root.string());
    if (!server.ok()) return failRun(series, "tools/promo-server did not start");
    series.setExtraFlags({"--clock", "1700000000", "--promo-server", server.base()});
    std::mt19937& random = series.random();

    std::map<std::string, std::string> served; // name → bytes
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root / "img")) {
        names.push_back(entry.path().filename().string());
        served[names.back()] = readBytes(entry.path());
    }
    std::sort(names.begin(), names.end());
    const fs::path cache = fs::path(series.dataDir()) / "promo_pictures";
    int fetches = 0, pictures = 0, faulted = 0, checkedFiles = 0;
    std::set<std::string> strays; // temporary files of stores cut short

    for (bool last = false; !last;) {
        last = series.lastRun();
        server.reset();
        // This run's pictures: the noise picture often, the others at random;
        // most are dropped from the cache first so that they download again.
        std::vector<std::string> fetched = {names[random() % names.size()], kNoiseName,
                                            names[random() % names.size()]};
        std::shuffle(fetched.begin() + 1, fetched.end(), random);
        std::error_code error;
        for (const std::string& name : fetched)
            if (random() % 4 != 0) fs::remove(cache / name, error);
        // A fault on one of them, never the first: the first must work.
        std::string faultedName;
        if (random() % 2 == 0) {
            faultedName = fetched[1 + random() % 2];
            server.fault("/img/" + faultedName, kFaults[random() % std::size(kFaults)], 0.3);
        }
        std::map<std::string, bool> cachedBefore;
        for (const std::string& name : fetched) cachedBefore[name] = fs::exists(cache / name, error);
        // The first answer ("cache") comes once the driver is up: the fetches begin there.
        DriverScript script{"cache\n", 1, ""};
        std::string& commands = script.tail;
        for (const std::string& name : fetched)
            commands += "fetch-picture " + server.url("/img/" + name) + " " + name + "\n";
        commands += "cache\nquit\n";

        const DriverRun run = series.run(script);
        if (const std::string problem = series.checkAfterRun(run); !problem.empty()) return failRun(series, problem);
        // Every file of the cache is a whole picture as served.
        int temporaries = 0;
        for (const auto& entry : fs::directory_iterator(cache, error)) {
            const std::string name = entry.path().filename().string();
            if (name.front() == '.') {
                strays.insert(name);
                ++temporaries;
                continue;
            }
            const auto source = served.find(name);
            if (source == served.end()) return failRun(series, "the cache holds " + name + ", which was never served");
            if (readBytes(entry.path()) != source->second)
                return failRun(series, "the cache holds " + name + " of " + std::to_string(entry.file_size(error)) +
                                           " bytes, not the picture served (" +
                                           std::to_string(source->second.size()) + " bytes)");
            ++checkedFiles;
        }
        // The fetches answered: a picture served whole arrives; a faulted
        // download that was not cached arrives not at all.
        bool downloaded = false;
        for (size_t i = 0; i + 1 < run.answers.size() && i < fetched.size(); ++i) {
            const json& answer = run.answers[i + 1];
            const std::string& name = fetched[i];
            const bool faultHits = name == faultedName && !cachedBefore[name];
            const bool ok = faultHits ? answer["frame"] == false && answer["file"].is_null()
                                      : answer["frame"] == true && answer["file"] == name;
            if (!ok)
                return failRun(series, std::string("fetching ") + name + (faultHits ? " (served with a fault)" : "") +
                                           " answered " + answer.dump());
            ++fetches;
            faultHits ? ++faulted : ++pictures;
            downloaded = downloaded || (!faultHits && !cachedBefore[name]);
        }
        // A store clears what stores cut short left, so kills cannot fill the disk.
        if (!run.killed && downloaded && temporaries > 0)
            return failRun(series, "a whole run stored a picture, yet " + std::to_string(temporaries) +
                                       " temporary files stay in the cache");
        if (!run.killed && run.answers.size() != fetched.size() + 2)
            return failRun(series, "a whole run answered " + std::to_string(run.answers.size()) + " lines");
    }

    series.printSummary();
    std::printf("  fetches answered: %d (%d pictures arrived, %d downloads met a fault and left nothing); cache files "
                "checked byte for byte: %d; temporary files seen after a kill: %d\n",
                fetches, pictures, faulted, checkedFiles, static_cast<int>(strays.size()));
    return 0;
}
