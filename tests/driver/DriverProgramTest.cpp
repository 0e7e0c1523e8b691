// The real tablora-driver program: flags, restarts on one data folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Holds what one run printed and the raw wait status from pclose, not an exit code: tests pass it
// through WEXITSTATUS first. It stays -1 when popen fails.
struct DriverRun {
    std::string out;
    int status;
};

// Runs the driver with the flags on the script; its standard output.
DriverRun runDriver(const std::string& flags, const std::string& script) {
    // The process id keeps test processes running side by side from overwriting each other's
    // script.
    fs::path scriptFile = fs::temp_directory_path() / ("tablora-script-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the shell opens it.
    std::ofstream(scriptFile) << script;
    // The flags go in unquoted so that the shell splits them into words; a caller must quote any
    // value with spaces, as dataFlag does.
    std::string command = std::string("'") + TABLORA_DRIVER_PATH + "' " + flags + " < '" + scriptFile.string() + "' 2>/dev/null";
    DriverRun run{"", -1};
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
        run.status = ::pclose(pipe);
    }
    fs::remove(scriptFile);
    return run;
}

class DriverProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("tablora-driver-test-" + std::to_string(::getpid()));
        // Clears what an aborted process with the same id may have left, so the first run starts
        // without stored data.
        fs::remove_all(dataDir);
    }
    void TearDown() override { fs::remove_all(dataDir); }
    std::string dataFlag() const { return "--data-dir '" + dataDir.string() + "'"; }

    fs::path dataDir;
};

// A purchase reported in the last frame of a run is granted once, at the
// first frame of the next.
TEST_F(DriverProgramTest, SecondLaunchKeepsSettingsAndGrantsAPendingPurchase) {
    // The purchase adds 1000 to the 120 stored here, hence 1120 in the second run. The scene
    // command after quit prints nothing.
    DriverRun first = runDriver(dataFlag() + " --lang pt", "launch\nlanguage\nset-int gold 120\nhost bought 3\nquit\nscene\n");
    EXPECT_EQ(first.out, "{\"language\":1}\n");
    DriverRun second = runDriver(dataFlag() + " --lang fr",
                           "launch\nlanguage\nget-int gold 0\nget-int enter_times 0\nget-int language 0\nbridge\n");
    EXPECT_EQ(second.out, "{\"language\":3}\n"
                          "{\"key\":\"gold\",\"value\":1120}\n"
                          "{\"key\":\"enter_times\",\"value\":2}\n"
                          "{\"key\":\"language\",\"value\":-1}\n"
                          "{\"videoReady\":false,\"videoWatched\":false,\"boughtItem\":-1,\"showOurBigAd\":0}\n");
    EXPECT_EQ(WEXITSTATUS(second.status), 0);
}

TEST_F(DriverProgramTest, ClockAndSeedFlagsSetTheStart) {
    DriverRun run = runDriver("--clock 1700000000 --seed 5", "clock +10\nlaunch\nscene\n");
    EXPECT_EQ(run.out, "{\"scene\":\"title\",\"gameType\":0}\n");
}

TEST_F(DriverProgramTest, BadFlagsAnswerAnErrorAndFail) {
    // A value out of place, a non-number, a missing value and a folder that cannot be created
    // under /proc.
    for (const char* flags : {"--speed 2", "--seed x", "--clock", "--data-dir /proc/tablora/none"}) {
        DriverRun run = runDriver(flags, "scene\n");
        EXPECT_TRUE(run.out.starts_with("{\"error\":")) << flags << ": " << run.out;
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << flags;
    }
}

} // namespace
