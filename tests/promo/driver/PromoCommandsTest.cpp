// request-feeds, feeds, fetch-picture, cache and ad, in a driver session
// against the test server; and --promo-server of the tablora-driver program.

#include "tests/promo/PromoServerProcess.h"

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/services/HttpClient.h"
#include "engine/services/System.h"
#include "host/HostBridge.h"
#include "i18n/I18N.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using json = nlohmann::json;

// Sends command lines to a CommandInterpreter over a DriverSession, then compares the parsed JSON
// answers and the server's request log with exact values. One server process serves the whole
// suite and is reset before each test, on which the exact logs and counts depend. start() chooses
// the server address, and an empty one means that no promotion server is used. The last test runs
// the real driver program through a shell instead and compares its printed text.
class PromoCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<PromoServerProcess>(); }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so tests can use
        // server() without checking the pointer.
        ASSERT_TRUE(s_server && s_server->ok());
        ASSERT_TRUE(s_server->reset());
        // Short limits keep the tests with failing or stalled answers from waiting long. TearDown
        // puts the defaults back, since the setting is shared by the process.
        engine::HttpClient::setDefaultTimeouts(0.5, 1.0);
    }
    void TearDown() override {
        // The interpreter was built on *m_session, so it has to go before the session does.
        m_interpreter.reset();
        m_session.reset();
        engine::HttpClient::setDefaultTimeouts(engine::HttpClient::kDefaultConnectSeconds,
                                               engine::HttpClient::kDefaultTotalSeconds);
        engine::System::setLanguageCode("");
        resetHostBridge();
        I18N::LanguageId = I18N::English;
    }

    void start(const std::string& promoServer) {
        DriverSession::Options options;
        options.language = "en";
        options.promoServer = promoServer;
        m_session = std::make_unique<DriverSession>(options);
        ASSERT_TRUE(m_session->ok()) << m_session->error();
        m_interpreter = std::make_unique<CommandInterpreter>(*m_session);
    }
    json ask(const std::string& line) {
        // A command that prints nothing gives a null value, which is why silent commands are
        // compared with json() below. Any other answer must be valid JSON, or the parse throws.
        const std::string answer = m_interpreter->execute(line);
        return answer.empty() ? json() : json::parse(answer);
    }

    static PromoServerProcess& server() { return *s_server; }

    static inline std::unique_ptr<PromoServerProcess> s_server;
    std::unique_ptr<DriverSession> m_session;
    std::unique_ptr<CommandInterpreter> m_interpreter;
};

TEST_F(PromoCommandsTest, RequestFeedsFillsTheFiveListsAndTheAdConfiguration) {
    start(server().base());
    EXPECT_EQ(ask("ad"), json::parse(R"({"ready":false,"showAd":false,"cardinal":3})"));
    EXPECT_EQ(ask("feeds"),
              json::parse(R"({"games":[],"moreGames":[],"bigGames":[],"settingGames":[],"adConfig":[]})"));
    EXPECT_EQ(ask("request-feeds"), json());
    // The log is compared in order. Two of the requests are expected with lang=zh although the
    // session's language is "en".
    EXPECT_EQ(server().log(), (std::vector<std::string>{"/ad/get_games_from_tessera2d.php?id=0&lang=zh",
                                                        "/ad/new_more/new_more.php?id=0&lang=zh",
                                                        "/newgame/bigad.php?id=0&lang=en",
                                                        "/left_ad/left_ad.php?id=1&lang=en",
                                                        "/ad/get_ad_config.php?package=32&lang=en"}));
    const std::string img = server().base() + "/img/";
    json feeds = ask("feeds");
    // Each game is a row of five strings: name, picture, link and two more. The raw strings are
    // split so that the server's address can be joined in, because it is known only at run time.
    // Feeds that carry no name or extra fields leave those places empty, as the next lists show.
    EXPECT_EQ(feeds["games"], json::parse(R"([["Alpha",")" + img + R"(a.png","http://store.test/a","4","x"],
                                               ["Beta",")" + img + R"(b.png","http://store.test/b","5","y"]])"));
    EXPECT_EQ(feeds["moreGames"], json::parse(R"([["",")" + img + R"(a.png","http://store.test/a","",""],
                                                   ["",")" + img + R"(b.png","http://store.test/b","",""]])"));
    EXPECT_EQ(feeds["bigGames"], json::parse(R"([["",")" + img + R"(a.png","http://store.test/a","",""],
                                                  ["",")" + img + R"(c.png","http://store.test/c","",""]])"));
    EXPECT_EQ(feeds["settingGames"], json::parse(R"([["",")" + img + R"(c.png","http://store.test/c","",""]])"));
    // Each configuration value sits alone in the fourth place of its own row. Row 0 gives showAd
    // and row 1 the cardinal, where "12abc" is read as 12.
    EXPECT_EQ(feeds["adConfig"], json::parse(R"([["","","","true",""],["","","","12abc",""]])"));
    EXPECT_EQ(ask("ad"), json::parse(R"({"ready":true,"showAd":true,"cardinal":12})"));
}

TEST_F(PromoCommandsTest, FetchPictureCachesOnceAndReuses) {
    start(server().base());
    EXPECT_EQ(ask("cache"), json::parse(R"({"files":[],"bytes":0})"));
    const std::string url = server().url("/img/a.png");
    EXPECT_EQ(ask("fetch-picture " + url + " a.png"), json::parse(R"({"called":true,"frame":true,"file":"a.png"})"));
    EXPECT_EQ(ask("fetch-picture " + url + " a.png"), json::parse(R"({"called":true,"frame":true,"file":"a.png"})"));
    // Both answers above are the same, so only the server's count shows that the second one came
    // from the cache.
    EXPECT_EQ(server().count("/img/a.png"), 1);
    const auto size = std::filesystem::file_size(PromoServerProcess::fixturesFolder() + "/img/a.png");
    // With one file in the cache, the total equals that file's size, and both must match the
    // fixture on disk.
    EXPECT_EQ(ask("cache"), json({{"files", json::array({{{"name", "a.png"}, {"size", size}}})}, {"bytes", size}}));

    // An unsafe name: stored under the URL's hash.
    const std::string b = server().url("/img/b.png");
    json answer = ask("fetch-picture " + b + " ../b.png");
    EXPECT_EQ(answer["called"], true);
    EXPECT_EQ(answer["frame"], true);
    // The rest of the name depends on the address, which changes with the server, so only the
    // prefix is checked.
    EXPECT_EQ(answer["file"].get<std::string>().rfind("url-", 0), 0u);
    EXPECT_EQ(ask("cache")["files"].size(), 2u);
}

TEST_F(PromoCommandsTest, FaultsAnswerWithoutACallbackAndKeepNothing) {
    start(server().base());
    // Three kinds of failure follow: an error status, an answer that stalls and a body that is no
    // picture. Each must leave the callback uncalled and name no file.
    ASSERT_TRUE(server().fault("/img/a.png", "404"));
    EXPECT_EQ(ask("fetch-picture " + server().url("/img/a.png") + " a.png"),
              json::parse(R"({"called":false,"frame":false,"file":null})"));
    ASSERT_TRUE(server().fault("/img/a.png", "stall", 3));
    EXPECT_EQ(ask("fetch-picture " + server().url("/img/a.png") + " a.png"),
              json::parse(R"({"called":false,"frame":false,"file":null})"));
    ASSERT_TRUE(server().fault("/img/a.png", "not-picture"));
    EXPECT_EQ(ask("fetch-picture " + server().url("/img/a.png") + " a.png"),
              json::parse(R"({"called":false,"frame":false,"file":null})"));
    // An address that is not HTTP ends in the same way as a failed download.
    EXPECT_EQ(ask("fetch-picture file:///etc/passwd passwd"),
              json::parse(R"({"called":false,"frame":false,"file":null})"));
    // Checked once after all four attempts, so a file left by any one of them would show here.
    EXPECT_EQ(ask("cache"), json::parse(R"({"files":[],"bytes":0})"));

    ASSERT_TRUE(server().fault("/ad/get_games_from_tessera2d.php", "500"));
    EXPECT_EQ(ask("request-feeds"), json());
    EXPECT_EQ(ask("feeds")["games"], json::array());
    // One failing feed must not keep the others from filling their lists.
    EXPECT_EQ(ask("feeds")["moreGames"].size(), 2u);
    // The command takes an address and a file name; no arguments and three arguments are both
    // errors.
    EXPECT_TRUE(ask("fetch-picture").contains("error"));
    EXPECT_TRUE(ask("fetch-picture a b c").contains("error"));
}

TEST_F(PromoCommandsTest, WithoutAServerNothingIsFetched) {
    start("");
    EXPECT_EQ(ask("request-feeds"), json());
    EXPECT_EQ(ask("feeds"),
              json::parse(R"({"games":[],"moreGames":[],"bigGames":[],"settingGames":[],"adConfig":[]})"));
    EXPECT_EQ(ask("ad"), json::parse(R"({"ready":false,"showAd":false,"cardinal":3})"));
    EXPECT_EQ(ask("launch"), json());
    // Gives a request sent by mistake time to be answered before the values are checked again.
    EXPECT_EQ(ask("wait 0.5"), json());
    EXPECT_EQ(ask("ad"), json::parse(R"({"ready":false,"showAd":false,"cardinal":3})"));
    // The suite's server is running all the while, so an empty log shows that the session did not
    // contact it.
    EXPECT_EQ(server().log(), std::vector<std::string>{});
}

// The title screen takes every promotion widget over, which asks for its
// feed, and asks for the ad configuration.
TEST_F(PromoCommandsTest, LaunchFetchesTheAdConfigurationAndEveryFeed) {
    start(server().base());
    EXPECT_EQ(ask("launch"), json());
    // launch does not wait for the feeds as request-feeds does, so the test polls: up to 200
    // rounds of one frame and 5 ms, at least a second in all before it gives up.
    for (int i = 0; i < 200 && !ask("ad")["ready"].get<bool>(); ++i) {
        ask("frames 1");
        usleep(5000);
    }
    EXPECT_EQ(ask("ad"), json::parse(R"({"ready":true,"showAd":true,"cardinal":12})"));
    std::vector<std::string> log = server().log();
    // How many pictures have been asked for by now depends on timing, so those requests are
    // dropped. The rest are sorted, as their order is not fixed either.
    std::erase_if(log, [](const std::string& request) { return request.rfind("/img/", 0) == 0; }); // their pictures
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"/ad/get_ad_config.php?package=32&lang=en",
                                             "/ad/get_games_from_tessera2d.php?id=0&lang=zh",
                                             "/ad/new_more/new_more.php?id=0&lang=zh",
                                             "/left_ad/left_ad.php?id=1&lang=en",
                                             "/newgame/bigad.php?id=0&lang=en"}));
    EXPECT_EQ(ask("scene"), json::parse(R"({"scene":"title","gameType":0})"));
}

TEST_F(PromoCommandsTest, AnInvalidServerIsASessionError) {
    DriverSession::Options options;
    options.promoServer = "ftp://127.0.0.1/";
    DriverSession session(options);
    EXPECT_FALSE(session.ok());
    // The message has to name the flag, so that a user can tell which argument was refused.
    EXPECT_NE(session.error().find("--promo-server"), std::string::npos);
}

// The real program.
std::string runDriver(const std::string& flags, const std::string& script, int* status) {
    // The process id in the name keeps test processes that run at the same time from sharing a
    // script.
    const std::string scriptFile =
        (std::filesystem::temp_directory_path() / ("tablora-promo-script-" + std::to_string(::getpid()))).string();
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the shell reads it.
    std::ofstream(scriptFile) << script;
    // The two paths are quoted, but the flags are not, so the shell splits them into separate
    // arguments. Error output is dropped, which leaves only standard output to compare.
    const std::string command =
        std::string("'") + TABLORA_DRIVER_PATH + "' " + flags + " < '" + scriptFile + "' 2>/dev/null";
    std::string out;
    // If the pipe cannot be opened, *status keeps the caller's value and the result is empty.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads to the end of the output before pclose(), so the program cannot block on a full
        // pipe.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        *status = ::pclose(pipe);
    }
    std::filesystem::remove(scriptFile);
    return out;
}

TEST_F(PromoCommandsTest, TheDriverProgramTakesPromoServer) {
    int status = -1;
    std::string out = runDriver("--promo-server " + server().base(),
                                "request-feeds\nad\nfetch-picture " + server().url("/img/c.png") + " c.png\ncache\n",
                                &status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Four commands give three lines, because request-feeds prints nothing. This compares text
    // rather than parsed JSON, so the order of the keys and the lack of spaces count too.
    EXPECT_EQ(out, "{\"ready\":true,\"showAd\":true,\"cardinal\":12}\n"
                   "{\"called\":true,\"frame\":true,\"file\":\"c.png\"}\n"
                   "{\"files\":[{\"name\":\"c.png\",\"size\":" +
                       std::to_string(std::filesystem::file_size(PromoServerProcess::fixturesFolder() + "/img/c.png")) +
                       "}],\"bytes\":" +
                       std::to_string(std::filesystem::file_size(PromoServerProcess::fixturesFolder() + "/img/c.png")) +
                       "}\n");

    out = runDriver("--promo-server ftp://127.0.0.1/", "ad\n", &status);
    // pclose() returns a wait status, from which WEXITSTATUS takes the exit code. A refused
    // address and a flag without its value both end in 2.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(out.find("\"error\""), std::string::npos);
    out = runDriver("--promo-server", "ad\n", &status);
    EXPECT_EQ(WEXITSTATUS(status), 2);

    out = runDriver("", "request-feeds\nad\n", &status);
    EXPECT_EQ(out, "{\"ready\":false,\"showAd\":false,\"cardinal\":3}\n");
}

} // namespace
